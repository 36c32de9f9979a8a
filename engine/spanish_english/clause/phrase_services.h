// Services of other stages that the phrase-structure rules call, declared
// with their owners' signatures. The clause stage reaches the synthesis ones
// (TranslateDirectionPreposition, PhraseHookNoOp) through core/stage_hooks.h.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// On every alternative of the position, drops the readings marked "+", "|",
// "$", 0xAF, 0x10, "%", 0xD2, 0xD3, a government mark or 0x16, then the verb
// readings with code 5 '0', then those marked 0xC3 (each only when some but
// not all readings carry the mark).
void DropMarkedReadingsAt(CEngine* engine, int16_t pos);
// 1 when word x of position a and word y of position b can be coordinated
// as noun-group heads, else 0 (the valency coordination tests own it).
int16_t CanCoordinateAlternatives(CEngine* engine, int16_t a, int16_t x, int16_t b, int16_t y);
// Translates the preposition before p in temporal and spatial phrases of
// level k; it may move p (the phrase rules pass a scratch copy).
void TranslateTimePrepositions(CEngine* engine, int16_t k, int16_t& p);
// The direction rules for the word at pos after a preposition ("wherefrom",
// "till"); the two further arguments are not read.
void TranslateDirectionPreposition(CEngine* engine, int16_t pos, int16_t unused1, int16_t unused2);
// The synthesis hook before the phrase rules; does nothing, answers engine.
CEngine* PhraseHookNoOp(CEngine* engine);

}  // namespace es_en
