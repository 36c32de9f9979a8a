// Word and clause-element moves.
#include "engine/english_spanish/synthesis/word_moves.h"

#include <utility>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::Cat;
using record_access::In;
using record_access::Valid;

// Code positions that travel with a word's contents in SwapWordCodes.
constexpr int16_t kTravelling[] = {kPosListMark, kPosQuoteMark, kPosCaseLetter, kPosCarried};

// Element 0 is refused as an operand, yet its head is still read as the end of the words before
// element 1.
bool ValidElement(const CEngine* e, int k) { return k >= 1 && k <= e->clause.elementCount && k < kElementSlots; }

// The block rotation of RotateWords with `swap` as its step.
template <typename Swap>
void Rotate(int first, int mid, int last, Swap swap) {
  // Brings mid + 1..last in front of first..mid and keeps the order inside both blocks. With 1, 2,
  // 5 the row A B C D E becomes C D E A B through the swaps 1-3, 2-4, 3-5 and 4-5. An empty second
  // block changes nothing.
  if (mid >= last) return;
  int k = mid + 1;
  for (;;) {
    if (mid < first) {
      if (k > last) return;
      // The front block is used up; its displaced items now lie just before k and form the new
      // front block.
      mid = k - 1;
    } else if (k > last) {
      // The back block is placed; k returns to the items still out of order behind mid.
      k = mid + 1;
    }
    swap(first, k);
    ++first;
    ++k;
  }
}

// These fields hold element indexes, so they must follow when two elements change places.
void SwapVariantFields(ClauseVariant* v, int16_t lo, int16_t hi) {
  for (int16_t* field : {&v->first, &v->last, &v->levelVerbElement, &v->afterPredicate, &v->introducer})
    SwapIndexValue(field, lo, hi);
}

}  // namespace

void SwapWords(CEngine* e, int16_t a, int16_t b) {
  if (!Valid(e, a) || !Valid(e, b) || a == b) return;
  std::swap(e->words[a], e->words[b]);
}

void SwapWordCodes(CEngine* e, int16_t a, int16_t b) {
  if (!Valid(e, a) || !Valid(e, b) || a == b) return;
  WordRecord& x = e->words[a];
  WordRecord& y = e->words[b];
  // The whole records change places and then the codes change back, so each code stays at its
  // position while the translation and the other fields move. Only the travelling letters go along
  // with the contents; positions are 1-based, hence p - 1.
  std::swap(x, y);
  std::swap(x.code, y.code);
  for (int16_t p : kTravelling) std::swap(x.code[p - 1], y.code[p - 1]);
}

void RotateWords(CEngine* e, int16_t first, int16_t mid, int16_t last) {
  // mid is not checked against the word range: Rotate does nothing when it reaches last.
  if (!Valid(e, first) || !Valid(e, last) || first > mid) return;
  Rotate(first, mid, last, [e](int x, int y) { SwapWords(e, int16_t(x), int16_t(y)); });
}

void SwapIndexValue(int16_t* value, int16_t a, int16_t b) {
  if (value == nullptr) return;
  // The second test must be an else, or a value just changed from a to b would be changed back.
  if (*value == a)
    *value = b;
  else if (*value == b)
    *value = a;
}

