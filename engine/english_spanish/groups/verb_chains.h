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
// The inversion rule of the main-verb builder: an auxiliary before its
// subject is moved behind it; 1 with *w the word before the subject, else 0.
int16_t ApplyInversion(CEngine* engine, int16_t* w, int16_t previousClauseEnd);
// The group on the stack that the lone verb form a continues ("was arrested
// and charged"), 0 when none; flag 0x8 first asks for a head open to
// coordination, then for any. MatchCoordinatedVerbGroup is one try.
int16_t FindCoordinatedVerbGroup(CEngine* engine, int16_t a, int flags);
int16_t MatchCoordinatedVerbGroup(CEngine* engine, int16_t a, int flags);
// The group number of the predicate that the lone verb form a continues
// ("has written, corrected and sent"), 0 when none.
int16_t FindCoordinatedPredicate(CEngine* engine, int16_t a, int flags);
// The form match of lone form a against the partner head h: r when h
// admits a's kind of form, else 0 (other: a word between the two is open to
// coordination; predicate: the partner is a predicate).
int16_t MatchCoordinatedForm(CEngine* engine, int16_t a, int16_t h, int16_t r, bool other, bool predicate);
// Causative "have" + object + participle ("I had my car repaired") at the
// have word a; the option "ProcessHaveSmthPartII" = "no" switches it off.
bool IsCausativeHave(CEngine* engine, int16_t a);
// "have" + object + finite verb ("he had the mechanic check the brakes").
bool IsHaveObjectPattern(CEngine* engine, int16_t a);
// The rewrites of the two: 1 when a participle was found.
int16_t ApplyCausativeHave(CEngine* engine, int16_t a, char* code, char* scratch);
void ApplyHaveObjectPattern(CEngine* engine, int16_t a, char* code);
// Makes word i a one-word predicate coordinated with an earlier verb.
void MakeCoordinatedVerbGroup(CEngine* engine, int16_t i);

}  // namespace en_es
