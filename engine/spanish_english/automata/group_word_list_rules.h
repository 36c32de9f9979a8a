// The word-list rules around the noun-group automaton: one pass before it
// (clock hours, "con" split off "conmigo", "some more", adverb pairs, "as ...
// as") and one after it (readings marked 0xBE). Positions are 1-based
// word-list positions; the passes join, split and delete words in place.
#pragma once

#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

class CEngine;

// W1 clock hours: a chain of clock-hour nouns (letter 65 'O') separated by one
// separator each gets "a.m."/"p.m." when every member is a plain clock hour,
// else each loses "o'clock"; the walk goes on two after the chain. W2 a
// pronoun of letter 6 '3' ("conmigo") becomes "con" and the pronoun. W3
// numeral + noun + "m\xA0s de" + noun: "some more" before the numeral. W4 an
// adverb of letter 3 'j' joins the adverb after it. W5 an adverb of letter 5
// 'j' before a comparison word: "as" on both sides, one conjunction word.
void ApplyWordListRules(CEngine* engine);
// Every word whose first reading of its first reading's class lacks 'U' at
// grammar-code position 401 drops its readings marked 0xBE (when some but not
// all have the mark).
void DropUnmarkedShortCodeReadings(CEngine* engine);
// The same, as the lexical phase runs it through its stage hook.
void DropMarkedReadings(CEngine* engine);

void ApplyLexicalWordRules(CEngine* engine);

}  // namespace es_en
