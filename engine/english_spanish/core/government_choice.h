// The government choice word of the engine context (CEngine::governmentChoice):
// what the last preposition choice of the clause stage rested on. The clause
// stage clears it at the start of every preposition resolution and writes the
// source; the flag bits 8 to 13 are left in it by the stage that asked for the
// choice (the lexical stage's compound rules and the transfer's semantic
// rules). None of the callers sets a flag bit yet, so they are 0 in every
// resolution; a caller that sets one gets the text written straight into the
// preposition, and keeps the bit only as the choice rules below say:
//   source 1 keeps bit 8, sources 2 and 5 keep bits 9 and 12, sources 3 and 4
//   keep bits 10 and 11, source 6 keeps bit 13; each clears the other flag
//   bits, and sources 3 and 4 for a class letter other than 'm' also clear
//   the lexical bit 0 and bit 25.
#pragma once

#include <cstdint>

namespace en_es {

inline constexpr uint32_t kChoiceLexicalBit = 0x1;             // bit 0, the lexical stage's own
inline constexpr uint32_t kChoiceFlagSemantic = 1u << 8;       // kept by source 1
inline constexpr uint32_t kChoiceFlagComplementSet = 1u << 9;  // source 2
inline constexpr uint32_t kChoiceFlagGovernor = 1u << 10;      // source 3
inline constexpr uint32_t kChoiceFlagVerb = 1u << 11;          // source 4
inline constexpr uint32_t kChoiceFlagContext = 1u << 12;       // source 5
inline constexpr uint32_t kChoiceFlagParticiple = 1u << 13;    // source 6
inline constexpr uint32_t kChoiceFlagMask = 0x3Fu << 8;        // bits 8..13
inline constexpr int kChoiceSourceShift = 16;
inline constexpr uint32_t kChoiceSourceMask = 0x7u << kChoiceSourceShift;  // bits 16..18
inline constexpr uint32_t kChoiceGovernorApart = 1u << 25;                 // governor not right before the preposition

// The sources of bits 16 to 18.
enum GovernmentSource : uint32_t {
  kSourceNone = 0,
  kSourceComplementSemantics = 1,
  kSourceComplementSet = 2,
  kSourceGovernorPair = 3,
  kSourceVerbPair = 4,
  kSourceContextRule = 5,
  kSourceParticiplePair = 6,
};

inline uint32_t GovernmentChoiceSource(uint32_t word) { return (word & kChoiceSourceMask) >> kChoiceSourceShift; }

}  // namespace en_es
