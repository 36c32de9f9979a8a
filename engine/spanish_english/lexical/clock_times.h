// Clock times of the lexical phase: "a las dos", "son las dos y diez", "a
// las 10:30", "las tres menos cuarto" become one English time word ("2
// o'clock", "it is ten after two", "10:30", "a quarter of three"); a later
// pass replaces "o'clock" by "a.m." or "p.m." or drops it.
//
// Positions are 1-based word-list indexes; engine text, code page 850. A
// time word is the number word left when the group is folded: a noun whose
// first reading has code 65 'O' (the others 'h'), translations "N" and
// "o'clock". Nothing is reported; a pattern that does not fit changes nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The time group whose article stands at *p; *p ends on the time word (or on
// the verb "ser" that introduces it, then an adverb "it is ...").
void TranslateTimeOfDay(CEngine* engine, int16_t* p);
// 1 when the word at pos can be an hour: a numeral from 0 to 24, or a number
// token "14", "10h30", "10:30" (then *hasMinutes := 1 and the separator of
// the translation becomes ':'; a bare "9h" is cut to "9").
int16_t IsHourNumber(CEngine* engine, int16_t pos, int16_t* hasMinutes);
// 1 when the preposition code 3 of the word at pos is a letter of the
// prepositions that take a clock time ("a las dos", "hacia las dos", ...).
int16_t IsTimePreposition(CEngine* engine, int16_t pos);

// 1 when the time word at pos still reads "H" + "o'clock" with an hour of at
// most two digits (the first at most '2') and no time of day ("de la tarde")
// follows it.
int16_t CanMarkAmPm(CEngine* engine, int16_t pos);
// Removes "o'clock" from such a time word (a time of day may follow).
void DropOClock(CEngine* engine, int16_t pos);
// ApplyLexicalWordRules runs these over every enumeration of time words:
// MarkAmPm on each when all pass CanMarkAmPm, else DropOClock on each.
// Removes "o'clock" and, unless a time of day follows, adds "a.m." or "p.m."
// with the hour in the 12-hour clock: 0 and 24 are "12 a.m." (midnight), 1 to
// 11 "a.m.", 12 "12 p.m." (noon), 13 to 23 "1" to "11 p.m.".
void MarkAmPm(CEngine* engine, int16_t pos);
// The last translation of the first reading becomes "morning" for a noun
// with code 65 'y', "afternoon" for code 65 'a'; other words stay.
void SetMorningAfternoon(CEngine* engine, int16_t pos);

// The same operations under the names of the group rules.
inline int16_t IsPlainClockHour(CEngine* engine, int16_t pos) { return CanMarkAmPm(engine, pos); }
inline void ClockHourToTwelveHour(CEngine* engine, int16_t pos) { MarkAmPm(engine, pos); }

}  // namespace es_en
