// Setting and testing government pairs.
#include "engine/english_spanish/synthesis/government_pair_sets.h"

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/clause/government_pairs.h"

namespace en_es {

namespace {

inline bool Free(unsigned char c) { return c == '0' || c == ' '; }

// The long block of the set's class, or null; asVerb applies the
// adverb-read-as-verb rule.
char* SetBlock(CEngine* e, char* code, const GovernmentPairSet& s, bool asVerb) {
  // Writing goes through the verb rule and testing does not. Without that rule, the shared scratch
  // area means the code has no such block, and it is turned into null so that no pairs are read
  // from it.
  if (asVerb) return GetGovernmentSetBlock(e, code, s.set);
  char* block = GetClassExtBlock(e, code, s.block);
  return block == e->scratchCode ? nullptr : block;
}

// Positions are those of the whole code, while the block begins at kLongAreaStart.
inline char* PairAt(char* block, int16_t position) { return block + (position - kLongAreaStart); }

// Takes the first slot that is free or already holds this English letter. With "tE" in the first
// slot and "00" in the second, setting t with 'a' turns the first into "ta", while setting 'f'
// fills the second. Returns 0 when every slot holds another letter.
int16_t SetInOne(CEngine* e, char* code, char set, unsigned char english, unsigned char spanish) {
  const GovernmentPairSet* s = FindGovernmentPairSet(set);
  char* block = s != nullptr ? SetBlock(e, code, *s, true) : nullptr;
  if (block == nullptr) return 0;
  for (int16_t position : s->positions) {
    char* at = PairAt(block, position);
    const unsigned char a = static_cast<unsigned char>(at[0]);
    const unsigned char b = static_cast<unsigned char>(at[1]);
    // A slot is free only when both of its letters are unset. One with just the Spanish letter
    // filled is passed over.
    if ((Free(a) && Free(b)) || a == english) {
      at[0] = static_cast<char>(english);
      at[1] = static_cast<char>(spanish);
      return 1;
    }
  }
  return 0;
}

int16_t HasInOne(CEngine* e, char* code, char set, unsigned char english) {
  const GovernmentPairSet* s = FindGovernmentPairSet(set);
  char* block = s != nullptr ? SetBlock(e, code, *s, false) : nullptr;
  if (block == nullptr) return 0;
  for (int16_t position : s->positions) {
    const unsigned char a = static_cast<unsigned char>(*PairAt(block, position));
    // The first unset slot ends the search, so pairs have to be filled from the front without
    // gaps. A pair behind a gap would not be found.
    if (Free(a) || a == 0) return 0;
    // An English letter of 0 asks whether the set has any pair at all.
    if (english == 0 || a == english) return 1;
  }
  return 0;
}

}  // namespace

int16_t SetGovernmentPair(CEngine* e, char* code, char set, unsigned char english, unsigned char spanish) {
  if (e == nullptr || code == nullptr) return 0;
  if (set != 'e') return SetInOne(e, code, set, english, spanish);
  // Set 'e' stands for all the sets listed. The pair goes into each one that has a block and room,
  // and a single success is enough for 1.
  int16_t any = 0;
  for (const char s : {'n', 'a', 'd', 'f', 't', 'i', 's', 'p'})
    if (SetInOne(e, code, s, english, spanish) != 0) any = 1;
  return any;
}

int16_t HasGovernmentPair(CEngine* e, const char* constCode, char set, unsigned char english) {
  if (e == nullptr || constCode == nullptr) return 0;
  char* code = const_cast<char*>(constCode);  // read only
  if (set != 'e') return HasInOne(e, code, set, english);
  // Set 'f' is not among those tried for 'e', so a pair held only there is found by asking for 'f'
  // itself.
  for (const char s : {'a', 'n', 'd', 'i', 'p', 's', 't'})
    if (HasInOne(e, code, s, english) != 0) return 1;
  return 0;
}

int16_t WordHasGovernmentPair(CEngine* e, int16_t i, char set, char english) {
  if (e == nullptr || !IsWordIndex(e, i)) return 0;
  return HasGovernmentPair(e, GetWordCode(e, i), set, static_cast<unsigned char>(english));
}

// i and j may be the same word: MakeGerundNoun uses this to copy a word's verb pairs into its own
// noun set.
void CopyWordGovernmentPairs(CEngine* e, int16_t i, int16_t j, char from, char to) {
  if (e == nullptr || !IsWordIndex(e, i) || !IsWordIndex(e, j)) return;
  CopyGovernmentPairs(e, GetWordCode(e, i), GetWordCode(e, j), from, to);
}

}  // namespace en_es
