// One-letter tokens (list labels, initials with their point, formulas, items
// of a list of letters) and the values of roman numerals.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kRestMax = 127;
constexpr char kSingleLetterClass = 'L';

char At(const CEngine* e, int i) { return i >= 0 && i < e->windowLength ? e->window[i] : ' '; }
bool IsUpper(char c) { return (CharClassOf(c) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0; }
bool IsLetter(char c) { return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER)) != 0; }
bool IsDigitOrSign(char c) { return (CharClassOf(c) & CHAR_DIGIT) != 0; }

// The token (as it stands now) becomes the word at wordCount.
int16_t AddLetter(CEngine* e) {
  InitTokenCodes(e, e->tokenText);
  AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  return 1;
}

void AppendToToken(CEngine* e, const char* more) {
  AppendSubstring(more, 0, static_cast<int>(std::strlen(more)), e->tokenText, kTokenTextSize - 1);
  CopyString(e->tokenText, e->savedToken, kTokenTextSize - 1);
}

bool Found(CEngine* e, const char* key) {
  int16_t found = 0;
  int16_t match = 0;
  LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &match, &found, &e->lookupAlt, &e->lookupStart, 0,
              nullptr, nullptr);
  e->matchLength = match;
  return found != 0;
}

// A vowel after a noun that takes one ("1a", "grado A") joins that noun.
int16_t JoinVowelToNoun(CEngine* e, char c) {
  const int16_t before = static_cast<int16_t>(e->wordCount - 1);
  CWord* word = GetWordAt(e, before);
  if (word == nullptr) return 0;
  word->DropHomonymsWithCode(g_flexHeader[15], g_verbCodeEnd);
  int16_t count = 0;
  KeepFirstHomonym(e, before, &count);
  const char letter[2] = {c, '\0'};
  AddCodedTranslationAt(e, before, kFixedTextCode, 0, letter, 1);
  word->endPos = static_cast<int16_t>(word->endPos + 2);
  e->wordList->RemoveWord(e->wordCount);
  e->wordCount = before;
  return 1;
}

// The word before is a word of letters that does not begin with a capital
// (and, when asked, is no noun).
bool PreviousIsLowerWord(CEngine* e, int16_t minCount, bool notNoun) {
  if (e->wordCount <= minCount) return false;
  const int16_t p = static_cast<int16_t>(e->wordCount - 1);
  CWord* word = GetWordAt(e, p);
  return word != nullptr && word->tokenClass == 'W' && !IsUpper(word->text[0]) && !(notNoun && IsNounAt(e, p));
}

// The rules in their order; 1 when one made the word.
int16_t ApplyLetterRules(CEngine* e) {
  const char c = e->tokenText[0];
  const int s = e->scanPos;
  if (At(e, s + 1) == '>' || At(e, s + 1) == ')') {
    if (!e->insideQuote) {
      const char mark[2] = {At(e, s + 1), '\0'};
      AppendToToken(e, mark);
      e->labelCode = 9;
      e->scanPos = static_cast<int16_t>(s + 2);
    }
    return AddLetter(e);
  }
  if (e->insideQuote && At(e, s + 1) == '"' && s > 2 && At(e, s - 3) == '"') return AddLetter(e);
  if (std::strchr("AEIOaeio", c) != nullptr) {
    if (e->wordCount > 1 && HasNounCode31At(e, static_cast<int16_t>(e->wordCount - 1), '\xAF'))
      return JoinVowelToNoun(e, c);
    if (IsUpper(c) && IsValidPosition(e, static_cast<int16_t>(e->wordCount - 1)) && PreviousIsLowerWord(e, 1, true))
      return AddLetter(e);
  }
  if (IsUpper(c) && At(e, s + 1) == '.' && !IsDigitOrSign(At(e, s + 3))) {
    char key[kKeySize] = {c, '\0'};
    if (Found(e, key)) return 0;
    std::strcat(key, " .");
    if (Found(e, key) && LookUpToken(e, key, 0, 0)) return 0;
    // An initial: a capitalised name follows its point.
    if (s + 2 < e->windowLength && IsUpper(At(e, s + 3))) {
      AppendToToken(e, ".");
      e->tokenCaseMark = 'L';
      AddLetter(e);
      if (CWord* word = GetWordAt(e, e->wordCount)) word->caseMark = 'L';
      e->scanPos = static_cast<int16_t>(s + 2);
      return 1;
    }
  }
  return 0;
}

