// The default record of a token, the sentence-end confirmation, and the words
// that are added without a dictionary look-up.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/token_record_words.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace {

// The first 30 bytes of a default feature area; the rest is '0'.
constexpr char kDefaultCodeHead[] = "000000000                  0  ";
static_assert(sizeof(kDefaultCodeHead) - 1 == 30);

constexpr int kSentenceEndPosition = 3;  // '1': a sentence ends at this mark
constexpr char kConfirmed = '1';
constexpr int kRomanMarkPosition = 4;
constexpr char kRomanMark = 'R';

// Code letters of a mark before which a new sentence can start; the inverted
// marks pass a confirmation on only to the narrower set.
constexpr CCharSet kEndMarksBeforeToken("|.?!\xAD\xA8\xE9-");
constexpr CCharSet kEndMarksBeforeInverted("|.?!\xAD\xA8\xE9");
constexpr CCharSet kInvertedMarks("\xAD\xA8");
// A token that starts a sentence: a capital first, or one of these inside.
constexpr char kDigitsAndSigns[] = "1234567890$%";

bool InSet(char c, const CCharSet& set) { return set.Has(c); }

// Whether the word at q is a mark after which a sentence may begin: its code
// starts with one of marks, or its text holds an ellipsis.
bool EndsSentenceBefore(CEngine* e, int16_t q, const CCharSet& marks) {
  CWord* word = GetWordAt(e, q);
  CHomonym* reading = FirstHomonym(word);
  if (reading == nullptr) return false;
  return InSet(reading->grammarCode[0], marks) || HoldsPointPair(word->text);
}

// A roman label ("IV.") holds its value in code positions 2-3 (4 'R'); its
// class letter alone marks the sentence end, so no confirmation is written
// over the value.
bool TakesConfirmation(CEngine* e, int16_t q) { return GetCodeAt(e, q, kRomanMarkPosition) != kRomanMark; }

bool StartsSentence(const char* text) {
  return (CharClassOf(text[0]) & CHAR_UPPER) != 0 || FindCharOfSet(kDigitsAndSigns, text) != 0;
}

// Sets code position 3 of the mark before the token when the token starts a
// sentence, and passes the confirmation of an inverted mark on to the mark
// before it ("... . ¿Qué").
void ConfirmSentenceEnd(CEngine* e, const char* text) {
  const int16_t p = e->wordCount;
  const int16_t opening = CountOpeningMarksBefore(e, p);
  if (p - opening != 1) {
    const int16_t q = static_cast<int16_t>(p - opening - 1);
    if (IsValidPosition(e, q) && EndsSentenceBefore(e, q, kEndMarksBeforeToken) && StartsSentence(text) &&
        TakesConfirmation(e, q))
      SetCodeAt(e, q, kSentenceEndPosition, kConfirmed);
  }
  if (p <= 2) return;
  const int16_t before = static_cast<int16_t>(p - 1);
  const int16_t openingBefore = CountOpeningMarksBefore(e, before);
  const char* invertedText = GetWordTextAt(e, before);
  if (before - openingBefore == 1 || invertedText == nullptr || !InSet(invertedText[0], kInvertedMarks))
    return;
  const int16_t q = static_cast<int16_t>(p - 2 - openingBefore);
  if (IsValidPosition(e, q) && EndsSentenceBefore(e, q, kEndMarksBeforeInverted) &&
      GetCodeAt(e, before, kSentenceEndPosition) == kConfirmed && TakesConfirmation(e, q))
    SetCodeAt(e, q, kSentenceEndPosition, kConfirmed);
}

// The length of a headword without the blanks that may fill it.
int HeadwordLength(const char* headword) {
  int n = static_cast<int>(strnlen(headword, kHeadwordSize - 1));
  while (n > 0 && headword[n - 1] == ' ') --n;
  return n;
}

}  // namespace

bool HoldsPointPair(const char* text) {
  // The points are sought one at a time: few words have any.
  for (const char* point = std::strchr(text, '.'); point != nullptr; point = std::strchr(point + 1, '.'))
    if (point[1] == '.') return true;
  return false;
}

void InitTokenCodes(CEngine* engine, const char* text) {
  DictEntryRecord& record = engine->entryRecords[0];
  std::memset(record.grammarCode, '0', kRecordCodeSize);
  std::memcpy(record.grammarCode, kDefaultCodeHead, 30);
  record.grammarCode[kRecordCodeSize - 1] = '\0';  // kept readable as a C string
  if (engine->wordList != nullptr && engine->wordCount - 1 <= engine->wordList->Count())
    ConfirmSentenceEnd(engine, text);
  // The token's text closed by '#'.
  const size_t n = strnlen(text, kRecordTextSize - 2);
  std::memmove(record.translation, text, n);
  record.translation[n] = '#';
  record.translation[n + 1] = '\0';
  CopyString(text, record.headword, kHeadwordSize - 1);
  record.recordWord = 0;
  std::memset(record.codes, 0, sizeof record.codes);
  std::memset(record.forms, 0, sizeof record.forms);
  std::memset(record.homonymNumbers, 0, sizeof record.homonymNumbers);
  record.codes[0] = kFixedTextCode;
  record.dictNumber = -2;
}

void AddPunctuationWord(CEngine* engine, const char* text) {
  InitTokenCodes(engine, text);
  // The codes InitTokenCodes writes are the same for every token.
  AddTextOnlyRecordWord(engine, engine->entryRecords[0], engine->wordCount);
}

void AddReservedWord(CEngine* engine, uint8_t length, const DictEntryRecord& entry) {
  engine->scanPos = static_cast<int16_t>(engine->scanPos + length);
  DictEntryRecord copy = entry;
  const char* headword = copy.headword;
  if (CharClassOf(headword[0]) & CHAR_UPPER) {
    copy.grammarCode[kPosCaseLetter] = 'L';
    if (HeadwordLength(headword) >= 3 && (CharClassOf(headword[1]) & CHAR_UPPER))
      copy.grammarCode[kPosCaseLetter] = 'C';
  }
  ReservedWordHook(engine, &copy);
  AddWordFromLookup(engine, copy, engine->wordCount);
}

void RewriteAmpersandToken(CEngine*, char* text, char* kind, int16_t* length) {
  if (std::strcmp(text, "&") != 0) return;
  std::strcpy(text, "y");
  *length = 1;
  *kind = kKindWord;
}

int16_t DispatchCompoundToken(CEngine* engine) {
  if (FindChar('/', engine->tokenText)) return SplitSlashToken(engine);
  if (FindChar('-', engine->tokenText)) return SplitHyphenToken(engine);
  return 0;
}

}  // namespace es_en
