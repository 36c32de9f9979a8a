// Day, month and weekday dates: "el d\xA1\x61 5 de mayo", "5 de mayo" ("May 5"),
// "cinco de mayo" ("five of May"), "primero de mayo", "mayo de 2003" ("May ,
// 2003"), "el lunes 5" ("Monday , the 5th"), "el d\xA1\x61 5 y 6".
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/numerals.h"

namespace es_en {

namespace daterules {
namespace {

bool DayNounAt(CEngine* e, int p) { return NounCodeIs(e, p, 65, 'j'); }
bool DeAt(CEngine* e, int p) { return PrepositionIs(e, p, 'd'); }

// The month at `month` and the number at `number`: a number in digits comes
// after the month ("May 5"), one in words before it with "of" ("five of
// May", marked as written in words). The result is at `month`.
void JoinDayAndMonth(CEngine* e, int number, int month) {
  if (DigitTokenAt(e, number)) {
    Join(e, month, number, month);
    return;
  }
  Append(e, number, "of");
  Join(e, number, month, month);
  MarkWordDate(e, month);
}

// D1. "d\xA1\x61 5 de mayo": day noun, number, "de", month become one word at p.
void DayNumberOfMonth(CEngine* e, int16_t* p) {
  const int d = *p;
  if (!DayNounAt(e, d) || !DateNumeralAt(e, d + 1) || !DeAt(e, d + 2) || !MonthAt(e, d + 3)) return;
  KeepNounReadingAt(e, I16(d + 3));
  KeepMarked(e, d + 1, "\xBA");
  JoinDayAndMonth(e, d + 1, d + 3);
  MarkDate(e, d + 3);
  for (int gone = d + 2; gone >= d; --gone) Absorb(e, gone + 1, gone);
}

// D2. "5 mayo": a short number in digits with one reading before the month.
void NumberBeforeMonth(CEngine* e, int16_t* p) {
  const int m = *p;
  if (!MonthAt(e, m) || !DateNumeralAt(e, m - 1) || !DigitTokenAt(e, m - 1)) return;
  const CHomonym* h = FirstHomonym(WordAt(e, m - 1));
  if (WordAt(e, m - 1)->homonyms.Count() != 1 || h->Count() != 1 || std::strlen(h->GetAt(0)->text) > 2) return;
  KeepNounReadingAt(e, I16(m));
  Join(e, m, m - 1, m);
  MarkDate(e, m);
  Absorb(e, m, m - 1);
  *p = I16(m - 1);
}

// D3. "el mes de mayo": article, period noun and "de" go into the month.
void PeriodOfMonth(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!NounCodeIs(e, q, 65, 'g') || !DefiniteArticleAt(e, q - 1) || !DeAt(e, q + 1) || !MonthAt(e, q + 2)) return;
  if (AdjectiveAt(e, q - 2)) SetCodeOfClassAt(e, I16(q - 2), 'a', 6, 'b');
  for (int gone = q + 1; gone >= q - 1; --gone) Absorb(e, gone + 1, gone);
  *p = I16(q - 1);
}

// D4. "el d\xA1\x61 lunes": article and day noun go into the weekday.
void DayNounBeforeWeekday(CEngine* e, int16_t* p) {
  const int q = *p;
  if (!DayNounAt(e, q) || !DefiniteArticleAt(e, q - 1) || !WeekdayAt(e, q + 1)) return;
  Absorb(e, q + 1, q);
  Absorb(e, q, q - 1);
  *p = I16(q - 1);
}

// D5. "del 5 al 10 de mayo": "de mayo" is copied after the first number, so
// that each number makes its own date. The copies keep the first number's
// word id; the range no longer matches afterwards.
void MonthRange(CEngine* e, int16_t* p) {
  const int a = *p;
  if (!DateNumeralAt(e, a) || !PrepositionIs(e, a + 1, 'a') || !DateNumeralAt(e, a + 2)) return;
  if (!DeAt(e, a + 3) || !MonthAt(e, a + 4)) return;
  if (!(DeAt(e, a - 2) && DefiniteArticleAt(e, a - 1)) && !DeAt(e, a - 1) && !ClassLetterIs(e, a - 1, '(')) return;
  KeepNounReadingAt(e, I16(a + 4));
  if (!InsertWordListWordAt(e, I16(a + 1), WordAt(e, a + 3))) return;
  WordAt(e, a + 1)->wordId = IdAt(e, a);
  if (!InsertWordListWordAt(e, I16(a + 2), WordAt(e, a + 5))) return;
  WordAt(e, a + 2)->wordId = IdAt(e, a);
}

// D6. "de 5 a 10 kilos": the noun is copied after the first number, silent.
void NounAfterRange(CEngine* e, int16_t* p) {
  const int a = *p;
  if (!DeAt(e, a - 1) || !DateNumeralAt(e, a) || !PrepositionIs(e, a + 1, 'a') || !DateNumeralAt(e, a + 2)) return;
  if (!NounAt(e, a + 3) || HasSingleClassAt(e, I16(a + 3)) == 0) return;
  if (!InsertWordListWordAt(e, I16(a + 1), WordAt(e, a + 3))) return;
  WordAt(e, a + 1)->wordId = IdAt(e, a);
  SetTranslationAt(e, I16(a + 1), "@");
}

// D7 and D8. "5 de mayo", "cinco de mayo", "primero de mayo": the number (or
// ordinal adjective) two before the month and "de" go into the month.
void NumberOfMonth(CEngine* e, int16_t* p) {
  const int m = *p;
  if (!MonthAt(e, m) || !DeAt(e, m - 1)) return;
  const bool ordinal = AdjectiveCodeIs(e, m - 2, 30, 'x');
  if (!DateNumeralAt(e, m - 2) && !ordinal) return;
  KeepNounReadingAt(e, I16(m));
  DropByShortCodeByteAt(e, I16(m), '\x1E', 0);
  if (ordinal) {
    KeepAdjectiveReadingAt(e, I16(m - 2));
    Join(e, m - 1, m, m);
    Join(e, m - 2, m, m);
    MarkWordDate(e, m);
  } else {
    KeepNumeralReadingAt(e, I16(m - 2));
    if (!DigitTokenAt(e, m - 2)) KeepMarked(e, m - 2, "\xBA");
    JoinDayAndMonth(e, m - 2, m);
    if (!DigitTokenAt(e, m - 2)) WordAt(e, m)->caseMark = ' ';
  }
  MarkDate(e, m);
  Absorb(e, m, m - 1);
  Absorb(e, m - 1, m - 2);
  *p = I16(m - 2);
}

bool YearDigitsAt(CEngine* e, int p) {
  return DateNumeralAt(e, p) && DigitTokenAt(e, p) && (TextLength(e, p) == 4 || TextLength(e, p) == 2);
}

// D9 and D10. "mayo de 2003", "mayo del a\xA4o 2003": "May , 2003".
void MonthOfYear(CEngine* e, int16_t* p) {
  const int m = *p;
  if (!MonthAt(e, m) || !DeAt(e, m + 1)) return;
  const bool yearNoun = NounCodeIs(e, m + 2, 65, 'i') && YearDigitsAt(e, m + 3);
  if (!yearNoun && !YearDigitsAt(e, m + 2)) return;
  KeepNounReadingAt(e, I16(m));
  DropByShortCodeByteAt(e, I16(m), '\x1E', 0);
  if (yearNoun) MarkDate(e, m);
  Absorb(e, m, m + 1);
  if (yearNoun) Absorb(e, m, m + 1);  // the year is at m + 1 now
  Append(e, m, ",");
  Join(e, m, m + 1, m);
  Absorb(e, m, m + 1);
}

// D11. "lunes 5": "Monday , the 5th"; "lunes 5 de mayo": "... of May".
void WeekdayNumber(CEngine* e, int w) {
  KeepNounReadingAt(e, I16(w));
  Append(e, w, ",");
  Append(e, w, "the");
  AddOrdinalSuffixAt(e, I16(w + 1));
  Join(e, w, w + 1, w);
  MarkDate(e, w);
  Absorb(e, w, w + 1);
  if (!DeAt(e, w + 1) || !MonthAt(e, w + 2)) return;
  for (int k = 0; k < 2; ++k) {
    Join(e, w, w + 1, w);
    Absorb(e, w, w + 1);
  }
}

// D11 to D14: the weekday, then a comma, the day noun, both or neither.
struct WeekdayShape {
  bool comma;
  bool dayNoun;
};
constexpr WeekdayShape kWeekdayShapes[] = {{false, false}, {false, true}, {true, false}, {true, true}};
static_assert(sizeof(kWeekdayShapes) / sizeof(kWeekdayShapes[0]) == 4);

void WeekdayDates(CEngine* e, int16_t* p) {
  for (const WeekdayShape& s : kWeekdayShapes) {
    const int w = *p, n = w + 1 + int(s.comma) + int(s.dayNoun);
    if (!WeekdayAt(e, w) || !DateNumeralAt(e, n)) continue;
    if (s.comma && !ClassLetterIs(e, w + 1, ',')) continue;
    if (s.dayNoun && !DayNounAt(e, n - 1)) continue;
    if (s.comma && DeAt(e, n + 1) && MonthAt(e, n + 2)) continue;
    if (s.dayNoun) KeepNounReadingAt(e, I16(w));
    for (int gone = n - 1; gone > w; --gone) Absorb(e, w, w + 1);  // nearest first: spans only widen
    if (!ArticleAt(e, w + 1)) WeekdayNumber(e, w);
  }
}

// D15. "d\xA1\x61 5 y 6": the day noun takes the chain of numbers with their
// conjunctions, each number with its ordinal ending.
void DayNumberChain(CEngine* e, int16_t* p) {
  const int d = *p;
  if (!DayNounAt(e, d) || !PlainDateNumeralAt(e, d + 1)) return;
  int last = d + 1;
  while (Valid(e, last + 1) && IsConjunctionAt(e, I16(last + 1)) && DateNumeralAt(e, last + 2)) {
    KeepMarked(e, last, "\xBA");
    last += 2;
  }
  SetTranslationAt(e, I16(d), "@");
  for (int w = d + 1; w <= last; w += 2) AddOrdinalSuffixAt(e, I16(w));
  for (int w = d + 1; w <= last; ++w) Join(e, d, w, d);
  if (!(AdjectiveAt(e, d - 1) && AgreesAt(e, d - 1, 'a', d, 'n', 0))) MarkWordDate(e, d);
  MarkDate(e, d);
  for (int w = last; w > d; --w) Absorb(e, d, d + 1);
}

}  // namespace

void ApplyCalendarRules(CEngine* e, int16_t* p) {
  using Rule = void (*)(CEngine*, int16_t*);
  static constexpr Rule kRules[] = {DayNumberOfMonth, NumberBeforeMonth, PeriodOfMonth, DayNounBeforeWeekday,
                                    MonthRange,       NounAfterRange,    NumberOfMonth, MonthOfYear,
                                    WeekdayDates,     DayNumberChain};
  for (Rule rule : kRules) {
    if (!Valid(e, *p)) return;
    rule(e, p);
  }
}

}  // namespace daterules

}  // namespace es_en
