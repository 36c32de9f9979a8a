// Clauses of saying next to quoted speech. Both tests read the sentence
// stage only (slots with their alternatives, the clause store and the
// sub-clause table) and change nothing; a missing position fails its test.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// 1 when the word has a verb reading with 'o' or 'z' at code 13 or 131.
bool WordIsVerbOfSaying(CEngine* engine, CWord* word);
// 1 when level k's predicate is a verb of saying and the punctuation around
// the clause start or before the predicate shows quoted speech beside it.
int16_t IsReportingClause(CEngine* engine, int16_t k);
// 1 when the current sub-clause is the quoted part that the verb of saying
// of the previous or the next sub-clause entry introduces or closes; level
// k's predicate bounds the search.
int16_t IsQuotedByReportingVerb(CEngine* engine, int16_t k);

}  // namespace es_en
