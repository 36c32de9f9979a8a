// The later rule groups of the second coordination scan, in their order:
// lists and interrogatives, negative coordination, both-and pairs, trailing
// attachments and the inserted copula. Internal to the coordination_*.cpp
// files.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/coordination_internal.h"

namespace es_en {

#define COORDINATION_LIST_RULES(X) \
  X(JoinListWithConjunction)       \
  X(TranslateWhyPair) X(JoinPairAtClauseEnd) X(JoinNounsUnderComplement) X(JoinSubjectComparison)
#define COORDINATION_NEGATIVE_RULES(X)                                                                          \
  X(AbsorbParticleBeforeAdverbGroup)                                                                            \
  X(JoinNegativeMembers)                                                                                        \
  X(JoinNegativeMembersAfterComma)                                                                              \
  X(JoinNegativePrepositionalMembers) X(JoinNegativePrepositionalMembersAfterComma) X(AbsorbParticleBeforeNoun) \
      X(JoinNegativeAdjectives) X(JoinNegativeAdverbPhrase) X(JoinConjunctionNegativeAdverb)
#define COORDINATION_PAIR_RULES(X)                                                                         \
  X(JoinCommaBeforeComparison)                                                                             \
  X(JoinBothPrepositionalPair)                                                                             \
  X(JoinBothNounGroupAdjective)                                                                            \
  X(JoinComparisonOpeningClause) X(JoinBothNouns) X(JoinBothNounsAfterComma) X(JoinParticleBeforeModifier) \
      X(JoinBothModifiers) X(JoinOneMoreMember) X(JoinModifierPrepositionalSubject) X(JoinModifierSubject) \
          X(InsertCopula)

namespace coordination {
#define COORDINATION_DECLARE_RULE(name) PhraseStep name(CEngine* e, CoordinationScan& s, int16_t k);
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
