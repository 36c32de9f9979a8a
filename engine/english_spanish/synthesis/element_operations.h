// Operations on the clause element list shared by the clause analysis and
// the transfer: where a relative level really starts, the steps over nested
// stretches of elements, word insertion and removal inside elements, the
// move of sentence adverbs in front of the subject, and small tests.
//
// Elements count from 1 (element 0 is the position before the clause); the
// element list is CEngine::clause. Tests on invalid words are false, and no
// write reaches the sentinel record. Results are 1 for done or true.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct AlternativesList;
struct WordRecord;

// Moves *k back to the real start of the level that opens at connector
// element k (a noun and its preposition, a possessive noun, a preposition)
// and, with apply, writes the next level's kind ('N', 'S', 'n', 's', 'p')
// and code copy. The kind becomes 0xAF or 'j' whenever the start's head has
// that category, apply or not.
void FindRelativeLevelStart(CEngine* engine, int16_t* k, int16_t apply);
// The government tests of FindRelativeLevelStart: 1 when decided, with *value
// 0, -1, -2 or -3 (elements to go back).
int16_t ResolvePrepositionConnector(CEngine* engine, int16_t k, int16_t* value);
int16_t PrepositionBelongsToConnector(CEngine* engine, int16_t k);

// From *k towards limit over nested stretches ('b' at 1322 opens, 'e' at
// 1283 closes; the marks nest): 1 with *k on the first element outside any
// stretch, 0 past the limit. Backward walks down with the marks' roles
// exchanged.
int16_t SkipNestedForward(CEngine* engine, int16_t* k, int16_t limit);
int16_t SkipNestedBackward(CEngine* engine, int16_t* k, int16_t limit);

// Inserts a word into element a at word position c (-1: at its head; after
// puts it behind), shifting the later elements; record null inserts a blank
// record. 0 and nothing changed when the sentence holds 250 words.
int16_t InsertWordInElement(CEngine* engine, int16_t a, int16_t after, const WordRecord* record, int16_t c);
// Opens a slot at pos (pos + 1 with after), moves the records and the
// pending segment starts behind it up, and fills it with the record or a
// blank one. 0 when full or pos lies outside the sentence.
int16_t InsertWordRecord(CEngine* engine, int16_t pos, int16_t after, const WordRecord* record);
// Removes word w, shrinking element k (0: the elements stay) and moving the
// later elements down. 0 for an invalid w.
int16_t RemoveWordFromElement(CEngine* engine, int16_t k, int16_t w);
// Sentence adverbs ('6' at 1144 on an element-first adverb; a 'G' adverb in a
// verb element marked '1') go in front of the level's subject.
void MoveSentenceAdverbs(CEngine* engine, int16_t first, int16_t last);

// Head of k is an adverb with 'e' at 1278 or 'w' at 5.
int16_t IsMarkedAdverbElement(CEngine* engine, int16_t k);
int16_t IsNotFollowedByAdverb(CEngine* engine, int16_t k);
// Heads a..e alternate: a noun or pronoun, then a conjunction, comma or
// preposition; 0 when e < a.
int16_t IsAlternatingNounList(CEngine* engine, int16_t a, int16_t e);
// Copies flags, count fields and parts; answers target.
AlternativesList* CopyVariantList(AlternativesList* target, const AlternativesList* source);

}  // namespace en_es
