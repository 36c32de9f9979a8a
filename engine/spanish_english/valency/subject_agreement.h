// Subject-verb agreement: can the word at one position be the grammatical
// subject of a verb, judged by person and number of the two words' feature
// rows? The tests read only; the sentence and every stored position stay as
// they were.
//
// Positions follow GetWordAt: 1-based word-list entries while the word list
// exists, 0-based sentence slots (their current alternative) afterwards.
// Results are 1 or 0. TestSubjectVerbAgreement itself is declared in
// engine/spanish_english/core/pos_services.h: 0 no, 1 yes, 2 yes but only
// with the verb's mark-2 rows (word-list stage).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

class CEngine;
class CWord;

// The core test. A verb that can be an infinitive agrees with anything; an
// infinitive subject counts as third person singular; otherwise the subject's
// noun, pronoun or adjective rows (in that order of choice) must meet a
// non-imperative verb row with identical person and number masks.
int16_t CanBeSubjectOfVerb(CEngine* engine, CWord* subject, CWord* verb);
// CanBeSubjectOfVerb with the word at subjectPos.
int16_t CanBeSubjectOfVerbAt(CEngine* engine, int16_t subjectPos, CWord* verb);
// The core test by position: a gerund verb agrees with anything too, and an
// imperative row agrees with a subject whose first pronoun reading has 'I'
// at code position 19.
int16_t CanBeSubjectAt(CEngine* engine, int16_t subjectPos, CWord* verb);
// CanBeSubjectAt with the verb taken as the word-list entry at verbPos, or in
// the sentence as the first alternative of the verb's slot.
int16_t CanBeSubjectOfVerbPos(CEngine* engine, int16_t subjectPos, int16_t verbPos);

}  // namespace es_en
