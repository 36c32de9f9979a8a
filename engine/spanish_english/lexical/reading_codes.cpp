// Readings from dictionary records: class byte -> reading descriptions ->
// grammar codes of the qualifying readings.
#include "engine/spanish_english/lexical/reading_codes.h"

#include <cstring>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/reading_rows.h"

namespace es_en {

namespace {

constexpr int kShortBlockStart = 2;
constexpr int kModePosition = 26;
constexpr int kLongBlockStart = 30;
constexpr int kSecondBlockFirst = 350, kSecondBlockFirstLength = 7;
constexpr int kSecondBlockSecond = 360, kSecondBlockSecondLength = 17;
constexpr int kTokenCodeBytes = 10;  // of a non-word 'N' entry

constexpr uint8_t kNounMark = 0x1E;       // short code: the reading is nominal
constexpr uint8_t kModeTwoMark = 0xAA;    // short code: mode 2 (also the "pers" mark)
constexpr uint8_t kDeterminerMark = 0xF1;  // short code: a pronominal adjective
constexpr char kGraphicClass = '\xE9';

// Part-of-speech letters that a class byte can be itself.
constexpr CCharSet kPosLetters("vnasdmhpcjtk");
// Letters whose code goes only to the readings preset to them, when some are.
constexpr CCharSet kPresetLetters("cdhjkpst");

bool IsOneOf(char c, const CCharSet& set) { return set.Has(c); }

bool ShortCodeHolds(const CHomonym* h, uint8_t mark) {
  return std::strchr(h->shortCode, static_cast<char>(mark)) != nullptr;
}

// Translation-code ranges, bounds included, from the inflection header.
struct CodeRange {
  int lo;
  int hi;
};
CodeRange NounRange() { return {g_flexHeader[15], g_flexHeader[16]}; }
CodeRange AdjectiveRange() { return {g_flexHeader[16], g_flexHeader[16] + 80}; }
CodeRange PronounRange() { return {g_flexHeader[16] + 80, g_flexHeader[17]}; }
CodeRange VerbRange() { return {g_flexHeader[17], g_flexHeader[17] + g_flexHeader[5]}; }

bool HasCodeIn(const CHomonym* h, CodeRange range) {
  for (int i = 0; i < h->Count(); ++i) {
    const int code = h->GetAt(i)->code;
    if (code >= range.lo && code <= range.hi) return true;
  }
  return false;
}

// Mode 1: neither 0xAA nor 'd' in the short code; 2: 0xAA; 3: 'd'.
bool PassesMode(const CHomonym* h, int16_t mode) {
  switch (mode) {
    case 1: return !ShortCodeHolds(h, kModeTwoMark) && !ShortCodeHolds(h, 'd');
    case 2: return ShortCodeHolds(h, kModeTwoMark);
    case 3: return ShortCodeHolds(h, 'd');
    default: return true;
  }
}

// Whether a reading still of letter '0' takes the code of letter.
bool Qualifies(const CHomonym* h, char letter, int16_t mode) {
  const bool nominal = h->Count() > 0 && (ShortCodeHolds(h, kNounMark) || HasCodeIn(h, NounRange()));
  switch (letter) {
    case 'v': return HasCodeIn(h, VerbRange()) && PassesMode(h, mode);
    case 'n': return nominal && PassesMode(h, mode);
    case 'm': return (nominal || (h->Count() > 0 && HasCodeIn(h, PronounRange()))) && PassesMode(h, mode);
    case 'a':
    case 's': return HasCodeIn(h, AdjectiveRange());
    default: return true;
  }
}

void CopyBlock(const char* area, int from, int length, char* code, int at) {
  std::memcpy(code + at, area + from, length);
}

// The code of one description: 500 letters, blanks where nothing is named.
void ComposeCode(const CToken* token, char letter, int16_t shortPosition, int16_t longPosition, char* code) {
  const char* area = token->grammarCode;
  std::memset(code, ' ', kGrammarCodeSize);
  code[0] = letter;
  code[1] = area[1];
  const BlockLengths lengths = BlockLengthsOf(letter);
  CopyBlock(area, shortPosition, lengths.shortLength, code, kShortBlockStart);
  if (lengths.longLength != 0 && longPosition != 0)
    CopyBlock(area, longPosition, lengths.longLength, code, kLongBlockStart);
  const SecondBlock* block = FindSecondBlock(static_cast<uint8_t>(area[0]));
  if (block == nullptr || area[block->marker] == ' ') return;
  CopyBlock(area, block->first, kSecondBlockFirstLength, code, kSecondBlockFirst);
  CopyBlock(area, block->second, kSecondBlockSecondLength, code, kSecondBlockSecond);
}

void GiveCode(CHomonym* h, char letter, const char* code, int16_t mode) {
  h->partOfSpeech = letter;
  h->SetGrammarCode(code, kGrammarCodeSize);
  if (mode >= 1 && mode <= 3 && letter != 'a' && letter != 's')
    h->grammarCode[kModePosition] = static_cast<char>('0' + mode);
}

template <class Pred>
void GiveCodeWhere(CWord* word, char letter, const char* code, int16_t mode, Pred pass) {
  ForEachReading(word, [&](CHomonym* h) {
    if (pass(h)) GiveCode(h, letter, code, mode);
  });
}

// A noun that directly follows an adjective goes to the front, when the first
// reading is an adjective.
void MoveNounAfterAdjectiveToFront(CWord* word) {
  if (ReadingCount(word) == 0 || ReadingOf(word, 0)->partOfSpeech != 'a') return;
  for (int i = 1; i < ReadingCount(word); ++i)
    if (ReadingOf(word, i)->partOfSpeech == 'n' && ReadingOf(word, i - 1)->partOfSpeech == 'a') {
      word->homonyms.MoveItem(i, 0);
      return;
    }
}

// A non-word token's 'N' entry: every reading gets letter 'N' and the first
// ten feature bytes.
void GiveTokenCodes(CWord* word, const CToken* token) {
  char code[kGrammarCodeSize];
  std::memset(code, ' ', sizeof code);
  std::memcpy(code, token->grammarCode, kTokenCodeBytes);
  GiveCodeWhere(word, 'N', code, 0, [](CHomonym*) { return true; });
}

// Readings of letter '0' are removed, never the last; a lone '0' reading keeps
// a code of an empty word.
void RemoveUnclaimedReadings(CWord* word) {
  for (int i = 0; i < ReadingCount(word) && ReadingCount(word) > 1;) {
    if (ReadingOf(word, i)->partOfSpeech == '0')
      word->homonyms.RemoveAt(i);
    else
      ++i;
  }
  if (ReadingCount(word) != 1 || ReadingOf(word, 0)->partOfSpeech != '0') return;
  char* code = ReadingOf(word, 0)->grammarCode;
  std::memset(code, '0', 7);
  std::memset(code + 9, ' ', 21);
}

void AssignRow(CWord* word, const CToken* token) {
  const uint8_t classByte = static_cast<uint8_t>(token->grammarCode[0]);
  const ReadingRow* row = FindReadingRow(classByte);
  if (classByte == 'N' && token->tokenClass != 'W') {
    GiveTokenCodes(word, token);
    return;
  }
  if (row == nullptr) {
    AssignReadingCode(word, token, static_cast<char>(classByte), kShortBlockStart, 0, 0);
    return;
  }
  for (int i = 0; i < row->count; ++i) {
    const ReadingDescription& d = row->readings[i];
    AssignReadingCode(word, token, d.letter, d.shortPosition, d.longPosition, d.mode);
  }
  if (classByte == 'K') MoveNounAfterAdjectiveToFront(word);
}

}  // namespace

void AssignReadingCode(CWord* word, const CToken* token, char letter, int16_t shortPosition,
                       int16_t longPosition, int16_t mode) {
  if (word == nullptr || token == nullptr) return;
  char code[kGrammarCodeSize];
  ComposeCode(token, letter, shortPosition, longPosition, code);
  auto all = [](CHomonym*) { return true; };
  if (letter == '0' || letter == kGraphicClass) return GiveCodeWhere(word, letter, code, 0, all);
  if (letter == 's')
    GiveCodeWhere(word, 's', code, 0, [](CHomonym* h) { return ShortCodeHolds(h, kDeterminerMark); });
  if (IsOneOf(letter, kPresetLetters) && AnyReading(word, [&](CHomonym* h) { return h->partOfSpeech == letter; }))
    return GiveCodeWhere(word, letter, code, 0, [&](CHomonym* h) { return h->partOfSpeech == letter; });
  if (IsOneOf(token->grammarCode[0], kPosLetters)) return GiveCodeWhere(word, letter, code, 0, all);
  GiveCodeWhere(word, letter, code, mode, [&](CHomonym* h) {
    if (h->partOfSpeech != '0') return mode != 2 && mode != 3 && h->partOfSpeech == letter;
    return Qualifies(h, letter, mode);
  });
}

void BuildHomonymCodes(CWord* word, CToken* token) {
  if (word == nullptr || token == nullptr) return;
  // Every position no description names is a blank.
  ForEachReading(word, [](CHomonym* h) { std::memset(h->grammarCode, ' ', kGrammarCodeSize); });
  AssignRow(word, token);
  ForEachReading(word, [&](CHomonym* h) { DecodeFeatureMatrix(word, h); });
  RemoveUnclaimedReadings(word);
}

}  // namespace es_en
