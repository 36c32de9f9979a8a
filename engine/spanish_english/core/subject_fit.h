// The light subject-fit tests of a word at a sentence position against the
// predicate of clause level k. They read only. Their polarities differ and
// are part of the interface:
//   CheckSubjectCandidateAfter: 1 = may be the subject, 0 = may not;
//   TestNominalSubjectFit:      0 = fits as subject,   1 = does not.
// Sentence stage; positions are 0-based slots (their current alternative).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// a is a lower bound: the steps that read p - 1 apply only when a < p.
int16_t CheckSubjectCandidateAfter(CEngine* engine, int16_t p, int16_t a, int16_t k);
int16_t TestNominalSubjectFit(CEngine* engine, int16_t p, int16_t k);

}  // namespace es_en
