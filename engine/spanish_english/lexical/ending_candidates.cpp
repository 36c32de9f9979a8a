// The walk of the ending trie and the replacement filter: candidates of a
// missing word, shortest cut ending first, each looked up in the dictionary.
#include "engine/spanish_english/lexical/ending_candidates.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/token_lookup.h"

namespace es_en {

namespace lexical {

namespace {

constexpr int kWindowTextMax = 127;
constexpr int16_t kSlotLimit = ENDING_SLOTS;

// Equal texts. Inline: the walk compares its short endings and replacements
// by the hundred thousand, most differing in the first letter.
bool Is(const char* a, const char* b) {
  for (; *a == *b; ++a, ++b)
    if (*a == '\0') return true;
  return false;
}

bool EndsWith(const char* text, const char* ending) {
  const size_t n = std::strlen(text), k = std::strlen(ending);
  return n >= k && std::strcmp(text + n - k, ending) == 0;
}

int32_t RecordLimit(bool asLoaded) { return asLoaded ? kEndingRecords : g_endingRecordCount; }

// Slot i (0-based) of a record in the view; 0 when empty or out of range.
int16_t SlotValue(int32_t record, int16_t i, bool asLoaded) {
  if (record < 1 || record > RecordLimit(asLoaded) || i < 0 || i >= kSlotLimit) return 0;
  return (asLoaded ? g_endingRecordsAsLoaded : g_endingRecords)[record].slots[i];
}

// The window text behind the token: at most 127 characters from scanPos.
void AppendWindowText(CEngine* e, char* out, int max) {
  if (e->window == nullptr || e->scanPos < 0 || e->scanPos >= e->windowLength) return;
  int n = e->windowLength - e->scanPos;
  if (n > kWindowTextMax) n = kWindowTextMax;
  AppendSubstring(e->window + e->scanPos, 0, n, out, max);
}

// True when the window text behind the token, as AppendWindowText gives it,
// is empty or begins with a blank and holds no brace (so no placeholder).
bool WindowTextStartsAKey(CEngine* e) {
  if (e->window == nullptr || e->scanPos < 0 || e->scanPos >= e->windowLength) return true;
  const char* text = e->window + e->scanPos;
  if (text[0] != ' ' && text[0] != 0) return false;
  const int n = std::min(e->windowLength - e->scanPos, kWindowTextMax);
  return std::memchr(text, '{', static_cast<size_t>(n)) == nullptr;
}

// WindowTextStartsAKey, tested once a call of NextEndingCandidate (the window
// and the scan position stay while its candidates are looked up).
bool WindowStartsKey(CEngine* e, CEndingWalk& walk) {
  if (walk.windowStartsKey < 0) walk.windowStartsKey = WindowTextStartsAKey(e) ? 1 : 0;
  return walk.windowStartsKey != 0;
}

// The window text without its "{...}" groups (a group runs to the next blank).
void AppendWindowTextWithoutGroups(CEngine* e, char* out, int max) {
  char text[kCandidateSize] = {};
  AppendWindowText(e, text, kCandidateSize - 1);
  for (char* brace; (brace = std::strchr(text, '{')) != nullptr;) {
    const char* blank = std::strchr(brace, ' ');
    DeleteChars(text, static_cast<int>(brace - text), blank != nullptr ? static_cast<int>(blank - brace) : 255);
  }
  AppendSubstring(text, 0, static_cast<int>(std::strlen(text)), out, max);
}

// --- The previous word as AcceptReplacement sees it -------------------------------------

bool PreviousIsClitic(CEngine* e) {
  const int16_t p = static_cast<int16_t>(e->wordCount - 1);
  if (!IsValidPosition(e, p)) return false;
  CWord* w = GetWordAt(e, p);
  return WordHasCode(e, w, 'm', 5, 'o') && !WordIsArticle(e, w) && !WordIsPronAdjective(e, w);
}

bool PreviousIsDeterminer(CEngine* e) {
  const int16_t p = static_cast<int16_t>(e->wordCount - 1);
  if (!IsValidPosition(e, p)) return false;
  CWord* w = GetWordAt(e, p);
  return WordHasSingleClass(e, w) && (WordIsArticle(e, w) || WordIsPreposition(e, w));
}

// What a replacement is tested against. The two tests of the previous word
// are made when a rule first asks (the previous word does not change meanwhile).
struct Context {
  CEngine* e;
  const char* stem;
  int32_t record;
  char last;  // the stem's last letter
  int8_t* clitic;      // -1 until asked
  int8_t* determiner;  // -1 until asked
  bool Clitic() const {
    if (*clitic < 0) *clitic = PreviousIsClitic(e) ? 1 : 0;
    return *clitic != 0;
  }
  bool Determiner() const {
    if (*determiner < 0) *determiner = PreviousIsDeterminer(e) ? 1 : 0;
    return *determiner != 0;
  }
  const char* R(int16_t i) const {
    const char* text = SlotText(record, i, false);
    return text != nullptr ? text : "";
  }
  bool Filled(int16_t i) const { return i < kSlotLimit + 1 && SlotText(record, i, false) != nullptr; }
};

bool StemEndsInTing(const char* stem) { return std::strlen(stem) > 4 && EndsWith(stem, "ting"); }

int16_t AcceptAfterA(const Context& c, int16_t* slot) {
  for (; c.Filled(*slot); ++*slot) {
    if (*slot >= kSlotLimit) return 0;
    const char* r = c.R(*slot);
    if (r[0] == '\0') {
      if (!c.Clitic()) return 1;
    } else if (Is(r, "aber") || Is(r, "uir")) {
      const bool fits = Is(r, "aber") ? c.last == 'h' : StemEndsInTing(c.stem);
      if (fits && !c.Determiner()) return 1;
    } else if (Is(r, "ar") || Is(r, "er") || Is(r, "ir")) {
      if (!c.Determiner()) return 1;
    } else if (Is(r, "um")) {
      if (!c.Clitic() && c.last != 't') return 1;
    } else {
      return (!c.Clitic() && c.last != r[0]) ? 1 : 0;
    }
  }
  return 0;
}

int16_t AcceptAfterE(const Context& c, int16_t* slot) {
  for (; c.Filled(*slot); ++*slot) {
    const char* r = c.R(*slot);
    if (*slot >= kSlotLimit || r[0] == '\0' || static_cast<uint8_t>(r[0]) < 'a') return 0;
    if (Is(c.stem, "hac")) {
      if (Is(r, "er")) return 1;
      continue;
    }
    if (c.Determiner()) return 0;
    if (!Is(r, "aber") || c.last == 'h' || c.last == 's') return 1;
  }
  return 0;
}

int16_t AcceptAfterI(const Context& c, int16_t* slot) {
  for (; c.Filled(*slot); ++*slot) {
    const char* r = c.R(*slot);
    if (*slot >= kSlotLimit || r[0] == '\0' || c.Determiner()) return 0;
    if (!Is(r, "ecir") || c.last == 'd') return 1;
  }
  return 0;
}

int16_t AcceptAfterO(const Context& c, const int16_t* slot) {
  const char* r = c.R(*slot);
  if (*slot >= kSlotLimit || r[0] == '\0') return 0;
  if (Is(r, "uir")) return (StemEndsInTing(c.stem) && !c.Determiner()) ? 1 : 0;
  if (Is(r, "e")) return (c.Clitic() || c.last == 'e') ? 0 : 1;
  return c.Determiner() ? 0 : 1;
}

int16_t AcceptOtherCut(const Context& c, const char* cut, int16_t* slot) {
  if (!c.Determiner()) return 1;
  static constexpr const char* kRefused[] = {"\xA0", "\x82", "\xA1", "\xA2", "an", "en"};
  for (const char* refused : kRefused)
    if (Is(cut, refused)) return 0;
  static constexpr const char* kParticiples[] = {"do", "to", "da", "ta", "dos", "tos", "das", "tas",
                                                 "cho", "cha", "chos", "chas"};
  for (const char* ending : kParticiples)
    if (EndsWith(cut, ending)) return 1;
  for (; c.Filled(*slot); ++*slot) {
    if (*slot >= kSlotLimit) return 1;
    const char* r = c.R(*slot);
    if (Is(c.stem, "hac")) {
      if (Is(r, "er")) return 1;
      continue;
    }
    if (std::strlen(r) < 2) return 1;
    if (!EndsWith(r, "er") && !EndsWith(r, "ir") && !EndsWith(r, "ar")) return 1;
  }
  // The slots are used up: no replacement is left to accept.
  *slot = kSlotLimit;
  return 0;
}

int16_t Accept(const Context& c, const char* cut, int16_t* slot) {
  if (Is(cut, "a")) return AcceptAfterA(c, slot);
  if (Is(cut, "e")) return AcceptAfterE(c, slot);
  if (Is(cut, "i")) return AcceptAfterI(c, slot);
  if (Is(cut, "o")) return AcceptAfterO(c, slot);
  return AcceptOtherCut(c, cut, slot);
}

// The first n characters of text into out, terminated.
void CopyPrefix(const char* text, int n, char* out) {
  std::memcpy(out, text, static_cast<size_t>(n));
  out[n] = '\0';
}

// The service walk's filter.
bool ServiceAccepts(const char* stem, const char* r) {
  if (stem[0] == '\0' && r[0] == '\0') return false;
  if (Is(r, "ser") && stem[0] != '\0') return false;
  if (Is(r, "aber")) return Is(stem, "h") || Is(stem, "s");
  if (Is(r, "uir")) return std::strlen(stem) >= 5 && EndsWith(stem, "ting");
  return true;
}

// The key of a candidate and its look-up; true when it counts as found.
bool LookUpCandidate(CEngine* e, CEndingWalk& walk, const EndingWalkRules& rules) {
  // Stem and replacement fit the candidate (127 and 19 characters at most).
  std::memcpy(walk.candidate, walk.stem, static_cast<size_t>(walk.stemLength));
  CopyPrefix(walk.replacement, walk.replacementLength, walk.candidate + walk.stemLength);
  e->lookupAlt = 0;
  walk.further = 0;
  int16_t found = 0;
  if (rules.service) {
    char key[kCandidateSize];
    CopyString(walk.candidate, key, kCandidateSize - 1);
    if (rules.minimumMatch > 0) {
      AppendWindowTextWithoutGroups(e, key, kCandidateSize - 1);
      e->matchLength = static_cast<int16_t>(std::strlen(key) - std::strlen(walk.candidate));
    }
    CopyString(key, walk.key, kCandidateSize - 1);
    int32_t flags = 0;
    LookUpAlternate(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt, nullptr,
                    &flags, &walk.further);
    return found != 0 && e->matchLength >= rules.minimumMatch;
  }
  // The candidate with the window text behind it (not in mode 2) is the key.
  int32_t searchMode = 2;
  if (rules.mode == 2) e->matchLength = 0;
  // Most candidates begin no entry: the key is then neither built nor asked.
  if ((rules.mode == 2 || WindowStartsKey(e, walk)) &&
      LookUpFindsNothing(e, walk.candidate, &e->entryRecords[0], &e->matchLength, &found, &e->lookupAlt,
                         &e->lookupStart, &searchMode, &walk.further, walk.windowClear)) {
    e->matchCount = found;
    walk.windowClear = true;
    walk.metNothing = true;
    return false;
  }
  walk.windowClear = false;
  walk.askedEntry = true;
  if (rules.mode != 2) AppendWindowText(e, walk.candidate, kCandidateSize - 1);
  const bool pendingBefore = e->lookupFlag != 0;
  LookUpEntry(e, walk.candidate, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &found, &e->lookupAlt,
              &e->lookupStart, 0, &searchMode, &walk.further);
  e->matchCount = found;
  if (rules.mode == 1 && !pendingBefore && e->lookupFlag != 0) {
    // A phrase pends on the candidate: the word before gets its key.
    const char* pending = e->phraseWords[0].text;
    char phraseKey[kHeadwordSize];
    ConcatStrings(walk.stem, walk.replacement, phraseKey, kWordTextMax);
    bool built = false;
    {
      CSavedLookupState saved(e);
      const int16_t end = EndPosition(e);
      e->wordCount = static_cast<int16_t>(end);
      built = CreateTokenWord(e, walk.candidate, walk.cut, 1, 1) != 0;
      while (EndPosition(e) > end) DeleteWordAtPosition(e, static_cast<int16_t>(EndPosition(e) - 1));
    }
    CWord* before = GetWordAt(e, e->wordCount);
    if (built) CopyString(walk.stem, e->analysedWordText, kWordTextMax);
    ForEachReading(before, [&](CHomonym* h) {
      if (built) {
        CopyString(phraseKey, h->phraseMark, kWordTextMax);
      } else if (h->phraseMark[0] == '\0') {
        CopyString(pending, h->phraseMark, kWordTextMax);
        TrimRight(h->phraseMark);
      }
    });
    e->lookupFlag = 0;
    // Words were built and removed: the word before and the window are tested again.
    walk.previousClitic = walk.previousDeterminer = walk.windowStartsKey = -1;
  }
  return found != 0 && (rules.mode != 1 || e->matchLength != 0);
}

// Offers the next slot of the current record; true when it gave a candidate
// the dictionary knows.
bool OfferNextSlot(CEngine* e, CEndingWalk& walk, const EndingWalkRules& rules) {
  const bool asLoaded = rules.service && rules.asLoaded;
  if (walk.slot >= kSlotLimit || SlotValue(walk.record, walk.slot, asLoaded) == 0) {
    walk.GoLeft();
    return false;
  }
  if (walk.splitAt != walk.position) {
    // The slots of one position share its stem and cut ending.
    walk.stemLength = static_cast<int16_t>(walk.position - 1);
    CopyPrefix(walk.word, walk.stemLength, walk.stem);
    CopyPrefix(walk.word + walk.stemLength, std::min<int>(walk.length - walk.stemLength, kCutMax), walk.cut);
    walk.splitAt = walk.position;
  }
  ++walk.slot;
  const char* r = SlotText(walk.record, walk.slot, asLoaded);
  bool accepted = r != nullptr;
  if (accepted && rules.service) {
    accepted = ServiceAccepts(walk.stem, r);
  } else if (accepted) {
    const char last = walk.stemLength > 0 ? walk.stem[walk.stemLength - 1] : '\0';
    accepted = Accept({e, walk.stem, walk.record, last, &walk.previousClitic, &walk.previousDeterminer}, walk.cut,
                      &walk.slot) != 0;
    r = SlotText(walk.record, walk.slot, false);
  }
  if (!accepted || r == nullptr) {
    e->lookupAlt = 0;
    return false;
  }
  if ((walk.stem[0] == '\0' && r[0] == '\0') || (Is(r, "ser") && walk.stem[0] != '\0')) return false;
  walk.replacementLength = static_cast<int16_t>(strnlen(r, kEndingKeySize - 1));
  CopyPrefix(r, walk.replacementLength, walk.replacement);
  if (LookUpCandidate(e, walk, rules)) return true;
  e->lookupAlt = 0;
  return false;
}

// One character further left; false when the walk is over.
bool StepLeft(CEndingWalk& walk) {
  if (!walk.rootMatched) {
    // The blank behind the last letter matches the root: the empty ending.
    walk.rootMatched = true;
    walk.slot = 0;
    walk.record = g_endingTrie[1].record;
    walk.node = std::abs(g_endingTrie[1].child);
  }
  if (walk.node <= 0 || walk.node > kTrieNodes) return false;
  if (--walk.position <= 0) return false;
  const int32_t n = EndingChild(walk.node, walk.word[walk.position - 1]);
  if (n == 0) return false;
  walk.slot = 0;
  walk.record = g_endingTrie[n].record;
  walk.node = std::abs(g_endingTrie[n].child);
  walk.offering = walk.length - walk.position + 1 > walk.previousCut;
  return true;
}

// The analysis walk of a word whose walk earlier this request met only
// candidates that begin no entry, as the filter sees the word before now.
// Each such candidate leaves the engine as the others do, so the first
// stands for all.
bool KnownToBeginNothing(CEngine* e, CEndingWalk& walk, const EndingWalkRules& rules) {
  CEndingWalkMemo::View view;
  if (!e->endingWalks.Find(walk.word, walk.length, &view)) return false;
  // With a brace or no blank behind the token a candidate is looked up in full.
  if (rules.mode != 2 && !WindowStartsKey(e, walk)) return false;
  if (view.clitic >= 0 && (walk.previousClitic = PreviousIsClitic(e) ? 1 : 0) != view.clitic) return false;
  return view.determiner < 0 || (walk.previousDeterminer = PreviousIsDeterminer(e) ? 1 : 0) == view.determiner;
}

}  // namespace

void CEndingWalk::Start(const char* text, int16_t previousCutLength) {
  length = static_cast<int16_t>(strnlen(text, kWordTextMax - 1));
  CopyPrefix(text, length, word);
  node = 1;
  position = static_cast<int16_t>(length + 1);
  record = 1;
  slot = 0;
  offering = rootMatched = false;
  previousCut = previousCutLength;
  splitAt = 0;
  stem[0] = cut[0] = replacement[0] = candidate[0] = key[0] = '\0';
  stemLength = replacementLength = 0;
  further = 0;
  windowClear = false;
  previousClitic = previousDeterminer = windowStartsKey = -1;
  started = beginsNothing = metNothing = askedEntry = false;
}

const char* SlotText(int32_t record, int16_t i, bool asLoaded) {
  const int16_t value = SlotValue(record, static_cast<int16_t>(i - 1), asLoaded);
  if (value <= 0 || value > g_endingRecordCount) return nullptr;
  return g_endingRecords[value].text;
}

int16_t NextEndingCandidate(CEngine* engine, CEndingWalk& walk, const EndingWalkRules& rules) {
  // The caller may have used the window and built words since the last call.
  walk.windowClear = false;
  walk.previousClitic = walk.previousDeterminer = walk.windowStartsKey = -1;
  // The memo holds walks made in full from the last letter on.
  const bool first = !walk.started && !rules.service && walk.previousCut == 0;
  walk.started = true;
  if (first) walk.beginsNothing = KnownToBeginNothing(engine, walk, rules);
  if (!walk.rootMatched && walk.slot == 0 && !walk.offering && rules.salAtRoot &&
      (Is(walk.word, "sal") || Is(walk.word, "SAL")))
    walk.offering = true;  // record 1 completes "sal"
  // Every step either offers a slot (ten at most per record) or moves left.
  for (int guard = 0; guard < (kSlotLimit + 2) * (walk.length + 2); ++guard) {
    if (walk.offering) {
      if (OfferNextSlot(engine, walk, rules)) return 1;
      if (walk.beginsNothing && walk.metNothing && !walk.askedEntry) return 0;
      continue;
    }
    if (!StepLeft(walk)) {
      if (first && !walk.beginsNothing && !walk.askedEntry)
        engine->endingWalks.Add(walk.word, walk.length, {walk.previousClitic, walk.previousDeterminer});
      return 0;
    }
  }
  return 0;
}

int16_t AcceptReplacement(CEngine* engine, const char* stem, const char* cut, int32_t record, int16_t* slot) {
  int8_t clitic = -1, determiner = -1;
  const size_t stemLength = std::strlen(stem);
  return Accept({engine, stem, record, stemLength > 0 ? stem[stemLength - 1] : '\0', &clitic, &determiner}, cut,
                slot);
}

}  // namespace lexical

}  // namespace es_en
