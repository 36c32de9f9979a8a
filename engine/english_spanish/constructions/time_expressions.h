// Time expressions ("this week", "last year", "next Monday", "every day",
// "two weeks", "Monday through Friday"): the run of tokens that ends in a
// time noun, its kind, and its Spanish rendering; the Spanish adjective of
// time; and the day and part-of-day phrases ("yesterday morning", "Monday
// morning").
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/time_adjectives.h"

namespace en_es {

class CEngine;

// Flag bit 0 of FindTimeExpression: a preposition before the run is allowed.
inline constexpr int16_t kTimeAfterPreposition = 1;

// The kind of the time expression that ends at *cursor (0: none); *start
// gets its first token. Kind 7 (two time nouns and the word between) moves
// the cursor to the second noun.
int16_t FindTimeExpression(CEngine* engine, int16_t* cursor, int16_t* start, int16_t flags);
// The Spanish of the run start..end of the kind into token end; 1 when
// rendered, 0 for kinds it does not render.
int16_t RenderTimeExpression(CEngine* engine, int16_t start, int16_t end, int16_t kind);
// The adjective of time in the code before a time noun of semantic letter f:
// 1 after the noun or 2 before it, plus 4 without article; the preposition
// ("en", "a" or empty) and the fixed entry (empty text: none).
int16_t ChooseTimeAdjectiveForm(CEngine* engine, const char* code, char f, char* preposition,
                                TimeAdjectiveEntry* entry);
// The flags and entry of that choice for "last" (letter 5 'l') when it would
// follow its noun with its own "\xA3ltim", which Spanish does not say there:
// "pasad" ("la semana pasada"), or after a determiner ("the last week") the
// last of a series, in front ("la \xA3ltima semana").
int16_t ChooseLastTimeAdjective(CEngine* engine, const char* code, int16_t flags, const char* preposition,
                                bool determined, TimeAdjectiveEntry* entry);
// Tokens a and a + 1, the second a part of day, a day or a week, as one
// token ("ayer por la ma\xA4ana"; "la ma\xA4ana del lunes" or "el lunes por la
// ma\xA4ana").
void ApplyFrequencyPhrase(CEngine* engine, int16_t a);

}  // namespace en_es
