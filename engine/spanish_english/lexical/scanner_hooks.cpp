// The fixed points of the tokenizer where a language module could act. This
// engine does nothing at them: texts stay unchanged and every answer is 0.
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

void LookupKeyHook(CEngine*, char*, int16_t) {}
int16_t WordTokenHook1(CEngine*) { return 0; }
int16_t WordTokenHook2(CEngine*) { return 0; }
void ReservedWordHook(CEngine*, DictEntryRecord*) {}
int16_t TokenRewriteHook(CEngine*, char*, char*, int16_t) { return 0; }
int16_t SkipWordHook1(CEngine*) { return 0; }
int16_t SkipWordHook2(CEngine*) { return 0; }
int16_t SkipWordHook3(CEngine*) { return 0; }
int16_t SkipWordHook4(CEngine*) { return 0; }
int16_t RomanNumeralHook(CEngine*) { return 0; }

}  // namespace es_en
