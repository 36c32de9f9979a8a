// Letter access over the words of the sentence for the group rules: word i is
// the token while the word list exists, else the word record; a word outside
// the sentence reads as a code of '0' letters, so a test for a letter fails on
// it and a test excluding one passes. Positions count from 1.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace group_words {

// Letter p of word i's code.
inline char At(CEngine* e, int16_t i, int p) { return GetWordCode(e, i)[p - 1]; }
inline char Cat(CEngine* e, int16_t i) { return At(e, i, 1); }
inline char Sub(CEngine* e, int16_t i) { return At(e, i, 2); }
// c is one of the letters of set (never the byte 0).
inline bool In(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
inline bool AtIn(CEngine* e, int16_t i, int p, const char* set) { return In(At(e, i, p), set); }
// Word i's code begins with the text.
inline bool Begins(CEngine* e, int16_t i, const char* head) {
  return std::strncmp(GetWordCode(e, i), head, std::strlen(head)) == 0;
}
inline bool IsQuote(CEngine* e, int16_t i) { return Cat(e, i) == '"'; }
// Position 1241 marks a number-like word.
inline bool IsNumberLike(CEngine* e, int16_t i) { return AtIn(e, i, 1241, "tu\xED"); }
// The class string of word i (out holds kClassStringSize); empty when none.
inline bool Classes(CEngine* e, int16_t i, char* out) { return GetCodeClasses(e, GetWordCode(e, i), out) != 0; }
inline bool HasClass(CEngine* e, int16_t i, char c) { return HasCodeClass(e, GetWordCode(e, i), c); }
// Block letter k of class c of word i; '0' when the word lacks the class.
inline char Block(CEngine* e, int16_t i, char c, int k) { return GetClassBlockAt(e, i, c)[k - 1]; }
// Long block letter k of class c.
inline char LongBlock(CEngine* e, int16_t i, char c, int k) { return GetClassExtBlockAt(e, i, c)[k - 1]; }
inline bool IsNoun(CEngine* e, int16_t i) { return IsNounCode(e, GetWordCode(e, i)); }
// The last word of the sentence.
inline int16_t LastWord(CEngine* e) {
  return e->wordList != nullptr ? e->wordList->Count() : e->wordCount;
}

}  // namespace group_words
}  // namespace en_es
