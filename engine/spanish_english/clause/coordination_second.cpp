// The later rule groups of the second coordination scan as one table, run
// after the second scan's own rules.
#include "engine/spanish_english/clause/coordination_second.h"

#include <iterator>

namespace es_en {

namespace {

using namespace phrase;

#define COORDINATION_TABLE_ENTRY(name, guard) &coordination::name,
#define COORDINATION_GUARD_ENTRY(name, guard) guard,
#define COORDINATION_LATER_RULES(X) COORDINATION_LIST_RULES(X) COORDINATION_NEGATIVE_RULES(X) COORDINATION_PAIR_RULES(X)
constexpr CoordinationRule kLaterRules[] = {COORDINATION_LATER_RULES(COORDINATION_TABLE_ENTRY)};
constexpr PhraseGuard kLaterGuards[] = {COORDINATION_LATER_RULES(COORDINATION_GUARD_ENTRY)};
constexpr PhraseRuleIndex kLaterIndex = IndexGuards(kLaterGuards);
#undef COORDINATION_LATER_RULES
#undef COORDINATION_GUARD_ENTRY
#undef COORDINATION_TABLE_ENTRY
// Rules 30 to 55.
static_assert(std::size(kLaterRules) == 26);
static_assert(GuardsInSpan(kLaterGuards));

}  // namespace

CoordinationRuleTable SecondScanLaterRules() { return {kLaterRules, std::size(kLaterRules), kLaterGuards, &kLaterIndex}; }

}  // namespace es_en
