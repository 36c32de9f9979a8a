// Clause variants and the span list: the pieces the rule set records, the
// cleaning of the list (duplicates, shared ends, gaps) and two bracket scans
// over clause elements. The list owns its nodes; FreeSpanList (core) is the
// one release path.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/code_positions.h"

namespace en_es {

class CEngine;

void InitClauseVariant(ClauseVariant* variant);
// Builds a variant from the current level and the values given; the level's
// predicate is analysed again first (afterPredicate is recomputed).
void MakeClauseVariant(CEngine* engine, ClauseVariant* variant, int16_t predicate, int16_t predicateShift,
                       int16_t levelPredicate, int16_t levelVerbElement, int16_t afterPredicate, int16_t introducer,
                       int16_t level, uint32_t flags);
// Puts the variant back into the current level; *predicate and
// *afterPredicate get its lastPredicate and afterPredicate.
void LoadVariantState(CEngine* engine, ClauseVariant variant, int16_t* predicate, int16_t* afterPredicate);
// false when no node could be had (the list is unchanged).
bool AppendSpanNode(SpanList* list, const ClauseVariant& variant);
// Appends the variant and marks its first and last element; false when the
// current level's first lies after its last or no node could be had.
bool AddClauseVariant(CEngine* engine, ClauseVariant variant, SpanList* list);
bool RemoveSpanNode(SpanList* list, SpanNode* node);
// The innermost piece that holds element k (smallest last, nearest the head).
SpanNode* FindSpanAt(SpanList* list, int16_t k);
// A piece that the trimming cut back to nothing (first = last + 1): it stays
// in the list but holds no element.
inline bool IsEmptyPiece(const ClauseVariant& v) { return v.first > v.last; }
// The first piece that holds element g as its first; null when none.
inline SpanNode* PieceStartingAt(SpanList* list, int16_t g) {
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (n->variant.first == g && !IsEmptyPiece(n->variant)) return n;
  return nullptr;
}
// Of pieces with the same stretch only the one recorded last stays.
void RemoveDuplicateSpans(SpanList* list);
// Of two pieces that share an end the longer is cut back; a piece left
// empty stays.
void TrimOverlappingSpans(SpanList* list);
// Every uncovered run of elements 1..n becomes a piece of its own at level 2.
void AddGapSpans(CEngine* engine, int16_t n, SpanList* list);
// Going down from b to above a over recorded pieces: the '(' that encloses
// b, or the first ')' that no '(' below closes; 0 when none.
int16_t FindEnclosingOpenBracket(CEngine* engine, int16_t a, int16_t b);
int16_t FindUnclosedCloseBracket(CEngine* engine, int16_t a, int16_t b);

// Code letter p of element k's head word; NUL outside the clause or sentence.
char ElementLetter(const CEngine* engine, int k, int p);
// Writes letter p of element k's head word (the dummy word outside).
void PutElementLetter(CEngine* engine, int k, int p, char c);

}  // namespace en_es
