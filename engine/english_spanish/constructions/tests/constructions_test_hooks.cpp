// The hooks of core/later_rules.h that the constructions stage calls, set in every test
// binary over the stage from what it links: the real rule when its stage's
// object is linked, else the weak default of constructions_stand_ins.cpp.
#include "engine/english_spanish/constructions/tests/constructions_stand_ins.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/tests/weak_rules.h"
#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

ZELVO_ES_WEAK_RULE(FindPrepositionChoice);
ZELVO_ES_WEAK_RULE(SetGovernmentPair);

// Defined in constructions_stand_ins.cpp: linking it links the weak defaults.
void LinkConstructionsStandIns();

namespace {

[[maybe_unused]] const bool g_constructionsLaterRulesSet = [] {
  LinkConstructionsStandIns();
  LaterRules& rules = g_laterRules;
  rules.findPrepositionChoice = FindPrepositionChoice;
  rules.setGovernmentPair = SetGovernmentPair;
  return true;
}();

}  // namespace
}  // namespace en_es
