// Small pattern tests and edits shared by the numeral, clock-time, age,
// quantity and colour rules of the lexical phase (internal to the folder).
// Positions are 1-based word-list indexes; every test answers false for a
// position that names no word, so a rule may probe its neighbours freely.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace numrules {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

inline bool Valid(CEngine* e, int p) { return p >= 1 && IsValidPosition(e, I16(p)) != 0; }

// Some reading of class cls carries ch at code position k.
inline bool HasCodeOf(CEngine* e, int p, char cls, int k, char ch) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, I16(p)), cls, I16(k), ch) != 0;
}
inline bool HasCodeOfIn(CEngine* e, int p, char cls, int k, const char* set) {
  return Valid(e, p) && WordHasCodeIn(e, GetWordAt(e, I16(p)), cls, I16(k), set) != 0;
}

inline bool NounAt(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
inline bool AdjectiveAt(CEngine* e, int p) { return Valid(e, p) && IsAdjectiveAt(e, I16(p)) != 0; }
inline bool NumeralAt(CEngine* e, int p) { return Valid(e, p) && IsNumeralAt(e, I16(p)) != 0; }
inline bool ArticleAt(CEngine* e, int p) { return Valid(e, p) && IsArticleAt(e, I16(p)) != 0; }
inline bool VerbAt(CEngine* e, int p) { return Valid(e, p) && IsVerbAt(e, I16(p)) != 0; }
inline bool AdverbAt(CEngine* e, int p) { return Valid(e, p) && IsAdverbAt(e, I16(p)) != 0; }
inline bool PrepositionAt(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0; }
inline bool SeparatorAt(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
// A numeral reading on a word that is not also an article ("una").
inline bool PlainNumeralAt(CEngine* e, int p) { return NumeralAt(e, p) && !ArticleAt(e, p); }

// Class tests with the class's letter at code position 3.
inline bool PrepositionIs(CEngine* e, int p, char ch) { return PrepositionAt(e, p) && HasCodeOf(e, p, 'p', 3, ch); }
inline bool ConjunctionIs(CEngine* e, int p, char ch) {
  return Valid(e, p) && IsConjunctionAt(e, I16(p)) != 0 && HasCodeOf(e, p, 'c', 3, ch);
}
inline bool AdverbIs(CEngine* e, int p, char ch) { return AdverbAt(e, p) && HasCodeOf(e, p, 'd', 3, ch); }
inline bool DefiniteArticleAt(CEngine* e, int p) { return ArticleAt(e, p) && HasCodeOf(e, p, 't', 3, 'a'); }
inline bool IndefiniteArticleAt(CEngine* e, int p) { return ArticleAt(e, p) && HasCodeOf(e, p, 't', 3, 'b'); }
inline bool NounCodeIs(CEngine* e, int p, int k, char ch) { return NounAt(e, p) && HasCodeOf(e, p, 'n', k, ch); }
inline bool NounCodeIn(CEngine* e, int p, int k, const char* set) {
  return NounAt(e, p) && HasCodeOfIn(e, p, 'n', k, set);
}
inline bool AdjectiveCodeIs(CEngine* e, int p, int k, char ch) {
  return AdjectiveAt(e, p) && HasCodeOf(e, p, 'a', k, ch);
}
// A noun that persons and person-like words describe (ages, titles).
inline bool PersonNounAt(CEngine* e, int p) { return NounCodeIn(e, p, 8, "apnxy"); }
inline bool NumeralCodesAre(CEngine* e, int p, char tens, char units) {
  return GetNumeralCode2At(e, I16(p)) == static_cast<unsigned char>(tens) &&
         GetNumeralCode3At(e, I16(p)) == static_cast<unsigned char>(units);
}

inline CWord* WordAt(CEngine* e, int p) { return GetWordAt(e, I16(p)); }
inline const char* TextAt(CEngine* e, int p) {
  const char* t = Valid(e, p) ? GetWordTextAt(e, I16(p)) : nullptr;
  return t != nullptr ? t : "";
}
inline int32_t IdAt(CEngine* e, int p) { return GetWordIdAt(e, I16(p)); }

// The source span of the word at `gone` goes to the word at `into`: widened
// to the right when gone lies behind it, to the left when before.
inline void GiveSpan(CEngine* e, int into, int gone) {
  if (gone > into)
    e->wordInfo.InheritSpan(IdAt(e, into), IdAt(e, gone));
  else
    e->wordInfo.MergeSpans(IdAt(e, gone), IdAt(e, into));
}
// GiveSpan, then the word at `gone` is deleted.
inline void Absorb(CEngine* e, int into, int gone) {
  GiveSpan(e, into, gone);
  DeleteWordListWordAt(e, I16(gone));
}
// JoinWords(first, second, into target), then the other word is deleted.
inline void JoinAndDelete(CEngine* e, int first, int second, int target) {
  const int other = target == first ? second : first;
  GiveSpan(e, target, other);
  JoinWords(e, I16(first), I16(second), I16(target));
  DeleteWordListWordAt(e, I16(other));
}

// Drops the readings marked 0xBA and 0xC0 (the drop rule keeps one).
inline void DropOrdinalMarks(CEngine* e, int p) {
  DropByShortCodeByteAt(e, I16(p), '\xC0', 0);
  DropByShortCodeByteAt(e, I16(p), '\xBA', 0);
}

// Looks key up and puts its word at p (replacing the word there, or appended
// one past the end), with the text key, the token class 'W' and the marks
// given; readings marked 0xFD go. False (nothing changed) when not found.
bool PlaceLookedUpWord(CEngine* e, const char* key, int p, char caseMark, char enclosureMark);

inline bool TextIs(const char* a, const char* b) { return a != nullptr && std::strcmp(a, b) == 0; }

}  // namespace numrules

}  // namespace es_en
