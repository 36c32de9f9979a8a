// Internal to TranslateLetConstructions and PromoteGroupToSubject
// (let_constructions*.cpp): one clause level with the shorthands the
// verb-form rules are stated in.
//
// P is the predicate, C the candidate word, S the clause start; "first" is
// alternative 0 of P's slot, whose verb rows the rules narrow. Rows are
// kept with ApplyVerbFeatureOp '&' (RestrictVerbForm for column 3) and
// removed with '-' (RemoveVerbForm for column 3). The scratch agreement
// tests narrow a detached copy of the first alternative, so no sentence
// position is inserted or deleted.
#pragma once

#include <cstdint>

#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

class CEngine;
class CWord;

// Trial letters the synthesis passes and TranslateLetConstructions tests.
void TranslateLetConstructions(CEngine* engine, int16_t k, char mode);
void PromoteGroupToSubject(CEngine* engine, int16_t k, char mode);

namespace let_rules {

using clause_args::I16;

// 1 when a verb reading of the word has a row whose column col shares a bit
// with val and, when col2 is not -1, whose column col2 shares one with val2.
bool HasRow(CEngine* engine, CWord* word, int16_t col, int16_t val, int16_t col2 = -1, int16_t val2 = 0);
void KeepRows(CEngine* engine, CWord* word, int16_t col, int16_t val, int16_t col2 = -1, int16_t val2 = 0);
void LoseRows(CEngine* engine, CWord* word, int16_t col, int16_t val, int16_t col2 = -1, int16_t val2 = 0);
void KeepForms(CEngine* engine, CWord* word, int16_t mask);
void LoseForms(CEngine* engine, CWord* word, int16_t mask);

struct LetLevel {
  clause_args::Level L;

  CEngine* e() const { return L.e; }
  int16_t k() const { return L.k; }
  char m() const { return L.mode; }
  bool V(int16_t x) const { return L.V(x); }
  int16_t P() const { return L.P(); }
  int16_t C() const { return L.C(); }
  int16_t S() const { return L.e->clauseStart[L.k]; }
  CWord* First() const { return L.Alt(0); }
  // Alternative 0 of the slot at x; null when x names no slot.
  CWord* FirstAt(int16_t x) const { return V(x) ? GetWordAtAlt(L.e, x, 0) : nullptr; }
  // The verb of sub-clause entry i, -1 when the entry is out of the table.
  int16_t EntryVerb(int i) const {
    return i >= 0 && i < SUB_CLAUSE_MAX && i <= L.e->subClauseLast ? L.e->subClauses[i].verb : -1;
  }
  // The sentence's first word: position 1 when position 0 is the text-start word.
  int16_t FirstSentenceWord() const {
    return GetClassLetterAt(L.e, 0) == static_cast<char>(0xE9) ? 1 : 0;
  }
  bool Sub(int16_t x, int16_t pos, const char* set) const {
    return V(x) && WordHasCodeIn(L.e, GetWordAt(L.e, x), 'j', pos, set) != 0;
  }
};

// Steps 1 to 10 and 11 to 17 of TranslateLetConstructions.
void NarrowByNeighbours(const LetLevel& t);
void NarrowFormsAndImperative(const LetLevel& t);

}  // namespace let_rules

}  // namespace es_en
