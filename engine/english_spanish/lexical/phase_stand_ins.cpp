// Stand-ins for the services of the lexical phase whose owners have not
// landed, each in its smallest working form. Each is weak: the owner's
// definition replaces it when it lands.
#include <cstring>

#include "engine/core/sink_calls.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {


// Stands in for the slash words: not analysed.
__attribute__((weak)) bool AnalyseSlashWord(CEngine*) { return false; }
// Stands in for the hyphenated words: not analysed.
__attribute__((weak)) int AnalyseHyphenatedWord(CEngine*) { return 0; }
// Stands in for the reduced-form look-up: nothing found.
__attribute__((weak)) int16_t LookUpDictionaryAtPosition(CEngine*, char*, int16_t) { return 0; }

// Stands in for the word missing from the dictionary: its default token.
__attribute__((weak)) void StoreUnknownWord(CEngine* engine, const char* word) {
  ResetCurrentToken(engine, word);
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, engine->entryRecords[0], engine->currentWord);
}

// Stands in for the prefixed words: not analysed.
__attribute__((weak)) bool AnalysePrefixedWord(CEngine*, char*, DictEntryRecord*) { return false; }
// Stands in for the phrase check: accepted, the token left as it is.
__attribute__((weak)) int AcceptPhraseMatch(CEngine*, int16_t*, LookupRecord*) { return 1; }
// Stands in for the P/R/S re-coding: nothing to do.
__attribute__((weak)) int RecodePrsForm(CEngine*, char, const char*) { return 1; }
// Stands in for the abbreviation look-up: nothing found.
__attribute__((weak)) int16_t LookUpAbbreviation(CEngine*, const char*, DictEntryRecord*) { return 0; }
// Stands in for the ordinal numbers: none recognised.
__attribute__((weak)) int16_t ParseOrdinalNumber(CEngine*, const char*) { return 0; }
// Stands in for the group test: no group.
__attribute__((weak)) int IsGroupOfType(CEngine*, int, int, int16_t, int16_t, int) { return 0; }

// Stands in for the reserved-word fetch: the host's short entry decoded.
__attribute__((weak)) int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out) {
  ShortEntry entry{};
  if (FetchReservedEntry(engine, position, reinterpret_cast<char*>(&entry)) == 0) return 0;
  return DecodeShortEntry(&entry, out) == 0 ? 1 : 0;
}

}  // namespace en_es
