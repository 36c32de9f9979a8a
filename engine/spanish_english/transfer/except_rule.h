// The last clause passes the synthesis runs on a level before it builds the
// English verb group: "except", the personal-"a" marks, doubled clitics,
// comparison patterns and the predicate whose verb reading carries 'P' at
// grammar-code position 16.
//
// k is a clause level 0..4; any other level does nothing. Positions are
// sentence positions, -1 none; every position is tested before its word is
// read. The passes answer nothing: what they decide goes into the level's
// slots, the readings and the sentence positions (edited through the
// position-keeping edits of core/sentence_edits.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Rebuilds the accusative object from the government, marks personal-"a"
// subjects and objects, renders an exception adverb after a quantifier
// "except", and tidies the complement and subject slots.
void TranslateExcept(CEngine* engine, int16_t k);
// TranslateExcept, then deletes a clitic pronoun doubling a noun object or
// a dative complement.
void DropDoubledClitics(CEngine* engine, int16_t k);
// The personal-"a" marks alone, and the reading filter of a noun after the
// predicate and "a" (trial mode 'X').
void MarkPersonalAArguments(CEngine* engine, int16_t k);
// A comparison pattern's compared noun becomes the candidate; then the
// comparison objects of the synthesis.
void ResolveComparisonPattern(CEngine* engine, int16_t k);
// A predicate marked 'P' at code 16 is rebuilt around its marked translation.
void ResolveCode16PVerb(CEngine* engine, int16_t k);

namespace final_passes {

// Step 2 of TranslateExcept: govCode 'a' on subjects and objects that the
// preposition "a" introduces.
void MarkPersonalA(CEngine* engine, int16_t k);

}  // namespace final_passes

}  // namespace es_en
