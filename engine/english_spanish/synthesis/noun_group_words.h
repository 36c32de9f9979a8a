// What the noun-group, agreement and verbal-head rules share: element heads
// and starts, the working code of a group on the heap, item walks over a
// word's translation and its write-back.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace noun_words {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Sub;
using record_access::Valid;

// Head of element k; element 0 is the clause boundary; past the list 0.
inline int16_t Head(CEngine* e, int k) {
  if (k == 0) return GetClauseBoundary(e);
  if (k < 0 || k > GetElementCount(e) || k >= kElementSlots) return 0;
  return GetElementWord(e, int16_t(k));
}
// Recorded start of element k.
inline int16_t Start(CEngine* e, int k) {
  if (k < 0 || k >= kElementSlots) return 0;
  return e->clause.elementCount != 0 ? e->clause.elementStart[k] : e->groups.groupStart[k];
}
inline void SetStart(CEngine* e, int k, int16_t w) {
  if (k < 0 || k >= kElementSlots) return;
  if (e->clause.elementCount != 0)
    e->clause.elementStart[k] = w;
  else
    e->groups.groupStart[k] = w;
}
inline int16_t LevelLast(CEngine* e) {
  const int l = e->clause.currentLevel;
  return l >= 0 && l < kLevelSlots ? e->clause.levelLast[l] : 0;
}
inline int16_t LevelFirst(CEngine* e) {
  const int l = e->clause.currentLevel;
  return l >= 0 && l < kLevelSlots ? e->clause.levelFirst[l] : 0;
}
inline char LevelKind(CEngine* e) {
  const int l = e->clause.currentLevel;
  return l >= 0 && l < kLevelSlots ? e->clause.levelKind[l] : 0;
}

// The code of word i for a write: its record, or null for an invalid index.
inline char* CodeOf(CEngine* e, int i) {
  WordRecord* w = record_access::Writable(e, i);
  return w != nullptr ? w->code : nullptr;
}
inline bool TextIs(CEngine* e, int i, const char* text) {
  return Valid(e, i) && std::strcmp(e->words[i].translation, text) == 0;
}

// A 1536-letter working code on the heap (the transfers recurse).
struct WorkingCode {
  std::unique_ptr<char[]> code{new (std::nothrow) char[kCodeSize + 1]};
  bool ok() const { return code != nullptr; }
  char* get() { return code.get(); }
  unsigned char at(int p) const { return CodeLetter(code.get(), p); }
  void put(int p, unsigned char c) { SetCodeLetter(code.get(), p, c); }
};

// Word h's code becomes the working code, except the kept positions and
// positions 28 to 30, which keep what the record holds.
inline void WriteBackCode(CEngine* e, int16_t h, const char* working) {
  WordRecord* w = record_access::Writable(e, h);
  if (w == nullptr || working == nullptr) return;
  unsigned char kept[sizeof kKeptPositions / sizeof kKeptPositions[0]];
  int n = 0;
  for (int16_t p : kKeptPositions) kept[n++] = CodeLetter(w->code, p);
  const unsigned char own[3] = {CodeLetter(w->code, kPosListMark), CodeLetter(w->code, kPosQuoteMark), CodeLetter(w->code, kPosCaseLetter)};
  std::memcpy(w->code, working, kCodeSize);
  n = 0;
  for (int16_t p : kKeptPositions) SetCodeLetter(w->code, p, kept[n++]);
  for (int p = 0; p < 3; ++p) SetCodeLetter(w->code, 28 + p, own[p]);
}

// The number a head marked 'r' takes when no number is expected, once its
// marked variants are dropped: the 0xB1 variants serve the plural, the 0xBA
// variants the singular, and unmarked variants beside singular-use ones are
// the plural reading. A marked kind that could not go (the last variants)
// decides.
inline char SettleMarkedNumber(CEngine* e, int16_t h) {
  const bool singularUse = WordHasVariantMarker(e, h, char(0xBA)) != 0;
  FilterVariantsByMarker(e, 0, char(0xB1), h);
  FilterVariantsByMarker(e, 0, char(0xBA), h);
  if (WordHasVariantMarker(e, h, char(0xBA)) != 0) return 'e';
  if (WordHasVariantMarker(e, h, char(0xB1)) != 0) return 'm';
  return singularUse ? 'm' : 'e';
}

// Word i's translation as a pooled list for one rule; Store writes it back
// (to the token while the token list exists).
class CWordItems {
 public:
  CWordItems(CEngine* e, int16_t i) : e_(e), i_(i) {
    AlternativesList* l = AcquireAlternativesList(e, &holder_);
    if (l != nullptr && WordToAlternatives(e, l, i) != 0) list = l;
  }
  CWordItems(const CWordItems&) = delete;
  CWordItems& operator=(const CWordItems&) = delete;
  // Items up to the first empty one.
  int Count() const {
    if (list == nullptr) return 0;
    int n = 0;
    while (n < kAltParts && list->parts[n].paradigm != 0) ++n;
    return n;
  }
  AlternativePart& Item(int k) { return list->parts[k]; }
  int Store() { return list != nullptr ? AlternativesToWord(e_, list, i_) : 0; }
  AlternativesList* list = nullptr;

 private:
  CEngine* e_;
  int16_t i_;
  AlternativesHolder holder_;
};

}  // namespace noun_words
}  // namespace en_es
