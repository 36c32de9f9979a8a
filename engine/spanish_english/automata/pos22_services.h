// Services of the group searches and the government search that the
// adjective, adverb, determiner and pronoun scores call, with their owners'
// signatures; each owner defines its own.
//
// Positions are 1-based word-list positions; a search answers -1 when it
// finds nothing.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;

// For an adjective, the noun to its right that it modifies (adjectives,
// commas and coordinations between are skipped); -1 none, -2 when the word
// cannot modify a noun to its right (adjective_attachment.h).
int16_t FindModifiedNounRight(CEngine* engine, int16_t pos);
// The government record with which the word at pos in class cls governs a
// prepositional dependent (otherPos -1: any); all zero when nothing matches.
// Its argumentMask and searchResult are the two result entries the scores test.
void FindPrepGovernment(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls, int16_t otherPos,
                        int16_t level);

}  // namespace es_en
