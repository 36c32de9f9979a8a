// Stand-ins for the services of verb_services.h. Each is weak: its owner's
// definition replaces it when the owner lands.
#include <cstring>
#include <new>

#include "engine/core/class_tests.h"
#include "engine/core/engine.h"
#include "engine/core/feature_tests.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/automata/feature_library.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/sentence_edits.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

#define STAND_IN __attribute__((weak))

// stand-ins, replaced when their owner lands: no personal object, no
// interrogative word is found.
STAND_IN void FindPersonalAObject(CEngine*, int16_t) {}
STAND_IN int16_t FindInterrogativeAtClauseStart(CEngine*, int16_t) { return -1; }

// stand-in, replaced when its owner lands: the operation the owner names.
STAND_IN int16_t PredicateHasTypeK(CEngine* e, int16_t level) {
  if (level < 0 || level >= CLAUSE_LEVELS) return 0;
  return WordHasCode(e, GetWordAt(e, e->clauseStart[level]), 'm', 3, 'K');
}

// stand-in, replaced when its owner lands: no English plural is known.
STAND_IN int16_t HasEnglishPluralAt(CEngine*, int16_t) { return 0; }

// stand-ins, replaced when their owner lands: the negative-word test as its
// owner states it. The adjective tests read `adjectives` (alternative 0 of the
// slot in the by-position form), the others `word`.
namespace {

enum class Negative { kNo, kYes };

Negative NegativeByCodes(CEngine* e, CWord* word, CWord* adjectives) {
  const auto first = [&](CWord* w, char cls, int16_t k) { return WordGetCodeOfClass(e, w, cls, k); };
  const int16_t adverb3 = first(word, 'd', 3);
  const int16_t pronAdj8 = first(adjectives, 's', 8);
  if (WordHasCodeIn(e, word, 'm', 3, "Asa") != 0 || WordHasCode(e, adjectives, 'a', 32, 'y') != 0 ||
      (pronAdj8 != 0 && std::strchr("Aam", pronAdj8) != nullptr) || adverb3 == 'm' || adverb3 == 'A')
    return Negative::kNo;
  if (WordHasCodeIn(e, word, 'm', 3, "BnN") != 0 || pronAdj8 == 'n' ||
      (adverb3 != 0 && std::strchr("7n96", adverb3) != nullptr))
    return Negative::kYes;
  if (adverb3 == 0xE1) return Negative::kNo;
  const int16_t prep3 = first(word, 'p', 3);
  return adverb3 == '8' || adverb3 == '5' || prep3 == 'K' || prep3 == 'L' ? Negative::kYes : Negative::kNo;
}

}  // namespace

STAND_IN int16_t WordIsNegative(CEngine* e, CWord* word) {
  return word != nullptr && NegativeByCodes(e, word, word) == Negative::kYes ? 1 : 0;
}
STAND_IN int16_t IsNegativeWordAt(CEngine* e, int16_t pos) {
  CWord* word = GetWordAt(e, pos);
  CWord* first = e->wordList == nullptr ? GetWordAtAlt(e, pos, 0) : word;
  return word != nullptr && NegativeByCodes(e, word, first) == Negative::kYes ? 1 : 0;
}

// stand-in, replaced when its owner lands: the tail never blocks.
STAND_IN int16_t CheckClauseTail(CEngine*, int16_t) { return 1; }

}  // namespace es_en
