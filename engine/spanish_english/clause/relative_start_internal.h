// Internal to the relative-word rule: the government tests on the
// preposition P = r - 1 that both forms ask.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

namespace clause_levels {

// The preposition code 3 of the word at p; 0 when none.
char PrepCode(CEngine* e, int p);
// The word at x (or the word w) governs the preposition at prep with kind
// 'v', 'n' or 'a': the frame found has its second code letter set.
bool Governs(CEngine* e, int x, char kind, int prep);
bool WordGoverns(CEngine* e, CWord* w, char kind, int prep);
// The last alternative of the slot at p.
CWord* LastAlt(CEngine* e, int p);
// Step 4 of both forms: the noun antecedent of a code-19 'L' pronoun; -1 when
// the step does not apply.
int NounAntecedentStart(CEngine* e, int r);
// The verb of the entry before / after the current one; -1 when none.
int PrevVerb(CEngine* e);
int NextVerb(CEngine* e);
// clauseEnd[k] for a trial: up to the next entry's verb, else the sentence clause end.
void SetTrialEnd(CEngine* e, int k);
// r right after the previous verb whose '*' government takes a personal-a
// object: *applies tells whether the test applies; r, or kPass when the word
// three before r is a pronoun of code 4 "bei".
int PersonalAObject(CEngine* e, int r, bool* applies);

}  // namespace clause_levels

}  // namespace es_en
