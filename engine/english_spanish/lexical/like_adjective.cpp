// The "like" adjective of a noun token: "parecido a un(a)" before its readings.
#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {

// Kind 2: "parecido a un(a)" before every reading of token i.
int DeriveLikeAdjective(CEngine* engine, int16_t i) {
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
  if (token == nullptr) return 0;
  const int16_t similar = static_cast<int16_t>(FlexHeaderValue(17) + 1);
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* homonym = token->GetAt(h);
    // Taken before the insertions below, which push this reading to index 3. A homonym without
    // variants, or one whose first variant is no noun, counts as masculine and gets "un".
    const TranslationVariant* first = homonym->GetAt(0);
    const bool feminine = first != nullptr && IsNounParadigm(engine, first->paradigm) &&
                          GetNounGenderLetter(engine, first->paradigm) == 'f';
    // Every insertion goes to the front, so the words are put in last one first. A feminine "casa"
    // ends as "parecid", "a", "una", "casa"; of the three new variants "parecid" alone has a
    // paradigm to inflect.
    homonym->InsertAt(0, NewTranslationVariant(feminine ? "una" : "un", kFixedParadigm, 0));
    homonym->InsertAt(0, NewTranslationVariant("a", kFixedParadigm, 0));
    homonym->InsertAt(0, NewTranslationVariant("parecid", similar, 1));
  }
  // Nine characters are replaced without a terminator, so the code behind them stays the noun's.
  std::memcpy(token->code, "a0000000a", 9);
  return 1;
}

}  // namespace en_es
