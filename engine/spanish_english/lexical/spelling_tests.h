// Spelling comparisons of the token look-up: marked letters (accents, tilde,
// diaeresis) and the loose comparisons by which a dictionary form is matched
// against the written token. Engine text, code page 850; the engine argument
// is not read. Pure functions; nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

namespace spelling {

// The marked letters, code page 850 bytes.
inline constexpr char kMarkedLetters[] =
    "\xA0\x82\xA1\xA2\xA3\xA4"   // a e i o u acute, n tilde
    "\xB5\x90\xD6\xE0\xE9\xA5"   // the same in capitals
    "\x84\x89\x8B\x94\x81"       // a e i o u diaeresis
    "\x8E\xD3\xD8\x9A";          // A E I U diaeresis
static_assert(sizeof(kMarkedLetters) == 22);

// kMarkedLetters by byte: the test of a letter is one look-up.
struct CMarkedTable {
  bool marked[256] = {};
};
constexpr CMarkedTable MakeMarkedTable() {
  CMarkedTable table;
  for (const char* c = kMarkedLetters; *c != '\0'; ++c) table.marked[static_cast<unsigned char>(*c)] = true;
  return table;
}
inline constexpr CMarkedTable kMarkedTable = MakeMarkedTable();

}  // namespace spelling

// 1 when ch is one of the 21 marked letters a-e-i-o-u with acute accent, n
// with tilde (both cases) and a e i o u with diaeresis (no capital O).
inline int16_t IsMarkedLetter(CEngine*, char ch) {
  return spelling::kMarkedTable.marked[static_cast<unsigned char>(ch)] ? 1 : 0;
}

// 1 when, within the first n characters (up to the shorter text), at least one
// pair differs and every differing pair is a plain vowel against its acute
// form, or n against n with tilde (lower case only).
int16_t DiffersOnlyByAccent(CEngine* engine, const char* a, const char* b, int n);

// 1 when b is at least (length of a) - 1 long and every compared pair (up to
// the shorter text) is equal, equal after lower-casing, or two spellings of one
// vowel or of n (accents, grave accents, diaeresis and case ignored).
int16_t ResemblesText(CEngine* engine, const char* a, const char* b);

// 1 when the text holds a marked letter.
bool HasMarkedLetter(const char* text);
// The 0-based index of the text's last marked letter; -1 when it has none.
int LastMarkedIndex(const char* text);

}  // namespace es_en
