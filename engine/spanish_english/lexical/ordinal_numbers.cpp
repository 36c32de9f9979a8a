// Ordinal numbers: a token such as "1\xA7", "2\xA6", "3ros", "2-do" or
// "II\xA7" read as the English ordinal ("1st", "2nd", "3rd", "IInd"), and the
// English suffix for a number the date rules use as a day ("el 1": "1st").
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

using namespace numrules;

namespace {

constexpr int kTokenMax = 40;
// The ordinal's feature area: an adjective of the ordinal kind (30 'x');
// position 2 gets the gender-number value.
constexpr char kOrdinalTemplate[] = "a0 000a0                      x00000";
static_assert(sizeof kOrdinalTemplate - 1 == 36);

struct Ending {
  const char* endings[4];  // null-terminated alternatives
  size_t minLength;
  int cut;
  char firstRule;  // '2': only after a leading 2; 'l': not after l/L/v/V; 0: any
};
// Tested in this order; the first ending that fits decides.
constexpr Ending kEndings[] = {
    {{"ros", "ras", nullptr}, 4, 3, 0},         {{"ro", "ra", nullptr}, 3, 2, 0},
    {{"ndo", "nda", nullptr}, 4, 3, '2'},       {{"ndos", "ndas", nullptr}, 5, 4, '2'},
    {{"do", "da", nullptr}, 3, 2, '2'},         {{"dos", "das", nullptr}, 4, 3, '2'},
    {{"os", "as", nullptr}, 3, 2, 'l'},         {{"o", "\xA7", "a", "\xA6"}, 2, 1, 'l'},
};

bool EndsWith(const char* text, size_t n, const char* ending) {
  const size_t m = std::strlen(ending);
  return n >= m && std::strcmp(text + n - m, ending) == 0;
}

// How many characters the ending takes; 0 when the text has none.
int EndingLength(const char* text) {
  const size_t n = std::strlen(text);
  for (const Ending& rule : kEndings) {
    bool fits = false;
    for (const char* ending : rule.endings)
      if (ending != nullptr && EndsWith(text, n, ending)) fits = true;
    if (!fits || n < rule.minLength) continue;
    if (rule.firstRule == '2' && text[0] != '2') return 0;
    if (rule.firstRule == 'l' && std::strchr("lLvV", text[0]) != nullptr) return 0;
    return rule.cut;
  }
  return 0;
}

bool IsDigit(char c) { return (CharClassOf(c) & CHAR_DIGIT) != 0; }

bool AllNumberCharacters(const char* text, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (!IsDigit(text[i]) && std::strchr("iIvVxXlL\x95.,-", text[i]) == nullptr) return false;
  return true;
}

// The suffix from the number's last two digits; a roman number ("II") takes
// it from its value, so that "II\xA7" reads "IInd".
const char* SuffixOf(CEngine* e, const char* number, size_t n) {
  char last[3] = {'0', '0', '\0'};
  int found = 0;
  for (size_t i = n; i > 0 && found < 2; --i)
    if (IsDigit(number[i - 1])) last[1 - found++] = number[i - 1];
  if (found == 0) {
    char roman[kTokenMax + 1] = {};
    CopySubstring(number, 0, static_cast<int>(n), roman, kTokenMax);
    const int value = RomanNumeralValue(e, roman);
    if (value <= 0) return "th";
    last[0] = char('0' + value / 10 % 10);
    last[1] = char('0' + value % 10);
  }
  return OrdinalSuffixFor(last[0], last[1]);
}

// "2-do": the hyphen before an ordinal ending goes.
void DropHyphenBeforeEnding(CEngine* e, char* text) {
  char* hyphen = std::strrchr(text, '-');
  if (hyphen != nullptr && IsOrdinalSuffix(e, hyphen + 1)) std::memmove(hyphen, hyphen + 1, std::strlen(hyphen));
}

}  // namespace

const char* OrdinalSuffixFor(char tens, char units) {
  if (tens == '1') return "th";
  switch (units) {
    case '1': return "st";
    case '2': return "nd";
    case '3': return "rd";
    default: return "th";
  }
}

int16_t RecognizeOrdinalNumeral(CEngine* engine, const char* text) {
  if (engine == nullptr || text == nullptr) return 0;
  char t[kTokenMax + 1] = {};
  CopyString(text, t, kTokenMax);
  DropHyphenBeforeEnding(engine, t);
  const size_t n = std::strlen(t);
  const int gender = (n > 2 && EndsWith(t, n, "as")) || (n > 1 && (EndsWith(t, n, "a") || EndsWith(t, n, "\xA6"))) ? 2 : 1;
  const int number = n > 1 && EndsWith(t, n, "s") ? 2 : 0;
  const int cut = EndingLength(t);
  if (cut == 0 || !AllNumberCharacters(t, n - cut)) return 0;
  char english[kTokenMax + 1] = {};
  size_t kept = n - cut;
  // "5.\xA7": the period that marks the abbreviation is no part of "5th".
  while (kept > 1 && t[kept - 1] == '.') --kept;
  CopySubstring(t, 0, static_cast<int>(kept), english, kTokenMax);
  AppendSubstring(SuffixOf(engine, t, n - cut), 0, 2, english, kTokenMax);
  DictEntryRecord& record = engine->entryRecords[0];
  std::memcpy(record.grammarCode, kOrdinalTemplate, sizeof kOrdinalTemplate);  // with its terminator
  record.grammarCode[2] = static_cast<char>(gender + number);
  record.forms[0] = 1;
  CopyString(english, record.translation, kRecordTextSize - 2);
  std::strcat(record.translation, "#");
  return 1;
}

void AddOrdinalSuffix(CEngine* engine, int16_t pos) {
  if (!Valid(engine, pos)) return;
  const bool digits = WordAt(engine, pos)->tokenClass == 'H';
  if (!digits && !(NumeralAt(engine, pos) && GetCodeOfClassAt(engine, pos, 'h', 4) == 'R')) return;
  CHomonym* first = GetHomonymAt(engine, pos, 0);
  TranslationVariant* last = first != nullptr ? first->GetAt(first->Count() - 1) : nullptr;
  if (last == nullptr) return;
  const char* suffix = OrdinalSuffixFor(char(GetNumeralCode2At(engine, pos)), char(GetNumeralCode3At(engine, pos)));
  AppendSubstring(suffix, 0, 2, last->text, kVariantTextMax);
}

}  // namespace es_en
