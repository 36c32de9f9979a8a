// The markers a word record's alternatives carry, remembered for the marker
// tests: a test of an unchanged record reads the set instead of parsing the
// record's text again. A slot holds a copy of what the parse reads (text,
// the three arrays, the four code letters) and counts only while the record
// still matches it.
#pragma once

#include <cstdint>

namespace en_es {

struct VariantMarkMemo {
  static constexpr int kSlots = 64;  // word i in slot i % kSlots
  static constexpr int kTextSize = 1025;
  static constexpr int kArraySize = 32;
  struct Slot {
    bool used = false;
    bool parsed = false;    // the text parsed: the set counts
    bool writesBack = false;  // the parsed list written back gives the record again
    uint64_t marks[4] = {};  // bit m: an alternative carries marker m
    int16_t textLength = 0;
    char code[4] = {};       // code positions 1, 2, 28 and 29
    int16_t paradigms[kArraySize] = {};
    int16_t forms[kArraySize] = {};
    int16_t thirdValues[kArraySize] = {};
    char translation[kTextSize] = {};
  };
  Slot slots[kSlots];
};

}  // namespace en_es
