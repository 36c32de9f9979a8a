// Government frames: what a verb, noun, adjective or adverb reading governs
// (a preposition class, a direct object 'A', a personal-a object 'a', a
// clause '*'/'7') and under which flags and feature. Every look-up reads the
// frames of the readings (CHomonym::governments, ten each, and the
// noun-complement list CHomonym::nounFrames) and hands out copies into
// caller storage; nothing here changes a reading.
//
// Positions follow GetWordAt: 1-based word-list positions in the lexical
// phase, 0-based sentence positions afterwards; the governing position (and
// the object position of FindObjectFrame) must be valid, every other one is
// tested. The empty GovernmentFrame is all zero (FindObjectFrame's has word
// -1); the empty PackedGovernment is all zero but word and predicateVariant
// -1. A found frame has a non-zero govCode (subCode where a caller tests it).
//
// Where a list ends differs by look-up, on purpose: the noun, adjective and
// adverb look-ups and GetVerbPrepGovernment stop at a govCode of '0';
// GetVerbGovernment and CollectGovernments at a govCode of 0. The next word's
// feature (noun code position 32) is only checked when a next position is
// given, which GetGovernment does in the sentence stage only.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;
class CWord;

inline constexpr int kCollectedGovernments = 10;

}  // namespace es_en
