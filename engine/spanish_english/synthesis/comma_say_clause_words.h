// Shorthands of the comma-say clause rules over one sentence: positions that
// name nothing answer false or 0.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace comma_say {

// Lets the clause rules look at neighbouring positions without checking bounds first. Each
// position is tested by Valid, directly or through Slot or another helper, before it is narrowed
// to int16_t for an engine accessor, and the helpers that take a word test the pointer instead. A
// failed test yields null, 0 or false, so conditions can be chained freely.
inline int16_t I16(int v) { return static_cast<int16_t>(v); }
// The range test precedes the cast: 65536 would otherwise narrow to 0 and pass for the first
// position.
inline bool Valid(CEngine* e, int p) { return p >= 0 && p < 32767 && IsValidPosition(e, I16(p)) != 0; }
inline CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
inline CWord* AltAt(CEngine* e, int p, int i) {
  CWordSlot* s = Slot(e, p);
  // An index below 0 or past the last alternative gives null, just as a bad position does.
  return s != nullptr && i >= 0 && i < s->Count() ? s->GetAt(i) : nullptr;
}
inline CWord* FirstAt(CEngine* e, int p) { return AltAt(e, p, 0); }
inline CWord* LastAt(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && s->Count() > 0 ? s->GetAt(s->Count() - 1) : nullptr;
}
// A letter above 0x7F is negative where char is signed, so compare the result with a char, not
// with an int such as 0xE9.
inline char Code(CEngine* e, int p, int k) { return Valid(e, p) ? static_cast<char>(GetCodeAt(e, I16(p), I16(k))) : 0; }
inline char Role(CEngine* e, int p) { return Valid(e, p) ? GetRoleAt(e, I16(p)) : 0; }
inline char ClassOf(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, I16(p)) : 0; }
inline char WordClass(CEngine* e, CWord* w) { return w != nullptr ? WordGetClassLetter(e, w) : 0; }
inline bool Noun(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
inline bool Pronoun(CEngine* e, int p) { return Valid(e, p) && IsPronounAt(e, I16(p)) != 0; }
inline bool Preposition(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0; }
inline bool NounOrPronoun(CEngine* e, int p) { return Noun(e, p) || Pronoun(e, p); }
inline char PrepCode3(CEngine* e, int p) { return Valid(e, p) ? static_cast<char>(GetPrepositionCode3At(e, I16(p))) : 0; }
inline char SubCode3(CEngine* e, int p) { return Valid(e, p) ? static_cast<char>(GetSubordinatorCode3At(e, I16(p))) : 0; }
// Adjective letter 31 'q' or adverb letter 5 'q': a comparative word.
inline bool ComparativeWord(CEngine* e, CWord* w) {
  return w != nullptr && (WordHasAdjectiveCode31(e, w, 'q') != 0 || WordHasAdverbCode5(e, w, 'q') != 0);
}

}  // namespace comma_say

}  // namespace es_en
