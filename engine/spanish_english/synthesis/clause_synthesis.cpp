// The clause synthesis driver, first half: the frame of one level is built
// (opener, clitics, subject and object slots, candidate), the arguments are
// placed, and the imperative restart is decided. The tail is in
// clause_synthesis_tail.cpp.
#include "engine/spanish_english/synthesis/clause_synthesis.h"

#include <cstring>

#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/automata/pos22_services.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/stage_trace.h"
#include "engine/spanish_english/core/valency_services.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/clause_synthesis_run.h"
#include "engine/spanish_english/synthesis/passive_se_subject.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/transfer/except_rule.h"
#include "engine/spanish_english/transfer/let_constructions.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/object_slots.h"

namespace es_en {

bool ClauseRun::Valid(int16_t pos) const { return IsValidPosition(e, pos) != 0; }
CWordSlot* ClauseRun::PSlot() const { return Valid(P()) ? GetSlotAt(e, P()) : nullptr; }
CWord* ClauseRun::First() const { return Valid(P()) ? GetWordAtAlt(e, P(), 0) : nullptr; }

void MoveClauseStartBack(const ClauseRun& r) {
  int16_t& start = r.e->clauseStart[r.k];
  if (WordIsInfinitive(r.e, r.First()) != 0 && r.Valid(start - 1) && IsPrepositionAt(r.e, start - 1) != 0) --start;
}

namespace {

using P = ClausePass;

// Joins shorten the sentence, so there cannot be more of them than positions.
int MaxJoins(CEngine* e) { return e->sentence != nullptr ? e->sentence->Count() : 0; }

bool IsMarkAt(const ClauseRun& r, int16_t pos, char mark) {
  return r.Valid(pos) && GetClassLetterAt(r.e, pos) == mark;
}

// A subordinator of code3 'e' or a pronoun of code3 'q' in the opener role
// (the role, a field of the slot, is tested first).
bool IsOpenerWordAt(const ClauseRun& r, int16_t i) {
  return GetRoleAt(r.e, i) == 'S' && (GetSubordinatorCode3At(r.e, i) == 'e' || HasPronounCode3At(r.e, i, 'q') != 0);
}

// A leading preposition of an infinitive clause stays outside while the frame is built.
void MoveClauseStartOverPreposition(const ClauseRun& r) {
  int16_t& start = r.e->clauseStart[r.k];
  if (WordIsInfinitive(r.e, r.First()) != 0 && IsPrepositionAt(r.e, start) != 0 &&
      IsClauseOpenerAt(r.e, start + 1) == 0)
    ++start;
}

// The opener of the clause, or one after a comma behind it.
void FindOpenerWord(const ClauseRun& r) {
  CEngine* e = r.e;
  bool found = false;
  for (int16_t i = e->clauseStart[r.k]; i <= e->clauseEnd[r.k] && r.Valid(i); ++i)
    if (IsOpenerWordAt(r, i)) {
      e->openerFrame[r.k].word = i;
      found = true;
    }
  const int16_t end = e->clauseEnd[r.k];
  if (found || !r.Valid(end + 2) || !IsMarkAt(r, end + 1, ',') || e->subClauseCur >= e->subClauseLast ||
      e->subClauseCur + 1 < 0 || e->subClauseCur + 1 >= SUB_CLAUSE_MAX)
    return;
  bool afterComma = false;
  for (int16_t i = e->subClauses[e->subClauseCur + 1].verb + 1; i >= 0 && i <= e->sentenceClauseEnd && r.Valid(i);
       ++i) {
    if (IsVerbAt(e, i) != 0) return;
    if (IsMarkAt(r, i, ',')) afterComma = true;
    if (afterComma && IsOpenerWordAt(r, i)) {
      e->openerFrame[r.k].word = i;
      if (HasMixedClassesAt(e, i) != 0) r.Pass(P::ResolvePosInClause, i);
      return;
    }
  }
}

// The reflexive and direct-object clitic searches for alternative i.
void DetectCliticsFor(const ClauseRun& r, CWord* w, int16_t i) {
  if (WordIsVerb(r.e, w) == 0 || WordHasCode(r.e, w, 'v', 18, 'A') != 0) return;
  if (WordVerbCode14InAbrdvc(r.e, w) != 0) r.Pass(P::DetectReflexiveClitic, i);
  if (WordHasCodeIn(r.e, w, 'v', 14, "bpvdc0") != 0) r.Pass(P::DetectDirectObjectClitic, i);
}

bool EndsCliticSearch(const ClauseRun& r, CWord* w) { return WordHasCode(r.e, w, 'v', 424, 'X') != 0; }

// A clitic pronoun before the predicate that heads a later
// alternative lets the search pass the nouns of the group.
void FirstCliticSearch(const ClauseRun& r) {
  CWordSlot* slot = r.PSlot();
  const int16_t before = r.P() - 1;
  CWord* pronoun = IsWordInClause(r.e, before, r.k) != 0 && WordHasCodeIn(r.e, GetWordAt(r.e, before), 'm', 3, "mxdcb") != 0
                       ? GetWordAt(r.e, before)
                       : nullptr;
  for (int16_t i = 0; slot != nullptr && i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    if (EndsCliticSearch(r, w)) return;
    // Past alternative i - 1 the search goes on over nouns only while the
    // pronoun's head lies further on.
    const bool goOn = i > 0 && pronoun != nullptr && pronoun->linkAlt > i - 1;
    if (!goOn && WordIsNoun(r.e, w) != 0) return;
    DetectCliticsFor(r, w, i);
  }
}

// The imperative reading goes where a pronoun, particle or negation rules it out.
void DropImpossibleImperative(const ClauseRun& r) {
  CEngine* e = r.e;
  CWordSlot* slot = r.PSlot();
  CWord* cur = GetWordAt(e, r.P());
  const int16_t before = r.P() - 1;
  const bool negated = WordHasCode(e, cur, 'v', 24, 'n') != 0;
  const bool drop =
      (HasPronounCode3At(e, before, 'x') != 0 && WordHasCode(e, GetWordAt(e, before), 'm', 19, 'I') == 0 && !negated) ||
      WordHasCode(e, GetWordAt(e, before), 'k', 3, 'i') != 0 ||
      WordHasCode(e, slot->GetAt(slot->second), 'v', 417, 'i') != 0 ||
      (negated && WordHasVerbFeatureRow(e, r.First(), 3, 32, -1, 0, -1, 0) == 0);
  if (drop) RemoveVerbForm(e, r.First(), 256);
}

// Preparation of the predicate (not in the trial modes).
void PreparePredicate(const ClauseRun& r) {
  if (r.Is('T') || r.Is('X')) return;
  r.Pass(P::ScanWordsAfterPredicate);
  r.Pass(P::BindAccusativeCliticFrames);
  r.Pass(P::ApplyOpenerGovernment);
  r.Pass(P::PreparePredicateForm);
  if (r.HasC() && r.C() > r.P()) KeepVerbReadingWithCodeInAt(r.e, r.P(), 134, "i");
  r.PassInMode(P::TranslateLetConstructions, 'X');
}

void EmptyCliticSlots(const ClauseRun& r) {
  for (CliticSlot& c : r.e->clitics[r.k]) {
    c = CliticSlot{};
    c.word = c.predicatePos = c.predicateVariant = -1;
  }
}

// The clitic search over all alternatives, with the dative one.
void SecondCliticSearch(const ClauseRun& r) {
  CWordSlot* slot = r.PSlot();
  const bool dative = WordHasVerbFeatureRow(r.e, r.First(), 0, 4, 1, 1, -1, 0) != 0 && !r.HasC();
  for (int16_t i = 0; slot != nullptr && i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    if (EndsCliticSearch(r, w)) return;
    DetectCliticsFor(r, w, i);
    if (dative && WordIsVerb(r.e, w) != 0 && WordHasCode(r.e, w, 'v', 18, 'A') == 0)
      r.Pass(P::DetectIndirectObjectClitic, i);
  }
}

// The subject slot from the predicate's '*' government with the candidate as
// its word; the candidate is emptied.
void CandidateIntoSubjectSlot(const ClauseRun& r) {
  GroupSlot g{};
  GetVerbPrepGovernmentAt(r.e, &g, r.P(), '*', 2, -1);
  g.word = r.C();
  g.predicateVariant = r.PSlot()->current;
  r.e->subjects[r.k][0] = g;
  r.SetC(-1);
}

bool AnimacyIn(const ClauseRun& r, int16_t pos, const char* set) {
  for (const char* c = set; *c != 0; ++c)
    if (HasPronounAnimacyAt(r.e, pos, *c) != 0) return true;
  return false;
}

// A pronoun candidate that the predicate takes for its subject.
void PronounCandidateAsSubject(const ClauseRun& r) {
  CEngine* e = r.e;
  const int16_t p = r.P();
  if (HasSubject(e, r.k, -1) != 0 || !r.HasC() || HasStarGovernmentFlag2At(e, p) == 0 ||
      HasPronounCode4InAt(e, r.C(), "bei") == 0)
    return;
  CWordSlot* slot = r.PSlot();
  if (WordIsInfinitive(e, r.First()) != 0 && slot->second + 1 < slot->third &&
      WordHasCode(e, slot->GetAt(slot->third - 1), 'p', 3, 'p') != 0)
    return;
  const int16_t c = r.C();
  const bool takes = (AnimacyIn(r, c, "ix") && HasGovernmentFlag4At(e, p) == 0) ||
                     (AnimacyIn(r, c, "ix") && HasGovernmentFlagsAt(e, p, 4) == 0 && HasReflexiveClitic(e, r.k, -1) == 0) ||
                     (HasPronounAnimacyAt(e, c, 'i') != 0 && WordHasCodeIn(e, GetWordAt(e, p), 'v', 30, "137") != 0);
  if (!takes) return;
  CandidateIntoSubjectSlot(r);
  if (GetSubjectWord(e, r.k, -1) < p) {
    const int16_t found = r.Pass(P::SearchSubjectCandidate);
    if (r.Valid(found)) r.SetC(found);
  }
}

bool ObjectCliticOrPassive(const ClauseRun& r) {
  return (HasDirectObjectClitic(r.e, r.k, -1) != 0 && IsCliticOfRole(r.e, r.k, 'P', GetObjectWord(r.e, r.k, -1)) == 0) ||
         VerbCode16IsPAt(r.e, r.P()) != 0;
}

// The candidate becomes the subject of a clitic-object or passive clause.
void CandidateToSubject(const ClauseRun& r) {
  CEngine* e = r.e;
  if (HasSubject(e, r.k, -1) != 0 || !r.HasC() || HasReflexiveClitic(e, r.k, -1) != 0) return;
  if (HasDirectObjectClitic(e, r.k, -1) == 0 && VerbCode16IsPAt(e, r.P()) == 0) return;
  GroupSlot& s = e->subjects[r.k][0];
  s.word = r.C();
  s.predicateVariant = r.PSlot()->second;
  s.subCode = '*';
  r.SetC(-1);
}

// The subject goes back to the candidate.
void SubjectBackToCandidate(const ClauseRun& r) {
  CEngine* e = r.e;
  if (HasSubject(e, r.k, -1) == 0 || r.HasC() || HasReflexiveClitic(e, r.k, -1) != 0 ||
      HasIndirectObjectClitic(e, r.k, -1) != 0 || !ObjectCliticOrPassive(r))
    return;
  r.SetC(GetSubjectWord(e, r.k, -1));
  ClearSubject(e, r.k, -1);
}

// At most 4 rounds (one in mode 'X'); joins repeat the government
// look-up within a round, bounded by the sentence length.
void ArgumentLoop(const ClauseRun& r) {
  CEngine* e = r.e;
  for (int round = 0; round < 4; ++round) {
    for (int joins = 0;; ++joins) {
      GetGovernmentInLevel(e, &e->selectedValencyA[r.k], r.P(), 'a', r.k);
      GetGovernmentInLevel(e, &e->selectedValencyB[r.k], r.P(), 'n', r.k);
      if (r.Is('X')) break;
      if (joins < MaxJoins(e) && r.Pass(P::JoinAdjectivesToNouns) != 0) continue;
      if (!r.Is('T')) {
        r.Pass(P::TranslateLetConstructions);
        r.Pass(P::PromoteGroupToSubject);
      }
      break;
    }
    r.Pass(P::SettleSubjectCandidate);
    r.Pass(P::ArbitrateSubjectAndObject);
    if (!r.HasC()) r.Pass(P::SettleSubjectCandidate);
    if (r.Is('X')) return;
    const int16_t changed = r.Pass(P::PlaceClauseArguments);
    r.Pass(P::TranslateOfArguments);
    if (changed == 0) return;
  }
}

// The candidate becomes the subject when no verb frame claims it.
void LateCandidateToSubject(const ClauseRun& r) {
  CEngine* e = r.e;
  if (HasSubject(e, r.k, -1) != 0 || !r.HasC() || HasReflexiveClitic(e, r.k, -1) != 0 || !ObjectCliticOrPassive(r) ||
      r.Pass(P::TestVerbFrameConstruction) != 0)
    return;
  const int16_t c = r.C();
  CandidateIntoSubjectSlot(r);
  if (IsWordInClause(e, c - 1, r.k) != 0 && IsPrepositionAt(e, c - 1) != 0 && GetPrepositionCode3At(e, c - 1) == 'a')
    SetSubjectCode(e, r.k, 'a', -1);
}

void BuildFrame(const ClauseRun& r) {
  MoveClauseStartOverPreposition(r);
  FindOpenerWord(r);
  // Only the predicate's preparation reads the first search's clitics: the
  // trial modes skip it, and the slots are emptied before the second search.
  if (!r.Is('T') && !r.Is('X')) FirstCliticSearch(r);
  DropImpossibleImperative(r);
  PreparePredicate(r);
  EmptyCliticSlots(r);
  SecondCliticSearch(r);
  r.Pass(P::NormalizeClauseWords);
  r.Pass(P::MatchPredicateSubject);
  DropDirectObjectCliticSubject(r.e, r.k);
  PronounCandidateAsSubject(r);
  CandidateToSubject(r);
  r.Pass(P::FillObjectSlots);
  SubjectBackToCandidate(r);
  if (HasObject(r.e, r.k, -1) != 0 && HasSubject(r.e, r.k, -1) == 0 && !r.HasC()) r.Pass(P::FindClauseSubject);
  if (!r.Is('X')) r.Pass(P::TranslateOfArguments);
  r.Pass(P::RebuildCliticSlots);
}

void PlaceArguments(const ClauseRun& r) {
  ArgumentLoop(r);
  r.e->levelFlags[r.k] = 0;
  LateCandidateToSubject(r);
  if (!r.Is('X')) {
    r.Pass(P::TranslateOfArguments);
    if (!r.Is('T')) r.Pass(P::ResolveClauseWordClasses);
  }
  r.Pass(P::SynthesizeCoordinatedVerb);
  r.Pass(P::RearrangeSubjectAndClitics);
}

// A clause without a predicate (or that lost it) only goes to the transfer.
void TransferWithoutPredicate(const ClauseRun& r) {
  if (r.Is('T') || r.Is('X')) return;
  ++r.e->clauseCounter;
  r.Pass(P::TransferClause, -1);
}

bool OpensWithQuoteOrBracket(const ClauseRun& r) {
  const int16_t start = r.e->clauseStart[r.k];
  return IsMarkAt(r, start, '"') || (r.Valid(start) && IsOpeningBracket(r.e, GetClassLetterAt(r.e, start)) != 0);
}

// The imperative restart test: a sentence clause closed by '!' whose predicate can be
// imperative or finite is read once more as an imperative.
bool WantsImperativeRestart(const ClauseRun& r) {
  CEngine* e = r.e;
  if (r.k == 0) {
    const int16_t opener = e->openerFrame[0].word;
    if (r.Valid(opener)) {
      PrepositionalFrame found{};
      FindPrepGovernment(e, &found, r.P(), 'v', opener, 0);
      // The stored opener record is the leading part of the 72-byte frame.
      static_assert(sizeof e->openerFrame[0] <= sizeof found);
      std::memcpy(static_cast<void*>(&e->openerFrame[0]), &found, sizeof e->openerFrame[0]);
    }
  } else if (!OpensWithQuoteOrBracket(r)) {
    return false;
  }
  CWordSlot* slot = r.PSlot();
  return slot != nullptr && slot->second == 0 && !r.HasC() && !r.Valid(e->verbPattern[r.k].word) &&
         WordHasVerbFeatureRow(e, r.First(), 3, 256, -1, 0, -1, 0) != 0 && WordHasSingleVerbForm(e, r.First()) == 0 &&
         IsMarkAt(r, e->sentenceClauseEnd + 1, '!');
}

void RunClause(const ClauseRun& r) {
  CEngine* e = r.e;
  e->levelFlags[r.k] = 0;
  if (!r.Valid(r.P())) return TransferWithoutPredicate(r);
  for (bool restarted = false;; restarted = true) {
    BuildFrame(r);
    PlaceArguments(r);
    if (r.Is('X')) {
      r.Pass(P::BindFreeWordsToPredicate);
      r.Pass(P::MarkPersonalAArguments);
      MoveClauseStartBack(r);
      return;
    }
    if (restarted || !WantsImperativeRestart(r)) break;
    RestrictVerbForm(e, r.First(), 256);
    ResetClauseFrame(e, r.k, e->subClauseCur);
    e->levelFlags[r.k] = 0;
    if (!r.Valid(r.P())) return TransferWithoutPredicate(r);
  }
  RunClauseTail(r);
}

}  // namespace

void SynthesizeClauseWith(CEngine* e, int16_t k, char mode, ClausePassRunner runner) noexcept {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  try {
    RunClause(ClauseRun{e, k, mode, runner != nullptr ? runner : &RunClausePass});
  } catch (...) {
    // A failing rule leaves the clause as far as it got.
  }
  if (e->traceStream != nullptr) TraceClauseFrame(e, k, mode);
}

void SynthesizeClause(CEngine* e, int16_t k, char mode) { SynthesizeClauseWith(e, k, mode, nullptr); }

}  // namespace es_en
