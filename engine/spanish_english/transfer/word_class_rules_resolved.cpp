// The clause-stage rule for a word that the clause homonym resolution left
// with one class: a pronoun after a plain noun follows it, any other word
// goes to the subordinator rule.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_pronouns.h"
#include "engine/spanish_english/transfer/word_class_rules_resolved.h"

namespace es_en {

using namespace word_class;

namespace {

// A slot whose joined-group indexes both name its current word.
bool PlainSlot(CEngine* e, int p) {
  CWordSlot* slot = e->wordList == nullptr ? GetSlotAt(e, I16(p)) : nullptr;
  return slot != nullptr && slot->second == slot->current && slot->third == slot->current;
}

}  // namespace

void TranslatePronounOrAs(CEngine* e, int16_t p) {
  if (e == nullptr || !V(e, p)) return;
  if (!Has(e, p, 'm')) {
    TranslateAs(e, p);
    return;
  }
  const int n = p - 1;
  if (!Has(e, n, 'n') || !Single(e, n) || !PlainSlot(e, n)) return;
  if (V(e, p - 3) && Has(e, p - 2, 'p') && Has(e, p - 3, 'n')) return;
  RestrictFeaturesAt(e, I16(n), p, 0);
  const bool animate = HasCodeIn(e, n, 'n', kPosSemanticClass, "apnxy"), inanimate = HasCodeIn(e, n, 'n', kPosSemanticClass, "lgxy");
  if (animate && !inanimate)
    SetPronounAnimacyAt(e, p, 'a');
  else if (inanimate && !animate && IsAnimateNominal(e, W(e, n)) == 0)
    SetPronounAnimacyAt(e, p, 'i');
}

void ApplyResolvedWordRule(CEngine* engine, int16_t pos) { TranslatePronounOrAs(engine, pos); }

}  // namespace es_en
