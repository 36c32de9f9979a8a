// Word tests of the group stage: "word i has c at position p" over the
// sentence's word records. An index outside 1..wordCount fails every test;
// writes through it go to the dummy word (record firstWord - 1), never to a
// real word.
#pragma once

#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

inline bool InSentence(const CEngine* e, int i) { return i >= 1 && i <= e->wordCount && i < kWordRecordCount; }

// The record of word i, or the dummy word for an index outside the sentence.
inline WordRecord& WordOrDummy(CEngine* e, int i) {
  if (InSentence(e, i)) return e->words[i];
  const int dummy = e->firstWord - 1;
  return e->words[dummy >= 0 && dummy < kWordRecordCount ? dummy : 0];
}

// Position p (1..1536) of word i; NUL outside the sentence, so it belongs to
// no letter set.
inline char LetterAt(const CEngine* e, int i, int p) {
  return InSentence(e, i) && p >= 1 && p <= kCodeSize ? e->words[i].code[p - 1] : '\0';
}
inline bool Has(const CEngine* e, int i, int p, char c) { return InSentence(e, i) && LetterAt(e, i, p) == c; }
inline bool HasOneOf(const CEngine* e, int i, int p, const char* set) {
  const char c = LetterAt(e, i, p);
  return c != '\0' && FindChar(c, set) != 0;
}
inline void PutLetter(CEngine* e, int i, int p, char c) {
  if (p >= 1 && p <= kCodeSize) WordOrDummy(e, i).code[p - 1] = c;
}

// Word i is the sentence's last word, or what follows it ends a verb group.
inline bool IsVerbGroupEndAfter(const CEngine* e, int i) {
  if (i == e->wordCount) return true;
  const int n = i + 1;
  if (HasOneOf(e, n, 1, "v.p)\xAFjdm:;-?!,=c")) return true;
  if (Has(e, n, 1, 'z') && (Has(e, n, 4, 'r') || Has(e, n, 2, '6'))) return true;
  return Has(e, n, 1, '0') && HasOneOf(e, n, 2, "\xA8lrpc");
}

}  // namespace en_es
