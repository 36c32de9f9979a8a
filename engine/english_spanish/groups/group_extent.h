// Group extent tests: is a run of words one nominal group, where does the
// longest group from a word end, does a word stand alone, and how far does a
// list of groups joined by prepositions, conjunctions or commas reach.
// The lexical stage asks IsGroupOfType through core/later_rules.h.
//
// Ranges are start S and end E (E = 0: the sentence's last word). Words are
// read through GetWordCode (the token list or the word records).
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

// Flags of IsGroupOfType and the acceptance test.
inline constexpr int kGroupAgreement = 0x1;         // demand number agreement
inline constexpr int kGroupNoPronoun = 0x2;         // no single-word pronoun fallback
inline constexpr int kGroupNoNumeralCase = 0x4;
inline constexpr int kGroupNoReflexive = 0x8;       // a pronoun marked 'r' is no group
inline constexpr int kGroupNominalStart = 0x20;     // start must pass IsNominalGroupStart
inline constexpr int kGroupOtherStart = 0x40;       // start must fail it
inline constexpr int kGroupNoFinal00 = 0x100;
inline constexpr int kGroupAnyPreposition = 0x200;  // any preposition joins groups
inline constexpr int kGroupNoArticlePair = 0x400;
inline constexpr int kGroupNoProperNoun = 0x800;
inline constexpr int kGroupConnectorWord = 0x1000;  // type 4: a 'j' 0xA1 word is a group
inline constexpr int kGroupNoAFWord = 0x2000;

// The acceptance test of the candidate S..E.
bool CheckGroupHead(CEngine* engine, int16_t s, int16_t e, int flags);
bool CheckGroupNumberAgreement(CEngine* engine, int16_t s, int16_t e);
bool IsNominalGroupStart(CEngine* engine, int16_t a, int16_t b);
bool IsPronounGroupWord(CEngine* engine, int16_t a, int flags);
// 10, 5, 9, 4, 8, 21 or 4096; bits: 1 a group by itself, 2 only opens a
// group, 4 the group ends after it, 8 the group ends before it, 16 marked.
int16_t GetNounBreakKind(CEngine* engine, int16_t i);
inline constexpr int16_t kPlainNounBreak = 4096;

// The group-type test the lexical stage reaches through core/later_rules.h.
int IsGroupOfType(CEngine* engine, int type, int kind, int16_t first, int16_t last, int flags);

}  // namespace en_es
