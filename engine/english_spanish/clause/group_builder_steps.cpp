// Rule steps of the group builders that the main pass runs per word.
#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

void PrepareParticipleWord(CEngine* e, int16_t i) {
  WordRecord& w = WordOrDummy(e, i);
  const char* code = w.code;
  if (!HasParticipleClass(e, code)) return;
  // Indexes here count from 0, so this is position 16. It must still be empty; the 'n' written
  // below therefore makes a second run on the same word do nothing.
  if (code[15] != '0' && code[15] != ' ') return;
  if (code[0] == 'z' && code[1] == '6') return;
  // A listed letter at position 9, blank and '0' included, leaves the word unchanged. A NUL there
  // doesn't stop the step and is copied like the other letters.
  if (code[8] != '\0' && FindChar(code[8], " 0tdBYfb") != 0) return;
  if (InSentence(e, i) && g_synthesisHooks.wordHasVariantMarker(e, i, '\x11')) return;
  w.code[15] = 'n';
  w.code[112] = code[8];
}

}  // namespace en_es
