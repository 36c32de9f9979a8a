// The rule services of rule_services.h that belong to no later stage.
#include <cstring>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

int16_t WordIsAdverbCode20n(CEngine* e, CWord* word) {
  if (WordGetCodeOfClass(e, word, 'd', 20) == 'n') return 1;
  // Without the 'n', some reading of any class must carry 0x1F in its short code before adverb
  // codes 2 and 3 are consulted.
  if (!AnyReading(word, [](CHomonym* h) { return std::strchr(h->shortCode, '\x1F') != nullptr; })) return 0;
  return WordHasCodeIn(e, word, 'd', 2, "zp") || WordGetCodeOfClass(e, word, 'd', 3) == 'n';
}

char PairedMarkCode(CEngine*, char c) {
  static constexpr char kPairs[][2] = {{'\'', '\''}, {'"', '"'}, {'*', '*'}, {'+', '+'},
                                       {'(', ')'},   {'[', ']'}, {'{', '}'}, {'<', '>'}, {'\xAE', '\xAF'}};
  for (const auto& pair : kPairs)
    if (c != 0 && c == pair[0]) return pair[1];
  // This is the digit character, not NUL, so it tests as true. Only opening marks are looked up:
  // '(' gives ')', but ')' gives '0'.
  return '0';
}

}  // namespace es_en
