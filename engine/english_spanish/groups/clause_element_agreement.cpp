// Agreement steps of clause elements.
#include "engine/english_spanish/groups/clause_element_agreement.h"

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

int16_t Head(CEngine* e, int k) {
  // An element number outside the slots yields 0, so callers can ask for k - 1 and k + 1 at either
  // end without checking the range first.
  return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : int16_t(0);
}

bool Animate(CEngine* e, int16_t w) { return InSentence(e, w) && g_laterRules.isAnimateWord(e, w, 'n', 0) != 0; }

bool Keep(CEngine* e, int16_t w, const char* mark) { return g_laterRules.selectVariantByText(e, w, mark, 0) != 0; }

// Only the variants between the noun base and the end of the adjective range.
void KeepNounToAdjective(CEngine* e, int16_t h) {
  const int16_t lo = FlexHeaderValue(16);
  // The upper bound is the sum of two header values: with 16 giving 500, 17 giving 700 and 5
  // giving 100, the range passed on is 500 to 800.
  const int16_t hi = int16_t(FlexHeaderValue(17) + FlexHeaderValue(5));
  g_laterRules.filterVariantsByParadigmRange(e, h, lo, hi, '1');
}

}  // namespace

void AgreeElementRange(CEngine* e, int16_t a, int16_t b) {
  for (int k = a; k <= b; ++k) AgreeElementGroup(e, int16_t(k));
}

void AgreeElementGroup(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  // This step looks back at the previous element and does not return; the same head then goes
  // through the rules below.
  if (InSentence(e, h) && Has(e, h, 1, 'g') && Has(e, h, 1136, 'Z') && k > 1 && Animate(e, Head(e, k - 1))) {
    Keep(e, h, "\xFB");
    Keep(e, h, "N");
  }
  if (!InSentence(e, h)) return;
  const int16_t after = Head(e, k + 1);
  if (Has(e, h, 1, 'g') || (Has(e, h, 1, 'n') && Has(e, h, 2, 'g'))) {
    // A head that is not animate still qualifies if it is an 'm' word with 'p' or 'i' in position
    // 7 and no '3' in position 2.
    if (!Animate(e, after) && !(InSentence(e, after) && Has(e, after, 1, 'm') && HasOneOf(e, after, 7, "pi") &&
                                !Has(e, after, 2, '3')))
      return;
    // "N" is tried only when no "\xFB" variant was selected, and not before a third person plural
    // pronoun.
    if (!Keep(e, h, "\xFB")) {
      if (g_laterRules.isThirdPluralPersonalPronoun(e, after)) return;
      if (!Keep(e, h, "N")) return;
    }
    if (Has(e, h, 1, 'n')) KeepNounToAdjective(e, h);
    return;
  }
  if (!Has(e, h, 1, 'n')) return;
  const int16_t start = k >= 0 && k < kElementSlots ? e->clause.elementStart[k] : int16_t(0);
  const int16_t before = Head(e, k - 1);
  // Walks left from the head and stops short of the previous one: with heads at 3 and 6 it visits
  // words 6, 5 and 4.
  for (int w = h; w > before && w >= 1; --w) {
    const int16_t b = (Has(e, w, 1, 'n') && w < start) ? int16_t(w) : h;
    if (HasOneOf(e, w, 1, "aeg") && Animate(e, b)) {
      Keep(e, int16_t(w), "\x7F");
      Keep(e, int16_t(w), "M");
    }
    if (Has(e, w, 1, 'n') && w > start && Animate(e, int16_t(w - 1))) {
      // Here "M" is a fallback for "\x7F", unlike above, where both selections are run.
      if (Keep(e, int16_t(w), "\x7F") || Keep(e, int16_t(w), "M")) KeepNounToAdjective(e, h);
    }
  }
}

// Returns the letter that stood in code[7] before the change, even if it was not replaced, or 0
// when the word was not eligible.
char FixVerbFormFlags(CEngine* e, int16_t k, int16_t flags) {
  const int16_t h = Head(e, k);
  if (!InSentence(e, h)) return 0;
  WordRecord& w = e->words[h];
  if ((flags & 1) == 0) {
    // Without bit 1 in flags only verb forms 1 and 700 pass, thousands ignored: 3001 and 1700
    // qualify, 2002 does not.
    const int form = w.forms[0] % 1000;
    if (!IsVerbParadigm(e, w.paradigms[0]) || (form != 1 && form != 700)) return 0;
  }
  const char c = w.code[7];
  // The tests compare the saved letter, so at most one replacement is made.
  if (c == 'E') w.code[7] = 't';
  if (c == '\xE4') w.code[7] = 'f';
  if (c == '\xA4') w.code[7] = 'd';
  return c;
}

void AgreeNounElement(CEngine* e, int16_t n, int16_t k) {
  const int16_t h = Head(e, k);
  if (!InSentence(e, h) || !HasOneOf(e, h, 1, "nm")) return;
  AgreementFeatures features;
  InitAgreement(&features);
  DeriveWordAgreement(e, h, &features, 1);
  // A head with no number of its own is left untouched; n only replaces a number that was derived
  // from the word.
  if (GetAgreementNumber(&features) == 0) return;
  SetAgreementNumber(&features, n);
  WriteAgreementToCode(&features, e->words[h].code, 0);
}

}  // namespace en_es
