// The clause pre-rules: fixed English patterns rewritten in the element and
// predicate lists before any predicate turn reads the clause. The
// parenthetical "say" is in parenthetical_say_rule.cpp.
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/that_groups.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;
constexpr int16_t kDemonstrativeParadigm = 712;

int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }
bool EHas(const CEngine* e, int k, int p, char c) { return Has(e, W(e, k), p, c); }

}  // namespace

// "that" before a preposition is the pronoun "est".
void ApplyDemonstrativeThatRule(CEngine* e, ClauseFrame*) {
  ClauseWorkspace& c = e->clause;
  if (c.elementCount < 1 || ElementLetter(e, c.elementCount, 1) == ':') return;
  int16_t k = c.predicateCount > 0 ? c.predicates[c.predicateCount - 1] : 1;
  if (k < 1) k = 1;
  for (; k < c.elementCount; ++k) {
    if (!EHas(e, k, 1, 'j') || !EHas(e, k, 1327, 'b') || !EHas(e, k + 1, 1, 'p')) continue;
    if (EHas(e, k - 1, 1, 'v') && EHas(e, k - 1, 14, 'r')) continue;
    int16_t noPush = 1;
    MakeDemonstrativePronoun(e, kDemonstrativeParadigm, 5, "est", W(e, k), &noPush);
  }
}

// Two prepositions in a row ('l' then '=' at 5) make one element.
void ApplyDoublePrepositionRule(CEngine* e, ClauseFrame*) {
  ClauseWorkspace& c = e->clause;
  for (int16_t k = 1; k < c.elementCount; ++k) {
    if (!EHas(e, k, 1, 'p') || !EHas(e, k, 5, 'l') || !EHas(e, k + 1, 1, 'p') || !EHas(e, k + 1, 5, '=')) continue;
    g_synthesisHooks.swapClauseElements(e, k, int16_t(k + 1), nullptr);
    if (InSentence(e, W(e, k))) g_synthesisHooks.setWordTranslation(e, W(e, k), "", kFixedText, 0);
    c.elementStart[k + 1] = c.elementStart[k];
    RemoveClauseElement(e, k);
  }
}

}  // namespace en_es
