// The clause-navigation rules of the valency stage (governing_verb_before.cpp,
// frame_complement_after.cpp); earlier stages reach them through the hooks of
// core/stage_hooks.h (core/clause_navigation.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The verb left of the clause that begins at end on which it can depend;
// a two-comma insertion without verb, opener or delimiter is skipped.
int16_t FindGoverningVerbBefore(CEngine* engine, int16_t end);

// Word-list stage only: 1 when a verb frame of a reading of class cls ('v'
// or 'a') of the word at pos is filled by the words right after it: its
// preposition and a noun group, an infinitive (bare for '*', or after the
// preposition), or a clause opened by a subordinator of position 3 'e' whose
// verb has a form the frame accepts.
int16_t HasFrameComplementAfter(CEngine* engine, int16_t pos, char cls);

}  // namespace es_en
