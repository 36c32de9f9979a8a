// The state of one hyphen compound analysis: the part texts, entries and
// look-up results, the code pairs and the combination kind the pair of
// readings falls into, and the actions that build each kind's entry.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"

namespace en_es {

class CEngine;

// Part results besides those of the word analyses (0, 1, 5, 6).
inline constexpr int kPartWithHyphen = 256;  // found whole with its hyphen (ex-, -made)
inline constexpr int kPartPrefix = 512;      // a row of the prefix table
inline constexpr int kPartMade = 1024;       // -made, -owned, -born, -based after an adjective

// Kinds 1 to 50 and the four builder kinds.
inline constexpr int kKindNone = 0;
inline constexpr int kKindAdjectiveNoun = 51;
inline constexpr int kKindNounAdjective = 52;
inline constexpr int kKindNounNoun = 53;
inline constexpr int kKindAdjectivePair = 54;
// Rules that build their entry at once: an adverb or adjective before an
// adjective, anything before a noun, a missing first or second part.
inline constexpr int kKindAdverbAdjective = 55;
inline constexpr int kKindVerbNoun = 56;
inline constexpr int kKindMissingFirst = 57;
inline constexpr int kKindMissingSecond = 58;

struct HyphenCompound {
  char text[kHyphenTextMax + 1] = {};  // T, the middle part removed once reduced
  char p1[kHyphenTextMax + 1] = {};
  char p2[kHyphenTextMax + 1] = {};
  char middle[kHyphenTextMax + 1] = {};      // the middle part as looked up
  char prefixText[kHyphenTextMax + 1] = {};  // the prefix row's Spanish text
  DictEntryRecord e1, e2, e3;
  int r1 = 0, r2 = 0, r3 = 0;
  char c1[3] = "??", c2[3] = "??";
  char a2[kCodeSize] = {};
  bool hasA2 = false;
  bool tFlag = false;
  int kind = kKindNone;
};

// The look-ups and the classification: the result when the analysis ends
// there (state.kind 0), or -1 with the kind set for RunHyphenCompoundKind.
int ClassifyHyphenCompound(CEngine* engine, const char* word, HyphenCompound* state);
// The action of the state's kind into out: the routine's result (1 built).
int RunHyphenCompoundKind(CEngine* engine, HyphenCompound* state, DictEntryRecord* out);

// The name-like test of the compound analysis: noun block letter 3 0x1C,
// code position 3 '&' or noun block letter 6 'g'.
bool IsCompoundNameLike(CEngine* engine, DictEntryRecord* entry);

}  // namespace en_es
