// The modal step of the clause transfer: an element's modal keeps its
// variants marked 0x0F.
#include "engine/english_spanish/synthesis/modal_variants.h"

#include <cstdint>

#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Acts on an element whose head word carries 'm' at 1083, and passes the first word of that
// element with this letter to the variant selection. Since the head's letter is rewritten at the
// end, a second call for the same element returns early.
constexpr char kModalMark = '\x0F';

}  // namespace

void SelectMarkedElementVariants(CEngine* e, int16_t k) {
  if (e == nullptr || e->words == nullptr) return;
  const ClauseWorkspace& c = e->clause;
  if (k < 1 || k > c.elementCount || k >= kElementSlots) return;
  const int16_t first = c.elementStart[k];
  const int16_t head = c.elementHead[k];
  if (!InSentence(e, head) || !Has(e, head, 1083, 'm')) return;
  const char marks[2] = {kModalMark, '\0'};
  // The head itself has passed this test, so a scan that starts at or before the head finds a word
  // there at the latest.
  for (int16_t w = first < 1 ? int16_t(1) : first; w <= head; ++w) {
    if (!Has(e, w, 1083, 'm')) continue;
    SelectVariantsByMarkerSet(e, w, marks, 0);
    break;
  }
  PutLetter(e, head, 1083, 'a');
}

}  // namespace en_es
