// The clause synthesis driver, second half: the clause rules and role marks,
// the English verb form, the tail passes and the clause transfer; and the
// predicate-complement rules ("belong").
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/clause_synthesis_run.h"
#include "engine/spanish_english/synthesis/possessive_determiners.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using P = ClausePass;

// Masks into levelFlags, so they combine: a flag value of 9 is a reflexive clause with a dummy
// subject, and each bit has to be tested with &.
constexpr uint8_t kReflexiveBit = 1;
constexpr uint8_t kDummySubjectBit = 8;
constexpr uint8_t kImpersonalBit = 16;
// 233 lies outside a signed char; where char is signed the stored value is -23, so compare a
// subCode with this constant and not with the plain number 233.
constexpr char kBelongSubCode = static_cast<char>(233);

// Read afresh at each call, so a test placed after a pass sees the flags as that pass left them.
uint8_t Flags(const ClauseRun& r) { return r.e->levelFlags[r.k]; }

// Candidate 'S', subject 'O', object 'A', the predicate its flags.
void MarkClauseRoles(const ClauseRun& r) {
  CEngine* e = r.e;
  // Counted only in runs other than 'T', which skip this function. The level digit that the comma
  // clause rules stamp is '1' + clauseCounter, so 2 gives '3'; counting twice or elsewhere would
  // shift those digits.
  ++e->clauseCounter;
  if (r.HasC()) SetCode409At(e, r.C(), 'S');
  if (HasSubject(e, r.k, -1) != 0) SetCode409At(e, GetSubjectWord(e, r.k, -1), 'O');
  if (HasObject(e, r.k, -1) != 0) SetCode409At(e, GetObjectWord(e, r.k, -1), 'A');
  // The predicate's mark is the raw flag byte and not a letter: flags 9 are stored as the
  // character with value 9.
  SetCode409At(e, r.P(), static_cast<char>(Flags(r)));
}

// A candidate of several classes keeps its noun, else its pronoun.
void SettleCandidateClass(const ClauseRun& r) {
  if (!r.HasC() || HasMixedClassesAt(r.e, r.C()) == 0) return;
  CWord* w = GetWordAt(r.e, r.C());
  // The first class found ends the search; a candidate with neither reading keeps all its classes.
  for (char cls : {'n', 'm'})
    if (WordHasClassReading(r.e, w, cls) != 0) return WordKeepClassReading(r.e, w, cls);
}

void RunClauseRules(const ClauseRun& r) {
  r.Pass(P::TranslateExcept);
  r.Pass(P::BindFreeWordsToPredicate);
  r.Pass(P::DropDoubledClitics);
  // Comes before the marks and the argument ordering, so a complement filled by the "belong" rule
  // is already in its slot when they run.
  r.Pass(P::ApplyPredicateComplementRules);
  if (!r.Is('T')) {
    MarkClauseRoles(r);
    SettleCandidateClass(r);
    r.Pass(P::OrderClauseArguments);
  }
  if (r.Valid(r.e->selectedValencyA[r.k].argumentPos)) r.Pass(P::ApplyComplementShortCodes);
  // Skipped only for a reflexive clause without a dummy subject: flags 0, 8 and 9 pass, flags 1 do
  // not.
  if (!r.Is('T') && ((Flags(r) & kReflexiveBit) == 0 || (Flags(r) & kDummySubjectBit) != 0))
    r.Pass(P::ApplySubjectCandidateRules);
  r.Pass(P::DistinguishSubjectObjectPronouns);
  r.Pass(P::SynthesisHookNoOp);
  if (!r.Is('T')) r.Pass(P::ResolveCode16PVerb);
}

bool IsInfinitiveReading(CEngine* e, CWord* w) {
  return WordIsInfinitive(e, w) != 0 || WordHasVerbFeatureRow(e, w, 8, 512, -1, 0, -1, 0) != 0;
}

// An infinitive, or a preposition whose next alternative is one.
bool IsInfinitivePredicate(const ClauseRun& r) {
  CWord* first = r.First();
  if (IsInfinitiveReading(r.e, first)) return true;
  CWordSlot* slot = r.PSlot();
  // Count() > 1 guards GetAt(1); only the second alternative is examined, so an infinitive further
  // on does not count.
  return WordIsPreposition(r.e, first) != 0 && slot != nullptr && slot->Count() > 1 &&
         IsInfinitiveReading(r.e, slot->GetAt(1));
}

bool HasNonFiniteRow(CEngine* e, CWord* w) {
  // Tries 512 and 1024 in column 3, then both in column 8; one hit is enough.
  for (int16_t col : {3, 8})
    for (int16_t form : {512, 1024})
      if (WordHasVerbFeatureRow(e, w, col, form, -1, 0, -1, 0) != 0) return true;
  return false;
}

// The verb form of an infinitive predicate (or any predicate in mode 'I').
void SynthesizeNonFiniteForm(const ClauseRun& r) {
  if (r.Is('I')) {
    // The start has to move before the opener pass runs. RunClauseTail moves it again at its end,
    // for every mode.
    if (WordIsInfinitive(r.e, r.First()) != 0) MoveClauseStartBack(r);
    r.Pass(P::TranslateInfinitiveClauseOpener);
  }
  if ((Flags(r) & kReflexiveBit) != 0) r.Pass(P::TranslateReflexiveClitic);
  // The first alternative may be a preposition, as IsInfinitivePredicate allows, so the form is
  // tested on the word that follows such alternatives.
  const bool nonFinite = HasNonFiniteRow(r.e, SkipPrepositionPronounAltsAt(r.e, r.P()));
  r.Pass(nonFinite ? P::SynthesizeVerbTense : P::SynthesizeImperative);
  r.Pass(P::SynthesizeVerbGroupNegation);
}

