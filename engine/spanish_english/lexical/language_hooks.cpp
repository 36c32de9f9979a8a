// The fixed points where a language module may act during tokenising and the
// lexical phase. The Spanish-to-English engine fills only the window reset
// (the apostrophe accents); the others give the answer that lets the caller
// go on with its normal path.
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

int16_t SentenceTextHook(CEngine*, const char*, int16_t) { return 0; }
void TokenResetHook(CEngine*) {}
int16_t TokenizerResetHook(CEngine* engine) { return ConvertApostropheAccents(engine); }
int16_t LetterTokenHook(CEngine*) { return 0; }
void NumberTokenHook(CEngine*, const char*) {}
void NumberWordHook(CEngine*, int16_t, const char*) {}
int16_t FoundTokenHook(CEngine*) { return 0; }
int16_t WordKeyHook(CEngine*) { return 0; }
int16_t TokenSkipHook(CEngine*, const char*) { return 0; }
int16_t UnitTokenHook(CEngine*, const char*) { return 0; }
int16_t PreNumeralHook(CEngine*) { return 0; }
int16_t KeepCapitalHook(CEngine*, int16_t) { return 1; }

// The skip rules are asked in this order; the first that answers decides.
int16_t SkipWordHook(CEngine* engine) {
  using Rule = int16_t (*)(CEngine*);
  constexpr Rule kRules[] = {SkipWordHook1, SkipWordHook2, SkipWordHook4, SkipWordHook3};
  for (Rule rule : kRules)
    if (rule(engine) != 0) return 1;
  return 0;
}

}  // namespace es_en
