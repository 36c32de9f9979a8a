// Flat records of the dictionary look-up.
//
// Plain fixed-size data in engine text (code page 850); 16-bit fields are
// signed. The look-up fills them, the lexical phase reads and edits them and
// builds words from them. ShortEntry and PhraseWord cross the database
// interface, so their byte layouts are fixed (checked below).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelvo {

inline constexpr int kHeadwordSize = 128;       // 127 characters and a NUL
inline constexpr int kRecordCodeSize = 1024;    // grammar-code area of a record
inline constexpr int kRecordParts = 50;         // translation parts a record carries
inline constexpr int kRecordTextSize = 1025;    // 1024 characters and a NUL
inline constexpr int kBlockTextSize = 1024;
inline constexpr int kBlockPairs = 128;

struct CodeFormPair {
  int16_t code;
  int16_t form;
};

// The short answer of the older database slots and of the host's reserved words.
struct ShortEntry {
  char headword[128];
  char codeHead[30];       // the first 30 letters of the grammar code
  CodeFormPair pairs[10];
  char translation[128];
};
static_assert(sizeof(ShortEntry) == 326);
static_assert(offsetof(ShortEntry, codeHead) == 128);
static_assert(offsetof(ShortEntry, pairs) == 158);
static_assert(offsetof(ShortEntry, translation) == 198);

// The engine's buffer for one entry as the database hands it over.
struct EntryBlock {
  char headword[kHeadwordSize];
  char grammarCode[kRecordCodeSize];
  CodeFormPair pairs[kBlockPairs];  // a pair with code 0 ends the list
  char translation[kBlockTextSize]; // packed entry format
  char partA[128];
  char partB[128];
};

// One word of the phrase window handed to the database.
struct PhraseWord {
  char text[41];        // at most 40 characters
  char secondText[41];
  char reserved[2];
  uint8_t mark;
  uint8_t spare;
};
static_assert(sizeof(PhraseWord) == 86);
static_assert(offsetof(PhraseWord, mark) == 84);

}  // namespace zelvo
