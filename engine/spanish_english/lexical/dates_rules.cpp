// The date rules at the cursor of the lexical phase, family by family.
#include "engine/spanish_english/lexical/dates_rules.h"

#include <cstring>

#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

namespace {

// Whether some date rule can fire at p. Every rule first asks the word at p
// for one of these: a digit token, a numeral, a noun of a date kind (code 65
// day, period, year, century, span or end; 31 month or weekday; 9 a date), the
// verb of "hace" (130 '7'), or an article with a numeral one or two words on.
// A rule that does not fire changes nothing, so without any the word is left
// as it is by all of them.
bool MayStartDate(CEngine* e, int p) {
  CWord* w = daterules::WordAt(e, p);
  if (w->tokenClass == 'H') return true;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    switch (h->partOfSpeech) {
      case 'h': return true;
      case 'n':
        if (h->grammarCode[65] != '\0' && std::strchr("jgi\xED" "3e", h->grammarCode[65]) != nullptr) return true;
        if (h->grammarCode[31] == 'c' || h->grammarCode[31] == 'b' || h->grammarCode[9] == 'D') return true;
        break;
      case 'v':
        if (h->grammarCode[130] == '7') return true;
        break;
      case 't':
        if (daterules::NumeralAt(e, p + 1) || daterules::NumeralAt(e, p + 2)) return true;
        break;
      default: break;
    }
  }
  return false;
}

}  // namespace

void ApplyDateRules(CEngine* engine, int16_t* p) {
  if (!numrules::Valid(engine, *p) || daterules::MixedDigitTokenAt(engine, *p) || !MayStartDate(engine, *p)) return;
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
