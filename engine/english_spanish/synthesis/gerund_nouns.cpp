// Gerund nouns, verb features of a group code and the modifier guess.
#include "engine/english_spanish/synthesis/gerund_nouns.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/lexical/morphology_entries.h"  // IsFiniteVerbCode
#include "engine/english_spanish/synthesis/government_pair_sets.h"
#include "engine/english_spanish/synthesis/word_predicates.h"  // IsPreModifierOrPreposition

namespace en_es {

namespace {

constexpr int16_t kGerundFixedText = 32000;

// Positions count from 1, so position 1 is c[0]. The raw memmove, memset and memcpy offsets below
// are therefore one less than the positions they touch.
inline unsigned char At(const char* c, int p) { return static_cast<unsigned char>(c[p - 1]); }
inline void Put(char* c, int p, unsigned char v) { c[p - 1] = static_cast<char>(v); }
inline bool Unset(unsigned char c) { return c == '0' || c == ' '; }
// The zero test is needed because strchr finds the terminator of any set when asked for 0.
inline bool In(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Step 11: the verb's pairs become the noun's, a direct object "de".
void TakeVerbPairsAsNoun(CEngine* e, int16_t i, char* c) {
  // Position 2 reads '0' while the pairs are copied and the noun block is looked up, and gets its
  // letter back at the end.
  const unsigned char sub = At(c, 2);
  Put(c, 2, '0');
  CopyWordGovernmentPairs(e, i, i, At(c, 12) == 'i' ? 'i' : 't', 'n');
  const GovernmentPairSet* s = FindGovernmentPairSet('n');
  if (char* block = GetGovernmentSetBlock(e, c, 'n'); block != nullptr && s != nullptr)
    for (int16_t position : s->positions) {
      // A pair is two bytes, English letter then Spanish letter, and the + 1 picks the Spanish
      // one.
      char* spanish = block + (position - kLongAreaStart) + 1;
      if (*spanish == 't') *spanish = 'E';
    }
  Put(c, 2, sub);
}

}  // namespace

void MakeGerundNoun(CEngine* e, int16_t i, int16_t /*flag*/) {
  if (e == nullptr || !IsWordIndex(e, i)) return;
  // This and the reset of position 27 come before the class test, so they also apply to a word
  // that is not 'g'. The rest of its code is left alone.
  if (At(GetWordCode(e, i), 27) == '6') PrependWordToTranslation(e, i, "no", kGerundFixedText, 0);
  char* c = GetWordCode(e, i);
  Put(c, 27, '0');
  if (At(c, 1) != 'g') return;
  // Noted before position 20 can change. It decides below whether position 20 takes the recoded
  // letter of position 9.
  const unsigned char complement = At(c, 20) == ' ' ? '0' : At(c, 20);
  if (!In(At(c, 18), "h\x99\x9BK54$Q\x9D\x9E\xA4\xE4x+")) {
    Put(c, 1269, At(c, 5));
    Put(c, 1268, At(c, 6));
    static const char kMarks[] = "\x84\xFCU\xED\xEB?";
    // The two strings run in parallel: 'U' is at index 2 in kMarks and gives 'p', '?' at index 5
    // gives '0'. The result replaces the letter 6 just stored at 1268.
    if (const char* m = In(At(c, 18), kMarks) ? std::strchr(kMarks, At(c, 18)) : nullptr)
      Put(c, 1268, static_cast<unsigned char>("yxphg0"[m - kMarks]));
  }
  // The verb's own letter is saved before the recoding below, which turns 'f' into 0xE4, 'd' into
  // 0xA4, and 't' or 'b' into '0'.
  Put(c, 1098, At(c, 9));
  if (At(c, 9) == 'f') Put(c, 9, 0xE4);
  else if (At(c, 9) == 'd') Put(c, 9, 0xA4);
  if (In(At(c, 9), "tb")) Put(c, 9, '0');
  if (In(At(c, 10), "tb")) Put(c, 18, 0xAF);
  else if (At(c, 10) == 'g') Put(c, 18, 'g');
  if (At(c, 7) == 'b') Put(c, 1099, 'b');
  const bool noun = HasNounReading(e, i) != 0;
  bool takePairs = !noun;
  if (noun) {
    // An existing noun reading takes the verb's pairs only if it has a block of its own,
    // scratchCode standing for none, and that block has no 'n' at 43 and nothing set at 2.
    const char* block = GetClassExtBlock(e, c, 'n');
    takePairs = block != e->scratchCode && At(block, 43) != 'n' && Unset(At(block, 2));
  }
  // Must precede the rebuild, which blanks position 12, where the choice between pair sets 'i' and
  // 't' is read.
  if (takePairs) TakeVerbPairsAsNoun(e, i, c);
  // With 20 unset, a 'd' at 9 has become 0xA4 and goes to 20. A 't' has become '0', so 20 ends as
  // 'E'.
  if (complement == '0') Put(c, 20, At(c, 9));
  if (At(c, 20) == '0') Put(c, 20, 'E');
  if (noun) {
    MakeNounAt(e, i);
    c = GetWordCode(e, i);
  } else {
    KeepNounTranslations(e, i);
    c = GetWordCode(e, i);
    // Positions 16 to 21 move down to 4 to 9, then 10 to 27 are blanked. The old letters 5, 6, 7
    // and 9 are lost here, which is why they were recorded in the positions above 1000 first.
    std::memmove(c + 3, c + 15, 6);
    std::memset(c + 9, ' ', 18);
    const unsigned char sub = At(c, 2);
    Put(c, 2, '0');
    char block[200];
    // Copied by way of a local buffer, since memcpy must not be given overlapping areas and the
    // block may lie in this same code.
    std::memcpy(block, GetClassExtBlock(e, c, 'n'), sizeof block);
    std::memcpy(c + kLongAreaStart - 1, block, sizeof block);
    Put(c, 2, sub);
  }
  if (Unset(At(c, 7))) Put(c, 7, 'a');
  Put(c, 1, 'n');
  Put(c, 2, 'g');
}

void CopyVerbFeaturesToGroup(CEngine* e, char* g, int16_t i) {
  if (e == nullptr || g == nullptr || !IsWordIndex(e, i)) return;
  const char* w = GetWordCode(e, i);
  // For a finite verb code the group keeps its own letters at 12 to 22.
  if (!IsFiniteVerbCode(w)) std::memcpy(g + 11, w + 4, 11);
  // This copy runs to the last position, so the single letters for 1279 and 1311 have to be
  // written after it or they would be overwritten.
  std::memcpy(g + kLongAreaStart - 1, w + kLongAreaStart - 1, kCodePositions - kLongAreaStart + 1);
  Put(g, 24, At(w, 3));
  Put(g, kPosQuoteMark, At(w, kPosQuoteMark));
  Put(g, 1232, At(w, 1232));
  Put(g, 1311, At(w, 12));
  Put(g, 1279, 'm');
  // A person digit already in the group wins. Otherwise only 1, 2, 4 or 6 is taken over, so a '3'
  // in the word gives '0'.
  if (Unset(At(g, 27))) Put(g, 27, In(At(w, 27), "1246") ? At(w, 27) : '0');
  Put(g, kPosCaseLetter, At(w, kPosCaseLetter));
  Put(g, kPosListMark, At(w, kPosListMark));
}

char GuessModifierClass(CEngine* e, int16_t i) {
  if (e == nullptr) return '0';
  if (IsPreModifierOrPreposition(e, static_cast<int16_t>(i - 1)) == 0 &&
      !In(At(GetWordCode(e, static_cast<int16_t>(i - 1)), 1), "ljvicm"))
    return '0';
  const char* next = GetWordCode(e, static_cast<int16_t>(i + 1));
  // Tested before the 'n' case, so a following noun or adjective gives 'a' whatever case letter
  // word i carries.
  if (In(At(next, 1), "na") || At(next, 2) == '8') return 'a';
  const unsigned char case30 = At(GetWordCode(e, i), kPosCaseLetter);
  if (case30 != '0' || In(At(GetWordCode(e, static_cast<int16_t>(i + 1)), 1), "xy")) return 'n';
  return '0';
}

}  // namespace en_es
