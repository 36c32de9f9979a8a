// Numbers written in digits: their grammar code and agreement letters,
// currency amounts ("$100", "100$"), and size units glued to a number
// ("10KB", "5MB", "5kg").
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

// Turns tokens that hold digits into words by filling entry record 0 of the engine and handing it
// to the word list at wordCount. The grammar code starts as the engine's template line with a
// fixed head laid over it, and single characters are then patched in place, so the calls depend on
// order: SetNumberCode rewrites the whole code, and SetNumberAgreement must come after it.
// Translations get the English number form, while the Spanish text is kept for working out
// agreement. Where a function answers 1, the token has been dealt with.
constexpr char kNumberHead[] = "h00000000                  h  ";
static_assert(sizeof(kNumberHead) - 1 == 30);
constexpr char kCurrencyHead[] = "n0\f00000l0                    ";
static_assert(sizeof(kCurrencyHead) - 1 == 30);
// The noun of an amount written with its sign in front.
constexpr char kSignedAmountHead[] = "n0\f00000l0                    00\xE2" "0000                    ";
// The literal is split after \xE2 because a hex escape takes every hex digit that follows it;
// written in one piece, the four zeros would become part of the escape.
static_assert(sizeof(kSignedAmountHead) - 1 == 57);
// One less than the head's length, so the character at index 56 stays as the template line has it.
constexpr int kSignedAmountChars = 56;
constexpr char kCurrencySigns[] = "$\xDA\xC8\x9C";
constexpr char kNumberChars[] = "0123456789.,";
constexpr int kTextMax = 127;

// strchr also finds the terminator, so without the first test '\0' would count as a member of
// every set.
bool In(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrSign(char c) { return IsDigit(c) || In(kCurrencySigns, c); }

char* Code(CEngine* e) { return e->entryRecords[0].grammarCode; }

// The template line with head over its first characters.
void SetCode(CEngine* e, const char* head, int n) {
  // The template goes in first to clear what an earlier token left; the head is then copied
  // without a terminator, so the rest of the template stays behind it.
  CopyString(e->templateLine, Code(e), kRecordCodeSize - 1);
  std::memcpy(Code(e), head, size_t(n));
}

void SetTranslation(CEngine* e, const char* text) {
  // The '#' closes the translation; the number scans below stop at it as they do at '\0'.
  ConcatStrings(text, "#", e->entryRecords[0].translation, kRecordTextSize - 1);
}

// The range excludes to, and an empty range answers true, so callers must rule out empty text
// themselves.
bool AllOf(const char* text, int from, int to, bool (*test)(char)) {
  for (int i = from; i < to; ++i)
    if (!test(text[i])) return false;
  return true;
}

bool IsNumberChar(char c) { return In(kNumberChars, c); }

void AddWord(CEngine* e) { AddWordFromLookup(e, e->entryRecords[0], e->wordCount); }

// Points that group a whole number by thousands ("1.500", "2.000.000"): one
// to three digits, then each point followed by three digits.
bool HasThousandsPoints(const char* text) {
  int digits = 0;
  bool point = false;
  for (int i = 0;; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      continue;
    }
    if (c != '.' && c != '\0' && c != '#') return false;
    // Checks the group just closed. "1.500" passes with groups of 1 and 3 digits; "1500" fails
    // with 4 digits, and "1.50" because a group after a point has 2.
    if (digits == 0 || digits > 3 || (point && digits != 3)) return false;
    // At the end of the text the answer is true only if a point was seen, so plain "150" is not
    // taken as grouped.
    if (c != '.') return point;
    point = true;
    digits = 0;
  }
}

