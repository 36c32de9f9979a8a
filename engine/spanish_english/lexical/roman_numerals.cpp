// Roman numerals: "siglo XIX", "tomo II", list labels "IV ." and "( iv )".
// The word at the cursor becomes a numeral word of class 'h' whose code
// carries the value in two digits, with the numeral as fixed translation.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace {

constexpr int kKeySize = 256;
constexpr int kRestMax = 127;
constexpr int kPeriodFormLimit = 1000;  // the period form needs room behind the token
constexpr int kValueMax = 99;           // two digits in the code
constexpr int16_t kFixedTextCode = 32000;
constexpr char kNumeralClass = 'h';
constexpr char kLabelClass = '\xE9';
constexpr char kRomanMark = 'R';
constexpr char kNormalisingMark = '\x0C';
constexpr char kWideX = '\x95';  // counts as 'X'

constexpr const char* kNeverNumerals[] = {"l", "L", "ill", "Ill", "ILL", "IL", "il", "Il"};
constexpr CCharSet kNeverNumeralFirst("lLiI");  // the first letters of kNeverNumerals
constexpr CCharSet kRomanLetters("iIvVxXlL");
constexpr CCharSet kUpperRomanLetters("IVXL");

char At(const CEngine* e, int i) { return i >= 0 && i < e->windowLength ? e->window[i] : ' '; }
bool IsLowerLetter(char c) { return (CharClassOf(c) & CHAR_LOWER) != 0; }
bool IsUpperLetter(char c) { return (CharClassOf(c) & (CHAR_UPPER | CHAR_BASIC_UPPER)) != 0; }

bool IsNeverNumeral(const char* t) {
  if (!kNeverNumeralFirst.Has(t[0])) return false;
  for (const char* n : kNeverNumerals)
    if (std::strcmp(t, n) == 0) return true;
  return false;
}

// Every letter roman (0x95 rewritten to 'X' in place). upper: all are
// "IVXL" or 0x95; *strict: all are "IVXL" as written.
struct RomanCase {
  bool upper = true;
  bool strict = true;
};

bool ReadRomanLetters(char* t, RomanCase* letters) {
  for (char* c = t; *c != '\0'; ++c) {
    if (*c == kWideX) {
      letters->strict = false;
      *c = 'X';
      continue;
    }
    if (!kRomanLetters.Has(*c)) return false;
    if (!kUpperRomanLetters.Has(*c)) letters->upper = letters->strict = false;
  }
  return t[0] != '\0';
}

// "IIº": the ordinal's word at the cursor.
bool TakeRomanOrdinal(CEngine* e) {
  const char* t = e->tokenText;
  if (!kUpperRomanLetters.Has(t[0]) || (std::strlen(t) <= 2 && t[0] != 'X')) return false;
  if (!RecognizeOrdinalNumeral(e, t)) return false;
  AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  if (CWord* word = GetWordAt(e, e->wordCount)) word->tokenClass = 'N';
  return true;
}

// A bare numeral that is also a dictionary word counts only next to
// lower-case text.
bool NeighboursMakeNumeral(CEngine* e, int tokenLength) {
  const int s = e->scanPos - tokenLength;
  if (s - 2 > 0 && IsLowerLetter(At(e, s - 2))) return true;
  if (e->scanPos + 1 < e->windowLength && IsLowerLetter(At(e, e->scanPos + 1))) return true;
  return e->scanPos + 3 < e->windowLength && At(e, e->scanPos + 1) == ',' && IsLowerLetter(At(e, e->scanPos + 3));
}

