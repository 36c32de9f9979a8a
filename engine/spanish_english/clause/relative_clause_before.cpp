// The relative-word rule for a relative word r before the level's predicate.
// It first refills both levels on trial (the enclosing level ends at r - 2;
// those edits stay), then asks its steps in order; the first that names a
// start (r, P = r - 1, or once r - 2) decides. At level 0 there is no
// enclosing level: the steps that read level k - 1 do not fire.
#include <array>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/clause/relative_start_internal.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_levels {

namespace {

struct Rel {
  int k, r, P;
  char code;  // the preposition code 3 of P
  int nb;     // the nominal before the predicate, from the trial
};

int Pred(CEngine* e, const Rel& c) { return e->predicate[c.k]; }
int WordA(CEngine* e, int k) { return e->selectedValencyA[k].argumentPos; }
int WordB(CEngine* e, int k) { return e->selectedValencyB[k].argumentPos; }
bool HasOuter(const Rel& c) { return c.k >= 1; }

// Step 2: both levels refilled; the values set here stay.
int RefillLevels(CEngine* e, Rel& c) {
  const int k = c.k, cur = e->subClauseCur;
  e->clauseStart[k] = I16(c.P);
  if (cur > 0 && k > 0) {
    e->predicate[k - 1] = I16(PrevVerb(e));
    e->clauseEnd[k - 1] = I16(c.r - 2);
    RunFillClauseLevelSlots(e, I16(k - 1));
  }
  if (Valid(e, Pred(e, c))) {
    SetTrialEnd(e, k);
    ResetClauseFrame(e, I16(k), I16(cur));
    e->clauseStart[k] = I16(c.P);
    c.nb = RunFindNominalBeforePredicate(e, I16(k));
    FindClauseSubject(e, I16(k));
    RunSynthesizeClause(e, I16(k), 'X');
  }
  if (k > 0 && Valid(e, e->predicate[k - 1])) {
    ResetClauseFrame(e, I16(k - 1), I16(cur - 1));
    FindClauseSubject(e, I16(k - 1));
    RunSynthesizeClause(e, I16(k - 1), 'X');
  }
  return kPass;
}

int NoAntecedent(CEngine* e, Rel& c) { return Valid(e, c.r - 2) ? kPass : c.P; }
int NounAntecedent(CEngine* e, Rel& c) {
  const int start = NounAntecedentStart(e, c.r);
  return start >= 0 ? start : kPass;
}

// Step 5: a predicate whose secondary alternative is an auxiliary-like verb
// (code 130 'h' or '1') with a frame-kind letter on its first frame.
int VerbType(CEngine* e, Rel& c) {
  const int p = Pred(e, c);
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  CWord* v = slot != nullptr && slot->second >= 0 && slot->second < slot->Count() ? slot->GetAt(slot->second) : nullptr;
  if (v == nullptr || WordHasCodeIn(e, v, 'v', kPosVerbFamily, "h1") == 0) return kPass;
  const CHomonym* first = nullptr;
  for (int i = 0; i < v->homonyms.Count() && first == nullptr; ++i)
    if (v->homonyms.GetAt(i)->partOfSpeech == 'v') first = v->homonyms.GetAt(i);
  VerbFrameEntry frame{};
  if (!ReadVerbFrame(first, 0, &frame) || frame.patternKind == 0 || frame.patternKind == 1) return kPass;
  return HasStarGovernmentFlag2At(e, I16(p)) == 0 || HasSubject(e, I16(c.k), -1) != 0 ? c.P : kPass;
}

bool PredicateGovernsP(CEngine* e, const Rel& c) {
  return HasVerbGovernmentAt(e, I16(Pred(e, c)), c.code, e->levelFlags[c.k], I16(c.r)) != 0;
}

int GenitiveRelative(CEngine* e, Rel& c) {
  if (!HasPronounCode3(e, c.r, '9') || c.code != 'd' || !IsNoun(e, c.r - 2) || !Valid(e, Pred(e, c)) ||
      PredicateGovernsP(e, c))
    return kPass;
  const bool apposition = Valid(e, c.r - 4) && IsComma(e, c.r - 3) && subject_terms::NounSemIn(e, c.r - 4, "apnxy");
  return apposition ? c.r - 2 : c.r;
}

// Step 7: "de" after a verb of code 130 '3' and an "a" phrase with a noun of
// code 65 in the set.
int OuterVerbPhrase(CEngine* e, Rel& c) {
  const int outer = HasOuter(c) ? e->predicate[c.k - 1] : -1;
  if (c.code != 'd' || !Valid(e, outer) || VerbCode130Is3At(e, I16(outer)) == 0 || outer != c.r - 4) return kPass;
  if (PrepCode(e, c.r - 3) != 'a') return kPass;
  CWord* noun = Valid(e, c.r - 2) ? GetWordAt(e, I16(c.r - 2)) : nullptr;
  return noun != nullptr && WordHasCodeIn(e, noun, 'n', 65, "isjhg2e\xED") != 0 ? c.r : kPass;
}

int ParticipleGoverns(CEngine* e, Rel& c) {
  return IsParticiple(e, c.r - 2) && Governs(e, c.r - 2, 'v', c.P) ? c.r : kPass;
}
int ParallelPPhraseAfterSeparator(CEngine* e, Rel& c) {
  return Valid(e, c.r - 4) && IsSeparator(e, c.r - 2) && IsNoun(e, c.r - 3) && PrepCode(e, c.r - 4) == c.code &&
                 c.code == 'p'
             ? c.r
             : kPass;
}

// Step 10: a 'p' phrase parallel to one of the enclosing level.
int ParallelPPhrase(CEngine* e, Rel& c) {
  if (e->subClauseCur < 1 || c.code != 'p' || IsComma(e, c.r - 2)) return kPass;
  const int a = HasOuter(c) ? WordA(e, c.k - 1) : -1;
  const int b = HasOuter(c) ? WordB(e, c.k - 1) : -1;
  if (!Valid(e, a) && !Valid(e, b)) return HasPronounCode3(e, c.r, 'Q') ? c.P : c.r;
  if (Governs(e, b, 'n', c.P) || Governs(e, a, 'a', c.P)) return c.r;
  const int p = Pred(e, c);
  if (Valid(e, p) && HasStarGovernmentFlag2At(e, I16(p)) == 0 && GetCodeOfClassAt(e, I16(c.r), 'm', 19) == 'T' &&
      !Valid(e, e->candidateGroup[c.k].word))
    return TestSubjectVerbAgreement(e, I16(c.r), I16(p)) != 0 ? c.r : c.P;
  return c.P;
}

int ClauseGovernor(CEngine* e, Rel& c) { return HasClauseGovernor(e, I16(c.k), I16(c.r)) != 0 ? c.r : kPass; }
int OwnPredicateGoverns(CEngine* e, Rel& c) {
  const int p = Pred(e, c);
  return Valid(e, p) && VerbCode130Is2At(e, I16(p)) == 0 && PredicateGovernsP(e, c) ? c.P : kPass;
}
int SubjectBeforeAnimate(CEngine* e, Rel& c) {
  if (IsSubjectWord(e, I16(c.k), I16(c.r), -1) == 0 || c.code != 'a' || !Valid(e, c.nb)) return kPass;
  return subject_terms::NounSemIn(e, c.nb, "apnxy") || subject_terms::PronounAnimacyIn(e, c.nb, "a") ? c.P : kPass;
}
int PrevVerbGoverns(CEngine* e, Rel& c) {
  const int prev = PrevVerb(e);
  if (!HasOuter(c) || e->subClauseCur < 1 || IsComma(e, c.r - 2) || !Valid(e, prev)) return kPass;
  if (HasVerbGovernmentAt(e, I16(prev), c.code, e->levelFlags[c.k - 1], I16(c.r)) == 0) return kPass;
  return HasComplementWithCode(e, I16(c.k - 1), c.code) == 0 ? c.r : kPass;
}
int PrepGovernor(CEngine* e, Rel& c) { return RunHasPrepGovernor(e, I16(c.r)) != 0 ? c.r : kPass; }
int PrevVerbTakesGroup(CEngine* e, Rel& c) {
  const int prev = PrevVerb(e);
  if (!Valid(e, prev)) return kPass;
  ClauseGovernmentEntry record{};
  RunFindPrepGovernment(e, &record, I16(prev), 'v', I16(c.r), I16(c.k));
  return record.position == c.r ? c.r : kPass;
}
int LevelWordsGovern(CEngine* e, Rel& c) {
  const int a = WordA(e, c.k), b = WordB(e, c.k);
  return Governs(e, a, 'a', c.P) || Governs(e, a, 'v', c.P) || Governs(e, b, 'n', c.P) ? c.P : kPass;
}
int PersonalA(CEngine* e, Rel& c) {
  bool applies = false;
  return PersonalAObject(e, c.r, &applies);
}
int CoordinatedPhrase(CEngine* e, Rel& c) {
  const int q = c.r - 4;
  return Valid(e, q) && IsSeparator(e, c.r - 2) && IsConjunction(e, c.r - 2) && IsNoun(e, c.r - 3) &&
                 IsPreposition(e, q) && PrepCode(e, q) != '0' && PrepCode(e, q) == c.code
             ? c.r
             : kPass;
}
// Step 20: the antecedent governs P, by its last word or by position.
int AntecedentGoverns(CEngine* e, Rel& c) {
  CWord* last = LastAlt(e, c.r - 2);
  auto lastIs = [&](auto test, char kind) { return last != nullptr && test(e, last) != 0 && WordGoverns(e, last, kind, c.P); };
  if (lastIs(WordIsNoun, 'n') || (IsNoun(e, c.r - 2) && Governs(e, c.r - 2, 'n', c.P)) || lastIs(WordIsAdjective, 'a') ||
      lastIs(WordIsParticiple, 'v'))
    return c.r;
  return kPass;
}
int OuterWordsGovern(CEngine* e, Rel& c) {
  if (!HasOuter(c)) return kPass;
  const int a = WordA(e, c.k - 1), b = WordB(e, c.k - 1);
  return Governs(e, a, 'a', c.P) || Governs(e, a, 'v', c.P) || Governs(e, b, 'n', c.P) ? c.r : kPass;
}
int SubjectWithA(CEngine* e, Rel& c) {
  return IsSubjectWord(e, I16(c.k), I16(c.r), -1) != 0 && c.code == 'a' ? c.P : kPass;
}
int CommaBefore(CEngine* e, Rel& c) { return IsComma(e, c.r - 2) ? c.P : kPass; }
int OuterPersonalObject(CEngine* e, Rel& c) {
  if (!HasOuter(c) || c.code != 'a' || HasObject(e, I16(c.k - 1), -1) != 0) return kPass;
  const int outer = e->predicate[c.k - 1];
  return Valid(e, outer) && HasVerbGovernmentAt(e, I16(outer), 'A', 2, -1) != 0 ? c.r : kPass;
}
int ObjectWord(CEngine* e, Rel& c) { return IsObjectWord(e, I16(c.k), I16(c.r), -1) != 0 ? c.P : kPass; }
int CandidateWord(CEngine* e, Rel& c) { return c.r == e->candidateGroup[c.k].word ? c.r : kPass; }
int NoPredicateOrPlainPronoun(CEngine* e, Rel& c) {
  const int16_t code19 = subject_terms::CodeAt(e, c.r, 19);
  return !Valid(e, Pred(e, c)) || (code19 != 'T' && code19 != 'L') ? c.P : kPass;
}

// Step 29, item 4: the subject the trial found, as the rule reads it.
int TrialSubject(CEngine* e, int k, int s) {
  if (Valid(e, e->candidateGroup[k].word)) return e->candidateGroup[k].word;
  if (HasSubject(e, I16(k), -1) == 0 || HasReflexiveClitic(e, I16(k), -1) != 0) return s;
  const bool plain = HasDirectObjectClitic(e, I16(k), -1) == 0 ||
                     IsCliticOfRole(e, I16(k), 'P', GetObjectWord(e, I16(k), -1)) != 0;
  if (plain && VerbCode16IsPAt(e, e->predicate[k]) == 0) return s;
  return GetSubjectWord(e, I16(k), -1);
}

bool ReflexiveTakesClause(CEngine* e, int k) {
  if (HasReflexiveClitic(e, I16(k), -1) == 0) return false;
  CWord* verb = GetWordAtAlt(e, e->predicate[k], GetReflexiveCliticVariant(e, I16(k)));
  return verb != nullptr && HasVerbGovernment(e, verb, '*', 1, -1) != 0;
}

// The article folded into r agrees with the noun before the preposition
// ("La casa en la que vive es grande."): that noun is r's antecedent, and the
// preposition belongs to the relative clause. After "de" r may as well be
// headless ("el hijo del que vino"), so "de" is left to the rule.
bool ArticleRepeatsNoun(CEngine* e, const Rel& c) {
  return c.code != 'd' && IsNoun(e, c.r - 2) && AgreesAt(e, c.r, 'm', c.r - 2, 'n', 0) != 0;
}

// Step 29: the subject search and the trial synthesis decide.
int SubjectTrial(CEngine* e, Rel& c) {
  const int k = c.k, p = Pred(e, c);
  int16_t fallback = -1;
  SetTrialEnd(e, k);
  int s = SearchSubjectCandidate(e, I16(k), I16(p + 1), I16(p), e->clauseEnd[k], &fallback);
  if (!Valid(e, s)) s = SearchSubjectBeforePredicate(e, I16(k), I16(c.r), I16(p), &fallback);
  e->clauseStart[k] = I16(c.r);
  FindClauseSubject(e, I16(k));
  RunSynthesizeClause(e, I16(k), 'X');
  s = TrialSubject(e, k, s);
  if (HasDirectObjectClitic(e, I16(k), -1) != 0 && HasSubject(e, I16(k), -1) != 0 &&
      IsSubjectWord(e, I16(k), I16(s), -1) == 0 && !ReflexiveTakesClause(e, k))
    s = -1;
  if (s == c.r) {
    const int a = WordA(e, k);
    if (Valid(e, a) && AgreesAt(e, c.r, 'm', a, 'a', 0) == 0) return c.P;
    if (ArticleRepeatsNoun(e, c)) return c.P;
    if (!Valid(e, WordB(e, k))) return c.r;
  }
  return c.P;
}

using Step = int (*)(CEngine*, Rel&);
constexpr std::array<Step, 28> kSteps = {
    RefillLevels,       NoAntecedent,   NounAntecedent,  VerbType,       GenitiveRelative, OuterVerbPhrase,
    ParticipleGoverns,  ParallelPPhraseAfterSeparator,   ParallelPPhrase, ClauseGovernor,  OwnPredicateGoverns,
    SubjectBeforeAnimate, PrevVerbGoverns, PrepGovernor, PrevVerbTakesGroup, LevelWordsGovern, PersonalA,
    CoordinatedPhrase,  AntecedentGoverns, OuterWordsGovern, SubjectWithA, ClauseGovernor,   CommaBefore,
    OuterPersonalObject, ObjectWord,    CandidateWord,   NoPredicateOrPlainPronoun, SubjectTrial};
static_assert(kSteps.size() == 28, "steps 2 to 29, in order");

}  // namespace

int RelativeStartBeforePredicate(CEngine* e, int k, int r) {
  if (r <= e->clauseStart[k] || !IsPreposition(e, r - 1)) return r;
  Rel c{k, r, r - 1, PrepCode(e, r - 1), -1};
  for (Step step : kSteps) {
    const int start = step(e, c);
    if (start != kPass) return start;
  }
  return c.P;
}

}  // namespace clause_levels

}  // namespace es_en
