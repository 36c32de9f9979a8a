// English auxiliary and modal chains (has been done, will go, can be seen):
// the chain reader BuildAuxiliaryGroup (declared in group_services.h), its
// slot normalisation and pattern classifier, the Spanish rendering of the
// chain words, and the main-verb builder with its probe.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

inline constexpr int kChainSlots = 7;

// Call flags of BuildAuxiliaryGroup.
inline constexpr int kChainMode1 = 0x1;
inline constexpr int kChainMode2 = 0x2;
inline constexpr int kChainNoTo = 0x4;
inline constexpr int kChainNeedTo = 0x8;
inline constexpr int kChainNeedToPattern1 = 0x10;
inline constexpr int kChainAfterTo = 0x80;
inline constexpr int kChainProbe = 0x2000;
inline constexpr int kChainInfinitive = 0x4000;
inline constexpr int kChainRecursive = 0x8000;

// Rewrites positions 1, 2 and 4 of a slot code by the chain's pair table.
void NormaliseChainSlot(CEngine* engine, char* code);
// The chain pattern of the first *count slots (0..51); *count becomes the
// number of slots the pattern covers. Hint bit 1: an auxiliary word was seen.
int ClassifyAuxiliaryChain(CEngine* engine, char slots[][1537], int hints, int16_t* count);
// Records in the group code where the finite auxiliary a stands and retires
// a separate auxiliary word.
void PlaceFiniteAuxiliary(CEngine* engine, int16_t a, int16_t unused);
// Mode 1: the head of the chain built from a, 0 when none; mode 0: 1 when
// that chain's head is h. No word of the sentence changes.
int16_t ProbeVerbChain(CEngine* engine, int16_t mode, int16_t unused, int16_t a, int16_t h);
// Letters of the group code that depend on the chain's last auxiliary and
// the words after the main verb m; s holds the n verbal slot words and the
// slot word after them. Bit 0x8000 of d skips the particle rules.
void CompleteVerbGroupCode(CEngine* engine, int16_t m, int pattern, int n, const int16_t* s, char* code, int, int,
                           int, int16_t b, int kind, int flags, int d);
// Makes word i a one-word predicate coordinated with an earlier verb.
void MakeCoordinatedVerbGroup(CEngine* engine, int16_t i);

}  // namespace en_es
