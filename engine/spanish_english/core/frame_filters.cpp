// Filters by government frames, valency entries and pairing letters.
#include <cstring>
#include <new>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

namespace {

// Only the kind, its sub-letter, the value and the feature letter identify a frame; positions,
// flags and mark may differ.
bool FrameMatches(const GovernmentFrame& f, const PackedGovernment& p) {
  return f.govCode == p.govCode && f.subCode == p.subCode && f.govValue == p.govValue &&
         f.featureLetter == p.featureLetter;
}

// The list ends at the first NUL kind, so an empty packed record, whose govCode is 0, matches
// nothing.
bool HasGovernment(const CHomonym* h, const PackedGovernment& p) {
  for (int f = 0; f < kGovernmentFrames && h->governments[f].govCode != 0; ++f)
    if (FrameMatches(h->governments[f], p)) return true;
  return false;
}

// Positions, mark and values[1] are left out of the comparison, as are the letters after
// moreLetters[0].
bool ListEntryMatches(const ValencySlot& a, const ValencySlot& b) {
  return a.kind == b.kind && a.values[0] == b.values[0] && a.values[2] == b.values[2] &&
         a.values[3] == b.values[3] && std::memcmp(a.letters, b.letters, sizeof(a.letters)) == 0 &&
         std::memcmp(a.moreValues, b.moreValues, sizeof(a.moreValues)) == 0 &&
         a.moreLetters[0] == b.moreLetters[0];
}

// A reading without a list has no entry. A list is read up to kind 0 or through all 16 entries,
// whichever comes first.
bool HasListEntry(const CHomonym* h, const ValencySlot& entry) {
  for (int i = 0; h->valencyList != nullptr && i < kValencyListEntries && h->valencyList[i].kind != 0; ++i)
    if (ListEntryMatches(h->valencyList[i], entry)) return true;
  return false;
}

bool LooseFrameMatch(const ValencySlot& a, const ValencySlot& b) {
  return a.mark == b.mark && a.values[2] == b.values[2] && a.values[3] == b.values[3] &&
         a.moreValues[1] == b.moreValues[1] && a.moreValues[2] == b.moreValues[2] &&
         a.moreLetters[2] == b.moreLetters[2];
}

// Adds two fields to the loose test, so every strict match is also a loose one.
// WordKeepValencyFrameMatch relies on this when it narrows in two stages.
bool StrictFrameMatch(const ValencySlot& a, const ValencySlot& b) {
  return LooseFrameMatch(a, b) && a.values[1] == b.values[1] && a.letters[2] == b.letters[2];
}

// Some entry of the reading's valency frame matches by the given test.
template <class Match>
bool FrameHas(const CHomonym* h, const ValencySlot& slot, Match match) {
  // The valency frame is read without an end marker: all six entries are compared, including those
  // still as HomonymResetValencyFrame left them.
  for (int i = 0; h->valencyFrame != nullptr && i < kValencyFrameEntries; ++i)
    if (match(h->valencyFrame[i], slot)) return true;
  return false;
}

// The letter '0' pairs with nothing, not even with another '0'.
bool PairsWithSome(const CHomonym* h, CWord* other) {
  return h->secondClass != '0' &&
         AnyReading(other, [&](CHomonym* o) { return o->secondClass == h->secondClass; });
}

}  // namespace

int16_t WordKeepGovernmentMatch(CEngine*, CWord* word, PackedGovernment packed) {
  KeepPassingReadings(word, [&](CHomonym* h) { return HasGovernment(h, packed); });
  // Counted after the filtering, so the answer is the number of readings left.
  return ReadingCount(word);
}
int16_t KeepGovernmentMatchAt(CEngine* e, int16_t pos, PackedGovernment packed) {
  return WordKeepGovernmentMatch(e, GetWordAt(e, pos), packed);
}

