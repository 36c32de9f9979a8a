// Steps shared by the families of quantity, degree, focus and position words.
#include "engine/english_spanish/groups/degree_words.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

void KeepOnlyInvariableVariants(CEngine* e, int16_t i) { g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, '1'); }

void SetShortAdverbTemplate(CEngine* e, int16_t i) {
  char* code = WordOrDummy(e, i).code;
  // The blanks go first, so positions 9 to 27 end up blank and whatever followed position 27 is
  // left alone.
  std::memset(code, ' ', 27);
  std::memcpy(code, "d0000000", 8);
}

void SetAdverbHeadKeeping3(CEngine* e, int16_t i) {
  char* code = WordOrDummy(e, i).code;
  const char third = code[2];
  // Ten letters are written, so positions 9 and 10 are blanked while position 11 onward keeps its
  // old content; the third letter has to be read before this copy overwrites it.
  std::memcpy(code, "d0000000  ", 10);
  code[2] = third;
}

bool HasVariantMarkerIn(CEngine* e, int16_t i, const char* set) {
  if (!InSentence(e, i) || set == nullptr) return false;
  // The first marker found ends the search; an empty set gives false.
  for (const char* m = set; *m != '\0'; ++m)
    if (g_laterRules.wordHasVariantMarker(e, i, *m) != 0) return true;
  return false;
}

}  // namespace en_es
