// Small helpers shared by the multi-word expression files (internal).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace multiword {

inline bool Valid(CEngine* e, int p) {
  return p >= -32768 && p <= 32767 && IsValidPosition(e, static_cast<int16_t>(p)) != 0;
}

inline CWordSlot* SlotOf(CEngine* e, int p) {
  return e->wordList == nullptr && e->sentence != nullptr && p >= 0 && p < e->sentence->Count()
             ? e->sentence->GetAt(p)
             : nullptr;
}

// Alternatives of a sentence position; 1 for a word of the word list, 0 for none.
inline int Alternatives(CEngine* e, int p) {
  if (e->wordList != nullptr) return Valid(e, p) ? 1 : 0;
  CWordSlot* s = SlotOf(e, p);
  return s != nullptr ? s->Count() : 0;
}

// Letter k of the first reading of the word at p; 0 when none.
inline char CodeOf(CEngine* e, int p, int k) {
  CWord* w = Valid(e, p) ? GetWordAt(e, static_cast<int16_t>(p)) : nullptr;
  CHomonym* h = w != nullptr ? FirstHomonym(w) : nullptr;
  return h != nullptr && k >= 0 && k < kGrammarCodeSize ? h->grammarCode[k] : '\0';
}

// Some reading's short code holds the gap-word byte 0xF7.
inline bool HasGapWordReading(const CWord* w) {
  for (int r = 0; w != nullptr && r < w->homonyms.Count(); ++r)
    for (const char* c = w->homonyms.GetAt(r)->shortCode; *c != '\0'; ++c)
      if (*c == '\xF7') return true;
  return false;
}

// The kind-'3' noun re-reading of the word at gap1 (sentence stage): true when
// gap1 now holds a noun-only reading of its text; sentenceClauseEnd unchanged.
bool RereadAsNoun(CEngine* e, int16_t gap1);

}  // namespace multiword

namespace multiword {

// One share of the expression's English into reading r of `target`: the
// translations [from, to) of `source` from the first reading's firstIndex on.
// pass0: the target keeps only its first reading, whose range is cut to one
// translation; more: the expression has further readings (reading r is
// copied to the end first). anchor: the short code is taken over and
// *savedForm gets the form of the target's first translation; otherwise the
// carrier rule runs on the first translation taken.
void TakeSection(CEngine* e, CWord* target, int r, CHomonym* source, int from, int to, bool pass0, bool more,
                 int16_t* savedForm, bool anchor);
// The three default valency entries of sub-kind '4' (when the first is empty).
void SetDefaultValency(CHomonym* reading);
// The first share of pass 0: the word keeps its first reading, whose range is
// cut to one translation.
void PrepareShare(CWord* word);
// The preparation both merges share: the 0xD0 cut on every reading of the
// expression word, then whether its sub-kind and first reading can be merged.
bool FitsMerge(CWord* expression, char kind, char subKind);

}  // namespace multiword

}  // namespace es_en
