// PromoteGroupToSubject: the verb mark of a predicate whose level has no
// subject yet is settled to 1; a candidate that cannot be the subject with
// the rows left becomes the subject through the verb's '*' government.
// (Kept alone in its file: some tests give the function a recording
// definition of their own.)
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/transfer/let_constructions.h"

namespace es_en {

namespace {

constexpr int16_t kMark = 10;

// Step 1: 1 when it applied.
int16_t CandidateOfMark2Verb(const let_rules::LetLevel& t) {
  CEngine* e = t.e();
  const clause_args::Level& L = t.L;
  const int16_t p = t.P(), c = t.C();
  CWordSlot* slot = L.Slot();
  if (slot == nullptr || slot->second != 0 || !let_rules::HasRow(e, t.First(), kMark, 2)) return 0;
  if (!L.HasC() || L.HasSubj() || GetRoleAt(e, c) == 'S' || HasStarGovernmentFlag2At(e, p) == 0) return 0;
  // The fit test is read by its own polarity: it answers 0 when the
  // candidate fits as a subject, and only then does the step go on.
  if (TestNominalSubjectFit(e, c, t.k()) != 0 || IsNominalAtEx(e, c, t.k()) != 0) return 0;
  if (!(c > p || IsClauseOpenerAt(e, c) != 0)) return 0;
  let_rules::KeepRows(e, t.First(), kMark, 1);
  if (TestSubjectVerbAgreement(e, c, p) != 0) return 1;
  PackedGovernment g{};
  GetVerbPrepGovernmentAt(e, &g, p, '*', 2, -1);
  g.word = c;
  g.predicatePos = p;
  g.predicateVariant = L.Cur();
  e->subjects[t.k()][0] = g;
  L.SetC(-1);
  return 1;
}

int16_t Promote(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return 0;
  const let_rules::LetLevel t{clause_args::Level{e, k, mode}};
  if (!t.V(t.P())) return 0;
  if (CandidateOfMark2Verb(t) != 0) return 1;
  if (!t.L.HasC() && let_rules::HasRow(e, t.First(), kMark, 2)) {
    let_rules::KeepRows(e, t.First(), kMark, 1);
    return 1;
  }
  return 0;
}

}  // namespace

// The callers do not use the answer; the mode is theirs and not read.
void PromoteGroupToSubject(CEngine* e, int16_t k, char mode) { Promote(e, k, mode); }

}  // namespace es_en