// Letters that stand for themselves by their neighbours.
int16_t ApplyPlacementRules(CEngine* e) {
  const char c = e->tokenText[0];
  const int s = e->scanPos;
  if (IsUpper(c) && PreviousIsLowerWord(e, 2, false)) {
    const char mark = GetCaseMarkAt(e, static_cast<int16_t>(e->wordCount - 1));
    if (mark != 'C' && mark != 'L') return AddLetter(e);
  }
  if (IsUpper(c) && s + 4 < e->windowLength && std::strchr("+-*/", At(e, s + 1)) != nullptr && At(e, s + 1) != '\0' &&
      At(e, s + 2) == ' ' && IsUpper(At(e, s + 3)) && At(e, s + 4) == ' ') {
    char formula[5] = {At(e, s), At(e, s + 1), At(e, s + 2), At(e, s + 3), '\0'};
    AppendToToken(e, formula);
    AddLetter(e);
    e->scanPos = static_cast<int16_t>(s + 4);
    return 1;
  }
  if (s > 6 && At(e, s - 2) == ' ' && At(e, s - 3) == ',' && At(e, s - 4) == ' ' &&
      (IsLetter(At(e, s - 5)) || (At(e, s - 5) >= '0' && At(e, s - 5) <= '9')) && At(e, s - 6) == ' ')
    return AddLetter(e);
  return 0;
}

// An entry that begins with the letter and goes on into the text: the word
// path builds it (0), the letter's word stands meanwhile.
bool BeginsLongerEntry(CEngine* e) {
  const int16_t scan = e->scanPos;
  const int16_t next = e->nextStart;
  char rest[kRestMax + 1] = {};
  int n = e->windowLength - scan;
  if (n > kRestMax) n = kRestMax;
  if (n > 0) CopySubstring(e->window + scan, 0, n, rest, kRestMax);
  LookupKeyHook(e, rest, kRestMax);
  char key[kKeySize];
  ConcatStrings(e->tokenText, rest, key, kKeySize - 1);
  const bool longer = Found(e, key) && e->matchLength > 0 && LookUpToken(e, key, 0, 0);
  e->scanPos = scan;
  e->nextStart = next;
  if (longer) AddLetter(e);
  return longer;
}

constexpr char kRomanUpper[] = "IVXLCDM";
constexpr char kRomanLower[] = "ivxlcdm";
constexpr int kRomanValues[] = {1, 5, 10, 50, 100, 500, 1000};
constexpr int kRomanMax = 3999;

int RomanRank(const char* digits, char c) {
  const char* p = c != '\0' ? std::strchr(digits, c) : nullptr;
  return p == nullptr ? -1 : static_cast<int>(p - digits);
}

// The canonical numeral of value (1..3999) in the digits' case.
void CanonicalRoman(int value, const char* digits, char* out) {
  static constexpr int kSteps[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
  static constexpr const char* kParts[] = {"6", "46", "5", "45", "4", "24", "3", "23", "2", "02", "1", "01", "0"};
  int k = 0;
  for (int i = 0; i < 13; ++i)
    for (; value >= kSteps[i]; value -= kSteps[i])
      for (const char* p = kParts[i]; *p != '\0'; ++p) out[k++] = digits[*p - '0'];
  out[k] = '\0';
}

}  // namespace

int16_t HandleSingleLetterToken(CEngine* engine, int16_t tokenLength) {
  if (engine == nullptr || tokenLength != 1) return 0;
  int16_t made = ApplyLetterRules(engine);
  if (made == 0 && engine->tokenText[1] == '\0') {
    if (BeginsLongerEntry(engine)) return 0;
    made = ApplyPlacementRules(engine);
  }
  if (made == 0) return 0;
  if (CWord* word = GetWordAt(engine, engine->wordCount)) word->tokenClass = kSingleLetterClass;
  return 1;
}

// Numerals are read by value and accepted only in their canonical spelling,
// so "XCIX" is 99 and "IIX", "VV" or "MMMM" are no numerals.
int RomanNumeralValue(CEngine*, const char* text) {
  if (text == nullptr || text[0] == '\0') return 0;
  const bool lower = RomanRank(kRomanUpper, text[0]) < 0 && RomanRank(kRomanUpper, static_cast<char>(text[0] - 32)) >= 0;
  const char* digits = lower ? kRomanLower : kRomanUpper;
  const int n = static_cast<int>(std::strlen(text));
  if (n > 15) return 0;  // no canonical numeral is longer
  int sum = 0;
  for (int i = 0; i < n; ++i) {
    const int rank = RomanRank(digits, text[i]);
    if (rank < 0) return 0;
    const int next = i + 1 < n ? RomanRank(digits, text[i + 1]) : -1;
    sum += next > rank ? -kRomanValues[rank] : kRomanValues[rank];
  }
  if (sum <= 0 || sum > kRomanMax) return 0;
  char canonical[16];
  CanonicalRoman(sum, digits, canonical);
  return std::strcmp(canonical, text) == 0 ? sum : 0;
}

}  // namespace es_en