// A Spanish number has its decimal comma between digits ("3,5", "1.234,5")
// and points between its thousands ("1.500"); English writes a point at the
// decimals and commas between the thousands ("3.5", "1,234.5", "1,500").
// Only a text with one such comma and no point after it, or with points that
// group whole thousands only, is rewritten.
void WriteEnglishDecimalMark(char* text) {
  if (HasThousandsPoints(text)) {
    for (int i = 0; text[i] != '\0' && text[i] != '#'; ++i)
      if (text[i] == '.') text[i] = ',';
    return;
  }
  int comma = -1;
  for (int i = 0; text[i] != '\0' && text[i] != '#'; ++i) {
    if (text[i] == ',') {
      // A second comma, or one without a digit on both sides, leaves the text as it was, since
      // nothing is written until the whole scan has passed. The i == 0 test also guards the read
      // of text[i - 1].
      if (comma >= 0 || i == 0 || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1])) return;
      comma = i;
    } else if (text[i] == '.' && comma >= 0) {
      return;
    }
  }
  if (comma < 0) return;
  // For "1.234,5" the comma is at index 5: the point before it becomes a comma, then the comma a
  // point, giving "1,234.5".
  for (int i = 0; i < comma; ++i)
    if (text[i] == '.') text[i] = ',';
  text[comma] = '.';
}

// The integer part of a number text (thousands points count as digits).
void IntegerPart(const char* text, char* out) {
  const int n = static_cast<int>(std::strlen(text));
  const char* point = std::strchr(text, '.');
  int end = n;
  if (point != nullptr) {
    end = static_cast<int>(point - text);
    // A point with exactly three characters after it is read as a thousands point, so "1.500"
    // gives "1500", while "3.5" stops at the point and gives "3".
    if (n > 4 && text[n - 4] == '.') end = n;
  } else if (const char* comma = std::strchr(text, ',')) {
    end = static_cast<int>(comma - text);
  }
  int k = 0;
  for (int i = 0; i < end && k < kTextMax; ++i)
    if (IsDigit(text[i])) out[k++] = text[i];
  out[k] = '\0';
}

// "$100": the numeral 100, then the sign as a noun; both end with the token.
int16_t AddSignedAmount(CEngine* e, const char* sign, const char* amount) {
  // The sign's noun is built first, with the amount as its provisional translation, and the
  // numeral second; the swap at the end puts the numeral in front. The amount must not be empty,
  // because its last character is read below.
  SetCode(e, kSignedAmountHead, kSignedAmountChars);
  SetTranslation(e, amount);
  AddWord(e);
  if (CWord* first = GetWordAt(e, e->wordCount)) first->endPos = static_cast<int16_t>(first->endPos - 1);
  ++e->wordCount;
  // Only the first six characters change; the rest of the noun's code carries over to the numeral.
  std::memcpy(Code(e), "h00m00", 6);
  const int n = static_cast<int>(std::strlen(amount));
  // Amounts ending in 1 but not in 11 get 'e' and '1': "1", "21" and "101" do, "11" does not.
  // SetNumberAgreement later moves the character at 3 to 2, so this must be set before it.
  if (amount[n - 1] == '1' && (n < 2 || amount[n - 2] != '1')) Code(e)[3] = 'e', Code(e)[4] = '1';
  SetTranslation(e, sign);
  AddWord(e);
  SetNumberAgreement(e, amount);
  AddWord(e);
  const int16_t w = e->wordCount;
  if (CWord* numeral = GetWordAt(e, w)) {
    char english[kTextMax + 1];
    CopyString(amount, english, kTextMax);
    // Only a copy is rewritten, as the agreement above is read from the amount in its Spanish
    // form.
    WriteEnglishDecimalMark(english);
    if (CHomonym* h = FirstHomonym(numeral)) h->SetSingleTranslation(kFixedTextCode, 0, english);
  }
  if (TranslationVariant* t = GetTranslationAt(e, static_cast<int16_t>(w - 1), 0, 0)) CopyString(sign, t->text, 86);
  e->wordList->Swap(w - 1, w);
  CWord* before = GetWordAt(e, static_cast<int16_t>(w - 1));
  CWord* after = GetWordAt(e, w);
  // After the swap the numeral is in front with the full end position, and the sign's noun takes
  // it over in place of its shortened one.
  if (before != nullptr && after != nullptr) after->endPos = before->endPos;
  return 1;
}

