// The main pass's fallback for an -ing word that no verb chain takes, the
// comma step that settles an -ing word left undecided at the start of its
// clause, and the nested-end search of the clause rules.
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/nonfinite_rules.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

// The rules may move *w to the last word of the group they pushed, so it is read back after the
// call and the marks go on that word.
void BuildNonFiniteGroup(CEngine* e, int16_t* w, char* pendingMark, int16_t previousClauseEnd, int16_t* verbGroupEnd) {
  ApplyNonFiniteRules(e, w, pendingMark, previousClauseEnd, verbGroupEnd);
  const int16_t r = *w;
  if (!InSentence(e, r)) return;
  if (Has(e, r, 1, 'i')) {
    e->groups.ingGroupCode[1276] = '-';
    PutLetter(e, r, 1310, 'i');
  } else {
    PutLetter(e, r, 1310, 'n');
  }
}

void HandleCommaInGroups(CEngine* e, int16_t a, int16_t b, char* result) {
  // With b = 4, a 'd' word at 5 and the -ing word at 6, s ends at 5, i is 6 and the comma is
  // looked for at 7. Nothing here tests that i is an -ing word.
  int16_t s = b;
  while (InSentence(e, s + 1) && HasOneOf(e, s + 1, 1, "df,c\"")) ++s;
  const int16_t i = int16_t(s + 1);
  if (!InSentence(e, i)) return;
  const GroupAnalysis& g = e->groups;
  auto firstHeadIsConnector = [&](int clause) {
    if (clause < 0 || clause > kClauseOpeningMax) return false;
    const int16_t group = g.clauseFirstGroup[clause];
    return group >= 1 && group < kGroupSlots && Has(e, g.groupHead[group], 1, 'j');
  };
  // With no comma right after it, the word is a gerund if no predicate is counted yet, if the only
  // one's clause opens with a 'j' group, or if the preceding clause does.
  if (!Has(e, s + 2, 1, ',')) {
    const int16_t n = e->clause.predicateCount;
    if (n == 0 || (n == 1 && firstHeadIsConnector(g.clauseCount)) ||
        (g.clauseCount > 1 && firstHeadIsConnector(g.clauseCount - 1))) {
      TranslateIngAsGerund(e, i, result, s);
      PutLetter(e, i, 1245, ' ');
      return;
    }
  }
  ResolveIngNounOrAdjective(e, i, result);
  // This overrides the letter and result of the resolver above, so it must follow it. A negative a
  // turns it off.
  if (a >= 0 && InSentence(e, a + 1) && HasOneOf(e, a + 1, 1, "tasnchp=m0yez") &&
      NounFeatureScore(e, int16_t(a + 1)) == 0) {
    PutLetter(e, i, 2, 'g');
    *result = 'u';
    if (Has(e, s + 2, 1, 'm')) PutLetter(e, s + 2, 6, '0');
    if (IsNounBeforeGroupAt(e, a)) g_laterRules.selectVariantByText(e, a, "\xBE", 0);
  }
  PutLetter(e, i, 1245, ' ');
}

int16_t FindNestedEnd(CEngine* e, int16_t n) {
  const ClauseWorkspace& c = e->clause;
  if (n <= 0) return 0;
  auto letter = [&](int16_t k) -> char {  // position 1323 of the head of predicate k; NUL outside
    if (k < 1 || k > c.predicateCount || k > kPredicateMax) return '\0';
    const int16_t element = c.predicates[k - 1];
    if (element < 0 || element >= kElementSlots) return '\0';
    const int16_t w = c.elementHead[element];
    return InSentence(e, w) ? e->words[w].code[1322] : '\0';
  };
  const char own = letter(n);
  if (own == '0' || own == ' ') return n;
  // The last predicate needs no test, since the fall-through returns it anyway: with n = 2 of 5,
  // an 'e' at 4 gives 4 and no 'e' gives 5. An n at or past the count comes back unchanged.
  for (int16_t i = n; i < c.predicateCount; ++i)
    if (letter(i) == 'e') return i;
  return n < c.predicateCount ? c.predicateCount : n;
}

}  // namespace en_es
