// Stand-ins for the phases the translate driver calls (driver_phases.h), so
// that a window reaches the sink before the rules exist: every blank-separated
// token of the window becomes a word whose only translation is its own text,
// and the output text puts the words back with the blanks of the request
// around them. Each definition is replaced when its owner lands.
#include <cstring>
#include <string>

#include "engine/core/driver_phases.h"
#include "engine/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/core/translate_driver.h"
#include "engine/core/words.h"

namespace {

// A translation holds at most this many characters: a longer token becomes
// several words whose spans touch, so nothing of it is lost.
constexpr int kTokenChunk = kVariantTextMax;

void AddTokenWord(CEngine* engine, const char* window, int length, int16_t endPos) {
  const std::string token(window, size_t(length));  // the copies below measure their source
  DictEntryRecord& record = engine->entryRecords[0];
  std::memset(&record, 0, sizeof record);
  CopyString(token.c_str(), record.headword, kHeadwordSize - 1);
  std::memset(record.grammarCode, '0', kRecordCodeSize - 1);
  record.codes[0] = kFixedTextCode;
  record.dictNumber = -2;
  CopyString(token.c_str(), engine->tokenText, kTokenTextSize - 1);
  engine->savedToken[0] = '\0';
  engine->currentTokenClass = 'W';
  engine->tokenCaseMark = ' ';
  engine->scanPos = endPos;
  const int16_t position = static_cast<int16_t>(engine->wordCount + 1);
  if (AddWordFromLookup(engine, record, position) == nullptr) return;
  engine->wordCount = position;
  CWord* word = engine->wordList->Get(position);
  if (CHomonym* reading = word->homonyms.GetAt(0))
    reading->SetSingleTranslation(kFixedTextCode, 0, engine->tokenText);
}

// The first translation of an output word's translation text ("a&b#" gives
// "a"). A word with one translation is all of its text but the closing "#",
// so a token holding '&' or '#' keeps them.
std::string FirstPart(const OutputWord& word) {
  const char* text = word.text;
  const size_t length = std::strlen(text);
  if (word.codes[1] == 0 && length > 0 && text[length - 1] == '#') return std::string(text, length - 1);
  return std::string(text, std::strcspn(text, "&#"));
}

int32_t WordIdOf(const OutputWord& word) {
  return word.codes[kOutputWordIdSlot - 1] == 0 ? word.codes[kOutputWordIdSlot] : 0;
}

// The blanks of the request just before caller position start.
int BlanksBefore(const CEngine* engine, int32_t start) {
  int32_t k = start;
  while (k > 0 && k <= engine->callerLength && engine->inputCopy[k - 1] == ' ') --k;
  return start - k;
}

}  // namespace

// Replaced when its owner lands.
void TokenizeSentence(CEngine* engine) {
  engine->tokenizing = 1;
  engine->wordCount = 0;
  engine->scanPos = 0;
  const char* window = engine->window;
  const int length = engine->windowLength;
  for (int pos = 0; pos < length;) {
    while (pos < length && window[pos] == ' ') ++pos;
    const int start = pos;
    while (pos < length && window[pos] != ' ' && pos - start < kTokenChunk) ++pos;
    if (pos > start) AddTokenWord(engine, window + start, pos - start, static_cast<int16_t>(pos));
  }
}

// Replaced when its owner lands.
void RunLexicalPhase(CEngine* engine) {
  engine->tokenizing = 0;
  BuildSentenceSlots(engine);
  engine->wordCount = engine->sentence != nullptr ? engine->sentence->Count() : 0;
  LexicalEndHook(engine);
}

// Replaced when its owner lands.
void BuildSentenceSlots(CEngine* engine) {
  CWordList* list = engine->wordList;
  if (list == nullptr) return;
  for (int i = 1; engine->sentence != nullptr && i <= list->Count(); ++i)
    engine->sentence->Append(new (std::nothrow) CWordSlot(*list->Get(i), 0));
  delete list;
  engine->wordList = nullptr;
}

// Replaced when its owner lands: the words keep their own text.
void ProcessSentence(CEngine*) {}

// Replaced when its owner lands: no position is stored elsewhere yet.
void DeleteWordAt(CEngine* engine, int16_t position) {
  if (engine->wordList != nullptr)
    engine->wordList->RemoveWord(position);
  else if (engine->sentence != nullptr)
    engine->sentence->RemoveAt(position);
}

// Replaced when its owner lands.
void ApplyReductionForm(CEngine*) {}

// Replaced when its owner lands: each word's first translation, with the
// request's blanks before it (one blank for a word without a source span).
void AssembleOutputText(CEngine* engine, int16_t* outputLength) {
  std::string text;
  bool first = engine->firstWindow != 0;
  if (first) text.append(size_t(engine->leadingBlanks), ' ');
  engine->firstWindow = 0;
  CWordInfoTable& table = engine->wordInfo;
  for (int w = 1; w <= engine->wordCount; ++w) {
    const OutputWord& word = engine->outputWords[w];
    const std::string part = FirstPart(word);
    if (part.empty() || part == "@") continue;
    const int32_t id = WordIdOf(word);
    int32_t start = 0;
    int32_t length = 0;
    table.GetSourceSpan(id, &start, &length);
    if (!first) text.append(length > 0 ? size_t(BlanksBefore(engine, start)) : size_t(1), ' ');
    first = false;
    const int32_t u = static_cast<int32_t>(text.size());
    text += part;
    table.AddOutputSpan(u, static_cast<int32_t>(text.size()), id, 0, static_cast<int16_t>(w));
  }
  if (engine->endOfInput) text.append(size_t(engine->trailingBlanks), ' ');
  engine->outputText = new char[text.size() + 1];
  std::memcpy(engine->outputText, text.c_str(), text.size() + 1);
  *outputLength = static_cast<int16_t>(text.size());
}
