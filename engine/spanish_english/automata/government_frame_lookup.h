// The rules of government_frame_lookup.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/government_frames.h"

namespace es_en {

// The frame of the word in class cls ('n', 'a', 'v', 'd') for a preposition:
// with letterFlag 0, prep is the preposition's position (a noun group, a
// pronoun or a numeral must follow it); otherwise prep is the preposition's
// class letter itself and no next word is checked.
void GetGovernment(CEngine* engine, GovernmentFrame* out, CWord* word, char cls, int16_t prep, int16_t letterFlag);
void GetGovernmentAt(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls, int16_t prep, int16_t letterFlag);
// The frame for the preposition after pos, adverbs between passed over.
void GetGovernmentForNextPrep(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls);
// The first frame of kind letter `kind` of the word's noun, adjective, adverb
// or verb readings; next is the governed word's position or -1. An asked 'a'
// also takes a verb's 'A' frame.
void GetNounGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next);
void GetAdjectiveGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next);
void GetAdverbGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next);
void GetVerbGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next);
// Every frame of kind `kind` of all the word's readings, in order, at most
// kCollectedGovernments, into out (zeroed first; each copy has word -1).
// Answers the number collected.
int16_t CollectGovernments(CEngine* engine, char kind, CWord* word, GovernmentFrame out[kCollectedGovernments]);
int16_t CollectGovernmentsAt(CEngine* engine, char kind, int16_t pos, GovernmentFrame out[kCollectedGovernments]);
// The verb's frame of kind `kind` ('*' also takes '7') whose flag bit 1
// equals that of `flags` and that shares a bit with them, packed; next is the
// governed word's position or -1. The At form sets predicatePos and
// predicateVariant to the position and its current alternative in the
// sentence stage.
void GetVerbPrepGovernment(CEngine* engine, PackedGovernment* out, CWord* word, char kind, int16_t flags,
                           int16_t next);
// The frame's fields in the packed order; the int16 between govValue and
// featureLetter is left as out had it.
void PackGovernment(PackedGovernment* out, const GovernmentFrame& frame);
// The noun-complement frame of the word's noun readings for the preposition
// at position prep (its class letter); the empty frame when none.
void GetNounPrepFrame(CEngine* engine, GovernmentFrame* out, int16_t prep, CWord* word);
void GetNounPrepFrameAt(CEngine* engine, GovernmentFrame* out, int16_t prep, int16_t noun);

// 1 when GetVerbPrepGovernment(At) finds a frame.
int16_t HasVerbGovernment(CEngine* engine, CWord* word, char kind, int16_t flags, int16_t next);
int16_t HasVerbGovernmentAt(CEngine* engine, int16_t pos, char kind, int16_t flags, int16_t next);

}  // namespace es_en
