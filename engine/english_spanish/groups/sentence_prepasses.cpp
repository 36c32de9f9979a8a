// The two pre-passes of the main pass: verb-or-other words after a
// determiner, preposition or noun, and the semantic letter of time nouns.
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/group_words.h"
#include "engine/english_spanish/groups/main_pass_internal.h"

namespace en_es {

using namespace group_words;

namespace {

struct Recode {
  const char* letters;
  char to;
};
// Each row maps a set of letters to one result, and the first row that holds the letter wins.
constexpr Recode kTimeNounRecodes[] = {
    {"\x15\x18\"B", 'y'},
    {"1CWZ", 'a'},
    {"FHs", '0'},
    {"Y\xAB", '\xA1'},
};

void MakeAdjective(CEngine* e, int16_t i) { MakeParticipleOrAdjectiveAt(e, i, 'a', nullptr, 1); }

}  // namespace

void PrepareNounWord(CEngine* e, int16_t i) {
  if (e->wordList != nullptr || !IsWordIndex(e, i) || Block(e, i, 'n', 4) != 't') return;
  char* block = GetClassBlockAt(e, i, 'n');
  // Keeps the letter as it was before recoding: 'C' is stored here while the block gets 'a'. A
  // second run on the same word would store the 'a' instead.
  e->words[i].code[1209] = block[2];
  for (const Recode& r : kTimeNounRecodes) {
    if (In(block[2], r.letters)) {
      block[2] = r.to;
      break;
    }
  }
}

// Works from left to right, so the tests on word b see what earlier steps made of it. The first
// context that fits word i ends its handling, even when its category calls for no change.
void PrepareSentenceWords(CEngine* e) {
  if (e->wordList != nullptr || e->words == nullptr) return;
  for (int16_t i = e->firstWord; i <= e->wordCount; ++i) {
    const int16_t b = int16_t(i - 1);
    // Must come before the category of word b is read below, since the choice concerns that word.
    if (i > e->firstWord) ChooseDemonstrativePronoun(e, b);
    const char cat = Cat(e, i);
    // A verb after a 't' word becomes a noun only if the next word has no noun reading that could
    // serve instead.
    if (cat == 'v' && Cat(e, b) == 't' && !HasNounReading(e, int16_t(i + 1))) {
      NominalizeVerbAt(e, i);
      continue;
    }
    const char before = Cat(e, b);
    // A 't' word always counts, an 's' word only without class 'm' and without 'o' at position 5,
    // and a 'p' word unless letter 2 of its 'x' block is '8'.
    const bool determiner =
        i >= 2 && (before == 't' || (before == 's' && !HasClass(e, b, 'm') && At(e, b, 5) != 'o') ||
                   (before == 'p' && Block(e, b, 'x', 2) != '8'));
    if (determiner) {
      if (cat == 'x' || cat == 'y') DropVerbReadingAt(e, i);
      else if (cat == 'z' && Sub(e, i) != '6') MakeAdjective(e, i);
      continue;
    }
    if (At(e, b, 3) == 'r' && !(IsSubtypeHl46(e, b) && IsFiniteVerbAt(e, i))) {
      if (cat == 'x' || cat == 'y') DropVerbReadingAt(e, i);
      else if (cat == 'z' && IsGroupOfType(e, 3, 3, i, 0, kGroupNominalStart) > i) MakeAdjective(e, i);  // two words or more
      continue;
    }
    if (before == 'n') {
      if (At(e, b, 5) == 's') {
        // Here a 'z' word stays as it is, unlike in the branch below.
        if (cat == 'x' || cat == 'y') DropVerbReadingAt(e, i);
      } else if (At(e, b, 3) == 'r') {
        // Reached only through the exception made above for a finite verb after an Hl46 word;
        // other words after an 'r' at position 3 have already been handled.
        if (cat == 'x' || cat == 'y') DropVerbReadingAt(e, i);
        else if (cat == 'z') MakeAdjective(e, i);
      }
    }
  }
}

}  // namespace en_es
