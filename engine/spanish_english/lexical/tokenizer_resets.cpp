// The tokenizer's resets (per window, per token) and the finishing of a word
// that the token look-up has just found: a multi-word entry moves the scan
// behind its last word, a single-word entry gets its case mark and the
// reading order by dictionary.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

constexpr int kRunMax = 10;  // characters of the last word AdvancePastPhrase measures

bool HasBits(char c, uint8_t bits) { return (CharClassOf(c) & bits) != 0; }

// The first window position with a lower-case letter; windowLength if none.
int FirstLowerCase(const CEngine* e) {
  for (int i = 0; i < e->windowLength; ++i)
    if (HasBits(e->window[i], CHAR_LOWER)) return i;
  return e->windowLength;
}

// Length of the braced marker "{digits " at the start of a headword; 0 if none.
int BracedMarkerLength(const char* headword) {
  if (headword[0] != '{') return 0;
  int n = 1;
  while (headword[n] >= '0' && headword[n] <= '9') ++n;
  if (headword[n] == ' ') ++n;
  return n;
}

bool IsSortedClass(const CHomonym* h) { return h->partOfSpeech != '\0' && std::strchr("ndva", h->partOfSpeech) != nullptr; }

// Stable insertion by dictionary number: a dictionary reading moves before
// the first earlier reading that is the engine's own or from a later one.
void OrderReadingsByDictionary(CWord* word) {
  CHomonymList& list = word->homonyms;
  for (int i = 1; i < list.Count(); ++i) {
    const CHomonym* h = list.GetAt(i);
    if (!IsSortedClass(h) || h->dictNumber < 0) continue;
    for (int j = 0; j < i; ++j) {
      const int16_t other = list.GetAt(j)->dictNumber;
      if (other < 0 || other > h->dictNumber) {
        list.MoveItem(i, j);
        break;
      }
    }
  }
}

}  // namespace

void ResetTokenizer(CEngine* engine) {
  engine->scanPos = 0;
  engine->nextStart = 0;
  engine->wordCount = 0;
  engine->insideQuote = 0;
  const int first = FirstLowerCase(engine);
  engine->noLowerCase = first == engine->windowLength ? 1 : 0;
  engine->accentsPresent = 0;
  for (int i = first; i < engine->windowLength; ++i) {
    if (IsAccentedLetter(engine, engine->window[i])) {
      engine->accentsPresent = 1;
      break;
    }
  }
  TokenizerResetHook(engine);
}

void ResetTokenState(CEngine* engine) {
  engine->tokenCaseMark = ' ';
  engine->matchCount = 0;
  engine->lookupAlt = 0;
  engine->wholePhraseRetry = 0;
  engine->labelCode = 0;
  engine->analysedWordText[0] = '\0';
  engine->lookupFlag = 0;
  TokenResetHook(engine);
}

int16_t AdvancePastPhrase(CEngine* engine, int16_t* matchLength, const char* headword) {
  engine->nextStart = SkipBlanks(engine, engine->scanPos);
  if (engine->wholePhraseRetry) *matchLength = static_cast<int16_t>(*matchLength - FindChar(' ', headword));
  // The retry correction may overshoot: never read before the next token.
  if (*matchLength < 0) *matchLength = 0;
  const int run = engine->nextStart + *matchLength;
  int n = 0;
  while (n < kRunMax && run + n < engine->windowLength && engine->window[run + n] != ' ') ++n;
  // On the blank behind the entry's last word, as every word's end; a last
  // word that ends in '-' or '/' leaves the mark to the next token.
  const char last = n > 0 ? engine->window[run + n - 1] : ' ';
  const int step = last == '-' || last == '/' ? -1 : 0;
  // Only forward and within the window: a backward move would re-read text.
  const int16_t before = engine->scanPos;
  engine->scanPos = static_cast<int16_t>(run + n + step);
  if (engine->scanPos > engine->windowLength) engine->scanPos = engine->windowLength;
  if (engine->scanPos < before) engine->scanPos = before;
  return 1;
}

void AddWordFromToken(CEngine* engine, LookupRecord record, int16_t* position) {
  if (engine->singleWordMode == 0) {
    const int n = BracedMarkerLength(record.headword);
    if (n > 0) {
      engine->matchLength = static_cast<int16_t>(engine->matchLength - n);
      DeleteChars(record.headword, 0, n);
    }
  }
  AdvancePastPhrase(engine, &engine->matchLength, record.headword);
  CWord* word = GetWordAt(engine, *position);
  if (word == nullptr) return;
  word->endPos = engine->scanPos;
  word->caseMark = engine->tokenCaseMark;
  NormalizeHomonymsLight(engine, word);
}

void CompleteNewWord(CEngine* engine, int16_t* position) {
  CWord* word = GetWordAt(engine, *position);
  if (word == nullptr) return;
  word->caseMark = engine->tokenCaseMark;
  CHomonym* only = word->homonyms.Count() == 1 ? word->homonyms.GetAt(0) : nullptr;
  if (only != nullptr && word->text[0] != '\0' && word->text[0] == only->lemma[0] &&
      engine->tokenCaseMark != 'C' && HasBits(word->text[0], CHAR_UPPER)) {
    const TranslationVariant* first = only->GetAt(0);
    if (first == nullptr || !HasBits(first->text[0], CHAR_BASIC_UPPER)) word->caseMark = ' ';
  }
  NormalizeHomonyms(engine, word);
  CWord* current = GetWordAt(engine, engine->wordCount);
  if (current != nullptr && !IsPronounAt(engine, engine->wordCount)) OrderReadingsByDictionary(current);
}

}  // namespace es_en
