// Capitalised names beside a title noun written in lower case ("the New York
// hotel", "the river "Thames""): the words of the name join into one noun
// token carried into Spanish as written. Both rules work on the word list
// while the current word index points at the title noun (a noun whose noun
// block letter 3 is 'c') and answer 1 when they changed the list.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The name before the title noun: a coordinated pair, a quoted name or a run
// of words with one case letter.
int16_t ApplyLcCaseRule(CEngine* engine);
// The name after it: a quoted name or one capitalised word.
int16_t ApplyClCaseRule(CEngine* engine);
// At a lower-case title noun: ApplyLcCaseRule when the index is above 2,
// else (or when it did not apply) ApplyClCaseRule when a token follows. The
// construction phase's case-mark rule until the clause stage gives its own.
int16_t ApplyTitleNounCaseRules(CEngine* engine);

}  // namespace en_es
