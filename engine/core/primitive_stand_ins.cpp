// Stand-ins for the rule services of rule_services.h, each with the least
// behaviour the word primitives need; replaced when its owner lands (the owner
// defines the function and deletes it here).
#include <cstring>

#include "engine/core/class_tests.h"
#include "engine/core/engine.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/homonym_scan.h"
#include "engine/core/rule_services.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

// Replaced when its owner lands: no pair is refused.
__attribute__((weak)) int16_t ApplyAgedRule(CEngine*, int16_t, int16_t) { return 0; }

// Replaced when its owner lands.
int16_t WordIsAdverbCode20n(CEngine* e, CWord* word) {
  if (WordGetCodeOfClass(e, word, 'd', 20) == 'n') return 1;
  if (!AnyReading(word, [](CHomonym* h) { return std::strchr(h->shortCode, '\x1F') != nullptr; })) return 0;
  return WordHasCodeIn(e, word, 'd', 2, "zp") || WordGetCodeOfClass(e, word, 'd', 3) == 'n';
}

// Replaced when its owner lands.
char PairedMarkCode(CEngine*, char c) {
  static constexpr char kPairs[][2] = {{'\'', '\''}, {'"', '"'}, {'*', '*'}, {'+', '+'},
                                       {'(', ')'},   {'[', ']'}, {'{', '}'}, {'<', '>'}};
  for (const auto& pair : kPairs)
    if (c != 0 && c == pair[0]) return pair[1];
  return '0';
}

}  // namespace es_en
