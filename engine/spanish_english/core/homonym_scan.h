// Scans over a word's readings shared by the primitive families: the letter
// read, the searches, and the three deletion rules through which every filter
// deletes readings. All accept a null word (nothing found, nothing deleted).
// Deleting goes on with the reading that moved into the freed index.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

// Letter k of the reading as an unsigned byte; 0 outside the grammar code.
inline int16_t CodeLetter(const CHomonym* h, int k) {
  return (k >= 0 && k < kGrammarCodeSize) ? static_cast<uint8_t>(h->grammarCode[k]) : 0;
}

inline int16_t ReadingCount(const CWord* w) { return w != nullptr ? w->homonyms.Count() : 0; }
inline CHomonym* ReadingOf(const CWord* w, int i) { return w->homonyms.GetAt(i); }

template <class Fn>
void ForEachReading(CWord* w, Fn fn) {
  for (int i = 0; i < ReadingCount(w); ++i) fn(ReadingOf(w, i));
}

// The first reading that passes; null when none.
template <class Pred>
CHomonym* FindReading(CWord* w, Pred pass) {
  for (int i = 0; i < ReadingCount(w); ++i)
    if (pass(ReadingOf(w, i))) return ReadingOf(w, i);
  return nullptr;
}

template <class Pred>
bool AnyReading(CWord* w, Pred pass) { return FindReading(w, pass) != nullptr; }

template <class Pred>
int16_t CountReadings(CWord* w, Pred pass) {
  int16_t n = 0;
  for (int i = 0; i < ReadingCount(w); ++i) n += pass(ReadingOf(w, i)) ? 1 : 0;
  return n;
}

// Deletes the passing readings from the first on, but only while more than one
// reading is left; the number deleted.
template <class Pred>
int16_t DeleteReadingsKeepingOne(CWord* w, Pred pass) {
  int16_t deleted = 0;
  for (int i = 0; i < ReadingCount(w) && ReadingCount(w) > 1;) {
    if (pass(ReadingOf(w, i))) {
      w->homonyms.RemoveAt(i);
      ++deleted;
    } else {
      ++i;
    }
  }
  return deleted;
}

// Keep rule: when at least one reading passes, every failing one is deleted.
// The number that pass.
template <class Pred>
int16_t KeepPassingReadings(CWord* w, Pred pass) {
  int16_t passing = CountReadings(w, pass);
  if (passing > 0) DeleteReadingsKeepingOne(w, [&](CHomonym* h) { return !pass(h); });
  return passing;
}

// Drop rule: when some but not all readings pass, the passing ones are
// deleted. 1 when it acted.
template <class Pred>
int16_t DropPassingReadings(CWord* w, Pred pass) {
  int16_t passing = CountReadings(w, pass);
  if (passing == 0 || passing >= ReadingCount(w)) return 0;
  DeleteReadingsKeepingOne(w, pass);
  return 1;
}

}  // namespace es_en
