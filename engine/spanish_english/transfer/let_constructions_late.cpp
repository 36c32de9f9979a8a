// TranslateLetConstructions, steps 11 to 17: forms 16/32/64 against the
// finite forms, the imperative rows, and "let" for a clause-initial
// completive subordinator before a form-32 verb and its subject.
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/transfer/let_constructions.h"

namespace es_en {

namespace let_rules {
namespace {

constexpr int16_t kForm = kFeatureVerbForm;
constexpr int16_t kMark = 10;
constexpr int16_t kForms163264 = 112;
constexpr int16_t kImperative = 256;
constexpr int16_t kAllButImperative = 3839;
constexpr int16_t kInfinitiveDictForm = 512;

bool Negated(CEngine* e, CWord* w) { return w != nullptr && WordHasCode(e, w, 'v', 24, 'n') != 0; }

// Step 11: a verb that has both finite groups loses or keeps 16/32/64.
void FormsAgainstFinite(const LetLevel& t) {
  CEngine* e = t.e();
  CWord* first = t.First();
  if (first == nullptr || HasVerbFormInGroup(e, first, 0) == 0 || HasVerbFormWithMark(e, first, 0) == 0) return;
  const int16_t s = t.S();
  CWordSlot* slot = t.L.Slot();
  if (t.k() == 1 && t.Sub(s, 5, "ad")) {
    KeepForms(e, first, kForms163264);
  } else if (t.k() == 1 && t.Sub(s, 5, "b")) {
    LoseForms(e, first, kForms163264);
  } else if (t.k() == 0 && Negated(e, t.L.CurWord()) && HasRow(e, first, kForm, 32)) {
    // a negated form 32 stays as it is
  } else if (t.k() == 1 && t.L.HasC() && slot != nullptr && slot->second == 0) {
    CWord copy(*first);
    LoseForms(e, &copy, kForms163264);
    if (CanBeSubjectAt(e, t.C(), &copy) != 0) LoseForms(e, first, kForms163264);
  } else {
    LoseForms(e, first, kForms163264);
  }
}

// The level opens with a quote or bracket mark.
bool OpensWithMark(const LetLevel& t) {
  const char lead = t.V(t.S()) ? GetClassLetterAt(t.e(), t.S()) : 0;
  return lead == '"' || lead == '(';
}

// Step 12: the imperative of a dependent clause. A level 1 whose verb comes
// right after its opening quote or bracket is quoted speech and goes as the
// other levels do ("\xAEVen aqu\xA1\xAF, dijo.": come here).
void ImperativeGeneral(const LetLevel& t) {
  CEngine* e = t.e();
  bool applies = t.k() == 1 && !(OpensWithMark(t) && t.P() == t.S() + 1);
  if (!applies && CheckClauseLead(e, t.k(), t.m()) != 0) {
    const int16_t previous = e->subClauseCur > 0 ? t.EntryVerb(e->subClauseCur - 1) : -1;
    applies = !t.V(previous) || !HasRow(e, t.FirstAt(previous), kForm, kImperative);
  }
  if (applies) LoseForms(e, t.First(), kImperative);
}

// Step 13: a level-1 verb before an imperative of level 0.
void BeforeLevel0Imperative(const LetLevel& t) {
  CEngine* e = t.e();
  const int16_t v0 = e->predicate[0], v1 = e->predicate[1];
  if (t.k() != 1 || !t.V(v0) || !t.V(v1) || IsClauseOpenerAt(e, e->clauseStart[0]) != 0) return;
  if (!t.Sub(e->clauseStart[1], 2, "d") || v1 >= v0) return;
  if (HasSubject(e, 0, -1) == 0 || IsValidPosition(e, e->candidateGroup[0].word) != 0) return;
  CWord* first0 = t.FirstAt(v0);
  CWord* first1 = t.FirstAt(v1);
  if (!HasRow(e, first1, kFeaturePerson, 4, kFeatureNumber, 1)) return;
  if (!HasRow(e, first0, kForm, kImperative) || !HasRow(e, first0, kForm, 32)) return;
  KeepForms(e, first0, kImperative);
  ApplyFeatureOp(e, first1, 'v', 'x', 5, 2, 6, 2, -1, 0, -1, 0);
}

// Step 14: a sentence ending in '!' keeps the imperative.
void Exclamation(const LetLevel& t) {
  CEngine* e = t.e();
  CWordSlot* slot = t.L.Slot();
  if (!(t.k() == 0 || OpensWithMark(t)) || slot == nullptr || slot->second != 0) return;
  if (e->nestingDepth != 0 || t.L.HasC() || !HasRow(e, t.First(), kForm, kImperative, kMark, 1)) return;
  const int16_t after = I16(e->sentenceClauseEnd + 1);
  if (!t.V(after) || GetClassLetterAt(e, after) != '!') return;
  KeepForms(e, t.First(), kImperative);
}

// Step 15: a candidate pronoun of code 4 'a' rules the imperative out.
void CandidateAgainstImperative(const LetLevel& t) {
  CEngine* e = t.e();
  CWord* first = t.First();
  if (!HasRow(e, first, kForm, kImperative) || !HasRow(e, first, kForm, kAllButImperative)) return;
  if (t.L.HasC() && WordHasCode(e, GetWordAt(e, t.C()), 'm', 4, 'a') != 0) LoseForms(e, first, kImperative);
}

// Step 16: "que venga Juan" -> "let Juan come"; a pronoun subject after
// "let" takes the object form ("que vengan ellos": let them come).
void Let(const LetLevel& t) {
  CEngine* e = t.e();
  const int16_t s = t.S(), c = t.C(), f = t.FirstSentenceWord();
  if (!t.Sub(s, 3, "e") || t.V(e->openerFrame[t.k()].word) || !t.V(c) || c <= t.P()) return;
  if (s != e->sentenceClauseStart || !HasRow(e, t.First(), kForm, 32) || !t.V(f)) return;
  SetTranslationAt(e, f, "let");
  CWord* lead = GetWordAt(e, f);
  WordSetCodeOfClass(e, lead, 'm', 20, 'X');
  WordSetCode(e, lead, 404, '0');
  ApplyFeatureOp(e, t.First(), 'v', 'x', 8, kInfinitiveDictForm, -1, 0, -1, 0, -1, 0);
  e->candidateGroup[t.k()].govValue = 2;
}

// Step 17: the imperative and the word before the predicate; the first
// matching case decides.
void ImperativeByWordBefore(const LetLevel& t) {
  CEngine* e = t.e();
  const clause_args::Level& L = t.L;
  const int16_t q = I16(t.P() - 1);
  CWord* cur = L.CurWord();
  CWord* sec = L.Alt(L.gF());
  const bool inLevel = t.V(q) && IsWordInClause(e, q, t.k()) != 0;
  CWord* wq = t.V(q) ? GetWordAt(e, q) : nullptr;
  const bool enclitic = wq != nullptr && GetCodeAt(e, q, 19) == 'I';
  bool lose = false;
  if (inLevel && WordHasCode(e, wq, 'm', 3, 'x') != 0 && !enclitic && !Negated(e, cur)) {
    lose = true;
  } else if ((wq != nullptr && WordHasCode(e, wq, 'k', 3, 'i') != 0) ||
             (sec != nullptr && WordHasCode(e, sec, 'v', 417, 'i') != 0)) {
    lose = true;
  } else if (Negated(e, cur) && !HasRow(e, t.First(), kForm, 32)) {
    lose = true;
  } else if (!inLevel || WordHasCode(e, wq, 'm', 5, 'o') == 0 || enclitic || Negated(e, cur)) {
    lose = false;
  } else {
    lose = true;
  }
  if (lose) LoseForms(e, t.First(), kImperative);
}

}  // namespace

void NarrowFormsAndImperative(const LetLevel& t) {
  if (t.First() != nullptr) {
    FormsAgainstFinite(t);
    ImperativeGeneral(t);
  }
  BeforeLevel0Imperative(t);
  if (t.First() == nullptr) return;
  Exclamation(t);
  CandidateAgainstImperative(t);
  Let(t);
  ImperativeByWordBefore(t);
}

}  // namespace let_rules

}  // namespace es_en
