// The vocabulary of the part-of-speech score tables: the tests a rule row is
// written with, and the runner that adds the weights of the rows that hold.
//
// A score function is an ordered table of rows (weight index, condition); the
// runner tries every row in order and adds, through AddRuleWeight, the weight
// of each row whose condition holds, with the function's training direction.
// A condition is a captureless lambda over a CRuleContext:
//
//   constexpr ScoreRule kRules[] = {
//       {0, [](CRuleContext& c) { return c.Is(c.p + 1, 'n') && c.Agrees(c.p, 't', c.p + 1, 'n'); }},
//   };
//
// Conventions:
// - Positions are word-list positions (1-based), P is c.p. A test that names
//   a position that does not exist fails (Exists is the only test that says so
//   on its own), so "Q exists" need not be written before a test of Q.
// - Class letters: t n v a d s m j c h p k the part of speech; 'e' a
//   participle, 'i' an infinitive, 'g' a gerund, 'f' a finite verb (a verb
//   reading whose feature rows carry that form).
// - Code letters are compared as unsigned bytes; write letters above 0x7F as
//   their value.
// - The group-noun searches are made once per context and remembered; they
//   change nothing, so the order of the rows does not matter to them.
#pragma once

#include <cstdint>
#include <span>

#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

class CEngine;

inline constexpr char kQuoteMark = '"';

class CRuleContext {
 public:
  CRuleContext(CEngine* engine, int16_t position) : e(engine), p(position) {}

  CEngine* const e;
  const int16_t p;  // the scored position

  // --- Positions and classes --------------------------------------------------
  // Inline, with the code-letter tests: the rows ask them more than any other.
  bool Exists(int q) const { return q >= 1 && q <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(q)) != 0; }
  // The word at q has a reading of class x (see the class letters above).
  bool Is(int q, char x) const {
    if (!Exists(q)) return false;
    const auto at = static_cast<int16_t>(q);
    switch (x) {
      case 'e': return IsParticipleAt(e, at) != 0;
      case 'i': return IsInfinitiveAt(e, at) != 0;
      case 'g': return IsGerundAt(e, at) != 0;
      case 'f': return IsFiniteVerbAt(e, at) != 0;
      default: return WordHasClassReading(e, GetWordAt(e, at), x) != 0;
    }
  }
  // Is(q, x) and every reading of q has the class of its first reading.
  bool Only(int q, char x) const { return Is(q, x) && OneClass(q); }
  // Every reading of q has the class of its first reading.
  bool OneClass(int q) const { return Exists(q) && HasSingleClassAt(e, static_cast<int16_t>(q)) != 0; }
  // The first reading has no dictionary class ('0').
  bool IsNullWord(int q) const;

  // --- Grammar-code letters ----------------------------------------------------
  // Letter k of the first reading of class x at q; 0 when there is none.
  int Code(int q, char x, int k) const {
    return Exists(q) ? GetCodeOfClassAt(e, static_cast<int16_t>(q), x, static_cast<int16_t>(k)) : 0;
  }
  // Some reading of class x at q has at k a letter of set (one letter: Has).
  bool SomeCodeIn(int q, char x, int k, const char* set) const {
    return Exists(q) && WordHasCodeIn(e, GetWordAt(e, static_cast<int16_t>(q)), x, static_cast<int16_t>(k), set) != 0;
  }
  bool SomeCode(int q, char x, int k, char letter) const {
    return Exists(q) && WordHasCode(e, GetWordAt(e, static_cast<int16_t>(q)), x, static_cast<int16_t>(k), letter) != 0;
  }

  // --- Agreement (mode 0: number and gender) -----------------------------------
  bool Agrees(int q, char x, int r, char y) const;
  // The word at r in class y admits gender mask g (1 m, 2 f, 4 n, 7 any) and
  // number mask n (1 singular, 2 plural, 3 either).
  bool CanBe(int r, char y, int gender, int number) const;
  bool CanBeMasculineSingular(int r, char y) const { return CanBe(r, y, 1, 1); }

  // --- Marks and clause structure ------------------------------------------------
  // The class letter of the first reading: the mark itself for punctuation.
  char Mark(int q) const;
  // ' ' lower case or sentence start, 'L' capitalised, 'C' in capitals.
  char Case(int q) const;
  bool Separator(int q) const;
  bool ClauseDelimiter(int q) const;
  bool Opener(int q) const;

  // --- Group searches (-1: none) ---------------------------------------------------
  // The noun whose chain of agreeing pre-modifiers starts right after P
  // (FindGroupNoun, direction 1, mode 'a'), remembered.
  int NounRightOfP() const;
  // The same searches from any position, not remembered.
  int NounRight(int q) const;
  int NounLeft(int q) const;
  bool PreModifies(int q, int r) const;
  bool PostModifies(int q, int r) const;

 private:
  // FindGroupNoun from q (mode 'a'), through the engine's score-table memo.
  int GroupNoun(int q, int direction) const;

  mutable int nounRightOfP_ = -2;  // -2: not searched yet
};

// One row of a score table. When choose is set it names the weight index
// itself (-1: none), for the rows of the form "first ..., else ...".
struct ScoreRule {
  int16_t weight;
  bool (*holds)(CRuleContext& c);
  int16_t (*choose)(CRuleContext& c) = nullptr;
};

// The sum of the weights of row `row` of the rule weights for the rules that
// hold at position p, each added with the direction (0: no training).
int RunScoreRules(CEngine* engine, int16_t p, int row, int16_t direction, std::span<const ScoreRule> rules);

}  // namespace es_en
