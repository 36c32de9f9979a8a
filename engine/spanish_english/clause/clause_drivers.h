// The road of one sentence through the clause, transfer and synthesis
// stages. ProcessSentence, a phase of the translate driver, runs once per
// text window after the lexical phase: it sets the addressee number, cleans the sentence start, joins one
// fixed leading pattern and cuts the window into clauses at its delimiters,
// handing each to ProcessClause. The passes themselves are other folders'
// (clause_passes.h); these only call them in order.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Syntax, transfer and synthesis of the window's sentence; leaves the final
// translations in the readings; may delete positions.
void ProcessSentence(CEngine* engine);
// Analyses and synthesises the clause sentenceClauseStart..sentenceClauseEnd,
// sub-clause by sub-clause; ends with the English fix-ups of the clause.
void ProcessClause(CEngine* engine);
// An interrogative pronoun (code 3 'Q'), the copula (code 130 '2') and a word
// with code 19 'L' at positions 0..2 become the first word alone, marked 'E'
// at code 414, with the source span of all three.
void JoinLeadingPair(CEngine* engine);
// Decides addresseeNumber (1 singular, 2 plural, 3 undecided) and
// politeYouPossible from the positions from sentenceClauseStart on.
void DecideAddresseeNumber(CEngine* engine);

}  // namespace es_en
