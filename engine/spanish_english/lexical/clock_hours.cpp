// The hour of a clock time: which words can be an hour, which prepositions
// take a time, and the a.m./p.m. pass that replaces "o'clock".
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/char_class.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/clock_times.h"
#include "engine/spanish_english/lexical/number_rule_helpers.h"

namespace es_en {

using namespace numrules;

namespace {

constexpr char kOClock[] = "o'clock";
// The 29 preposition letters that take a clock time ("a", "hacia", "hasta",
// "desde", "para", "sobre", ...).
constexpr char kTimePrepositions[] = "a>lnv@\xE4" "BCMEFGH8\xE2\xA0\xA3" "9\xA6" "6\xA4uJyihIj";
static_assert(sizeof kTimePrepositions - 1 == 29);

bool IsDigit(char c) { return (CharClassOf(c) & CHAR_DIGIT) != 0; }

// The 1-based position of the hour's separator in s: 'h', else 'H', else
// ',', else ':'; 0 when none.
int SeparatorPosition(const char* s) {
  for (char mark : {'h', 'H', ',', ':'}) {
    const char* at = std::strchr(s, mark);
    if (at != nullptr) return static_cast<int>(at - s) + 1;
  }
  return 0;
}

// "10h30" reads "10:30" and has minutes; "9h" becomes "9".
int16_t TakeHourToken(char* s, int digits, int16_t* hasMinutes) {
  if (static_cast<int>(std::strlen(s)) > digits + 1) {
    *hasMinutes = 1;
    s[digits] = ':';
  } else {
    s[digits] = '\0';
  }
  return 1;
}

bool HourDigits(char tens, char units) { return tens == '0' || tens == '1' || (tens == '2' && units < '5'); }

// The first reading's translations as the time rules left them: "H" and
// "o'clock", H at most two characters, the first of two at most '2'.
bool ReadsHourOClock(CEngine* e, int pos) {
  if (TranslationCountAt(e, I16(pos), 0) != 2) return false;
  const char* hour = GetTranslationAt(e, I16(pos), 0, 0)->text;
  const size_t n = std::strlen(hour);
  return TextIs(GetTranslationAt(e, I16(pos), 0, 1)->text, kOClock) && n <= 2 && (n < 2 || hour[0] <= '2');
}

// "de la tarde", "de la ma\xA4ana" after the hour: the time of day decides.
bool TimeOfDayFollows(CEngine* e, int pos) {
  if (!Valid(e, pos + 2) || !PrepositionIs(e, pos + 1, 'd')) return false;
  const int n = FindGroupNoun(e, pos + 1, 1, 'a');
  if (!NounAt(e, n)) return false;
  return NounCodeIn(e, n, 65, "atuy") ||
         (NounCodeIs(e, n, 65, 'v') && GetCodeOfClassAt(e, I16(n), 'n', 66) == 0xEF);
}

void RemoveOClock(CEngine* e, int pos) { GetHomonymAt(e, I16(pos), 0)->RemoveTranslation(1); }

}  // namespace

int16_t IsTimePreposition(CEngine* engine, int16_t pos) {
  if (!PrepositionAt(engine, pos)) return 0;
  const int16_t letter = GetPrepositionCode3At(engine, pos);
  return letter != 0 && std::strchr(kTimePrepositions, letter) != nullptr ? 1 : 0;
}

int16_t IsHourNumber(CEngine* engine, int16_t pos, int16_t* hasMinutes) {
  CWord* word = WordAt(engine, pos);
  if (word == nullptr) return 0;
  int k = 0;
  const bool numberToken = word->tokenClass == 'N' || word->tokenClass == 'H';
  if (numberToken && word->homonyms.Count() == 1 && TranslationCountAt(engine, pos, 0) == 1) {
    char* s = GetTranslationAt(engine, pos, 0, 0)->text;
    k = SeparatorPosition(s);
    if (k == 3) {
      if (!IsDigit(s[0]) || !IsDigit(s[1]) || !(s[0] == '1' || (s[0] == '2' && s[1] < '5'))) return 0;
      return TakeHourToken(s, 2, hasMinutes);
    }
    if (k == 2) return IsDigit(s[0]) ? TakeHourToken(s, 1, hasMinutes) : 0;
  }
  if (k != 0 || !NumeralAt(engine, pos)) return 0;
  if (word->tokenClass != 'H')
    return HourDigits(char(GetNumeralCode2At(engine, pos)), char(GetNumeralCode3At(engine, pos))) ? 1 : 0;
  // A number in digits is read from its text: its code 3 is an agreement
  // digit ('5' for 20), not its units digit, and would refuse "a las 20".
  const size_t n = std::strlen(word->text);
  if (n == 0 || n > 2 || !IsDigit(word->text[0]) || (n == 2 && !IsDigit(word->text[1]))) return 0;
  return std::atoi(word->text) <= 24 ? 1 : 0;
}

int16_t CanMarkAmPm(CEngine* engine, int16_t pos) {
  return Valid(engine, pos) && ReadsHourOClock(engine, pos) && !TimeOfDayFollows(engine, pos) ? 1 : 0;
}

void DropOClock(CEngine* engine, int16_t pos) {
  if (Valid(engine, pos) && ReadsHourOClock(engine, pos)) RemoveOClock(engine, pos);
}

// Midnight (0, 24) is "12 a.m." and noon "12 p.m.", the hours after noon are
// counted from 1. (Read literally, the old rule gave noon "a.m." and
// midnight "p.m.".)
void MarkAmPm(CEngine* engine, int16_t pos) {
  if (!Valid(engine, pos) || !ReadsHourOClock(engine, pos)) return;
  RemoveOClock(engine, pos);
  if (TimeOfDayFollows(engine, pos)) return;
  char* hour = GetTranslationAt(engine, pos, 0, 0)->text;
  const int value = std::atoi(hour);
  const bool afternoon = std::strlen(hour) == 2 && hour[0] != '0' && value >= 12 && value != 24;
  if (value == 0 || value == 24)
    CopyString("12", hour, kVariantTextMax);
  else if (value > 12 && value < 24)
    CopyString(std::to_string(value - 12).c_str(), hour, kVariantTextMax);
  WordAddCodedTranslationToHomonym(engine, GetWordAt(engine, pos), 0, kFixedTextCode, 0,
                                   afternoon ? "p.m." : "a.m.", 1);
}

void SetMorningAfternoon(CEngine* engine, int16_t pos) {
  const char* english = NounCodeIs(engine, pos, 65, 'y')   ? "morning"
                        : NounCodeIs(engine, pos, 65, 'a') ? "afternoon"
                                                           : nullptr;
  CHomonym* first = GetHomonymAt(engine, pos, 0);
  if (english == nullptr || first == nullptr || first->Count() == 0) return;
  CopyString(english, first->GetAt(first->Count() - 1)->text, kVariantTextMax);
}

}  // namespace es_en
