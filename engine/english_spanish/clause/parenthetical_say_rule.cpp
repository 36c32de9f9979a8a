// The first clause pre-rule: the parenthetical "say" ("digamos"). An object
// of its own, so that a test may replace the rule.
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;

int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }
bool EHas(const CEngine* e, int k, int p, char c) { return Has(e, W(e, k), p, c); }
bool EHasOneOf(const CEngine* e, int k, int p, const char* set) { return HasOneOf(e, W(e, k), p, set); }

}  // namespace

// ", say, ten men ," and "- say ten men -": "say" is "digamos" and no
// predicate. The entry that moves into a removed place is not examined.
void ApplyParentheticalSayRule(CEngine* e, ClauseFrame*) {
  ClauseWorkspace& c = e->clause;
  for (int i = 0; i < c.predicateCount && i < kPredicateMax; ++i) {
    const int16_t b = int16_t(c.predicates[i] - 1);
    if (b <= 0 || !EHasOneOf(e, b, 1, ",-")) continue;
    if (!EHas(e, b + 1, 1, 'v') || !EHas(e, b + 1, 14, '-') || !EHas(e, b + 1, 4, 'r') || !EHas(e, b + 1, 3, 'm'))
      continue;
    if (c.elementCount < b + 3 || !EHasOneOf(e, b + 2, 1, "mn") || g_synthesisHooks.isAnimateWord(e, W(e, b + 2), 0, 0)) continue;
    if (ElementLetter(e, b + 3, 1) != ElementLetter(e, b, 1)) continue;
    const int16_t say = W(e, b + 1);
    g_synthesisHooks.setWordTranslation(e, say, "digamos", kFixedText, 0);
    std::memcpy(e->words[say].code, "p0000000  ", 10);
    for (int j = i; j + 1 < c.predicateCount; ++j) c.predicates[j] = c.predicates[j + 1];
    --c.predicateCount;
  }
}

}  // namespace en_es
