// Number tokens: codes, count classes, currency amounts and numbers with a
// unit.
#include "engine/english_spanish/lexical/number_tokens.h"

#include <algorithm>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

// Turns number tokens into dictionary records and adds them to the word list, splitting off
// currency signs and joining or detaching units. The functions share entryRecords[0], tokenText,
// scanPos and currentWord of the engine, so each step builds on what the previous one left there.
// PrepareNumberCode must run before SplitCurrencyToken, which takes back the code saved in
// savedCode, and before SetNumberCountClass, whose digit the number template would overwrite.
// AnalyseNumberWithUnit handles tokens such as 5k, 5MB and 5kg and passes others to the decade
// rule.
constexpr int kHead = 30;
constexpr int kTextMax = 127;
constexpr char kNumberChars[] = "0123456789.,";
constexpr char kCurrencySigns[] = "$\xDA\xC8";
constexpr char kNumberTemplate[] = "h00000000";
constexpr char kAmountTemplate[] = "h00m00";
constexpr char kCurrencyTemplate[] = "n00ec&\xEDgo";
// These positions count from 1, hence the - 1 wherever they index the code.
constexpr int kSignPosition = 1312;
constexpr int kUnitMarkPosition = 1241;

bool IsDigitClass(char c) { return (CharClassOf(c) & 0x20) != 0; }
// strchr also finds the terminating zero, so without the first test a zero character would belong
// to every set.
bool InSet(const char* set, char c) { return c != 0 && std::strchr(set, c) != nullptr; }

char WindowAt(CEngine* engine, int p) {
  // Positions outside the window read as zero, so callers can look ahead without a test of their
  // own.
  return p >= 0 && p < engine->windowLength ? engine->window[p] : '\0';
}

// Template over positions 1..width, blanks after it up to width.
void WriteHead(char* code, const char* head, int width) {
  const int n = static_cast<int>(std::strlen(head));
  // Just the first width characters change; the code beyond them keeps its values.
  std::memset(code, ' ', width);
  std::memcpy(code, head, std::min(n, width));
}

void SetHeadwordAndTranslation(DictEntryRecord& record, const char* text) {
  std::memset(record.headword, 0, sizeof record.headword);
  CopyCut(record.headword, text, kHeadwordSize - 1);
  // The cut leaves room for the '#' that closes the group and for the terminating zero.
  CopyCut(record.translation, text, kTranslationSize - 3);
  std::strcat(record.translation, "#");
}

bool AllNumberChars(const char* text, int from, int to) {
  // to is exclusive, and an empty range passes, whereas AllDigitClass refuses an empty text.
  for (int k = from; k < to; ++k)
    if (!InSet(kNumberChars, text[k])) return false;
  return true;
}

bool AllDigitClass(const char* text, int length) {
  if (length <= 0) return false;
  for (int k = 0; k < length; ++k)
    if (!IsDigitClass(text[k])) return false;
  return true;
}

int16_t AddCurrent(CEngine* engine, int16_t end) {
  return AddWordFromLookupAt(engine, engine->entryRecords[0], engine->currentWord, end);
}

// Positions 4 and 5 'e' '1' for an amount that ends in a lone 1 (21, 1, not
// 11).
void MarkSingularAmount(char* code, const char* amount, int length) {
  // Also works with a sign in front: for "$1" the character before the 1 is '$', so the amount is
  // singular, while "$11" is not.
  if (length >= 1 && amount[length - 1] == '1' && (length < 2 || amount[length - 2] != '1')) {
    code[3] = 'e';
    code[4] = '1';
  }
}

}  // namespace

