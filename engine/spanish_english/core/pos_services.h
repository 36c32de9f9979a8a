// Services of other stages that the part-of-speech disambiguation, the
// word-class rules and the lattice resolution call. Each owner defines its
// own.
//
// Positions follow the position rule of GetWordAt: 1-based word-list entries
// in the lexical phase, 0-based sentence slots afterwards.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// --- Clause rules and valency ----------------------------------------------------

// 0 when the word at subjectPos cannot be the subject of the verb at verbPos
// (person and number), 1 when it can, 2 when it can only with the verb's
// other verb mark.
int16_t TestSubjectVerbAgreement(CEngine* engine, int16_t subjectPos, int16_t verbPos);

// --- Group searches --------------------------------------------------------------

// 1 when the word at i and every word up to j are agreeing pre-modifiers of
// the noun at j.
int16_t IsPreModifierOf(CEngine* engine, int16_t i, int16_t j);
// 1 when the word at i is an adjective or participle agreeing with the noun at j.
int16_t IsPostModifierOf(CEngine* engine, int16_t i, int16_t j);

// --- Class rule sets of the transfer ---------------------------------------------
// A rule set that takes the position by reference may move it after joining
// or deleting words; the caller goes on after the position it leaves.

}  // namespace es_en
