// Preposition translation: a governed Spanish preposition gets the English
// preposition that its governor's government frame selects (by a one-letter
// preposition code, through ChooseEnglishPreposition), like prepositions
// coordinated with it follow, and the governor and the preposition keep the
// readings that belong together.
//
// Positions are 0-based sentence slots unless said otherwise; a government
// value below 0 means "record none". The translated preposition's value is
// kept in the first government frame of its first reading. Reading filters
// never remove a word's last reading.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// The short-code mark that ties a governing reading to preposition class
// letter cls ('a', 'c', 'd', 'e', 'o', 'p', 'r', 's', 'x'); 0 for any other
// letter. GOVERNMENT_MARKS (engine/spanish_english/core/reading_marks.h)
// holds all nine.
char GovernmentMarkOf(char cls);

// Keeps the readings of the word whose short code carries the class's mark,
// when one does; a letter without a mark changes nothing.
void KeepHomonymsForPrepositionClass(CEngine* engine, CWord* word, char classLetter);
// The same for the word at pos (word-list entry or current alternative).
void KeepHomonymsForPrepositionClassAt(CEngine* engine, int16_t pos, char classLetter);

// Gives the preposition word at pos its English preposition (code), records
// the value, and does the same for like prepositions coordinated with it in
// the next slot (unless its word has code position 405 'A') and in its own
// slot. Every reading of the word gets '0' at code position 404.
void ChoosePrepositionTranslation(CEngine* engine, CWord* word, int16_t pos, char code, int16_t value);
// ChoosePrepositionTranslation for the current alternative at pos; sentence
// stage only (nothing in the word-list stage).
void TranslatePrepositionAt(CEngine* engine, int16_t pos, char code, int16_t value);
// The whole treatment of the preposition at pos governed by alternative alt
// of slot governorPos: the governor keeps the readings for the preposition's
// class (or loses those marked for other classes when none was marked for
// this one), the preposition is translated and loses its '^' readings, and
// it takes the value of the governor's last reading with a frame of its class.
void TranslatePrepositionForGovernor(CEngine* engine, int16_t pos, int16_t governorPos, int16_t governorAlt,
                                     char code);
// TranslatePrepositionForGovernor with the governor in the slot before.
void TranslatePrepositionAfterGovernor(CEngine* engine, int16_t pos, int16_t governorAlt, char code);
// Removes the readings tied to a governor (any government mark), then those
// marked '+', each when some but not all readings carry it.
void DropGovernedAndPlusHomonyms(CEngine* engine, int16_t pos);

}  // namespace es_en
