// The date rules at the cursor of the lexical phase, family by family.
#include "engine/spanish_english/lexical/dates_rules.h"

#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

void ApplyDateRules(CEngine* engine, int16_t* p) {
  if (!numrules::Valid(engine, *p) || daterules::MixedDigitTokenAt(engine, *p)) return;
  daterules::ApplyCalendarRules(engine, p);
  if (numrules::Valid(engine, *p)) daterules::ApplyYearRules(engine, p);
  if (numrules::Valid(engine, *p)) daterules::ApplyTimeSpanRules(engine, p);
}

void TranslateDateExpressions(CEngine* engine) {
  int16_t p = engine->wordCount;
  ApplyDateRules(engine, &p);
  engine->wordCount = p;
}

}  // namespace es_en