// Builds the unit word from the dictionary's "kb"/"mb" with the number in front.
int16_t AddUnitWord(CEngine* e, const char* unit, const char* number) {
  CopyString(unit, e->unitText, kTextMax);
  CopyString(number, e->numberPart, kTextMax);
  int16_t found = 0;
  LookUpEntry(e, e->unitText, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
              &e->lookupStart, 0, nullptr, nullptr);
  if (found && LookUpToken(e, e->unitText, 0, 0)) {
    // The single character "1" keeps the unit singular; "5" and "10" make it plural.
    if (std::strlen(number) > 1 || number[0] > '1') ForcePluralAt(e, e->wordCount);
    AddTranslationAt(e, e->wordCount, e->numberPart, 0);
    return 1;
  }
  // The lookup was given entry record 0 to work on, so the codes are set up again from the token
  // before the caller goes on with it.
  InitTokenCodes(e, e->tokenText);
  return 0;
}

int16_t NotAUnit(CEngine* e) {
  Code(e)[0] = 'N';
  return 0;
}

}  // namespace

void SetNumberCode(CEngine* engine, char* text, int16_t* length) {
  SetCode(engine, kNumberHead, 30);
  const int after = engine->scanPos + 1;
  // A number with a point and a double quote right after it, such as 3.5", takes the quote into
  // its text and translation, and the scan position moves on by two. The length test leaves room
  // for the added character.
  if (after < engine->windowLength && engine->window[after] == '"' && std::strchr(text, '.') != nullptr &&
      std::strlen(text) < kTextMax) {
    std::strcat(text, "\"");
    SetTranslation(engine, text);
    engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
  }
  WriteEnglishDecimalMark(engine->entryRecords[0].translation);
  // The percent sign stays in the text and is only left out of the count, so "50%" goes from 3 to
  // 2 and the check below does not meet the sign.
  if (*length > 0 && text[*length - 1] == '%') --*length;
  if ((text[0] == '&' || text[0] == '#') && *length > 1 && AllOf(text, 1, *length, IsNumberChar)) {
    DeleteChars(text, 0, 1);
    DeleteChars(engine->entryRecords[0].translation, 0, 1);
  }
}

int16_t AddCurrencyAmount(CEngine* engine, const char* text) {
  const int n = static_cast<int>(std::strlen(text));
  if (n == 0) return 0;
  // A sign in front takes precedence. "$100" becomes two words, numeral and noun, while "100$"
  // becomes one noun whose translation holds both number and sign.
  const bool before = In(kCurrencySigns, text[0]);
  if (!before && !In(kCurrencySigns, text[n - 1])) return 0;
  if (n == 1) {
    SetCode(engine, kCurrencyHead, 30);
    AddWord(engine);
    return 1;
  }
  char amount[kTextMax + 1];
  CopySubstring(text, before ? 1 : 0, n - 1, amount, kTextMax);
  if (amount[0] == '\0' || !AllOf(amount, 0, n - 1, IsNumberChar)) return 0;
  if (before) {
    const char sign[2] = {text[0], '\0'};
    return AddSignedAmount(engine, sign, amount);
  }
  SetCode(engine, kCurrencyHead, 30);
  char* translation = engine->entryRecords[0].translation;
  const int t = static_cast<int>(std::strlen(translation));
  // With "100$#" t is 5, so index 3, just before the closing '#', receives the sign as it stands
  // in the text.
  if (t >= 2 && translation[t - 1] == '#') translation[t - 2] = text[n - 1];
  AddWord(engine);
  return 1;
}

void MarkNumberSeparators(CEngine* engine, const char* text) {
  // SetNumberAgreement also writes position 2 when the text has digits, so a hyphen mark set
  // before that call would be lost.
  if (std::strchr(text, '-') != nullptr) Code(engine)[2] = '-';
  const int p = FindGroupNoun(engine, engine->wordCount, 0, 'a');
  const bool fractionNoun = IsValidPosition(engine, static_cast<int16_t>(p)) &&
                            HasNounCode31InAt(engine, static_cast<int16_t>(p), "6");
  // A number with a slash becomes a noun unless the group's noun carries '6' at code position 31.
  if (!fractionNoun && std::strchr(text, '/') != nullptr) Code(engine)[0] = 'n';
}

