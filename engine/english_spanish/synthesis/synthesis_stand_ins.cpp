// Weak defaults of the services synthesis_stand_ins.h lists.
#include "engine/english_spanish/synthesis/synthesis_stand_ins.h"

#include "engine/english_spanish/core/word_class.h"  // SetWordTranslation

namespace en_es {

// ---- Owner: clause analysis (compound tenses, gerund nouns) --------------------------------

__attribute__((weak)) int16_t CollapseCompoundTense(CEngine*, int16_t, int16_t* form, int16_t) {
  if (form != nullptr) *form = 0;
  return 0;
}

__attribute__((weak)) int16_t IsGerundNoun(CEngine*, int16_t) { return 0; }

// ---- Owner: framework and subordinate links (translation texts) ---------------------------

__attribute__((weak)) int16_t KeepInvariableTranslations(CEngine*, int16_t) { return 0; }

// ---- Owner: clause analysis ----------------------------------------------------------------

__attribute__((weak)) void SaveVerbElementWords(CEngine*, int16_t, int16_t) {}

__attribute__((weak)) int16_t RunVerbElementPass(CEngine*, int16_t, int16_t) { return 0; }

__attribute__((weak)) void MarkPronounReflexive(CEngine*, int16_t) {}

__attribute__((weak)) void MakeElementInfinitive(CEngine*, int16_t, int16_t, int16_t*, int16_t*) {}

// ---- Owner: Spanish prepositions, subordinate links and small word steps -----------------

__attribute__((weak)) int16_t LookUpWordPairExpression(CEngine*, int16_t, int16_t, WordRecord*, WordRecord*) {
  return 0;
}

// ---- Owner: clause analysis (element tests of the transfer) -------------------------------

__attribute__((weak)) int16_t FindPrepositionElementAfter(CEngine*, int16_t, int16_t) { return 0; }

__attribute__((weak)) int16_t TakeDashApposition(CEngine*, int16_t, int16_t, int16_t*, int16_t) { return 0; }


}  // namespace en_es
