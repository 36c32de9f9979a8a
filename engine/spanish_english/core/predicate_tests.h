// Small read-only tests on a clause level, its predicate or one verb word:
// question clauses and the word that opens them, a reflexive verb with a
// prepositional argument, a predicate that governs a preposition, and the
// verb forms of a verb word or verb group. None changes anything.
//
// k is a clause level 0..4 (any other level answers 0 or -1); positions are
// sentence positions by the position rule of GetWordAt. A verb word is
// compatible with form f and mark m when some verb row has column 3 and
// column 10 each sharing a bit with the asked value or 0 (an asked 0 matches).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// 0 without a reflexive clitic; 1 when the clitic's word has no pronoun
// reading of code position 3 'x'; otherwise 1 when, before or after the
// predicate inside the level, a preposition followed by a noun (or a pronoun
// of position 4 in "fhij") is governed by the predicate.
int16_t TestReflexiveCliticFrame(CEngine* engine, int16_t k);
// 1 when the clause of level k ends before a '?'.
int16_t IsQuestionClause(CEngine* engine, int16_t k);
// The interrogative word that opens level k (directly, after a preposition,
// or after "noun ,"); -1 when none, in a sub-clause entry other than the first,
// or in an exclamation.
int16_t FindLeadingQuestionWord(CEngine* engine, int16_t k);
// 1 when a reading of the level's predicate has a prepositional frame (read
// up to the first entry of preposition letter 0, at most eight) for the class
// of the preposition before a.
int16_t PredicateGovernsWithPrep(CEngine* engine, int16_t k, int16_t a);
// 1 when a verb reading has code position 130 't', 'd' or '1', position 44
// 'd' or position 429 'X'.
int16_t WordIsVerbOfTypeTd1(CEngine* engine, CWord* word);
// Verb-group form tests of the verb alternatives of slot pos (the first verb
// and the next one); 0 when pos is not valid or it has no verb alternative.
int16_t HasVerbForm8Or4Or64OrCompoundAt(CEngine* engine, int16_t pos, int16_t mark);
int16_t HasVerbForm1Or16At(CEngine* engine, int16_t pos, int16_t mark);
int16_t HasPlainVerbForm2Or32At(CEngine* engine, int16_t pos, int16_t mark);
// The word is compatible with form 1, 2, 4 or 8 / with 16, 32 or 64.
int16_t HasVerbFormInGroup(CEngine* engine, CWord* word, int16_t mark);
int16_t HasVerbFormWithMark(CEngine* engine, CWord* word, int16_t mark);
// 1 when a pronoun reading of the word at the level's clauseStart has code
// position 3 'K'.
int16_t ClauseStartHasPronounK(CEngine* engine, int16_t k);

}  // namespace es_en
