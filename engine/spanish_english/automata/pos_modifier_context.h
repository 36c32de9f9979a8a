// The context of the adjective, adverb, determiner and pronoun scores: the
// terms their rules share over the word primitives and the group and
// government services (free and marked modifiers, the "de" complements, the
// government records, subjects).
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"

namespace es_en {

namespace pos_modifier {

struct CModifierContext : CScoreContext {
  CModifierContext(CEngine* e, int16_t p, char cls, bool forRules);

  // --- Agreement and number ------------------------------------------------------
  // Q (x) agrees with R (y) in gender only.
  bool AgreesInGender(int q, char x, int r, char y) const;
  bool CanBePlural(int q, char cls) const;
  bool CanBeSingular(int q, char cls) const;

  // --- Code letters shared by many rules ----------------------------------------
  // d[3] of q is 'm' or 'h' (a degree adverb "more" / "less").
  bool DegreeMH(int q) const { return Code(q, 'd', 3) == 'm' || Code(q, 'd', 3) == 'h'; }
  // Some d[4] of q in set.
  bool Degree(int q, const char* set) const { return SomeCodeIn(q, 'd', 4, set); }
  // Letter k of q's first reading of any class.
  int FirstCode(int q, int k) const;
  // Some verb reading of q has letter at 134 or 135.
  bool Verb134(int q, char letter) const { return SomeCode(q, 'v', 134, letter) || SomeCode(q, 'v', 135, letter); }

  // --- Modifiers --------------------------------------------------------------------
  // An adjective without a[31] 'q', an adverb without d[5] 'q' or a
  // participle without v[3] 'q'; the marked modifier has the letter.
  bool FreeModifier(int q) const;
  bool MarkedModifier(int q) const;
  bool FreeAdjective(int q) const { return Is(q, 'a') && !SomeCode(q, 'a', 31, 'q'); }
  // A participle none of whose verb readings has v[3] 'q'.
  bool FreeParticiple(int q) const { return Is(q, 'e') && !SomeCode(q, 'v', 3, 'q'); }
  // The "de" complements after P: D1 "de" + noun of n[31] in "cbd"; D2 the
  // same with an article of t[3] 'a' between.
  bool D1() const;
  bool D2() const;

  // --- Enclosures, groups, subjects ---------------------------------------------
  bool SameEnclosure(int q, int r) const;
  int ModifiedNounRight(int q) const;
  int NounOfAdjectiveLeft(int q) const;
  int AgreeingNounLeft(int q, char cls) const;
  // The head noun of the group from q, -1 none.
  int GroupHeadFrom(int q) const { return GroupHead(q); }
  // The word at q can be subject of the verb at v (TestSubjectVerbAgreement).
  bool SubjectOf(int q, int v) const { return Agreement(q, v) != 0; }
  // CanBeSubjectOfVerbPos: the person and number test of the valency rules.
  bool CanBeSubjectOfVerb(int q, int v) const;
  bool GovernmentFlag4(int q) const;
  bool PartitiveBefore(int q) const;
  // P-1 and P-3 singular-only nouns around a separator, before a
  // plural-only adjective at P agreeing in gender with P-1.
  bool AfterCoordinatedSingulars() const;

  // --- Conditions shared by the adverb and pronoun scores -------------------------
  // Some n[65] of q in "atuy" (measure nouns).
  bool Measure(int q) const { return SomeCodeIn(q, 'n', 65, "atuy"); }
  // A pronoun of m[3] 'A' that can be subject of the modal (v[130] '2') at
  // P-1, with no noun group right of P: `first` when P-2 or the noun left of
  // P-1 is missing (and, with noAdverbAfter, no adverb follows), else
  // `singular` for an agreeing singular common noun, else `animate` for an
  // agreeing animate pronoun; -1 none.
  int16_t SubjectOfModalWeight(int first, int singular, int animate, bool noAdverbAfter) const;
  // A pronoun of m[3] 'A' that the verb at P-1 governs as 'n' (the
  // condition of weight 18 against the adverb, 45 for the pronoun).
  bool GovernedAfterVerb() const;
  // A pronoun of m[3] 'A' that can be subject of a verb before it of
  // v[134]/v[135] 'i' and v[30] in "27" without star flag.
  bool AnimateSubjectOfVerbBefore() const;

  // --- Government records ------------------------------------------------------------
  // The two result entries (argumentMask, searchResult) are non-zero.
  struct Entries {
    bool first = false;
    bool second = false;
  };
  Entries PrepGovernment(int q, char cls) const;
  Entries ClauseGovernment(int q, char cls) const;
  // FindGoverningWord(q, kind): found (kindLetter), the slot's kindLetter,
  // its government value (flagK), its final flag, the governor position.
  struct Governor {
    bool found = false;
    char kindLetter = 0;
    int32_t value = 0;
    bool final = false;
    int position = -1;      // the governor
    int slotPosition = -1;  // the word the slot holds
  };
  Governor GoverningWord(int q, char kind) const;
};

using Ctx = CModifierContext;
using ModifierRule = PosRule<Ctx>;

template <class C, size_t N>
int Run(C& c, const PosRule<C> (&rules)[N]) {
  return RunPosRules<C>(c, rules);
}

}  // namespace pos_modifier

}  // namespace es_en
