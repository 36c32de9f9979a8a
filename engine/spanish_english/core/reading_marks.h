// The two mark sets of the readings: the short-code characters of the readings
// a government chose and of every marked reading. The verb-group automaton
// sets them; the preposition translation and the clause transfer read them.
#pragma once

namespace es_en {

// Short-code characters of the readings a government chose (9 characters) and
// of every marked reading (68 characters; it holds GOVERNMENT_MARKS). Both are
// NUL-terminated.
extern const char GOVERNMENT_MARKS[];
extern const char READING_MARKS[];

}  // namespace es_en
