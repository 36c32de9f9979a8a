// The spacing rules of the window copy: for the request character at r, with
// the next two characters and the last character written to the window,
// whether a blank goes before it, whether it is written, whether a blank goes
// after it, and how many request characters the step consumes.
#pragma once

#include <cstdint>

#include "engine/core/char_class.h"

namespace zelvo {

constexpr int kNoPrevious = -1;  // nothing written to the window yet

struct SpacingContext {
  const char* work;  // the request with two blanks behind it
  int length;        // request characters (without the two blanks)
  int r;             // the current request position, below length
  int previous;      // last character written (unsigned byte) or kNoPrevious
  bool marker;       // inside a numbered reserved-word marker
};

struct SpacingStep {
  bool before = false;  // B: a blank before the character
  bool copy = true;     // C: the character itself
  bool after = false;   // A: a blank after it
  int consume = 1;      // request characters consumed (1 or 2)
};

// The first rule that applies decides.
SpacingStep DecideSpacing(const SpacingContext& context);

// A letter of no other class (no control, digit or punctuation bit).
inline bool IsPlainLetter(uint8_t ch) {
  const uint8_t c = g_charClass[ch];
  constexpr uint8_t kLetter = CHAR_LOWER | CHAR_UPPER;
  return (c & kLetter) != 0 && (c & ~(kLetter | CHAR_BASIC_LOWER | CHAR_BASIC_UPPER)) == 0;
}

// A letter before a letter, outside a marker, is copied as it stands: no
// rule before the word-character rule applies, and that one gives a plain
// copy (DecideSpacing answers the default step).
inline bool CopiesAsItStands(const char* at) {
  const uint8_t next = uint8_t(at[1]);
  return IsPlainLetter(uint8_t(at[0])) && IsPlainLetter(next) && next != 0x27 && next != 0xC2;
}

}  // namespace zelvo
