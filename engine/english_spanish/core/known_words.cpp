// CheckKnownWord: whether the dictionary knows one word, as written or in
// lower case.
#include <cstring>
#include <new>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// The engine's token fields are the work area: a word is copied into them, looked up as an entry,
// then handed to a dictionary stage, and the whole round runs once more if case normalisation
// reports a change. CheckKnownWord wraps this in a temporary word list and single-word mode;
// LookUpWholeWord sets up neither itself.
constexpr int kWordMax = kTokenTextSize - 1;

void SetTokenText(CEngine* engine, const char* word) {
  // A longer word is cut to kWordMax bytes, leaving room for the NUL; the answer then concerns the
  // cut text.
  const size_t n = strnlen(word, kWordMax);
  std::memcpy(engine->tokenText, word, n);
  engine->tokenText[n] = '\0';
  engine->tokenLength = static_cast<int16_t>(n);
}

// The entry look-up of the token text, then the reduced forms.
int16_t LookUpTokenText(CEngine* engine) {
  int16_t matchLength = 0;
  int16_t dictNumber = -1;
  int16_t usedDictionary = -1;
  const int32_t options = 0;
  int32_t resultIndex = 0;
  LookUpEntry(engine, engine->tokenText, &engine->entryRecords[0], &engine->lookupRecord, &matchLength,
              &engine->tokenFound, &dictNumber, &usedDictionary, 0, options, &resultIndex);
  // Success is read from tokenFound, which LookUpEntry fills; the stage call runs only when it
  // stayed 0.
  if (engine->tokenFound != 0) return 1;
  return engine->stages.lookUpDictionaryAtPosition(engine, engine->tokenText, 0) != 0 ? 1 : 0;
}

// The word list and the single-word mode of one check, gone on every exit.
class CSingleWordScope {
 public:
  explicit CSingleWordScope(CEngine* engine) : engine_(engine) { engine_->singleWordMode = 1; }
  ~CSingleWordScope() {
    // Also runs after a failed allocation, where deleting null does nothing.
    delete engine_->wordList;
    engine_->wordList = nullptr;
    engine_->singleWordMode = 0;
  }
  CSingleWordScope(const CSingleWordScope&) = delete;
  CSingleWordScope& operator=(const CSingleWordScope&) = delete;

 private:
  CEngine* engine_;
};

}  // namespace

int16_t CheckKnownWord(CEngine* engine, const char* word) {
  if (word == nullptr) return 0;
  CSingleWordScope scope(engine);
  engine->wordList = new (std::nothrow) CWordList(engine->words, &engine->wordInfo);
  if (engine->wordList == nullptr) return 0;
  engine->wordCount = 1;
  return LookUpWholeWord(engine, word);
}

int16_t LookUpWholeWord(CEngine* engine, const char* word) {
  SetTokenText(engine, word);
  engine->tokenCase = ' ';
  engine->tokenFound = 0;
  if (LookUpTokenText(engine) != 0) return 1;
  // The first round had writable access to the buffer, so normalisation starts from a fresh copy.
  SetTokenText(engine, word);
  engine->stages.normaliseWordCase(engine, engine->tokenText, &engine->tokenLength, &engine->tokenFound,
                                   &engine->tokenCase);
  // A case mark still blank means a second round would only repeat the first.
  if (engine->tokenCase == ' ') return 0;
  return LookUpTokenText(engine);
}

}  // namespace en_es
