// Predicate-word rules the clause synthesis runs before it builds the English
// verb group. L is a clause level; positions are 0-based sentence positions.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

class CEngine;

// When the word at predicate + *offset is a verb with a row of dictionary verb
// form `form` (column 8): splits it into one position per person of that form
// (third, first, second person; each with its English modal form) followed by
// the remainder without that form (deleted when nothing is left). *offset ends
// on the remainder. 1 when the word had the form, else 0.
int16_t SplitPredicateByVerbForm(CEngine* engine, int16_t level, int16_t* offset, int16_t form);
// Complement slots marked 'X' keep, at the word of selectedValencyA, the
// readings carrying their preposition class's government mark.
void KeepValencyReadingsForComplements(CEngine* engine, int16_t level);
// A preposition (or adverb + preposition) opening the level keeps its
// readings of the mark of class 'a'; then the temporal clause conjunction.
void TranslateClauseOpeningPreposition(CEngine* engine, int16_t level);
// A verb-plus-adjective predicate gives its adjective translation to a new
// word after it, which becomes the level's selectedValencyA word.
void SplitPredicateWord(CEngine* engine, int16_t level);
// A copy of the word at predicate + count per dictionary verb form (column 8
// = mask) and person, each with its English form; count grows by the copies.
int16_t SplitVerbByDictForm(CEngine* engine, int16_t level, int16_t& count, int16_t mask);

void ApplyComplementShortCodes(CEngine* engine, int16_t k);
void TranslateInfinitiveClauseOpener(CEngine* engine, int16_t k);

}  // namespace es_en
