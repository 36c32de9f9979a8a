// Stand-ins for services of later stages that the entry operations call.
// Each is weak: the owner's definition replaces it when it lands.
#include "engine/english_spanish/lexical/entry_stand_ins.h"

#include <cstring>
#include <iterator>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

struct Preposition {
  char letter;
  const char* text;
};
// The preposition letters the dictionary uses.
constexpr Preposition kPrepositions[] = {
    {'a', "a"}, {'c', "con"}, {'d', "de"}, {'e', "en"}, {'p', "para"}, {'r', "por"}, {'s', "sobre"},
};

}  // namespace

// Stands in for the prefix translations: no prefix is handled.
__attribute__((weak)) bool TranslatePrefixedWord(CEngine*, const char*, int16_t) { return false; }

// Stands in for the government choice: no preposition is chosen.
__attribute__((weak)) int TranslateGovernedPreposition(CEngine*, char* outText, int16_t* outValue, const char*,
                                                       const char*, const char*, const char*, int) {
  if (outText) outText[0] = '\0';
  if (outValue) *outValue = 0;
  return 0;
}

// Stands in for the agreement of the variants: nouns take the number, the
// adjectives the form of the number and gender (m sg 1, f sg 2, m pl 3, f pl 4).
__attribute__((weak)) void SetVariantAgreement(CEngine* engine, int16_t i, char number, char gender, int, int,
                                               int) {
  if (engine == nullptr || engine->wordList == nullptr) return;
  CToken* token = engine->wordList->Get(i);
  if (token == nullptr) return;
  const int16_t plural = number == 'm' ? 1 : 0;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) {
      TranslationVariant* variant = homonym->GetAt(v);
      if (IsNounParadigm(engine, variant->paradigm)) variant->form = int16_t(1 + plural);
      else if (IsAdjectiveParadigm(engine, variant->paradigm))
        variant->form = int16_t(1 + 2 * plural + (gender == 'f' ? 1 : 0));
    }
  }
}

// Stands in for the Spanish preposition table, over the letters the
// dictionary uses.
__attribute__((weak)) int GetSpanishPreposition(CEngine*, char letter, int16_t* value, char* text) {
  if (text) text[0] = '\0';
  if (value) *value = 0;
  for (size_t k = 0; k < std::size(kPrepositions); ++k) {
    if (kPrepositions[k].letter != letter) continue;
    if (text) std::strcpy(text, kPrepositions[k].text);
    if (value) *value = int16_t(k + 1);
    return 1;
  }
  return 0;
}

// Stands in for the government pairs: nothing is copied.
__attribute__((weak)) int CopyGovernmentPairs(CEngine*, const char*, char*, char, char) { return 1; }

}  // namespace en_es