void SetNumberAgreement(CEngine* engine, const char* text) {
  char digits[kTextMax + 1];
  IntegerPart(text, digits);
  const int n = static_cast<int>(std::strlen(digits));
  if (n == 0) return;
  char* code = Code(engine);
  code[4] = digits[n - 1];
  if (n > 1) {
    const int lastTwo = (digits[n - 2] - '0') * 10 + (digits[n - 1] - '0');
    // Endings 11 to 14 and a final 0 share the letter '5': "12" and "100" both get it, while "21"
    // keeps '1'.
    if ((lastTwo >= 11 && lastTwo <= 14) || digits[n - 1] == '0') code[4] = '5';
  }
  // Position 3 moves to 2 before it is overwritten. With "21" the result is '2', '1' and \x0B at
  // positions 2 to 4, because the tens digit then replaces the moved character; "1.500" keeps the
  // moved one, as its text has a point.
  code[2] = code[3];
  code[3] = code[4];
  code[4] = '\x0B';
  // A lone "1" is told apart from texts whose whole part is 1, such as "1,5", which get \x0C.
  if (n == 1 && digits[0] == '1') code[4] = std::strcmp(text, "1") == 0 ? '\x07' : '\x0C';
  if (n > 1 && std::strchr(text, '.') == nullptr && std::strchr(text, ',') == nullptr) code[2] = digits[n - 2];
}

int16_t ReplaceAmpHashByDollar(CEngine* engine, char* text) {
  char* translation = engine->entryRecords[0].translation;
  const int t = static_cast<int>(std::strlen(translation));
  int i = 0;
  for (; text[i] != '\0'; ++i) {
    if (text[i] != '&' && text[i] != '#') continue;
    text[i] = '$';
    // Text and translation are changed at the same index, so they must begin with the same
    // characters. A '#' that closes the translation just past the text's length is not reached.
    if (i < t) translation[i] = '$';
  }
  return static_cast<int16_t>(i);
}

int16_t AddSizeUnitToken(CEngine* engine) {
  const char* token = engine->tokenText;
  const int n = static_cast<int>(std::strlen(token));
  // An empty token also leaves here, since '\0' is neither digit nor sign; below this line the
  // token has at least one character.
  if (!IsDigitOrSign(token[0]) || token[0] == '0') return UnitTokenHook(engine, token);
  const char last = n > 0 ? token[n - 1] : '\0';
  const char before = n > 1 ? token[n - 2] : '\0';
  char number[kTextMax + 1];
  if ((last == 'K' || last == 'k') && n > 1) {
    // Points and commas are refused here, so "10K" is a unit but "1.5K" is not.
    if (!AllOf(token, 0, n - 1, IsDigitOrSign)) return NotAUnit(engine);
    CopySubstring(token, 0, n - 1, number, kTextMax);
    return AddUnitWord(engine, "kb", number);
  }
  if ((last == 'B' || last == 'b') && n > 2 && In("KkMm", before)) {
    if (!AllOf(token, 0, n - 2, IsDigitOrSign)) return NotAUnit(engine);
    CopySubstring(token, 0, n - 2, number, kTextMax);
    return AddUnitWord(engine, before == 'K' || before == 'k' ? "kb" : "mb", number);
  }
  if ((last == 'G' || last == 'g') && n > 2 && In("Kk", before)) {
    if (!AllOf(token, 0, n - 2, IsDigitOrSign)) return NotAUnit(engine);
    CopySubstring(token, 0, n - 2, number, kTextMax);
    // Kilograms get no unit word: "5kg" adds the number 5 and moves the scan back by two, so that
    // "kg" is read next. The token pointer refers to tokenText, which is overwritten here, so the
    // steps below use the separate copy in number.
    InitTokenCodes(engine, number);
    CopyString(number, engine->tokenText, kTextMax);
    engine->tokenLength = static_cast<int16_t>(engine->tokenLength - 2);
    engine->scanPos = static_cast<int16_t>(engine->scanPos - 2);
    int16_t length = static_cast<int16_t>(std::strlen(number));
    SetNumberCode(engine, number, &length);
    SetNumberAgreement(engine, number);
    AddWord(engine);
    return 1;
  }
  if (UnitTokenHook(engine, token) != 0) return 1;
  return NotAUnit(engine);
}

}  // namespace es_en