void SwapClauseElements(CEngine* e, int16_t a, int16_t b, ClauseVariant* variant) {
  if (a == b || !ValidElement(e, a) || !ValidElement(e, b)) return;
  ClauseWorkspace& c = e->clause;
  const int16_t lo = a < b ? a : b;
  const int16_t hi = a < b ? b : a;

  // The 'p' mark belongs to the element place, not to the words.
  const int16_t headLo = c.elementHead[lo];
  const int16_t headHi = c.elementHead[hi];
  // Exchanged before the words move, so that the move brings each mark back to its old place.
  if (Valid(e, headLo) && Valid(e, headHi) && In(Cat(e, headLo), "mn") && In(Cat(e, headHi), "mn") &&
      (At(e, headLo, kPosCoordinationMark) == kKeptPrepositionMark ||
       At(e, headHi, kPosCoordinationMark) == kKeptPrepositionMark))
    std::swap(e->words[headLo].code[kPosCoordinationMark - 1], e->words[headHi].code[kPosCoordinationMark - 1]);

  const int stored = c.predicateCount < kPredicateMax ? c.predicateCount : kPredicateMax;
  for (int k = 0; k < stored; ++k) SwapIndexValue(&c.predicates[k], lo, hi);
  // The caller's own variant is left out and stays the caller's to update; with a null variant no
  // span is touched.
  if (variant != nullptr)
    for (SpanNode* node = e->spanList.head; node != nullptr; node = node->next)
      if (&node->variant != variant) SwapVariantFields(&node->variant, lo, hi);

  const int16_t oldHeadLo = c.elementHead[lo];
  const int16_t oldStartLo = c.elementStart[lo];
  const int16_t oldHeadHi = c.elementHead[hi];
  const int16_t oldStartHi = c.elementStart[hi];
  // An element's words run from behind the previous head to its own head. With heads 0, 2, 3, 6
  // and elements 1 and 3 swapped, A is words 1-2, M word 3 and B words 4-6.
  const int aFirst = c.elementHead[lo - 1] + 1;
  const int sizeA = oldHeadLo - aFirst + 1;
  const int sizeM = c.elementHead[hi - 1] - oldHeadLo;
  const int sizeB = oldHeadHi - c.elementHead[hi - 1];
  // A M B -> M B A -> B M A.
  RotateWords(e, int16_t(aFirst), oldHeadLo, oldHeadHi);
  // In that example M B A has M at word 1 and B at 2-4; this turn gives B at 1-3, M at 4 and A at
  // 5-6.
  if (sizeM > 0) RotateWords(e, int16_t(aFirst), int16_t(aFirst + sizeM - 1), int16_t(aFirst + sizeM + sizeB - 1));

  // The elements between shift by the difference in size, here 3 - 2 = 1, so the middle head goes
  // from 3 to 4. The head of hi stays at 6 because the total length is unchanged; starts keep
  // their distance from their own head.
  const int d = sizeB - sizeA;
  for (int k = lo + 1; k < hi; ++k) {
    c.elementHead[k] = int16_t(c.elementHead[k] + d);
    c.elementStart[k] = int16_t(c.elementStart[k] + d);
  }
  c.elementHead[lo] = int16_t(oldHeadLo + d);
  c.elementStart[lo] = int16_t(c.elementHead[lo] + (oldStartHi - oldHeadHi));
  c.elementStart[hi] = int16_t(c.elementHead[hi] + (oldStartLo - oldHeadLo));
}

void MoveClauseElements(CEngine* e, int16_t a, int16_t b, int16_t last, ClauseVariant* variant) {
  if (b >= last || !ValidElement(e, a) || !ValidElement(e, last) || a > b) return;
  ClauseWorkspace& c = e->clause;
  const int16_t firstWord = int16_t(c.elementHead[a - 1] + 1);
  // The first-word mark is handed to the word that will open the clause. This has to happen before
  // the rotation, while elementHead[b] + 1 still points to it.
  if (c.elementHead[a - 1] == GetClauseBoundary(e) && Valid(e, firstWord) &&
      At(e, firstWord, kPosCaseLetter) == kClauseFirst && At(e, firstWord, 9) != 'g') {
    record_access::Put(e, firstWord, kPosCaseLetter, ' ');
    const int16_t next = int16_t(c.elementHead[b] + 1);
    if (Valid(e, next) && At(e, next, kPosCaseLetter) == ' ') record_access::Put(e, next, kPosCaseLetter, kClauseFirst);
  }
  Rotate(a, b, last, [e, variant](int x, int y) { SwapClauseElements(e, int16_t(x), int16_t(y), variant); });
}

int16_t PreviousWordSkippingModifier(CEngine* e, int16_t i) {
  // Skips at most one word of category 'f' or 'd': from 5 the result is 3 when word 4 is one, else
  // 4. It can be 0, also from i = 2, so callers must check it before using it as an index.
  if (i <= 1) return 0;
  if (Valid(e, i - 1) && In(Cat(e, i - 1), "fd")) return int16_t(i - 2);
  return int16_t(i - 1);
}

}  // namespace en_es
