// Internal helpers of the word-class rules of the noun-group transfer: the
// rule run for a word whose readings all have one class. Every rule works in
// both stages: positions follow GetWordAt (1-based word list, 0-based
// sentence slots). A neighbour that IsValidPosition refuses fails every test
// made on it.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

class CEngine;
class CWord;

// The clause-stage rule for a word that ResolvePosInClause left with one class.
void TranslatePronounOrAs(CEngine* engine, int16_t pos);
// The word becomes a null word translated by its own text; position 1 'U'.
void MarkAsUntranslated(CEngine* engine, int16_t pos);

namespace word_class {

using transfer::I16;

inline bool V(CEngine* e, int p) { return p >= 0 && p <= 0x7FFF && IsValidPosition(e, I16(p)) != 0; }
inline CWord* W(CEngine* e, int p) { return p >= 0 && p <= 0x7FFF ? GetWordAt(e, I16(p)) : nullptr; }  // GetWordAt tests the rest
inline bool Single(CEngine* e, int p) { return V(e, p) && HasSingleClassAt(e, I16(p)) != 0; }
// A reading of class cls ('e': the participle rows of a verb reading).
// Inline: the rules ask it more than any other test.
inline bool Has(CEngine* e, int p, char cls) {
  if (!V(e, p)) return false;
  if (cls == 'e') return IsParticipleAt(e, I16(p)) != 0;
  return WordHasClassReading(e, W(e, p), cls) != 0;
}
// Letter k of the first reading of class cls; 0 without one.
inline int Code(CEngine* e, int p, char cls, int k) { return V(e, p) ? GetCodeOfClassAt(e, I16(p), cls, I16(k)) : 0; }
inline bool CodeIs(CEngine* e, int p, char cls, int k, char ch) {
  return Code(e, p, cls, k) == static_cast<unsigned char>(ch);
}
// Some reading of class cls has ch (a letter of set) at k.
inline bool HasCode(CEngine* e, int p, char cls, int k, char ch) {
  return V(e, p) && WordHasCode(e, W(e, p), cls, I16(k), ch) != 0;
}
inline bool HasCodeIn(CEngine* e, int p, char cls, int k, const char* set) {
  return V(e, p) && WordHasCodeIn(e, W(e, p), cls, I16(k), set) != 0;
}
inline bool Agrees(CEngine* e, int i, char ci, int j, char cj) {
  // AgreesAt asks the same of the word at j.
  return V(e, i) && V(e, j) && feature_rows::HasRowsOfClass(W(e, i), ci) && AgreesAt(e, i, ci, j, cj, 0) != 0;
}
// The word at p (class cls) can have the gender and number of the masks.
inline bool CanBe(CEngine* e, int gender, int number, int p, char cls) {
  return V(e, p) && AgreesAt(e, gender, number, p, cls, 0) != 0;
}
inline bool Plural(CEngine* e, int p, char cls) { return V(e, p) && CanBePluralAt(e, p, cls) != 0; }
inline bool Singular(CEngine* e, int p, char cls) { return V(e, p) && CanBeSingularAt(e, p, cls) != 0; }
inline bool Separator(CEngine* e, int p) { return V(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
inline bool Delimiter(CEngine* e, int p) { return V(e, p) && IsClauseDelimiterAt(e, I16(p)) != 0; }
inline bool NullWord(CEngine* e, int p) { return V(e, p) && IsNullWordAt(e, I16(p)) != 0; }
// A punctuation word whose mark (its first reading's letter) is ch.
bool IsMark(CEngine* e, int p, char ch);
// FindGroupNoun to the left (direction 0) or right (1), class 'a'; -1 none.
inline int GroupNoun(CEngine* e, int p, int direction) { return V(e, p) ? FindGroupNoun(e, p, direction, 'a') : -1; }
inline bool HasGroupNoun(CEngine* e, int p, int direction) { return V(e, GroupNoun(e, p, direction)); }
inline bool PreModifier(CEngine* e, int i, int j) { return V(e, i) && V(e, j) && IsPreModifierOf(e, I16(i), I16(j)) != 0; }
inline bool PostModifier(CEngine* e, int i, int j) {
  return V(e, i) && V(e, j) && IsPostModifierOf(e, I16(i), I16(j)) != 0;
}
// The word at `gone` goes into the word at `into`: its source span first
// (widened to the right when gone lies behind, to the left when before),
// then the position is deleted.
void Fold(CEngine* e, int into, int gone);
// The position is deleted; its span is not given to a neighbour.
void Drop(CEngine* e, int p);
// JoinWords(first, second into target), then the other word is folded in.
void JoinFold(CEngine* e, int first, int second, int target);
// Every reading of the word becomes class cls: the letter and position 0.
void MakeClass(CWord* w, char cls);
// Position k of every reading (positions outside the code are not written).
void SetAll(CWord* w, int k, char ch);
// The word is made a noun reading of the copy rule: letter 'n', codes 4 and 5
// '0', code 8 `semClass`, codes 31, 32, 35 '0', code 34 'z' with '1' in front
// of the short code.
void MakeNounCopy(CEngine* e, int p, char semClass);

}  // namespace word_class

}  // namespace es_en
