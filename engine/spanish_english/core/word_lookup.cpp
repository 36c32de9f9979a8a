// Look-up records into words of the current word list or sentence, and the
// position rule.
#include <cstring>
#include <new>
#include <utility>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Grammar-code positions a joined phrase writes.
constexpr int kJoinMarkPosition = 27;

bool IsBlankMark(char c) { return c == ' ' || c == '\0'; }

// The token for a record with the tokenizer's current state.
CToken* NewLookupToken(CEngine* engine, const DictEntryRecord& record) {
  CToken* token = new (std::nothrow) CToken(record, engine->currentTokenClass, engine->scanPos);
  if (token == nullptr) return nullptr;
  token->lookupFlag = static_cast<char>(engine->lookupFlag);
  token->tokenMark = engine->currentTokenClass;
  SetHomonymTags(engine, record, token);
  CopyString(engine->tokenText, token->text, kWordTextMax);
  CopyString(engine->savedToken, token->altText, kWordTextMax);
  if (engine->singleWordMode == 0) TokenDropFdMarked(token);
  return token;
}

// Puts a list item at a 1-based (word list) or 0-based (sentence) position:
// appended one past the end, else replacing the item there. The list owns the
// item afterwards, also when it refuses it.
template <class List, class Item>
int PlaceItem(List* list, int index, Item* item) {
  return index == list->Count() ? list->InsertAt(index, item) : list->SetAt(index, item);
}

// The word for the token enters the word list or the sentence. Answers the
// list result; *placed is the new word of the word list (null otherwise).
int PlaceTokenWord(CEngine* engine, CToken&& token, int16_t position, CWord** placed) {
  *placed = nullptr;
  CWord* word = new (std::nothrow) CWord(std::move(token));
  if (word == nullptr) return 0;
  if (engine->wordList != nullptr) {
    if (!PlaceItem(engine->wordList, position - 1, word)) return 0;
    word->caseMark = engine->tokenCaseMark;
    *placed = word;
    return 1;
  }
  int placedSlot = 0;
  if (engine->sentence != nullptr) {
    CWordSlot* slot = new (std::nothrow) CWordSlot(*word, 0);
    if (slot != nullptr) placedSlot = PlaceItem(engine->sentence, position, slot);
  }
  delete word;
  return placedSlot;
}

// A record headword as a C string without trailing blanks.
void TrimHeadword(char* headword) {
  headword[kHeadwordSize - 1] = '\0';
  TrimRight(headword);
}

// The phrase record's entry becomes the record's: texts, codes and dictionary.
void TakeOverPhraseEntry(DictEntryRecord* record, const LookupRecord& phrase) {
  std::memcpy(record->translation, phrase.translation, sizeof(record->translation));
  std::memcpy(record->grammarCode, phrase.grammarCode, sizeof(record->grammarCode));
  std::memcpy(record->codes, phrase.codes, sizeof(record->codes));
  std::memcpy(record->forms, phrase.forms, sizeof(record->forms));
  std::memcpy(record->homonymNumbers, phrase.homonymNumbers, sizeof(record->homonymNumbers));
  record->dictNumber = phrase.dictNumber;
}

}  // namespace

void MarkJoinedPhrase(CEngine* engine, DictEntryRecord* record) {
  char* code = record->grammarCode;
  if (!IsBlankMark(engine->tokenCaseMark)) code[kPosCaseLetter] = engine->tokenCaseMark;
  if (code[kJoinMarkPosition] != ' ') return;
  if (FindChar('-', record->headword))
    code[kJoinMarkPosition] = '-';
  else if (FindChar('/', record->headword))
    code[kJoinMarkPosition] = '/';
}

char* AddWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position) {
  CToken* token = NewLookupToken(engine, record);
  if (token == nullptr) return nullptr;
  CWord* placed = nullptr;
  PlaceTokenWord(engine, std::move(*token), position, &placed);
  delete token;
  return placed != nullptr ? &placed->caseMark : nullptr;
}

int16_t AddPhraseFromLookup(CEngine* engine, DictEntryRecord record, const LookupRecord& phrase,
                            int16_t position) {
  LookupRecord second = {};
  CopyLookupRecord(&second, phrase);
  TrimHeadword(record.headword);
  TrimHeadword(second.headword);
  AppendSubstring(" ", 0, 1, record.headword, kWordTextMax);
  int secondLength = static_cast<int>(std::strlen(second.headword));
  bool startsWithSecond = std::strncmp(record.headword, second.headword, secondLength) == 0;
  if (!startsWithSecond)
    AppendSubstring(second.headword, 0, secondLength, record.headword, kWordTextMax);
  else
    CopyString(record.headword, second.headword, kWordTextMax);
  TakeOverPhraseEntry(&record, second);
  MarkJoinedPhrase(engine, &record);

  CToken* token = NewLookupToken(engine, record);
  if (token == nullptr) return 0;
  if (!startsWithSecond && engine->tokenText[0] != '\0') {
    CopyString(engine->tokenText, token->text, kWordTextMax);
    AppendSubstring(" ", 0, 1, token->text, kWordTextMax);
    AppendSubstring(second.headword, 0, secondLength, token->text, kWordTextMax);
  } else {
    CopyString(record.headword, token->text, kWordTextMax);
  }
  CWord* placed = nullptr;
  int result = PlaceTokenWord(engine, std::move(*token), position, &placed);
  delete token;
  return static_cast<int16_t>(placed != nullptr ? result : 0);
}

void KeepFirstHomonym(CEngine* engine, int16_t position, int16_t* count) {
  CWord* word = GetWordAt(engine, position);
  int16_t kept = 0;
  if (word != nullptr) {
    CHomonymList& readings = word->homonyms;
    while (readings.Count() > 1) readings.RemoveAt(readings.Count() - 1);
    if (const CHomonym* first = readings.GetAt(0)) kept = first->Count();
  }
  if (count != nullptr) *count = kept;
}

void FixWordTranslations(CEngine* engine, int16_t position) {
  BuildTranslationFormsAt(engine, position);
  SplitQuotesFromTranslation(engine, position);
}

int16_t DropMarked1EHomonymsAt(CEngine* engine, int16_t position) {
  return DropByShortCodeAt(engine, position, "\x1E", 0);
}

int16_t FindMarked1EHomonymAt(CEngine* engine, int16_t position) {
  return static_cast<int16_t>(FindHomonymWithShortCodeCharAt(engine, position, "\x1E"));
}

int16_t TrimRightLen(char* text) {
  TrimRight(text);
  return static_cast<int16_t>(std::strlen(text));
}

int16_t IsBetween(int16_t v, int16_t lo, int16_t hi) { return (lo < v && v < hi) ? 1 : 0; }

}  // namespace es_en
