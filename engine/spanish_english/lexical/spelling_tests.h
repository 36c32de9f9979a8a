// Spelling comparisons of the token look-up: marked letters (accents, tilde,
// diaeresis) and the loose comparisons by which a dictionary form is matched
// against the written token. Engine text, code page 850; the engine argument
// is not read. Pure functions; nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when ch is one of the 21 marked letters a-e-i-o-u with acute accent, n
// with tilde (both cases) and a e i o u with diaeresis (no capital O).
int16_t IsMarkedLetter(CEngine* engine, char ch);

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