void PrepareNumberCode(CEngine* engine, char* text, int16_t* length) {
  DictEntryRecord& record = engine->entryRecords[0];
  // Saved before the template goes in; SplitCurrencyToken copies it back to give the sign a code
  // of its own.
  std::memcpy(engine->savedCode, record.code, kCodeSize);
  WriteHead(record.code, kNumberTemplate, kHead);
  // Has to follow WriteHead, which blanks this position.
  record.code[27] = 'h';

  const int p = engine->scanPos;
  size_t n = std::strlen(text);
  // A quote directly after a number with a point is taken into the number, so 3.5 becomes 3.5".
  // Without a point it stays outside. The length test keeps the longer text within kTextMax
  // characters, so text must have room for one more character.
  if (WindowAt(engine, p + 1) == '"' && std::strchr(text, '.') != nullptr && n < kTextMax) {
    // Compared before text changes; tokenText follows only if it held the same text.
    const bool asWritten = std::strcmp(engine->tokenText, text) == 0;
    text[n] = '"';
    text[++n] = '\0';
    if (asWritten) CopyCut(engine->tokenText, text, kTextMax);
    CopyCut(record.translation, text, kTranslationSize - 3);
    std::strcat(record.translation, "#");
    engine->scanPos = static_cast<int16_t>(p + 2);
    if (length != nullptr) *length = static_cast<int16_t>(n);
  }
  // Without a length the quote may already have been joined, but the percent and prefix steps are
  // left out.
  if (length == nullptr) return;
  // The percent sign stays in text and is just not counted.
  if (n > 0 && text[n - 1] == '%') *length = static_cast<int16_t>(*length - 1);
  const int len = std::min<int>(*length, static_cast<int>(n));
  // With "#50%" and length 4, the percent step leaves 3, the characters 5 and 0 pass, and the
  // result is "50%" with length 2. A lone '&' or '#' stays, since len must exceed 1.
  if ((text[0] == '&' || text[0] == '#') && len > 1 && AllNumberChars(text, 1, len)) {
    // Moving n bytes takes the terminating zero along.
    std::memmove(text, text + 1, n);
    if (record.translation[0] == '&' || record.translation[0] == '#')
      std::memmove(record.translation, record.translation + 1, std::strlen(record.translation));
    *length = static_cast<int16_t>(*length - 1);
  }
}

int16_t SplitCurrencyToken(CEngine* engine, char* text) {
  DictEntryRecord& record = engine->entryRecords[0];
  const int n = static_cast<int>(strnlen(text, kTextMax));
  if (n == 0) return 0;
  int sign = -1;
  // A sign in front wins over one at the end, so "$100$" is tested from its second character,
  // fails on the last '$' and is left whole.
  if (InSet(kCurrencySigns, text[0])) sign = 0;
  else if (InSet(kCurrencySigns, text[n - 1])) sign = n - 1;
  if (sign < 0) return 0;
  const char signChar = text[sign];

  if (n == 1) {
    std::memcpy(record.code, engine->savedCode, kCodeSize);
    WriteHead(record.code, kCurrencyTemplate, kHead);
    // The text is normalised to '$' below, so the code is where the sign actually written is kept.
    record.code[kSignPosition - 1] = signChar;
    // Replacing one character keeps the rest of an existing translation.
    if (record.translation[0] != '\0') record.translation[0] = '$';
    else std::strcpy(record.translation, "$#");
    std::memset(record.headword, 0, sizeof record.headword);
    record.headword[0] = '$';
    std::strcpy(text, "$");
    std::strcpy(engine->tokenText, "$");
    AddCurrent(engine, engine->scanPos);
    return 1;
  }
  // Nothing has been changed up to here, so a refused token goes back to the caller as it came.
  if (sign == 0 ? !AllNumberChars(text, 1, n) : !AllNumberChars(text, 0, n - 1)) return 0;

  char amount[kTextMax + 1];
  if (sign == n - 1) {
    // 100$: the amount, then the sign behind it.
    CopyCut(amount, text, n - 1);
    std::memcpy(record.code, kAmountTemplate, sizeof kAmountTemplate - 1);
    SetHeadwordAndTranslation(record, amount);
    CopyCut(engine->tokenText, amount, kTextMax);
    // The amount ends one position before the sign, which takes scanPos itself.
    AddCurrent(engine, static_cast<int16_t>(engine->scanPos - 1));
    // The second word needs its own slot, or it would go in at the same index as the first.
    engine->currentWord = static_cast<int16_t>(engine->currentWord + 1);
    record.code[kSignPosition - 1] = signChar;
    // Width 10 replaces just the start of the head; the rest remains from the amount, unlike the
    // sign in front, which starts from savedCode.
    WriteHead(record.code, kCurrencyTemplate, 10);
    if (n >= 3) MarkSingularAmount(record.code, amount, n - 1);
    SetHeadwordAndTranslation(record, "$");
    std::strcpy(engine->tokenText, "$");
    AddCurrent(engine, engine->scanPos);
    return 1;
  }
  // $100: the sign, then the amount.
  CopyCut(amount, text + 1, kTextMax);
  std::memcpy(record.code, engine->savedCode, kCodeSize);
  WriteHead(record.code, kCurrencyTemplate, kHead);
  MarkSingularAmount(record.code, text, n);
  record.code[kSignPosition - 1] = signChar;
  SetHeadwordAndTranslation(record, "$");
  std::strcpy(engine->tokenText, "$");
  // Steps back over the amount: for "$100" the sign ends three positions before scanPos.
  AddCurrent(engine, static_cast<int16_t>(engine->scanPos - (n - 1)));
  engine->currentWord = static_cast<int16_t>(engine->currentWord + 1);
  // Six characters are replaced and savedCode is not copied back, so the rest of the sign's code
  // carries over to the amount.
  std::memcpy(record.code, kAmountTemplate, sizeof kAmountTemplate - 1);
  SetHeadwordAndTranslation(record, amount);
  CopyCut(engine->tokenText, amount, kTextMax);
  AddCurrent(engine, engine->scanPos);
  return 1;
}

