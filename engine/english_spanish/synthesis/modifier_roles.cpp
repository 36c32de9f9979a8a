// The role of a word after a pre-modifier, which the group scanner asks
// when the word's first class letter is '0'.
#include "engine/english_spanish/synthesis/modifier_roles.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {

char GuessNounOrAdjectiveRole(CEngine* e, int16_t i) {
  const int16_t next = int16_t(i + 1);
  if (IsWordIndex(e, next)) {
    const char* code = GetWordCode(e, next);
    if (IsNounCode(e, code) || HasCodeClass(e, code, 'a')) return 'a';
  }
  if (IsWordIndex(e, i)) {
    const char p30 = GetWordCode(e, i)[29];
    if (p30 != ' ' && p30 != '0') return 'n';
  }
  return IsFiniteVerbAt(e, next) ? 'n' : '0';
}

}  // namespace en_es
