// Words missing from the dictionary: the function words that are never
// analysed, the driver that builds a word for every candidate the dictionary
// knows (and for the further entries of its key), and the single-word
// service's form of the analysis.
#include "engine/spanish_english/lexical/unknown_words.h"

#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/ending_candidates.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/token_lookup.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

using namespace lexical;

namespace {

constexpr int kTextSize = 256;
constexpr int kWindowTextMax = 127;
constexpr int kFetchMax = 64;  // further entries of one key that are built

// Never analysed: the commonest short function words (exact spelling).
constexpr const char* kFunctionWords[] = {
    "y", "a", "o", "e", "i", "s", "n",
    "de", "la", "el", "en", "se", "un", "no", "su", "al", "lo", "si", "le", "ya",
    "que", "los", "del", "las", "por", "con", "m\xA0s", "sus", "sin", "ser", "dos", "muy", "hay", "uno",
    "para", "como", "pero",
    "sobre", "desde", "hasta", "seg\xA3n", "donde",
    "cuando", "contra", "porque",
    "tambi\x82n", "siempre",
};

// The function words by their first letter and by their length: bit i stands
// for kFunctionWords[i].
static_assert(std::size(kFunctionWords) <= 64);
constexpr size_t kFunctionWordMax = 7;
constexpr auto kFunctionWordsByFirst = [] {
  std::array<uint64_t, 256> bits{};
  for (size_t i = 0; i < std::size(kFunctionWords); ++i)
    bits[static_cast<uint8_t>(kFunctionWords[i][0])] |= uint64_t{1} << i;
  return bits;
}();
constexpr auto kFunctionWordsByLength = [] {
  std::array<uint64_t, kFunctionWordMax + 1> bits{};
  for (size_t i = 0; i < std::size(kFunctionWords); ++i)
    bits.at(std::string_view(kFunctionWords[i]).size()) |= uint64_t{1} << i;
  return bits;
}();

bool IsRefusedWord(CEngine* e, const char* word) {
  if (word[0] == '\0') return true;
  const size_t n = strnlen(word, kFunctionWordMax + 1);
  if (n > kFunctionWordMax) return false;
  const uint64_t candidates = kFunctionWordsByFirst[static_cast<uint8_t>(word[0])] & kFunctionWordsByLength[n];
  for (uint64_t bits = candidates; bits != 0; bits &= bits - 1) {
    if (std::memcmp(word, kFunctionWords[std::countr_zero(bits)], n) != 0) continue;
    // "se" is analysed when the token was written "SE".
    return std::strcmp(word, "se") != 0 || std::strcmp(e->savedToken, "SE") != 0;
  }
  return false;
}

void AppendWindowText(CEngine* e, char* out) {
  if (e->window == nullptr || e->scanPos < 0 || e->scanPos >= e->windowLength) return;
  int n = e->windowLength - e->scanPos;
  if (n > kWindowTextMax) n = kWindowTextMax;
  AppendSubstring(e->window + e->scanPos, 0, n, out, kTextSize - 1);
}

// Readings of the word at the cursor without a phrase key get text.
void GiveEmptyPhraseKeys(CEngine* e, const char* text) {
  ForEachReading(GetWordAt(e, e->wordCount), [&](CHomonym* h) {
    if (h->phraseMark[0] != '\0') return;
    CopyString(text, h->phraseMark, kWordTextMax);
    TrimRight(h->phraseMark);
  });
}

// One build attempt from the records of the last look-up.
bool BuildCandidate(CEngine* e, CEndingWalk& walk, const char* text) {
  const bool built = LookUpTokenWord(e, text, walk.cut, walk.further != 0 ? 1 : 0, 1, walk.candidate) != 0;
  if (e->lookupFlag != 0) {
    GiveEmptyPhraseKeys(e, e->entryRecords[0].headword);
    e->lookupFlag = 0;
  }
  return built;
}

// The entries of the candidate's key after the first: further results of the
// answering dictionary, then the dictionaries after it.
enum class Fetch { kDone, kPhraseMatched };

Fetch BuildEntriesOfKey(CEngine* e, CEndingWalk& walk, const char* text, int16_t* result) {
  bool built = BuildCandidate(e, walk, text);
  int16_t advancedFrom = -32768;
  for (int fetches = 0; fetches < kFetchMax; ++fetches) {
    if (built) {
      *result = 1;
      if (e->matchLength > 0) return Fetch::kPhraseMatched;
    } else if (walk.further == 0) {
      return Fetch::kDone;  // on to the record's next slot
    }
    if (walk.further == 0) {
      if (e->lookupAlt < 0 || e->lookupAlt <= advancedFrom) return Fetch::kDone;
      advancedFrom = e->lookupAlt;
      ++e->lookupAlt;
    }
    int16_t found = 0;
    int32_t searchMode = 2;
    // Mostly no later dictionary has an entry that begins with the candidate.
    if (!LookUpFindsNothing(e, walk.candidate, &e->entryRecords[0], &e->matchLength, &found, &e->lookupAlt,
                            &e->lookupStart, &searchMode, &walk.further, false))
      LookUpEntry(e, walk.candidate, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
                  &e->lookupStart, 0, &searchMode, &walk.further);
    if (found == 0) return Fetch::kDone;
    built = BuildCandidate(e, walk, text);
  }
  return Fetch::kDone;
}

// After a candidate: its record's next slot, in the view of the window's
// letters, or the next character to the left.
void ChooseNextOffer(CEngine* e, CEndingWalk& walk) {
  const bool asLoaded = e->accentsPresent != 0;
  const bool another = walk.slot >= 1 && walk.slot < ENDING_SLOTS && SlotText(walk.record, static_cast<int16_t>(walk.slot + 1), asLoaded) != nullptr;
  if (another) return;
  walk.GoLeft();
  e->matchLength = 0;
}

// --- The service's form ------------------------------------------------------------

constexpr char kReflexiveVerbLetters[] = "abrdvc";  // code position 14 of verbs that take "se"
constexpr int kReflexivePos = 14;

bool TakesReflexive(CEngine* e, CWord* word) {
  return WordHasCodeIn(e, word, 'v', kReflexivePos, kReflexiveVerbLetters) != 0;
}

// Mode 3: the entry's word and the analysed form as two words.
bool BuildEntryAndForm(CEngine* e, CEndingWalk& walk, bool needReflexive) {
  const int16_t cursor = e->wordCount;
  if (e->matchLength != 0)
    AddPhraseFromLookup(e, e->entryRecords[0], e->lookupRecord, cursor);
  else
    AddWordFromLookup(e, e->entryRecords[0], cursor);
  CWord* entry = GetWordAt(e, cursor);
  if (entry == nullptr) return false;
  e->wordCount = static_cast<int16_t>(cursor + 1);
  char text[kTextSize];
  CopyString(walk.stem, text, kTextSize - 1);
  const bool built = CreateTokenWord(e, text, walk.cut, 1, 1) != 0;
  CWord* analysed = GetWordAt(e, e->wordCount);
  if (!built || analysed == nullptr || (needReflexive && !TakesReflexive(e, analysed))) {
    while (EndPosition(e) > cursor) DeleteWordAtPosition(e, static_cast<int16_t>(EndPosition(e) - 1));
    e->wordCount = cursor;
    return false;
  }
  if (needReflexive) WordKeepClassReading(e, analysed, 'v');
  entry = GetWordAt(e, cursor);
  const bool adverbOfAdjective = WordHasSingleClass(e, entry) && HasReadingOf(entry, 'a') &&
                                 WordHasSingleClass(e, analysed) && HasReadingOf(analysed, 'd');
  if (!adverbOfAdjective)
    for (const char* cls = "nvasdptmhjck"; *cls != '\0'; ++cls)
      if (!HasReadingOf(analysed, *cls)) DropClassReadingAt(e, cursor, *cls);
  return true;
}

bool BuildServiceCandidate(CEngine* e, CEndingWalk& walk, int16_t mode, bool needReflexive) {
  if (mode == 3) return BuildEntryAndForm(e, walk, needReflexive);
  char text[kTextSize];
  CopyString(walk.stem, text, kTextSize - 1);
  AppendWindowText(e, text);
  const int16_t cursor = e->wordCount;
  if (LookUpTokenWord(e, text, walk.cut, walk.further != 0 ? 1 : 0, 1, walk.candidate) == 0) return false;
  if (needReflexive && !TakesReflexive(e, GetWordAt(e, e->wordCount))) {
    DeleteWordAtPosition(e, e->wordCount);
    e->wordCount = cursor;
    return false;
  }
  return true;
}

// The candidate's entry and the further entries of its key, each built;
// mode 3 stops at the first that builds. True when one built.
bool BuildServiceEntries(CEngine* e, CEndingWalk& walk, int16_t minimumMatch, int16_t mode, bool needReflexive) {
  bool any = false;
  int16_t advancedFrom = -32768;
  for (int fetches = 0; fetches < kFetchMax; ++fetches) {
    if (BuildServiceCandidate(e, walk, mode, needReflexive)) {
      any = true;
      if (mode == 3) return true;
    }
    if (walk.further == 0) {
      if (e->lookupAlt < 0 || e->lookupAlt <= advancedFrom) break;
      advancedFrom = e->lookupAlt;
      ++e->lookupAlt;
    }
    int16_t found = 0;
    int32_t flags = 0;
    if (minimumMatch > 0) e->matchLength = static_cast<int16_t>(std::strlen(walk.key) - std::strlen(walk.candidate));
    LookUpAlternate(e, walk.key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
                    nullptr, &flags, &walk.further);
    if (found == 0 || e->matchLength < minimumMatch) break;
  }
  return any;
}

// Runs the service walk over word; 1 on success, *offered tells whether a
// candidate was offered at all.
int16_t RunServiceWalk(CEngine* e, const char* word, int16_t* endingLength, int16_t minimumMatch, int16_t mode,
                       bool needReflexive, bool* offered) {
  EndingWalkRules rules;
  rules.service = true;
  rules.asLoaded = e->accentsPresent != 0;
  rules.salAtRoot = *endingLength == 0;
  rules.mode = mode;
  rules.minimumMatch = minimumMatch;
  CEndingWalk walk;
  walk.Start(word, *endingLength);
  e->tokenLength = walk.length;
  int16_t result = 0;
  *offered = false;
  while (NextEndingCandidate(e, walk, rules)) {
    *offered = true;
    if (!BuildServiceEntries(e, walk, minimumMatch, mode, needReflexive)) continue;
    const int16_t cut = static_cast<int16_t>(std::strlen(walk.cut));
    *endingLength = cut == 0 ? 1 : cut;  // "sal" completed with an empty cut counts as 1
    if (mode == 3) return 1;
    result = 1;
  }
  return result;
}

// The word without its final "se" as an entry of its own: every entry of the
// key is tried.
bool LookUpWithoutReflexive(CEngine* e, char* word, int16_t minimumMatch, int16_t mode, bool needVerb) {
  char key[kTextSize];
  CopyString(word, key, kTextSize - 1);
  if (needVerb && minimumMatch > 0) AppendWindowText(e, key);
  int32_t further = 0;
  e->lookupAlt = 0;
  for (int fetches = 0; fetches < kFetchMax; ++fetches) {
    int16_t found = 0;
    int32_t flags = 0;
    LookUpAlternate(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt, nullptr,
                    &flags, &further);
    if (found == 0) return false;
    const bool enough = minimumMatch == 0 || e->matchLength >= minimumMatch;
    if (enough && CheckLookupState(e, key, mode) != 0) {
      CWord* built = GetWordAt(e, e->wordCount);
      if (!needVerb) return true;
      if (built != nullptr && TakesReflexive(e, built)) {
        WordKeepClassReading(e, built, 'v');
        return true;
      }
    }
    if (further == 0) return false;
  }
  return false;
}

}  // namespace

