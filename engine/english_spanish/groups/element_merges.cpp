// The two repairs of nominal groups cut in the wrong place that the
// clause-variant check runs on the element list.
#include <cstdint>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Returns word 0 for an element outside the table, which lets callers ask for k + 1 or k - 1
// without a range test of their own.
int16_t HeadOfElement(const CEngine* e, int k) {
  return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : int16_t(0);
}

}  // namespace

// True means element k has been removed from the list, so a caller's later element numbers may no
// longer fit. Both this element's head and the next element's first word must be 'a', 'e' or 'n',
// and the next head must be a noun.
bool CheckAdjectiveNounElement(CEngine* e, int16_t k) {
  const int16_t h = HeadOfElement(e, k);
  if (!HasOneOf(e, h, 1, "aen")) return false;
  if (Has(e, h, 2, 'g') || Has(e, h, 3, 'r') || Has(e, h, 25, 's')) return false;
  const int16_t next = HeadOfElement(e, k + 1);
  if (!Has(e, next, 1, 'n') || !HasOneOf(e, GetElementStart(e, static_cast<int16_t>(k + 1)), 1, "aen")) return false;
  // A noun head with 0x1C at position 6 and no 's' at 5 loses its element without any letter being
  // changed.
  if (Has(e, h, 1, 'n') && !Has(e, h, 5, 's') && Has(e, h, 6, '\x1C')) {
    g_laterRules.removeClauseElement(e, k, {});
    return true;
  }
  if (Has(e, h, 1, 'n')) PutLetter(e, h, 5, 's');
  // Clears 'N' at 1288 from the next head back to the word after h; h itself is left out. Both
  // bounds are word numbers read before the removal.
  for (int16_t i = next; i > h; --i)
    if (Has(e, i, 1288, 'N')) PutLetter(e, i, 1288, ' ');
  g_laterRules.removeClauseElement(e, k, {});
  return true;
}

bool CheckElementRule(CEngine* e, int16_t k) {
  if (k < 1 || k >= kElementSlots) return false;
  const int16_t start = e->clause.elementStart[k];
  const int16_t head = HeadOfElement(e, k);
  // At least one word must lie between start and head: with start 4, head 6 passes and head 5 does
  // not.
  if (!(start + 1 < head)) return false;
  if (!Has(e, head - 1, 1, 'n')) return false;
  // A 'c' two words before the head refuses the element only when it is long enough: start 4 and
  // head 8 are tested, start 4 and head 7 are not.
  if (head - start > 3 && Has(e, head - 2, 1, 'c')) return false;
  if (g_readingHooks.determineArticleMark != nullptr)
    g_readingHooks.determineArticleMark(e, static_cast<int16_t>(HeadOfElement(e, k - 1) + 1), start,
                                        static_cast<int16_t>(head - 1), e->words[head - 1].code);
  // True reports that the pattern matched, even when no hook is installed.
  return true;
}

}  // namespace en_es