// Only the readings before the first match go; the match and all after it stay.
int16_t WordFindValencyListMatch(CEngine*, CWord* word, const ValencySlot& entry) {
  auto has = [&](CHomonym* h) { return HasListEntry(h, entry); };
  // This test also makes the loop below end: some reading matches, so the removals stop before the
  // word is empty. Readings X, M, Y become M, Y with answer 1; a word that already starts with M
  // is left alone and answers 0, just like a word without a match.
  if (!AnyReading(word, has)) return 0;
  int16_t deleted = 0;
  while (!has(ReadingOf(word, 0))) {
    word->homonyms.RemoveAt(0);
    deleted = 1;
  }
  return deleted;
}
int16_t FindValencyListMatchAt(CEngine* e, int16_t pos, const ValencySlot& entry) {
  return WordFindValencyListMatch(e, GetWordAt(e, pos), entry);
}

// Answers 1 whether or not it deleted (the callers do not branch on it).
int16_t WordDropValencyListMatch(CEngine*, CWord* word, const ValencySlot& entry) {
  // Removes at most one reading, the first match, and only if some reading does not match. With
  // two matches among three readings one match remains; when all match, nothing goes.
  int16_t matching = CountReadings(word, [&](CHomonym* h) { return HasListEntry(h, entry); });
  if (matching == 0 || matching >= ReadingCount(word)) return 1;
  for (int i = 0; i < ReadingCount(word); ++i)
    if (HasListEntry(ReadingOf(word, i), entry)) {
      word->homonyms.RemoveAt(i);
      break;
    }
  return 1;
}
int16_t DropValencyListMatchAt(CEngine* e, int16_t pos, const ValencySlot& entry) {
  return WordDropValencyListMatch(e, GetWordAt(e, pos), entry);
}

// Answers 0 without a loose match. If every reading matches loosely, the word stays whole and the
// strict test is not tried. With two loose matches among three readings, one of them strict, only
// the strict one stays.
int16_t WordKeepValencyFrameMatch(CEngine*, CWord* word, const ValencySlot& slot) {
  auto loose = [&](CHomonym* h) { return FrameHas(h, slot, LooseFrameMatch); };
  auto strict = [&](CHomonym* h) { return FrameHas(h, slot, StrictFrameMatch); };
  int16_t matching = CountReadings(word, loose);
  if (matching == 0) return 0;
  if (matching == ReadingCount(word)) return 1;
  // Without a strict match the loose matches stay, so the word keeps a reading.
  if (AnyReading(word, strict))
    DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return !strict(h); });
  else
    DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return !loose(h); });
  return 1;
}

void HomonymResetValencyFrame(CEngine*, CWord*, CHomonym* homonym) {
  if (homonym == nullptr) return;
  // An existing list is reused and overwritten, so a new block is made only for a reading that has
  // none.
  if (homonym->valencyFrame == nullptr) homonym->valencyFrame = homonym->NewFrameList<ValencySlot>(kValencyFrameEntries);
  if (homonym->valencyFrame == nullptr) return;
  std::memset(homonym->valencyFrame, 0, sizeof(ValencySlot) * kValencyFrameEntries);
  for (int i = 0; i < kValencyFrameEntries; ++i) {
    ValencySlot& s = homonym->valencyFrame[i];
    // The non-zero defaults must follow the memset. Position -1 marks the slot as empty; kind
    // stays 0.
    s.argumentPos = -1;
    s.values[1] = 512;
    s.moreValues[0] = 512;
    s.letters[2] = '0';
    s.letters[3] = '0';
  }
}

int16_t WordsKeepPairedHomonyms(CEngine*, CWord* a, CWord* b) {
  // Checked before any deletion, so words without a common letter stay unchanged.
  if (!AnyReading(a, [&](CHomonym* h) { return PairsWithSome(h, b); })) return 0;
  DeleteReadingsKeepingOne(a, [&](CHomonym* h) { return !PairsWithSome(h, b); });
  // Narrowing a first costs b no partner, since only readings of a that pair with nothing in b
  // were dropped. Letters 1, 2 against 2, 3 leave 2 in both words.
  DeleteReadingsKeepingOne(b, [&](CHomonym* h) { return !PairsWithSome(h, a); });
  return 1;
}

}  // namespace es_en
