// Abbreviations glued to a number or a further word: "p\xA0g.12", "art.3b".
// The word becomes the dictionary's abbreviation and keeps the rest of the
// token, as written, as a further fixed translation of every reading.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace {


// The head with its period, else without it; true when either is an entry.
bool LookUpHead(CEngine* e, char* head) {
  int32_t flags = 2;
  e->lookupAlt = 0;
  e->lookupStart = 0;
  if (lexical::LookUpKey(e, head, &flags, nullptr)) return true;
  head[std::strlen(head) - 1] = '\0';
  flags = 2;
  e->lookupAlt = 0;
  e->lookupStart = 0;
  return head[0] != '\0' && lexical::LookUpKey(e, head, &flags, nullptr);
}

}  // namespace

int16_t SplitPeriodToken(CEngine* engine, char* text) {
  if (engine == nullptr || text == nullptr || engine->wordList == nullptr) return 0;
  CEngine* e = engine;
  const char* period = std::strchr(text, '.');
  if (period == nullptr) return 0;
  const int k = static_cast<int>(period - text) + 1;
  if (text[k] == '\0') return 0;  // a trailing period is no inner one
  const DictEntryRecord saved = e->entryRecords[0];
  char head[kTokenTextSize] = {};
  std::memcpy(head, text, k);
  if (!LookUpHead(e, head)) return 0;
  // The word for the look-up just made: the key is the head that was found
  // (the whole token matches no headword).
  if (!LookUpToken(e, head, 0, 0)) {
    e->entryRecords[0] = saved;
    return 0;
  }
  AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr) return 0;
  // The tail as written, with its own case mark.
  char tail[kTokenTextSize] = {};
  const int written = static_cast<int>(std::strlen(e->savedToken));
  if (k < written) CopyString(e->savedToken + k, tail, kTokenTextSize - 1);
  char folded[kTokenTextSize];
  CopyString(tail, folded, kTokenTextSize - 1);
  int16_t length = static_cast<int16_t>(std::strlen(folded));
  int16_t noMatch = 0;
  char tailMark = ' ';
  ComputeCaseMark(e, folded, &length, &noMatch, &tailMark);
  if (word->caseMark == 'C' && tailMark != 'C') word->caseMark = 'L';
  e->currentTokenClass = 'W';
  AddCodedTranslationAt(e, e->wordCount, kFixedTextCode, 0, tail, 1);
  return 1;
}

}  // namespace es_en
