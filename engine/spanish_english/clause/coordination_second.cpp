// The later rule groups of the second coordination scan as one table, run
// after the second scan's own rules.
#include "engine/spanish_english/clause/coordination_second.h"

#include <iterator>

namespace es_en {

namespace {

#define COORDINATION_TABLE_ENTRY(name) &coordination::name,
constexpr CoordinationRule kLaterRules[] = {COORDINATION_LIST_RULES(COORDINATION_TABLE_ENTRY)
                                                COORDINATION_NEGATIVE_RULES(COORDINATION_TABLE_ENTRY)
                                                    COORDINATION_PAIR_RULES(COORDINATION_TABLE_ENTRY)};
#undef COORDINATION_TABLE_ENTRY
// Rules 30 to 55.
static_assert(std::size(kLaterRules) == 26);

}  // namespace

CoordinationRuleTable SecondScanLaterRules() { return {kLaterRules, std::size(kLaterRules)}; }

}  // namespace es_en
