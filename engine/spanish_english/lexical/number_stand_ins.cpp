// Stand-ins for the group-automaton services of number_stand_ins.h: weak, so
// that the owner's definition replaces each when it lands.
#include "engine/spanish_english/lexical/number_stand_ins.h"

#include "engine/core/features.h"
#include "engine/core/translation_access.h"
#include "engine/core/word_access.h"
#include "engine/core/word_joining.h"

namespace {

// The verb-form value of the first verb reading's first row; 0 without one.
int16_t VerbFormOf(CEngine* e, int pos) {
  CWord* word = GetWordAt(e, static_cast<int16_t>(pos));
  for (int j = 0; word != nullptr && j < word->homonyms.Count(); ++j) {
    const CHomonym* h = word->homonyms.GetAt(j);
    if (h->partOfSpeech == 'v') return h->features[0][kFeatureVerbForm];
  }
  return 0;
}

}  // namespace

// stand-in, replaced when its owner lands; the least the clock times need:
// future and present read "is" (form 3), the imperfect "was" (form 5), the
// conditional gets "would".
__attribute__((weak)) void SetConditionalForm(CEngine* engine, int pos) {
  const int16_t p = static_cast<int16_t>(pos);
  switch (VerbFormOf(engine, pos)) {
    case 1:
    case 2: SetVerbForm(engine, p, 3); break;
    case 4: SetVerbForm(engine, p, 5); break;
    case 16: AddTranslationAt(engine, p, "would", 0); break;
    default: break;
  }
}
// stand-in, replaced when its owner lands: the verbs stay.
__attribute__((weak)) void TranslateObligationModal(CEngine*, int16_t*) {}
