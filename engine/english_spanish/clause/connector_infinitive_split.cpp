// The connector-and-infinitive rule: "that" with 'b' at 1327 before a noun
// or pronoun and a to-infinitive opens a clause of its own, whose infinitive
// becomes its finite verb.
#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;

int16_t Core(CEngine* e, int16_t from, int16_t limit) {
  return SkipToCoreElement(e, from, limit, kSkipPrepositionNoun, nullptr);
}

}  // namespace

int16_t SplitConnectorInfinitive(CEngine* e, int16_t k, int16_t f, int16_t a, int16_t b) {
  ClauseWorkspace& c = e->clause;
  if ((Cat(e, k) != 'j' && Cat(e, k) != '\xAF') || El(e, k, 1327) != 'b') return 0;
  // The limit is the clause's last element at most.
  const int16_t last = b < c.elementCount ? b : c.elementCount;
  int16_t m = Core(e, int16_t(k + 1), last);
  if (m == 0) m = int16_t(k + 1);
  int16_t s = Core(e, int16_t(m + 1), last);
  if (s == 0) s = int16_t(m + 1);
  if (!ElIn(e, m, 1, "nm") || Cat(e, s) != 'i' || El(e, s, 3) != 'i') return 0;
  if (f < 1 || f > c.predicateCount) return 0;
  // The insertion leaves the level marks as they were.
  const int16_t shift = c.levelPredicateShift;
  int16_t marks[kLevelSlots];
  for (int L = 0; L < kLevelSlots; ++L) marks[L] = c.levelPredicate[L];
  const int16_t inserted = InsertPredicate(e, int16_t(f - 1), s, 1);
  c.levelPredicateShift = shift;
  for (int L = 1; L <= kLevelMax; ++L) c.levelPredicate[L] = marks[L];
  if (inserted == 0) return 0;  // a refused insertion rewrote nothing
  const int16_t from = c.elementStart[s];
  const int16_t to = c.elementHead[s];
  for (int16_t w = from; w >= 1 && w <= to; ++w) RestoreOriginalWord(e, w);
  const bool plural = Has(e, Head(e, Predicate(e, f)), 4, 'p');
  for (int16_t w = from; w >= 1 && w <= to; ++w) {
    const char cat = LetterAt(e, w, 1);
    if (!InSentence(e, w) || (cat != 'i' && cat != 'v')) continue;
    if (cat == 'i') {
      PutLetter(e, w, 1, 'v');
      PutLetter(e, w, 7, plural ? 'p' : 'r');
    }
    int16_t word = w;
    int16_t verbGroupEnd = 0;
    BuildMainVerbGroup(e, &word, &verbGroupEnd, a, 1);
    return 1;
  }
  return 0;
}

}  // namespace en_es
