// Abbreviations looked up together with their point ("Sr.", "etc."), and
// whether the point also ends the sentence: it does when a capitalised word
// follows that is not itself followed by another capitalised word.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kRestMax = 127;

bool IsUpperAt(const CEngine* e, int i) {
  return i >= 0 && i < e->windowLength && (CharClassOf(e->window[i]) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0;
}

// token + "." + the window text behind the point.
void BuildKey(const CEngine* e, const char* token, char* key) {
  CopyString(token, key, kKeySize - 2);
  std::strcat(key, ".");
  const int from = e->scanPos + 2;
  int n = e->windowLength - from;
  if (n > kRestMax) n = kRestMax;
  if (n > 0) AppendSubstring(e->window + from, 0, n, key, kKeySize - 1);
}

// The first character after the blank that follows position p.
int AfterNextBlank(const CEngine* e, int p) {
  while (p < e->windowLength && e->window[p] != ' ') ++p;
  return p + 1;
}

// The word's translation loses its final point (the point is a word again).
void DropFinalPoint(CEngine* e, DictEntryRecord* record) {
  const int n = static_cast<int>(std::strlen(record->translation));
  if (n >= 2 && record->translation[n - 2] == '.') DeleteChars(record->translation, n - 2, 1);
  CWord* word = GetWordAt(e, e->wordCount);
  for (int i = 0; word != nullptr && i < word->homonyms.Count(); ++i) {
    TranslationVariant* t = word->homonyms.GetAt(i)->GetAt(0);
    const int m = t != nullptr ? static_cast<int>(std::strlen(t->text)) : 0;
    if (m > 1 && t->text[m - 1] == '.') t->text[m - 1] = '\0';
  }
}

}  // namespace

int16_t LookUpAbbreviationWithPoint(CEngine* engine, const char* token, DictEntryRecord* record) {
  if (engine->scanPos + 1 >= engine->windowLength || engine->window[engine->scanPos + 1] != '.') return 0;
  char key[kKeySize];
  BuildKey(engine, token, key);
  bool found = false;
  for (int attempt = 0; attempt < 2 && !found; ++attempt) {
    if (attempt == 1) {
      engine->matchLength = static_cast<int16_t>(std::strlen(key));
      ComputeCaseMark(engine, key, &engine->matchLength, &engine->matchCount, &engine->tokenCaseMark);
    }
    int16_t hit = 0;
    LookUpEntry(engine, key, record, &engine->lookupRecord, &engine->matchLength, &hit, &engine->lookupAlt,
                &engine->lookupStart, 0, nullptr, nullptr);
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
    found = hit != 0 && LookUpToken(engine, key, 0, 0) != 0;
    if (!found) engine->scanPos = static_cast<int16_t>(engine->scanPos - 2);
  }
  if (!found) return 0;
  engine->currentTokenClass = 'T';
  if (engine->matchLength != 0) return 1;
  const int d = engine->scanPos - 2;  // the blank behind the abbreviation; the point at d + 1
  const bool pointIsLast = d + 1 >= engine->windowLength - 1;
  if (d + 5 < engine->windowLength && IsUpperAt(engine, d + 3) && IsUpperAt(engine, AfterNextBlank(engine, d + 4))) {
    engine->scanPos = static_cast<int16_t>(d + 2);
  } else if (pointIsLast || IsUpperAt(engine, d + 3)) {
    engine->scanPos = static_cast<int16_t>(d);
    DropFinalPoint(engine, record);
  } else {
    engine->scanPos = static_cast<int16_t>(d + 2);
  }
  if (CWord* word = GetWordAt(engine, engine->wordCount)) {
    word->endPos = engine->scanPos;
    word->tokenClass = 'T';
  }
  return 1;
}

}  // namespace es_en
