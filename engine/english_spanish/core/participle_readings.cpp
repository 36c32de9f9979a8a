// An -ed or -ing word resolved into its noun, adjective or participle
// reading by its neighbours and the letter the caller wants.
#include <cstring>

#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

constexpr char kKeptVariantMark = '\x11';
constexpr int16_t kInvariableLo = 31999;  // strictly between: paradigm 32000
constexpr int16_t kInvariableHi = 32001;
constexpr int16_t kParticipleForm = 61;
constexpr int kHeadTail = 27;  // positions 1..27 of the head are rewritten
constexpr char kAdjectiveHead[] = "a0";
constexpr char kAdjectiveFeatures[] = "00000a";  // from position 4

// Gives '\0' outside the sentence, so tests on the neighbours of the first and last word need no
// bounds check of their own.
char Cat(CEngine* e, int16_t i) { return IsWordIndex(e, i) ? GetWordCode(e, i)[0] : '\0'; }
char At(CEngine* e, int16_t i, int p) { return IsWordIndex(e, i) ? GetWordCode(e, i)[p - 1] : '\0'; }
bool CatIn(CEngine* e, int16_t i, const char* set) {
  const char c = Cat(e, i);
  return c != '\0' && std::strchr(set, c) != nullptr;
}

// Steps 2 and 3: a noun or adjective reading decided by the neighbours; true
// when the choice was made.
bool ChooseByContext(CEngine* e, int16_t i, char c) {
  const char sub = At(e, i, 2);
  const int16_t prev = int16_t(i - 1), next = int16_t(i + 1);
  if (sub == 'q' || sub == 'n') {
    const bool verbBefore = sub == 'q' && i >= 2 && CatIn(e, prev, "vi") && At(e, prev, 14) == 'b';
    // A preposition next blocks the choice in two cases: it has 'd' at position 5 and the word
    // before is not t, s or p, or the word before is d, c or a comma.
    const bool prepositionAfter =
        Cat(e, next) == 'p' && ((At(e, next, 5) == 'd' && !CatIn(e, prev, "tsp")) || CatIn(e, prev, "dc,"));
    if (verbBefore || prepositionAfter) return false;
    const int16_t twoBefore = int16_t(i - 2);
    // The one case here that gives an adjective: a "zn" word behind a verb reading with 'r' at
    // position 14 and a 'd' word with 'c' at position 5.
    if (IsCodePairAt(e, i, "zn") && i >= 3 && HasVerbReading(e, twoBefore) && At(e, twoBefore, 14) == 'r' &&
        Cat(e, prev) == 'd' && At(e, prev, 5) == 'c')
      MakeAdjectiveAt(e, i);
    else
      MakeNounAt(e, i);
    return true;
  }
  // Applies only when the caller asks for 'a'; for other letters an 'm' word goes on to the next
  // step.
  if (sub == 'm' && c == 'a' && (CatIn(e, next, ".,:;!?v") || CatIn(e, prev, "tsa"))) {
    MakeNounAt(e, i);
    return true;
  }
  return false;
}

// Step 4 for c = 'a': the head of a plain adjective over blanked long blocks,
// with the participle's government pairs.
void RecodeAsAdjective(CEngine* e, char* code) {
  // The old code is copied first, because the government pairs are read from it after the blocks
  // have been overwritten.
  char former[kCodeSize + 1];
  std::memcpy(former, code, kCodeSize);
  former[kCodeSize] = '\0';
  char classes[kClassStringSize];
  if (GetCodeClasses(e, code, classes))
    for (const char* k = classes; *k != '\0'; ++k) {
      char* block = GetClassExtBlock(e, code, *k);
      // The scratch code as result means the class has no block of its own here, so nothing is
      // written.
      if (block != e->scratchCode) std::memset(block, ' ', size_t(GetClassExtLength(*k)));
    }
  // Blanks positions 4 to 27, then writes the features over 4 to 9 and the head over 1 and 2; the
  // sizes leave out the strings' terminating zeros.
  std::memset(code + 3, ' ', kHeadTail - 3);
  std::memcpy(code + 3, kAdjectiveFeatures, sizeof kAdjectiveFeatures - 1);
  std::memcpy(code, kAdjectiveHead, sizeof kAdjectiveHead - 1);
  char* block = GetClassExtBlock(e, code, 'a');
  if (block != e->scratchCode) std::memset(block, '0', size_t(GetClassExtLength('a')));
  if (g_readingHooks.copyGovernmentPairs != nullptr) g_readingHooks.copyGovernmentPairs(e, former, code, 'p', 'a');
}

