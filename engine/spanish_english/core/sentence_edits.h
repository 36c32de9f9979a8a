// The sentence edits: every insertion, deletion, move, join or split of
// positions or alternatives goes through these, so that every stored
// position keeps naming the same word (or becomes -1 when its word is gone):
// the words' head links (CWord::linkPos, linkAlt), the clause bounds, the slot
// records of the five levels (slot_records.h), candidateGroup,
// trackedPosition and the sub-clause table.
//
// Two sets: sentence positions (0-based CSentence, after the lexical stage)
// and word-list positions (1-based CWordList, during it). DeleteWordAt and
// DeleteWordListWordAt hand over to each other, so either works at any stage.
// A refused edit (an index outside the list, a failed allocation) changes
// nothing, and no stored position moves.
//
// Limits of the fix-ups, which callers respect:
// - MovePosition leaves the clause bounds as they are: a word moved across a
//   bound changes which words the bound covers.
// - The subject of a sub-clause entry has only its word fixed.
// - candidateGroup is shifted and remapped, never re-pointed by joins and
//   splits; its predicateVariant follows no alternative edit.
// - A deleted position's dependants lose linkPos but keep linkAlt.
// - Fields of the records beyond word, predicatePos and predicateVariant are
//   never fixed; the table's shift covers its 100 entries.
// - Positions folded into another by JoinPositionRange count as deleted for
//   the plain positions (predicate, word, verb, trackedPosition); the
//   (position, alternative) pairs follow their words into the joined one.
// - A split (DuplicatePositionAfter) re-points pairs only; plain positions of
//   the split position stay on its first part.
// - MergePositions carries no link over: what depended on the merged
//   position loses its alternative and then its position.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;
class CWordSlot;

// '+': a position was inserted after p (p -1: at 0); '-': position p was deleted.
using PositionEditKind = char;

// --- Fix-ups --------------------------------------------------------------------------

// '-': p becomes -1, above p one less; '+': above p one more. Inline: the
// fix-ups run it on every stored position.
inline void ShiftPosition(CEngine*, int16_t& value, int16_t p, PositionEditKind kind) {
  if (kind == '-') {
    if (value == p)
      value = -1;
    else if (value > p)
      --value;
  } else if (kind == '+' && value > p) {
    ++value;
  }
}
// Every stored position of the sentence stage after an insert or a delete.
void ShiftStoredPositions(CEngine* engine, int16_t p, PositionEditKind kind);
// The head links of the word list after an insert or a delete.
void ShiftWordListLinks(CEngine* engine, int16_t p, PositionEditKind kind);
// value after the item at a moved to the final index b.
void RemapMovedPosition(CEngine* engine, int16_t& value, int16_t a, int16_t b);

// --- Positions ---------------------------------------------------------------------------

// A new position holding a copy of word (its three indexes 0) at i; 1 when done.
int16_t InsertWordAt(CEngine* engine, int16_t i, const CWord* word);
// A copy of word before word-list position i; 1 when done.
int16_t InsertWordListWordAt(CEngine* engine, int16_t i, const CWord* word);
// Deletes position i with its words (word-list word i while the list exists).
void DeleteWordAt(CEngine* engine, int16_t i);
void DeleteWordListWordAt(CEngine* engine, int16_t i);
// Positions start..end become the one that was last, their words its
// alternatives in text order. end < start with last = start or last = end
// first moves start before end. The joined position, null when refused.
CWordSlot* JoinPositionRange(CEngine* engine, int16_t start, int16_t end, int16_t last);
// Splits position i: alternatives 0..j-1 stay, j.. go to a new position i+1.
// Refused unless 0 < j < count of alternatives.
void DuplicatePositionAfter(CEngine* engine, int16_t i, int16_t j);
// Copies of b's alternatives are appended to a; b is deleted.
void MergePositions(CEngine* engine, int16_t a, int16_t b);
// Position a moves before position b (b = count: to the end). 0 when it
// does not move (a bad index, b = a or b = a + 1).
int16_t MovePosition(CEngine* engine, int16_t a, int16_t b);

// --- Alternatives ------------------------------------------------------------------------

// word itself (ownership passes; deleted when refused) becomes alternative j
// of position i; 1 when done.
int16_t InsertAlternative(CEngine* engine, int16_t i, int16_t j, CWord* word);
int16_t AppendAlternative(CEngine* engine, int16_t i, CWord* word);
// Alternative j leaves position i; Remove hands the word to the caller (who
// holds it already), Delete deletes it. Links to it become -1; slot records
// tied to it name the alternative before it (-1 any when j is 0).
int16_t RemoveAlternative(CEngine* engine, int16_t i, int16_t j);
int16_t DeleteAlternative(CEngine* engine, int16_t i, int16_t j);
// Alternative a of position i moves before alternative b; 1 when moved.
int16_t MoveAlternative(CEngine* engine, int16_t i, int16_t a, int16_t b);

// --- Word list -------------------------------------------------------------------------

// Exchanges the words at a and b, and the head links that named them.
void MoveWordListWordTo(CEngine* engine, int16_t a, int16_t b);
// Word a moves before word b; 1 when moved.
int16_t MoveWordListWord(CEngine* engine, int16_t a, int16_t b);

}  // namespace es_en