int16_t MarkNumberPunctuation(CEngine* engine, const char* text) {
  char* code = engine->entryRecords[0].code;
  // A hyphen marks the code but does not affect the answer, which is 1 for a slash alone.
  if (std::strchr(text, '-') != nullptr) code[2] = '-';
  if (std::strchr(text, '/') == nullptr) return 0;
  code[0] = 'n';
  code[1340] = 'X';
  return 1;
}

int16_t ReplaceAmpHashByDollar(CEngine* engine, char* text) {
  char* translation = engine->entryRecords[0].translation;
  const size_t tn = std::strlen(translation);
  size_t k = 0;
  for (; text[k] != '\0'; ++k) {
    if (text[k] != '&' && text[k] != '#') continue;
    text[k] = '$';
    // The same index is used in both texts. For "#5" with translation "#5#", index 0 changes, and
    // the closing '#' at index 2 survives because text ends before it.
    if (k < tn) translation[k] = '$';
  }
  return static_cast<int16_t>(k);
}

void SetNumberCountClass(CEngine* engine, const char* text) {
  const int n = static_cast<int>(strnlen(text, kTextMax));
  int integerLength = n;
  bool decimal = false;
  // The last separator decides. A point makes a decimal; a comma does so unless exactly three
  // characters follow, so "1,234" is whole and "22,5" has the integer part 22.
  for (int k = n - 1; k >= 0; --k) {
    if (text[k] == '.') {
      decimal = true;
      integerLength = k;
      break;
    }
    if (text[k] == ',') {
      if (n - 1 - k != 3) {
        decimal = true;
        integerLength = k;
      }
      break;
    }
  }
  char digit = '0';
  const char last = integerLength > 0 ? text[integerLength - 1] : '\0';
  const char before = integerLength > 1 ? text[integerLength - 2] : '\0';
  // No integer part, as in ".5", gives '0'.
  if (integerLength == 0) {
    digit = '0';
  } else if (decimal) {
    // Decimals know two classes: "3.5" gives '2', while "7.5" and "12.5" give '5'.
    digit = InSet("01234", last) && before != '1' ? '2' : '5';
  } else if (InSet("1234", last)) {
    // The numbers 11 to 14 join the '5' class, also at the end of longer ones: 21 gives '1', 112
    // gives '5'.
    digit = before == '1' ? '5' : last;
  } else if (InSet("056789", last)) {
    digit = '5';
  }
  engine->entryRecords[0].code[4] = digit;
}

