// The wh-word test of the pronoun, connector and finite-verb builders.
#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

bool IsWhWord(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return false;
  const char c = g_laterRules.getCodeLetter(e, 5, e->words[i].code);
  return c != '\0' && FindChar(c, "wh26") != 0;
}

}  // namespace en_es