bool BareNumeral(CEngine* e, const RomanCase& letters) {
  if (!letters.upper || RomanNumeralHook(e) == 1) return false;
  char key[kKeySize];
  lexical::BuildTokenKey(e, key, kRestMax, true);
  // Headwords are lower case: "V" finds the letter name "v".
  for (size_t i = 0; i < std::strlen(e->tokenText) && key[i] != '\0'; ++i) key[i] = ToLowerCp850(e, key[i]);
  int32_t flags = 2;
  e->lookupAlt = 0;
  e->lookupStart = 0;
  if (!lexical::LookUpKey(e, key, &flags, nullptr)) return true;
  if (e->matchLength > 0 || e->entryRecords[0].grammarCode[0] == 'n' || !letters.strict) return false;
  return NeighboursMakeNumeral(e, static_cast<int>(std::strlen(e->tokenText)));
}

// The context forms: "( iv )" takes the bracket word, "IV ." its period.
// false when the bare numeral is refused; *label for a list label.
bool TakeContext(CEngine* e, const RomanCase& letters, bool* label) {
  char* t = e->tokenText;
  const int16_t p = e->wordCount;
  if (p > 1 && GetClassLetterAt(e, static_cast<int16_t>(p - 1)) == '(' && At(e, e->scanPos + 1) == ')') {
    lexical::DeleteWordAtPosition(e, p);
    --e->wordCount;
    char bracketed[kTokenTextSize];
    ConcatStrings("(", t, bracketed, kTokenTextSize - 1);
    ConcatStrings(bracketed, ")", t, kTokenTextSize - 1);
    *label = e->wordCount == 1;
    e->scanPos = static_cast<int16_t>(e->scanPos + 2);
    return true;
  }
  if (e->scanPos + 3 < kPeriodFormLimit && At(e, e->scanPos + 1) == '.' &&
      (p == 1 || (!IsUpperLetter(At(e, e->scanPos + 3)) && At(e, e->scanPos + 3) != ' '))) {
    char withPeriod[kTokenTextSize];
    ConcatStrings(t, ".", withPeriod, kTokenTextSize - 1);
    CopyString(withPeriod, t, kTokenTextSize - 1);
    *label = p == 1;
    e->scanPos = static_cast<int16_t>(e->scanPos + 2);
    return true;
  }
  return BareNumeral(e, letters);
}

void MakeNumeralWord(CEngine* e, int value, bool label) {
  const int16_t p = e->wordCount;
  CWord* word = GetWordAt(e, p);
  if (word == nullptr) return;
  word->wordClass = kNumeralClass;
  ForEachReading(word, [&](CHomonym* h) {
    std::memset(h->grammarCode, '0', 9);
    h->grammarCode[0] = kNumeralClass;
    h->grammarCode[4] = kNormalisingMark;
  });
  if (CHomonym* first = FirstHomonym(word)) first->partOfSpeech = kNumeralClass;
  NormalizeHomonyms(e, word);
  SetCodedTranslationAt(e, p, kFixedTextCode, 0, e->tokenText);
  CopyString(e->tokenText, word->text, sizeof(word->text) - 1);
  if (CHomonym* first = FirstHomonym(word)) {
    char* code = first->grammarCode;
    code[4] = kRomanMark;
    code[2] = static_cast<char>('0' + value / 10);
    code[3] = static_cast<char>('0' + value % 10);
    if (label) code[0] = kLabelClass;
    code[kPosClassCopy] = code[0];
  }
  word->tokenClass = 'N';
}

}  // namespace

int16_t RecogniseRomanNumeral(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  CEngine* e = engine;
  if (IsNeverNumeral(e->tokenText)) return 0;
  if (TakeRomanOrdinal(e)) return 1;
  RomanCase letters;
  if (!ReadRomanLetters(e->tokenText, &letters)) return 0;
  // The value comes from the rewritten letters; larger values do not fit the
  // two code digits, and a letter run that is no numeral is a word.
  const int value = RomanNumeralValue(e, e->tokenText);
  if (value <= 0 || value > kValueMax) return 0;
  const int16_t scan = e->scanPos;
  bool label = false;
  if (!TakeContext(e, letters, &label)) {
    e->scanPos = scan;
    return 0;
  }
  MakeNumeralWord(e, value, label);
  return 1;
}

}  // namespace es_en
