// Where a relative clause begins: at the relative word r, or at the
// preposition P = r - 1 when P belongs to the relative clause rather than to
// a word outside it that governs it. The after-predicate form is here, the
// before-predicate form in relative_clause_before.cpp. Both first take P
// into the level on trial so that the subject search and the trial
// synthesis fill the level's slots; those edits stay.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/relative_start_internal.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_levels {

char PrepCode(CEngine* e, int p) { return Valid(e, p) ? static_cast<char>(GetPrepositionCode3At(e, I16(p))) : 0; }

bool WordGoverns(CEngine* e, CWord* w, char kind, int prep) {
  if (w == nullptr) return false;
  GovernmentFrame frame{};
  GetGovernment(e, &frame, w, kind, I16(prep), 0);
  return frame.subCode != 0;
}

bool Governs(CEngine* e, int x, char kind, int prep) { return Valid(e, x) && WordGoverns(e, GetWordAt(e, I16(x)), kind, prep); }

CWord* LastAlt(CEngine* e, int p) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return slot != nullptr && slot->third >= 0 && slot->third < slot->Count() ? slot->GetAt(slot->third) : nullptr;
}

int NounAntecedentStart(CEngine* e, int r) {
  const int P = r - 1;
  if (!IsNoun(e, r - 2) || GetCodeOfClassAt(e, I16(r), 'm', 19) != 'L') return -1;
  if (PrepCode(e, P) == 'd') return r;
  CWord* last = LastAlt(e, r - 2);
  if (last != nullptr && WordIsAdjective(e, last) != 0 && WordGoverns(e, last, 'a', P)) return r;
  return Governs(e, r - 2, 'n', P) ? r : P;
}

int PrevVerb(CEngine* e) { return e->subClauseCur >= 1 ? e->subClauses[e->subClauseCur - 1].verb : -1; }
int NextVerb(CEngine* e) {
  const int cur = e->subClauseCur;
  return cur >= -1 && cur < e->subClauseLast ? e->subClauses[cur + 1].verb : -1;
}

void SetTrialEnd(CEngine* e, int k) {
  const int next = NextVerb(e);
  e->clauseEnd[k] = next >= 0 ? I16(next - 1) : e->sentenceClauseEnd;
}

namespace {

// Step 6: the level's own words govern P.
bool LevelGoverns(CEngine* e, int k, int P) {
  const int a = e->selectedValencyA[k].argumentPos;
  const int b = e->selectedValencyB[k].argumentPos;
  return Governs(e, e->predicate[k], 'v', P) || Governs(e, a, 'a', P) || Governs(e, a, 'v', P) || Governs(e, b, 'n', P);
}

}  // namespace

// Step 9 of the after form and step 18 of the before form: r right after a
// verb whose clause government takes a personal-a object.
int PersonalAObject(CEngine* e, int r, bool* applies) {
  const int prev = PrevVerb(e);
  *applies = Valid(e, prev) && HasStarGovernmentFlag2At(e, I16(prev)) != 0 &&
             WordHasCodeIn(e, GetWordAt(e, I16(prev)), 'v', 44, "abcd") != 0 && PrepCode(e, r - 1) == 'a' &&
             r == prev + 2;
  if (!*applies) return kPass;
  return Valid(e, r - 3) && subject_terms::PronounCode4In(e, r - 3, "bei") ? kPass : r;
}

int RelativeStartAfterPredicate(CEngine* e, int k, int r) {
  const int P = r - 1;
  if (r <= e->clauseStart[k] || !IsPreposition(e, P)) return r;
  const int cur = e->subClauseCur;
  if (Valid(e, e->predicate[k])) {
    if (cur >= 0) ResetClauseFrame(e, I16(k), I16(cur));
    e->clauseStart[k] = I16(P);
    FindClauseSubject(e, I16(k));
    RunSynthesizeClause(e, I16(k), 'X');
  }
  if (!Valid(e, r - 2)) return P;
  const int antecedent = NounAntecedentStart(e, r);
  if (antecedent >= 0) return antecedent;
  if (HasPronounCode3(e, r, '9') && PrepCode(e, P) == 'd' && IsNoun(e, r - 2) &&
      (cur < 0 || !Governs(e, e->subClauses[cur].verb, 'v', P)))
    return r;
  if (LevelGoverns(e, k, P)) return P;
  const int prev = PrevVerb(e);
  if ((cur > 0 && Governs(e, prev, 'v', P)) || (IsParticiple(e, r - 2) && Governs(e, r - 2, 'v', P)) ||
      RunHasPrepGovernor(e, I16(r)) != 0)
    return r;
  if (cur <= 0) return P;
  bool applies = false;
  const int personal = PersonalAObject(e, r, &applies);
  return applies && personal != kPass ? personal : P;
}

}  // namespace clause_levels

}  // namespace es_en
