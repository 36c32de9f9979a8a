// Reconciling two look-ups of one token: the previous variant Q stands at
// *cursor - 1, the new variant P at *cursor (equal text lengths). The rules
// decide, mostly by accents, which readings of which variant survive; the token
// look-up merges what survives in both.
//
// To delete a variant removes its word from the list; *cursor then points at
// the survivor (P - 1). Each answers 1 when it deleted a variant, else 0.
// Engine fields read: accentsPresent, tokenCaseMark. Engine text, code page 850.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The accent rules of the window with and without marked letters and the
// duplicate rules per class pair.
int16_t ResolveAccentVariants(CEngine* engine, int16_t* cursor);
// For class cls when both variants have a reading of it: a variant whose first
// reading of the class matched only by accents yields; else equal paradigms (and
// for verbs equal lemmas) make P yield. copyCount > 1: P has a reading-group
// copy behind it, which goes with P.
int16_t ResolveClassDuplicate(CEngine* engine, int16_t* cursor, char cls, int16_t copyCount);
// Readings of class cls: a shorter lemma of Q yields to P's, else P's reading
// yields (unless the token is written in capitals).
int16_t ResolveSameClassReadings(CEngine* engine, int16_t* cursor, char cls);

}  // namespace es_en