// Step 4 without an adjective reading (or for a participle); false when a
// verb group took the word.
bool MakeParticiple(CEngine* e, int16_t i, char c, int16_t* groupPosition, int16_t push) {
  // Before a preposition with 'd' at position 5 the adjective reading goes first, so the later
  // steps work without it.
  if (HasAdjectiveReading(e, i) && Cat(e, int16_t(i + 1)) == 'p' && At(e, int16_t(i + 1), 5) == 'd')
    DropAdjectiveReadingAt(e, i);
  // The verb group is tried only for 'e' with push set. If it takes the word, the caller stops
  // too: no form is set and no group is pushed.
  if (c == 'e' && push != 0 && g_readingHooks.buildVerbGroupAt != nullptr) {
    int16_t scratch = 0;
    if (g_readingHooks.buildVerbGroupAt(e, i, groupPosition != nullptr ? groupPosition : &scratch, 0) != 0)
      return false;
  }
  if (At(e, i, 16) == 'x')
    KeepAdjectiveTranslations(e, i);
  else
    KeepVerbTranslations(e, i);
  // Variants with the kept mark take precedence; the selection by usage and by '=' runs only when
  // the word has none.
  if (g_laterRules.wordHasVariantMarker(e, i, kKeptVariantMark)) {
    g_laterRules.selectVariantsByMarker(e, i, kKeptVariantMark, 1, nullptr);
  } else {
    if (g_readingHooks.selectVerbUsageVariants != nullptr) g_readingHooks.selectVerbUsageVariants(e, i, 1);
    g_laterRules.filterVariantsByMarker(e, 0, '=', i);
  }
  char* code = GetWordCode(e, i);
  if (c == 'a')
    RecodeAsAdjective(e, code);
  else
    SelectParticipleClass(e, code);
  code[1302] = '1';
  return true;
}

}  // namespace

// Tries the neighbours first, then an existing adjective reading, and last the participle; 'e'
// passes over the adjective reading.
void MakeParticipleOrAdjectiveAt(CEngine* e, int16_t i, char c, int16_t* groupPosition, int16_t push) {
  if (!IsWordIndex(e, i)) return;
  char* code = GetWordCode(e, i);
  if (code[1] == 'w') {
    // Cleared before ChooseByContext reads position 2, so a 'w' word matches none of its cases.
    code[1] = '0';
    if (g_readingHooks.filterVariantsByParadigmRange != nullptr)
      g_readingHooks.filterVariantsByParadigmRange(e, i, kInvariableLo, kInvariableHi, ' ');
  }
  if (!ChooseByContext(e, i, c)) {
    if (!HasAdjectiveReading(e, i) || c == 'e') {
      if (!MakeParticiple(e, i, c, groupPosition, push)) return;
    } else {
      MakeAdjectiveAt(e, i);
    }
  }
  // Fetched again, as the steps above may have changed the word's code.
  code = GetWordCode(e, i);
  if (code[0] == 'a') code[1235] = 'p';
  if (e->wordList == nullptr && e->words != nullptr && i < kWordRecordCount) {
    WordRecord& w = e->words[i];
    // Ends at the first paradigm 0; only slots with a verb paradigm take the participle form, so
    // noun and adjective readings keep theirs.
    for (int s = 0; s < kWordArraySize && w.paradigms[s] != 0; ++s)
      if (IsVerbParadigm(e, w.paradigms[s])) w.forms[s] = kParticipleForm;
  }
  // Comes last, so that the group of this single word is pushed with its finished code.
  if (push != 0 && g_readingHooks.pushGroup != nullptr) g_readingHooks.pushGroup(e, code, i, i);
}

}  // namespace en_es
