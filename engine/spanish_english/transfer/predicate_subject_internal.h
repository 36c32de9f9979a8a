// Word tests shared by the subject search, the clitic detectors and the frame
// binding of predicate_arguments.h. Every test accepts any position: one that
// names no word fails it.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace predicate_args {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

inline constexpr char kAuxiliaryTypes[] = "psdhtq";
inline constexpr char kSemanticPersons[] = "apnxy";   // noun classes of people and animals
inline constexpr char kSemanticPlaces[] = "lgxy";     // noun classes always taken as subjects
inline constexpr char kObjectCases[] = "beij";        // pronoun case letters of object forms
inline constexpr char kCode44Classes[] = "abcd";

// The tests over the words of level k.
struct LevelWords {
  CEngine* e;
  int16_t k;

  bool Valid(int p) const { return p >= 0 && p < 32767 && IsValidPosition(e, I16(p)) != 0; }
  CWord* W(int p) const { return p >= 0 && p < 32767 ? GetWordAt(e, I16(p)) : nullptr; }  // GetWordAt tests the rest
  CWord* Alt(int p, int a) const { return Valid(p) && a >= 0 ? GetWordAtAlt(e, I16(p), I16(a)) : nullptr; }
  CWordSlot* Slot(int p) const { return Valid(p) ? GetSlotAt(e, I16(p)) : nullptr; }
  int AltCount(int p) const { CWordSlot* s = Slot(p); return s != nullptr ? s->Count() : 0; }
  // The alternative of the slot's first word (its second index).
  CWord* FirstWordAlt(int p) const { return Valid(p) ? GetSecondaryAltAt(e, I16(p)) : nullptr; }
  bool In(int p) const { return Valid(p) && IsWordInClause(e, I16(p), k) != 0; }
  int Start() const { return e->clauseStart[k]; }
  int End() const { return e->clauseEnd[k]; }
  int Predicate() const { return e->predicate[k]; }
  int Group() const { return e->candidateGroup[k].word; }

  static bool InSet(int ch, const char* set) { return ch != 0 && std::strchr(set, ch) != nullptr; }
  // Some reading of class cls has at pos a letter of set.
  bool Has(CWord* w, char cls, int pos, const char* set) const {
    return w != nullptr && WordHasCodeIn(e, w, cls, I16(pos), set) != 0;
  }
  bool Has(int p, char cls, int pos, const char* set) const { return Has(W(p), cls, pos, set); }
  // Some pronoun reading has a letter of set1 at pos1 and one of set2 at pos2.
  bool PronounWith(CWord* w, int pos1, const char* set1, int pos2, const char* set2) const {
    if (w == nullptr) return false;
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      const CHomonym* h = w->homonyms.GetAt(j);
      if (h == nullptr || h->partOfSpeech != 'm') continue;
      if (InSet(static_cast<uint8_t>(h->grammarCode[pos1]), set1) &&
          InSet(static_cast<uint8_t>(h->grammarCode[pos2]), set2))
        return true;
    }
    return false;
  }
  bool PronounWith(int p, int pos1, const char* set1, int pos2, const char* set2) const {
    return PronounWith(W(p), pos1, set1, pos2, set2);
  }
  bool Pron(int p, int pos, const char* set) const { return Has(p, 'm', pos, set); }
  // Letter pos of the first reading of class cls (0 without one).
  int CodeOf(CWord* w, char cls, int pos) const { return w != nullptr ? WordGetCodeOfClass(e, w, cls, I16(pos)) : 0; }
  int CodeOf(int p, char cls, int pos) const { return CodeOf(W(p), cls, pos); }
  int PronCode(int p, int pos) const { return CodeOf(p, 'm', pos); }
  int VerbCode(int p, int pos) const { return CodeOf(p, 'v', pos); }
  // Letter pos of the first reading, any class.
  int Code(int p, int pos) const { CWord* w = W(p); return w != nullptr ? WordGetCode(e, w, I16(pos)) : 0; }
  char Role(int p) const { return Valid(p) ? GetRoleAt(e, I16(p)) : 0; }
  char ClassOf(CWord* w) const { return w != nullptr ? WordGetClassLetter(e, w) : 0; }

  bool Noun(int p) const { return W(p) != nullptr && WordIsNoun(e, W(p)) != 0; }
  bool Pronoun(int p) const { return W(p) != nullptr && WordIsPronoun(e, W(p)) != 0; }
  bool Prep(int p) const { return W(p) != nullptr && WordIsPreposition(e, W(p)) != 0; }
  bool Conj(int p) const { return W(p) != nullptr && WordIsConjunction(e, W(p)) != 0; }
  bool Adverb(int p) const { return W(p) != nullptr && WordIsAdverb(e, W(p)) != 0; }
  bool Comma(int p) const { return ClassOf(W(p)) == ','; }
  bool NounClass(CWord* w, const char* set) const { return Has(w, 'n', kPosSemanticClass, set); }
  bool NounClass(int p, const char* set) const { return NounClass(W(p), set); }
  // The preposition 'a' (letter 3 of its first preposition reading).
  bool PrepA(int p) const { return Prep(p) && CodeOf(p, 'p', 3) == 'a'; }
  bool FollowsPrep(int x) const { return In(x - 1) && Prep(x - 1); }
  bool FollowsA(int x) const { return In(x - 1) && PrepA(x - 1); }
  bool IsSubj(int p) const { return Valid(p) && IsSubjectWord(e, k, I16(p), -1) != 0; }
  bool IsObj(int p) const { return Valid(p) && IsObjectWord(e, k, I16(p), -1) != 0; }
  bool Code44(int p) const { return InSet(VerbCode(p, 44), kCode44Classes); }
};

}  // namespace predicate_args

}  // namespace es_en