int16_t AnalyseNumberWithUnit(CEngine* engine) {
  char* text = engine->currentText;
  DictEntryRecord& record = engine->entryRecords[0];
  const int n = std::min<int>(engine->tokenLength, static_cast<int>(strnlen(text, kTextMax)));
  // Texts that start with 0 or with no digit cannot be a number with a unit here, so the decade
  // rule's answer is final.
  if (n <= 0 || !IsDigitClass(text[0]) || text[0] == '0') return g_laterRules.translateDecadeToken(engine, text);

  const char last = text[n - 1];
  const char before = n >= 2 ? text[n - 2] : '\0';
  const char* unit = nullptr;
  int numberLength = 0;
  // A bare k counts as kb: "5k" gives unit "kb" and number length 1.
  if (n > 1 && InSet("Kk", last)) {
    unit = "kb";
    numberLength = n - 1;
  } else if (n >= 3 && InSet("bB", last) && InSet("KkMm", before)) {
    unit = InSet("Kk", before) ? "kb" : "mb";
    numberLength = n - 2;
  } else if (n > 2 && InSet("gG", last) && InSet("Kk", before) && AllDigitClass(text, n - 2)) {
    // For "5kg" the text is cut to "5" and scanPos moves back by two, so the added number word
    // ends before its unit.
    text[n - 2] = '\0';
    ResetCurrentToken(engine, text);
    engine->tokenLength = static_cast<int16_t>(n - 2);
    engine->scanPos = static_cast<int16_t>(engine->scanPos - 2);
    CopyCut(engine->tokenText, text, kTextMax);
    PrepareNumberCode(engine, text, &engine->tokenLength);
    SetNumberCountClass(engine, text);
    AddCurrent(engine, engine->scanPos);
    return 1;
  } else {
    // A token without a known unit gets a last try as a decade before its code is marked 'N'.
    if (g_laterRules.translateDecadeToken(engine, text) != 0) return 1;
    record.code[0] = 'N';
    return 0;
  }

  if (!AllDigitClass(text, numberLength)) {
    record.code[0] = 'N';
    return 0;
  }
  char number[kTextMax + 1];
  CopyCut(number, text, numberLength);
  char unitText[kTokenTextSize];
  CopyCut(unitText, unit, kTextMax);
  int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
  int32_t resultIndex = 0;
  // The unit is looked up in the lower-case spelling chosen above, however the token wrote it.
  LookUpEntry(engine, unitText, &record, &engine->lookupRecord, &matchLength, &status, &dictNumber, &used, 0, 0,
              &resultIndex);
  if (status == 0) {
    ResetCurrentToken(engine, text);
    return 0;
  }
  AlternativesList list;
  InitAlternativesList(engine, &list);
  int16_t thirds[kVariants] = {};
  bool written = false;
  // The number becomes a fixed item before the unit's first item, and the slots of the later items
  // move with them.
  if (ParseAlternatives(&list, record.translation, record.paradigms, record.forms, nullptr) != 0 &&
      InsertPart(&list, 0, number, kFixedParadigm, 0, 0) != 0) {
    char translation[kTranslationSize] = {};
    int16_t paradigms[kVariants] = {};
    int16_t forms[kVariants] = {};
    // Written to local arrays first, so a failure cannot leave the record with a translation that
    // no longer fits its paradigms and forms.
    if (WriteAlternatives(&list, translation, paradigms, forms, thirds) != 0) {
      std::memcpy(record.translation, translation, sizeof translation);
      std::memcpy(record.paradigms, paradigms, sizeof paradigms);
      std::memcpy(record.forms, forms, sizeof forms);
      written = true;
    }
  }
  FreeAlternativesList(&list);
  if (written) NumberDictEntryGroups(engine, &record);
  // The mark and the answer 1 depend on finding the unit, not on written.
  record.code[kUnitMarkPosition - 1] = 'u';
  return 1;
}

}  // namespace en_es