bool CandidateIsOpener(const ClauseRun& r) { return r.HasC() && IsClauseOpenerAt(r.e, r.C()) != 0; }

// The English verb form.
void SynthesizeVerbForm(const ClauseRun& r) {
  // The order of the branches decides. An infinitive without a candidate wins over every mode,
  // though 'T' then does nothing; an infinitive with a candidate is handled by mode and flags like
  // a finite verb.
  if (IsInfinitivePredicate(r) && !r.HasC()) {
    if (!r.Is('T')) SynthesizeNonFiniteForm(r);
  } else if (r.Is('I')) {
    SynthesizeNonFiniteForm(r);
  } else if (r.Is('T')) {
  } else if ((Flags(r) & kDummySubjectBit) != 0) {
    // Tested before the impersonal bit, so flags 24 (8 + 16) give a dummy subject.
    r.Pass(P::ChooseDummySubject);
  } else if ((Flags(r) & kImpersonalBit) != 0) {
    r.Pass(P::TranslateImpersonalSubject);
  } else if (r.Is('A') && CandidateIsOpener(r)) {
    r.Pass(P::UnifyOnColumnsAt);
  } else {
    r.Pass(P::SynthesizeImperative);
  }
}

}  // namespace

// Runs the rules, then the verb form, then the tail passes and the transfer. Mode 'T' takes a
// short way through: the shared rule passes, the reflexive clitic and the clause start, with no
// verb form, question form or transfer.
void RunClauseTail(const ClauseRun& r) {
  RunClauseRules(r);
  SynthesizeVerbForm(r);
  if ((Flags(r) & kReflexiveBit) != 0) r.Pass(P::TranslateReflexiveClitic);
  if (!r.Is('T')) {
    r.Pass(P::IdentityHook);
    r.Pass(P::SplitPredicateWord);
    r.Pass(P::SynthesisTailHook);
    r.Pass(P::SynthesizeQuestionForm);
  }
  MoveClauseStartBack(r);
  if (r.Is('T')) return;
  OrderPossessiveDeterminers(r.e, r.k);
  // An opener as candidate in mode 'A' holds the transfer back, under the same test that chose
  // UnifyOnColumnsAt for the verb form. The possessives are ordered before the transfer.
  if (!(r.Is('A') && CandidateIsOpener(r))) r.Pass(P::TransferClause, -1);
  // The subject is moved only when the focus pass returned 0.
  if (r.Pass(P::DetectFocusConstruction) == 0) r.Pass(P::MoveSubjectBeforeInfinitivePhrase);
}

CEngine* SynthesisTailHook(CEngine* e, int16_t) noexcept { return e; }

namespace {

GroupSlot* FirstEmptyComplement(CEngine* e, int16_t k) {
  // Iterates by reference, because the caller writes through the returned pointer into the
  // engine's own slot.
  for (GroupSlot& g : e->complements[k])
    if (IsValidPosition(e, g.word) == 0) return &g;
  return nullptr;
}

void FillComplement(CEngine* e, int16_t k, int16_t word, char govCode, char subCode) {
  GroupSlot* g = FirstEmptyComplement(e, k);
  // With every slot taken the complement is dropped silently; a translation already set by the
  // caller stays.
  if (g == nullptr) return;
  g->word = word;
  // A govCode of 0 means "leave the slot's own value", as in the numeral case; subCode is
  // overwritten in any case.
  if (govCode != 0) g->govCode = govCode;
  g->subCode = subCode;
}

bool IsPossessionNounAt(CEngine* e, int16_t pos) {
  return HasNounCode32InAt(e, pos, "bn") != 0 ||
         (HasNounCode32InAt(e, pos, "ao") != 0 && HasNounSemClassInAt(e, pos, "lgxy") == 0);
}

}  // namespace

void TranslateBelongConstruction(CEngine* e, int16_t k) noexcept {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  // The pattern is predicate p, a preposition with code 'd' at p + 1 and the complement at p + 2,
  // which must still lie in the clause: with p = 3, a clauseEnd of 4 is rejected and 5 accepted. A
  // second valency argument already found also rules it out.
  const int16_t p = e->predicate[k];
  if (IsValidPosition(e, e->candidateGroup[k].word) == 0 || IsValidPosition(e, p) == 0 ||
      VerbCode130Is2At(e, p) == 0 || IsValidPosition(e, e->selectedValencyB[k].argumentPos) != 0 ||
      p + 1 >= e->clauseEnd[k] || IsPrepositionAt(e, p + 1) == 0 || GetPrepositionCode3At(e, p + 1) != 'd')
    return;
  if (IsPossessionNounAt(e, p + 2)) {
    // Verb paradigm 1 of the English verb range, form 1.
    SetCodedTranslationAt(e, p, static_cast<int16_t>(g_flexHeader[17] + 1), 1, "belong");
    SelectModalFormAt(e, p);
    FillComplement(e, k, p + 2, 'd', kBelongSubCode);
  } else if (WordIsNumeral(e, GetWordAtAlt(e, p + 2, 0)) != 0) {
    // A numeral only fills the slot; the predicate's translation is left alone here.
    FillComplement(e, k, p + 2, 0, '0');
  }
}

void ApplyPredicateComplementRules(CEngine* e, int16_t k) noexcept {
  // Goes first, so the numeral complement is recorded before the copula rule looks at the clause.
  TranslateBelongConstruction(e, k);
  TranslateCopulaBeforeNumeral(e, k);
}

}  // namespace es_en
