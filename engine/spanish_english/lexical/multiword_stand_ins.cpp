// Stand-ins of the multi-word expression files for what has not been built
// yet; each is replaced when its owner lands.
#include <cstdint>

#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"

#define ZELVO_STAND_IN __attribute__((weak))

// stand-in, replaced when its owner lands: the sentence-stage merge abandons
// the expression (its word is deleted, the sentence stays as it was).
ZELVO_STAND_IN void MergePhraseInSentence(CEngine* e, int16_t, int16_t, int16_t P, int16_t, int16_t, int16_t,
                                          int16_t) {
  if (e != nullptr && multiword::Valid(e, P)) lexical::DeleteWordAtPosition(e, P);
}
