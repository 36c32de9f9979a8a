// The clause-end test of the main pass and its builders.
#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

bool IsClauseEnd(CEngine* e, int16_t i) {
  const GroupAnalysis& g = e->groups;
  if (InSentence(e, i) && FindChar(e->words[i].code[0], ".:;?!") != 0) return true;
  return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots && i != 0 && g.segmentStarts[g.segmentCursor] == i;
}

}  // namespace en_es
