// Dates, years, centuries, ages and elapsed times of the lexical phase: the
// words of one construction ("el 5 de mayo de 2003", "en 1990", "hace dos
// a\xA4os", "a los veinte a\xA4os") become one word with its English wording.
//
// Conventions: positions are 1-based word-list indexes; the rules run at the
// cursor p, which moves back when words before it are absorbed. An absorbed
// word's source span goes to the word that absorbs it. A pattern that does
// not fit changes nothing. Engine text, code page 850.
#pragma once

#include <cstdint>

#include "engine/spanish_english/lexical/number_rule_helpers.h"

namespace es_en {

class CEngine;

// Every date rule in order at *p; "then" rules continue on the moved cursor.
// Nothing is done at an invalid position or at a digit token with a non-digit
// inside ("1.000").
void ApplyDateRules(CEngine* engine, int16_t* p);

// The lexical-phase step: ApplyDateRules at wordCount.
void TranslateDateExpressions(CEngine* engine);

namespace daterules {

using namespace numrules;

// --- Tests shared by the rule files -----------------------------------------------------

inline bool DigitTokenAt(CEngine* e, int p) { return Valid(e, p) && WordAt(e, p)->tokenClass == 'H'; }
inline int TextLength(CEngine* e, int p) { return static_cast<int>(std::strlen(TextAt(e, p))); }
// A number in digits of exactly 4 characters between "1000" and "2500".
inline bool YearTokenAt(CEngine* e, int p) {
  const char* t = TextAt(e, p);
  return DigitTokenAt(e, p) && std::strlen(t) == 4 && std::strcmp(t, "1000") > 0 && std::strcmp(t, "2500") < 0;
}
// "1.000": a digit token with a non-digit inside, which no date rule reads.
inline bool MixedDigitTokenAt(CEngine* e, int p) {
  if (!DigitTokenAt(e, p)) return false;
  for (const char* c = TextAt(e, p); *c != '\0'; ++c)
    if (*c < '0' || *c > '9') return true;
  return false;
}
inline bool DateNumeralAt(CEngine* e, int p) { return NumeralAt(e, p) && !MixedDigitTokenAt(e, p); }
inline bool PlainDateNumeralAt(CEngine* e, int p) { return PlainNumeralAt(e, p) && !MixedDigitTokenAt(e, p); }
inline bool RomanAt(CEngine* e, int p) { return NumeralAt(e, p) && HasCodeOf(e, p, 'h', 4, 'R'); }
inline bool ClassLetterIs(CEngine* e, int p, char ch) { return Valid(e, p) && GetClassLetterAt(e, I16(p)) == ch; }
inline bool SubordinatorIs(CEngine* e, int p, char ch) { return HasCodeOf(e, p, 'j', 3, ch); }
// Calendar nouns: 'c' month, 'b' weekday (noun position 31).
inline bool MonthAt(CEngine* e, int p) { return NounCodeIs(e, p, 31, 'c'); }
inline bool WeekdayAt(CEngine* e, int p) { return NounCodeIs(e, p, 31, 'b'); }

// --- Edits shared by the rule files -----------------------------------------------------

// Noun position 9 'D': the word is a built date ('T': an elapsed time).
inline void MarkDate(CEngine* e, int p, char kind = 'D') { SetCodeOfClassAt(e, I16(p), 'n', 9, kind); }
// A date written in words: noun position 34 'z' and the mark "1" in front of
// the short code (kept within the short code's size).
inline void MarkWordDate(CEngine* e, int p) {
  SetCodeOfClassAt(e, I16(p), 'n', 34, 'z');
  PrependShortCodeCharsAt(e, I16(p), "1");
}
inline void KeepMarked(CEngine* e, int p, const char* marks) { KeepByShortCodeAt(e, I16(p), marks); }
inline void Append(CEngine* e, int p, const char* text) { AddTranslationAt(e, I16(p), text, 1); }
inline void Prepend(CEngine* e, int p, const char* text) { AddTranslationAt(e, I16(p), text, 0); }
inline void Join(CEngine* e, int a, int b, int into) { JoinWords(e, I16(a), I16(b), I16(into)); }
// Joins the words at into+1 (a separator or preposition) and into+2 (a
// number of the kind the test accepts) into `into` while they follow; each
// number is marked first when a mark is given (an ordinal suffix). The count
// joined.
int JoinFollowingNumbers(CEngine* e, int into, bool (*number)(CEngine*, int), void (*mark)(CEngine*, int));

// --- The rule families (one file each) ----------------------------------------------------

// Day, month and weekday dates (the rules up to the conjunction chain).
void ApplyCalendarRules(CEngine* e, int16_t* p);
// Years, decades, centuries and bare years.
void ApplyYearRules(CEngine* e, int16_t* p);
// "hace dos a\xA4os", ages, "a finales de", "s." before a roman numeral.
void ApplyTimeSpanRules(CEngine* e, int16_t* p);

}  // namespace daterules

}  // namespace es_en
