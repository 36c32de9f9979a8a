// CanBeCoordinated over two sentence positions, in an object of its own so
// that a test double of it links beside the word tests.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

// Step 3 of CanBeCoordinated, one direction.
bool MeasureAfterOnly(CEngine* e, int a, int b) {
  return HasAt(e, a, 'n', 65, 'm') && Valid(e, a + 2) && Is(e, a + 1, 'p') && HasAt(e, a + 2, 'n', kPosSecondSemantic, 'q') &&
         !HasAt(e, b, 'n', kPosSecondSemantic, 'q');
}

bool LocalTimePair(CEngine* e, int p) {
  return HasAt(e, p, 'n', 31, 'l') && Has(e, ThirdAlt(e, p), 'n', kPosSecondSemantic, 'q');
}

}  // namespace

int16_t CanBeCoordinated(CEngine* e, int16_t b, int16_t a) {
  if (!Valid(e, a) || !Valid(e, b)) return 0;
  if (WordListStage(e)) return CanBeCoordinatedWords(e, WordAt(e, b), WordAt(e, a));
  if (RoleAt(e, b) == 'S' || RoleAt(e, a) == 'S') return 0;
  if (MeasureAfterOnly(e, a, b) || MeasureAfterOnly(e, b, a)) return 0;
  if (LocalTimePair(e, b) != LocalTimePair(e, a)) return 0;
  CWordSlot* sb = SlotAt(e, b);
  CWordSlot* sa = SlotAt(e, a);
  if (sb == nullptr || sa == nullptr) return 0;
  if (CanCoordinateAlternatives(e, b, sb->current, a, sa->current) != 0) return 1;
  if (a == b + 2 && sb->second < sb->third && sa->third == sa->second)
    return CanCoordinateAlternatives(e, b, sb->third, a, sa->current);
  return 0;
}

}  // namespace es_en
