// The subject search: for a clause level with a predicate, the sentence
// position of the word that is to be its subject (the `word` of
// candidateGroup[k]). It only proposes; the valency rules fill the subject
// slots from it later.
//
// Conventions: positions are 0-based sentence positions, -1 none; k is a
// level 0..4 (another k does nothing and finds nothing). The searches keep
// no state and change no word; FindClauseSubject writes only the candidate
// and, in one rule, clauseStart[0]. `fallback` is the caller's variable (in
// and out): a search may leave a noun there that it noted but did not take.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"

namespace es_en {

class CEngine;

// The expected subject of level k's predicate (the subject frame search
// without its clitic rules), which the before and candidate searches both ask
// for. A caller keeps one for a run of searches on one level between which no
// word and no level changes; it is asked for once in that run.
struct CExpectedSubject {
  bool known = false;
  GroupSlot slot{};
};

// Fills candidateGroup[k].word when it is not valid yet and the level has a
// valid predicate: the three searches in turn, then the repair rules.
void FindClauseSubject(CEngine* engine, int16_t k);
// The nearest agreeing subject left of the predicate, or an inverted one
// right of it up to end; -1 when none.
int16_t SearchSubjectNearPredicate(CEngine* engine, int16_t k, int16_t start, int16_t predicate, int16_t end);
// Three leftward scans (strict, accepting, loose) from predicate - 1 down to
// start; -1 when none. Scan 1 may note a noun in *fallback.
int16_t SearchSubjectBeforePredicate(CEngine* engine, int16_t k, int16_t start, int16_t predicate,
                                     int16_t* fallback, CExpectedSubject* expected = nullptr);
// Mainly rightward from predicate + 1 up to end (inverted subjects), guided
// by the predicate's expected subject; -1 when none. May write *fallback.
int16_t SearchSubjectCandidate(CEngine* engine, int16_t k, int16_t start, int16_t predicate, int16_t end,
                               int16_t* fallback, CExpectedSubject* expected = nullptr);

}  // namespace es_en
