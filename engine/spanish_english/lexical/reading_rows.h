// The reading table of dictionary entries (internal to the lexical folder).
//
// An entry's class byte (feature byte 0) is a part-of-speech letter or a
// combined code standing for a fixed set of readings. Each reading
// description names the reading's letter and where its short and long blocks
// start in the entry's feature area; nouns and verbs of some rows are told
// apart by the mode marks of their short codes.
#pragma once

#include <cstdint>

namespace es_en {

struct ReadingDescription {
  char letter;
  int16_t shortPosition;
  int16_t longPosition;  // 0: no long block
  int8_t mode;           // 0, or 1..3: the short-code test of the reading
};

struct ReadingRow {
  uint8_t classByte;
  uint8_t count;
  ReadingDescription readings[4];
};

// The row of a class byte; null for a byte the table does not list (it gives
// one reading of that letter with its short block at 2).
const ReadingRow* FindReadingRow(uint8_t classByte);

struct BlockLengths {
  int16_t shortLength;
  int16_t longLength;
};
BlockLengths BlockLengthsOf(char letter);

// The entry's second block: 7 feature bytes from `first` go to code positions
// 350..356 and 17 from `second` to 360..376 when the marker byte is not blank.
struct SecondBlock {
  uint8_t classByte;
  int16_t marker;
  int16_t first;
  int16_t second;
};
const SecondBlock* FindSecondBlock(uint8_t classByte);

}  // namespace es_en
