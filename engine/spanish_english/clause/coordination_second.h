// The later rule groups of the second coordination scan, in their order:
// lists and interrogatives, negative coordination, both-and pairs, trailing
// attachments and the inserted copula. Internal to the coordination_*.cpp
// files.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/coordination_internal.h"

namespace es_en {

// Each list pairs a rule with a guard, so one entry feeds both the declarations below and the two
// parallel tables built by the later-rules source. Order is the rule order: entry i of the rule
// table must match entry i of the guard table, and a static_assert there expects 26 rules. A guard
// names word classes at offsets -2 to 2 from the cursor and states only part of a pattern; the
// rule itself tests the rest.
#define COORDINATION_LIST_RULES(X)                                                                \
  X(JoinListWithConjunction, Needs(Cur(0, "nm"), Cur(1, ",c"), Cur(2, "nm")))                      \
  X(TranslateWhyPair, Needs(Cur(0, "p"), Cur(1, "m")))                                            \
  X(JoinPairAtClauseEnd, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))                             \
  X(JoinNounsUnderComplement, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                        \
  X(JoinSubjectComparison, Needs(Cur(1, "c"), Cur(2, "n")))
// The chain rules come before AbsorbParticleBeforeNoun because they look for an opening particle
// themselves. With particle, noun, particle, noun and the cursor on the first noun,
// JoinNegativeMembers folds the pair first; the later rule is left with a lone particle.
#define COORDINATION_NEGATIVE_RULES(X)                                                            \
  X(AbsorbParticleBeforeAdverbGroup, Needs(Cur(-1, "k"), Cur(0, "nm"), Alts(0, "d")))              \
  X(JoinNegativeMembers, Needs(Cur(0, "nm"), Cur(1, "k"), Cur(2, "nm")))                           \
  X(JoinNegativeMembersAfterComma, Needs(Cur(0, "nm"), Cur(1, ","), Cur(2, "k")))                  \
  X(JoinNegativePrepositionalMembers, Needs(Cur(0, "nm"), Cur(1, "k"), Cur(2, "p")))               \
  X(JoinNegativePrepositionalMembersAfterComma, Needs(Cur(0, "nm"), Cur(1, ","), Cur(2, "k")))     \
  X(AbsorbParticleBeforeNoun, Needs(Cur(-1, "k"), Cur(0, "n")))                                   \
  X(JoinNegativeAdjectives, Needs(Cur(0, "a"), Cur(1, "k"), Cur(2, "a")))                          \
  X(JoinNegativeAdverbPhrase, Needs(Cur(-1, "k"), Cur(0, "d"), Cur(1, "k")))                       \
  X(JoinConjunctionNegativeAdverb, Needs(Cur(-2, "c"), Cur(-1, "d"), Cur(0, "n")))
// Two rules prepare the pattern of a later one at the same cursor: JoinCommaBeforeComparison
// before JoinBothPrepositionalPair, and JoinParticleBeforeModifier before JoinBothModifiers.
// Swapping either pair would lose the match. A guard must admit each class its rule accepts, as
// "cdp" does for the three kinds of comparison word in JoinBothNouns.
#define COORDINATION_PAIR_RULES(X)                                                                \
  X(JoinCommaBeforeComparison, Needs(Cur(0, "d"), Cur(1, "p"), Cur(2, "n")))                       \
  X(JoinBothPrepositionalPair, Needs(Cur(0, "d"), Cur(1, "p"), Cur(2, "n")))                       \
  X(JoinBothNounGroupAdjective, Needs(Cur(0, "d"), Cur(1, "p"), Cur(2, "n")))                      \
  X(JoinComparisonOpeningClause, Needs(Cur(0, "c"), Cur(1, "n"), Cur(2, ",")))                     \
  X(JoinBothNouns, Needs(Cur(0, "d"), Cur(1, "n"), Cur(2, "cdp")))                                 \
  X(JoinBothNounsAfterComma, Needs(Cur(0, "d"), Cur(1, "n"), Cur(2, ",")))                         \
  X(JoinParticleBeforeModifier, Needs(Cur(0, "d"), Alts(1, "av"), Cur(2, "cj")))                   \
  X(JoinBothModifiers, Needs(Cur(0, "d"), Alts(1, "av"), Cur(2, "cj")))                            \
  X(JoinOneMoreMember, Needs(Alts(0, "nm"), Cur(1, "c"), Cur(2, "nm")))                            \
  X(JoinModifierPrepositionalSubject, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "av")))               \
  X(JoinModifierSubject, Needs(Cur(0, "n"), Cur(1, ","), Alts(2, "av")))                           \
  X(InsertCopula, Needs(Cur(0, "a")))

namespace coordination {
// The guard is dropped here; the shared signature lets the table take each rule's address.
#define COORDINATION_DECLARE_RULE(name, guard) PhraseStep name(CEngine* e, CoordinationScan& s, int16_t k);
COORDINATION_LIST_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_NEGATIVE_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_PAIR_RULES(COORDINATION_DECLARE_RULE)
#undef COORDINATION_DECLARE_RULE

// An entry for the inserted verb v goes into the sub-clause table in
// verb-position order, its subject and flag cleared; false when the table
// is full.
bool EnterCopulaSubClause(CEngine* e, int v);
}  // namespace coordination

}  // namespace es_en
