// CanHeadNounGroup: whether a word can head a noun group.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/valency/noun_group_head.h"

namespace es_en {

using namespace valency_positions;

namespace {

// An animate pronoun of position 4 in "ahij".
bool AnimatePronoun(CWord* w) {
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    // The test for '\0' is needed because strchr also finds the terminator, so an empty code would
    // count as a match. All the conditions must hold on one reading.
    if (h->partOfSpeech == 'm' && h->grammarCode[7] == 'a' && h->grammarCode[4] != '\0' &&
        std::strchr("ahij", h->grammarCode[4]) != nullptr)
      return true;
  }
  return false;
}

}  // namespace

int16_t CanHeadNounGroup(CEngine* e, CWord* w) {
  if (e == nullptr || w == nullptr) return 0;
  // The pronoun test comes first, so such a reading is enough even when the noun tests below would
  // fail.
  if (AnimatePronoun(w)) return 1;
  // A code in kInanimateCode32 vetoes the word before its semantic classes are looked at.
  if (!IsClass(e, w, 'n') || HasIn(e, w, 'n', kPosSecondSemantic, kInanimateCode32)) return 0;
  return HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, w, 'n', kPosSemanticClass, kThirdClasses) || HasIn(e, w, 'n', kPosSecondSemantic, "aocb")
             ? 1
             : 0;
}

}  // namespace es_en
