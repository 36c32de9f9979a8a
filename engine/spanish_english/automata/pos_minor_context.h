// The context of the subordinator, conjunction, numeral and preposition
// scores: the clause walk to the end of the clause part, the tests of
// comparing conjunctions, and the correlative walk to the left.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace pos_minor {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

struct CMinorContext : CScoreContext {
  using CScoreContext::CScoreContext;

  int Sub3() const { return Code(p, 'j', 3); }
  int Conj3() const { return Code(p, 'c', 3); }
  int Prep3P() const { return Code(p, 'p', 3); }

  // A verb reading and nothing else, and no participle, gerund or infinitive.
  bool FiniteOnly(int q) const { return Only(q, 'v') && !Is(q, 'e') && !Is(q, 'g') && !Is(q, 'i'); }

  // The clause walk: the first position right of P that ends the clause part
  // (possibly not valid).
  int ClauseEnd() {
    if (clauseEnd_ != -2) return clauseEnd_;
    int q = p + 1;
    while (Exists(q) && !FiniteOnly(q) && !ClauseDelimiter(q) && !Is(q, 'c') && !Is(q, 'j') && Mark(q) != ',' &&
           Mark(q) != '(' && !Opener(q))
      ++q;
    return clauseEnd_ = q;
  }
  // Some verb reading of q has code position 13 or 131 in "oz".
  bool VerbOz(int q) const { return SomeCodeIn(q, 'v', 13, "oz") || SomeCodeIn(q, 'v', 131, "oz"); }
  // P-2 exists, P-1 an adjective or adverb, the adverb at P-2 of code position 3 'j'.
  bool JBeforeModifier() const {
    return Exists(p - 2) && (Is(p - 1, 'a') || Is(p - 1, 'd')) && Code(p - 2, 'd', 3) == 'j';
  }
  // Some adjective reading of P-1 has 'j' at 31 or some adverb reading at 5.
  bool ModifierMarkedJ() const { return SomeCode(p - 1, 'a', 31, 'j') || SomeCode(p - 1, 'd', 5, 'j'); }
  // The words on both sides of a comparing conjunction agree in some class.
  bool SidesAgree() const {
    if (Conj3() != '2' || !Exists(p + 1) || !Exists(p - 1)) return false;
    const int g = Is(p - 1, 'm') ? p - 1 : NounLeft(p);
    const int h = SomeCode(p + 1, 'm', 5, 'p') ? p + 1 : NounRight(p);
    return Exists(g) && Exists(h) && AgreeAnyClassAt(e, I16(g), I16(h), 0) != 0;
  }
  bool AdjOrParticiple(int q) const { return Is(q, 'a') || Is(q, 'e'); }
  bool DOrM(int q) const { return Is(q, 'd') || Is(q, 'm'); }

 private:
  int clauseEnd_ = -2;
};

using Ctx = CMinorContext;
using MinorRule = PosRule<Ctx>;

// Adds the correlative weights of a comparing conjunction: `modifier` (or
// `marked`) for the adjective or adverb before P, then the left walk from
// P-2: `partner` at a correlative partner (not one that is also a
// subordinator of letter 3 when `subordinatorPartner` is false), `adverb` at
// an adverb of code position 3 'T' (-1: no such weight).
struct CorrelativeWeights {
  int16_t modifier, marked, partner, adverb;
  bool subordinatorPartner;
  bool stopAtComparing;  // the walk also stops at another '2' conjunction
};

inline bool AddCorrelatives(Ctx& c, const CorrelativeWeights& w) {
  if (c.Conj3() != '2') return false;
  if (c.JBeforeModifier()) c.Add(w.modifier);
  else if (c.ModifierMarkedJ()) c.Add(w.marked);
  for (int q = c.p - 2; c.Exists(q); --q) {
    if (c.Code(q, 'c', 3) == '3' && (w.subordinatorPartner || c.Code(q, 'j', 3) != '3')) {
      c.Add(w.partner);
      break;
    }
    if (w.adverb >= 0 && c.Code(q, 'd', 3) == 'T') {
      c.Add(w.adverb);
      break;
    }
    if (w.stopAtComparing && c.Code(q, 'c', 3) == '2') break;
    if (c.ClauseDelimiter(q)) break;
  }
  return false;  // the weights are added above
}

// The neighbour before P is neither a clause delimiter, a conjunction nor a comma.
inline bool OpenLeft(const Ctx& c) {
  return c.Exists(c.p - 1) && !c.ClauseDelimiter(c.p - 1) && !c.Is(c.p - 1, 'c') && c.Mark(c.p - 1) != ',';
}

// The direction and context of one function of class cls.
inline Ctx Context(CEngine* e, int16_t p, char cls, bool forRules) {
  const PosClassScores* entry = FindPosClassScores(cls);
  return Ctx(e, p, forRules ? entry->forRow : entry->againstRow, PosTrainingDirection(e, p, cls, forRules));
}

template <size_t N>
int Run(CEngine* e, int16_t p, char cls, bool forRules, const MinorRule (&rules)[N]) {
  Ctx c = Context(e, p, cls, forRules);
  return RunPosRules<Ctx>(c, rules);
}

}  // namespace pos_minor

}  // namespace es_en