int16_t AnalyzeUnknownWord(CEngine* engine, const char* word, int16_t mode) {
  CEngine* e = engine;
  if (e == nullptr || word == nullptr || IsRefusedWord(e, word)) return 0;
  EndingWalkRules rules;
  rules.mode = mode;
  CEndingWalk walk;
  walk.Start(word, 0);
  e->lookupAlt = 0;
  const int blank = FindChar(' ', word);
  e->tokenLength = static_cast<int16_t>(blank > 1 ? blank - 1 : std::strlen(word));
  int16_t result = 0;
  while (NextEndingCandidate(e, walk, rules)) {
    char text[kTextSize];
    CopyString(walk.stem, text, kTextSize - 1);
    AppendWindowText(e, text);
    if (BuildEntriesOfKey(e, walk, text, &result) == Fetch::kPhraseMatched) return 1;
    walk.previousCut = static_cast<int16_t>(std::strlen(walk.cut));
    ChooseNextOffer(e, walk);
  }
  if (e->lookupFlag != 0 && IsValidPosition(e, e->wordCount)) {
    GiveEmptyPhraseKeys(e, e->phraseWords[0].text);
    e->lookupFlag = 0;
  }
  return result;
}

int16_t StripEndingsAndLookUp(CEngine* engine, char* word, int16_t* endingLength, int16_t minimumMatch,
                              int16_t mode) {
  CEngine* e = engine;
  if (e == nullptr || word == nullptr || word[0] == '\0' || endingLength == nullptr) return 0;
  bool offered = false;
  if (RunServiceWalk(e, word, endingLength, minimumMatch, mode, false, &offered)) return 1;
  // A reflexive form: the word without its "se".
  const size_t n = std::strlen(word);
  if (n <= 2 || std::strcmp(word + n - 2, "se") != 0) return 0;
  word[n - 2] = '\0';
  const bool needVerb = !offered;
  if (LookUpWithoutReflexive(e, word, minimumMatch, mode, needVerb)) {
    *endingLength = 2;
    return 1;
  }
  *endingLength = 0;
  return RunServiceWalk(e, word, endingLength, minimumMatch, mode, needVerb, &offered);
}

}  // namespace es_en
