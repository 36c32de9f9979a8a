/*
 * Helpers that judge words by their text: letter case, opening marks in front of a position, and
 * fitness as a name word. ApplyWordCaseToTranslations uses GetCaseClass to carry a source word's
 * capitals over to the translations of all its readings.
 */
#include "engine/spanish_english/core/engine_utils.h"

#include "engine/core/char_class.h"
#include "engine/core/cstr.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// \xAE is the left guillemet in code page 850.
constexpr CCharSet kOpeningMarks("('{`[\"<\xAE");

// The text of word i: from the word list while it exists, else output record i.
const char* WordTextForMarks(CEngine* engine, int16_t i) {
  if (engine->wordList != nullptr) {
    const CWord* word = engine->wordList->Get(i);
    return word != nullptr ? word->text : nullptr;
  }
  // Output records count from 1, so index 0 is refused like one past the end.
  if (engine->outputWords == nullptr || i < 1 || i >= kOutputWordCount) return nullptr;
  return engine->outputWords[i].text;
}

void UpperCaseTranslations(CWord* word, bool wholeText) {
  for (int h = 0; h < word->homonyms.Count(); ++h) {
    CHomonym* reading = word->homonyms.GetAt(h);
    for (int t = 0; t < reading->Count(); ++t) {
      char* text = reading->GetAt(t)->text;
      for (char* c = text; *c != '\0'; ++c) {
        *c = ToUpperChar(*c, 0);
        if (!wholeText) break;
      }
    }
  }
}

}  // namespace

// "USA" gives 'C' and "Madrid" gives 'L'. A single capital such as "A" also gives 'L', because one
// letter cannot tell a capitalised word from one all in capitals.
char GetCaseClass(const CStr& text, int mode) {
  if (text.IsEmpty()) return ' ';
  const char* chars = text.Text();
  if (!IsUpperLetter(chars[0], mode)) return ' ';
  if (text.Length() < 2) return 'L';
  for (int i = 1; i < text.Length(); ++i)
    if (!IsUpperLetter(chars[i], mode)) return 'L';
  return 'C';
}

// With the words said, (, ", Juan and p = 4, positions 3 and 2 count and position 1 stops the
// loop, giving 2. Only a word's first character is tested; a p of 1 or less gives 0.
int16_t CountOpeningMarksBefore(CEngine* engine, int16_t p) {
  int16_t count = 0;
  for (int16_t i = static_cast<int16_t>(p - 1); i >= 1; --i) {
    const char* text = WordTextForMarks(engine, i);
    if (text == nullptr || !kOpeningMarks.Has(text[0])) break;
    ++count;
  }
  return count;
}

bool IsUsableNameWord(CEngine* engine, int16_t i) {
  if (engine->wordList == nullptr || i < 1 || i > engine->wordList->Count()) return false;
  return GetCode350At(engine, i) != 'p';
}

void ApplyWordCaseToTranslations(CEngine* engine, int16_t i) {
  CWord* word = GetWordAt(engine, i);
  if (word == nullptr) return;
  const char caseClass = GetCaseClass(CStr(word->text), 0);
  // Class ' ' changes nothing, so capitals already in a translation are kept. The one-letter word
  // "Y" has class 'L' and turns "and" into "And", not "AND".
  if (caseClass == 'C' || caseClass == 'L') UpperCaseTranslations(word, caseClass == 'C');
}

}  // namespace es_en
