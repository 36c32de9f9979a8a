// The sub-clause analysis: an infinitive or gerund governed by the verb of
// the entry before it is attached to that verb. The governor, the words
// between (in English order) and the governed verb become one position; a
// complement that English renders as a clause gets "that" and its subject.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

using namespace clause_structure;

namespace {

// One call's names: N the entry, G and V re-read from the table after edits.
struct CAnalysis {
  CEngine* e;
  int16_t N;
  // Level 0's slots as the first match in AnalyzeSubClause left them. LoadGovernor copies them
  // back after a frame reset, so both passes start from the same frame.
  ValencySlot saved[kLevelValencySlots];

  int16_t G() const { return Verb(e, N - 1); }
  int16_t V() const { return Verb(e, N); }
  // A reference into the engine's own slot, not a copy: a later Match() writes the same storage,
  // so an alias taken earlier shows the new frame.
  ValencySlot& S0() const { return e->valency[0][0]; }
  int16_t Subject() const { return GetSubjectWord(e, 0, -1); }
  bool HasSubj() const { return HasSubject(e, 0, -1) != 0 && Valid(e, Subject()); }
  // The clause may reach up to the word before the next verb in the table: with that verb at 9 the
  // end is 8. The last entry has no such neighbour and takes the sentence clause's end.
  int16_t EndBeforeNext() const { return N < e->subClauseLast ? I16(Verb(e, N + 1) - 1) : e->sentenceClauseEnd; }

  // Puts the table cursor on the governor's entry. Refusals end here, and so does ThatClause after
  // a success, because it joins nothing.
  void Skip() const { e->subClauseCur = I16(N - 1); }
  void Restore() const { std::memcpy(e->valency[0], saved, sizeof saved); }
  // Level 0 takes the governor's predicate and subject again.
  void LoadGovernor() const {
    // The saved slots go in last, so they stand whatever the reset does to level 0.
    e->subClauseCur = I16(N - 1);
    ResetClauseFrame(e, 0, I16(N - 1));
    Restore();
  }
  int16_t Match() const {
    e->subClauseCur = N;
    return RunMatchValencyFrame(e, e->valency[0], 0, G(), 'v', V());
  }
  bool Matched() const { return Valid(e, SlotWord(S0())); }
  bool RefusedReflexive() {
    ValencySlot& s = S0();
    // Two mismatches refuse a frame: a reflexive use is met at a reflexive level without a direct
    // object clitic, or a needed reflexive is found neither as a clitic nor as the level's bit.
    // SecondTry also asks TestReflexiveCliticFrame in the first case, so a frame may miss the
    // retry and still be refused here.
    return (SlotReflexiveUse(s) != 0 && ReflexiveBit(e, 0) && HasDirectObjectClitic(e, 0, -1) == 0) ||
           (SlotNeedsReflexive(s) != 0 && HasReflexiveClitic(e, 0, -1) == 0 && !ReflexiveBit(e, 0));
  }
  // The subject becomes the governor's object of kind 'A' (flag 4, else 2).
  void SubjectToObject(bool personalA) {
    // Taken before ClearSubject, which ends the word's role as subject; the object slot needs its
    // position afterwards.
    const int16_t subject = Subject();
    GroupSlot& object = e->objects[0][0];
    GetVerbPrepGovernmentAt(e, &object, e->predicate[0], 'A', 4, -1);
    if (object.govCode == 0 && !personalA) GetVerbPrepGovernmentAt(e, &object, e->predicate[0], 'A', 2, -1);
    object.word = subject;
    // The letter 'a' overrides whatever government was looked up, either at the caller's demand or
    // because a preposition with code 3 'a' stands right before the word.
    if (personalA || (Is(e, subject - 1, 'p') && Code(e, subject - 1, 'p', 3) == 'a')) object.govCode = 'a';
    ClearSubject(e, 0, -1);
    e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] + 2);
  }

  void SecondTry();
  void ThatClause();
  void GovernedVerb();
  void ControlledSubject();
  void ControlledObject();
  void FinalJoin();
};

// Repeats the match over a wider clause, then relaxes it step by step: drop the subject, or drop
// the reflexive clitic. Each relaxation runs only while no match is found, so the sentence is
// edited as little as a match allows.
void CAnalysis::SecondTry() {
  ValencySlot& s = S0();
  const bool retry = !Matched() ||
                     (SlotReflexiveUse(s) != 0 && ReflexiveBit(e, 0) && HasDirectObjectClitic(e, 0, -1) == 0 &&
                      TestReflexiveCliticFrame(e, 0) != 0) ||
                     (SlotNeedsReflexive(s) != 0 && HasReflexiveClitic(e, 0, -1) == 0 && !ReflexiveBit(e, 0));
  if (!retry) return;
  LoadGovernor();
  // The first pass stopped before the governed verb. Now the clause runs on to the next verb,
  // which brings a subject or object after the governed verb into reach.
  e->clauseEnd[0] = EndBeforeNext();
  RunSynthesizeClause(e, 0, 'T');
  Match();
  const auto subjectBeforePredicate = [this] { return HasSubj() && Subject() < e->predicate[0]; };
  if (!Matched() && subjectBeforePredicate() && HasPronounCode5At(e, Subject(), 'o') != 0 &&
      HasPronounAnimacyAt(e, Subject(), 'i') != 0 && HasStarGovernmentFlag2At(e, V()) != 0) {
    ClearSubject(e, 0, -1);
    Match();
  }
  if (!Matched() && subjectBeforePredicate() && HasPronounCode5At(e, Subject(), 'o') != 0 &&
      IsNominalAt(e, Subject(), 0) != 0 && HasVerbGovernmentAt(e, V(), 'A', 4, -1) != 0) {
    ClearSubject(e, 0, -1);
    Match();
  }
  // Last resort: with no subject, no candidate and no object clitic, a governor that has a row
  // with 4 in column 0 and 1 in column 1 gives up its reflexive clitic.
  if (!Matched() && HasReflexiveClitic(e, 0, -1) != 0 && !Valid(e, e->candidateGroup[0].word) && !HasSubj() &&
      HasDirectObjectClitic(e, 0, -1) == 0 &&
      ApplyVerbFeatureOp(e, First(e, e->predicate[0]), '?', 0, 4, 1, 1, -1, 0, -1, 0) != 0) {
    RemoveClitic(e, 0, 'R', FindReflexiveCliticSlot(e, 0, -1).word, -1);
    // The test for zero keeps the unsigned byte from wrapping to 255.
    if (e->levelFlags[0] > 0) e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] - 1);
    Match();
  }
  if (Matched() && SubjectControl(S0()) != 0 && HasSubj() && Subject() > V()) TranslateCoordination(e, 0);
}

// Governor, "that", subject, governed verb; the verb in the governor's tense
// and the subject's person, number and gender.
void CAnalysis::ThatClause() {
  KeepByShortCodeAt(e, e->predicate[0], "%");
  int16_t w = SlotWord(S0());
  // Index 0 is deleted only when another alternative remains, so the position cannot become empty.
  if (AltCount(e, w) > 1 && WordIs(e, First(e, w), 'p')) DeleteAlternative(e, w, 0);
  // A subordinator like the other inserted "that" words (code 3 'e').
  if (InsertThatBefore(e, w) == 0) return Skip();
  // The insertion puts "that" at w and pushes the verb on: with w = 7, "that" is at 7 and the verb
  // at 8. The slot is stepped by hand only if it still shows the old number.
  if (SlotWord(S0()) == w) SlotWord(S0()) = I16(w + 1);
  w = SlotWord(S0());
  CWord* tense = First(e, e->predicate[0]);
  // A governor that is itself an infinitive has no tense to lend, so the next verb in the table
  // lends it, provided that one is not an infinitive.
  if (IsInfinitive(e, tense) && N < e->subClauseLast && !IsInfinitive(e, First(e, Verb(e, N + 1))))
    tense = First(e, Verb(e, N + 1));
  CWord* person = Cur(e, Subject());
  CHomonym* t = tense != nullptr ? FirstHomonym(tense) : nullptr;
  CHomonym* p = person != nullptr ? FirstHomonym(person) : nullptr;
  if (CWord* verb = First(e, w); verb != nullptr && t != nullptr && p != nullptr) {
    for (int j = 0; j < verb->homonyms.Count(); ++j) {
      FeatureMatrix& m = verb->homonyms.GetAt(j)->features;
      // Column 8 at zero ends the filled rows. Tense columns 3 and 8 come row by row from the
      // tense verb, while columns 0 to 2 all come from the subject's first row. Two filled rows
      // overwrite rows 0 and 1 and leave the rest.
      for (int r = 0; r < kFeatureRows && t->features[r][8] != 0; ++r) {
        m[r][3] = t->features[r][3];
        m[r][8] = t->features[r][8];
        for (int c = 0; c < 3; ++c) m[r][c] = p->features[0][c];
      }
    }
  }
  int16_t subject = Subject();
  if (IsWordInClause(e, I16(subject - 1), 0) != 0 && Is(e, subject - 1, 'p') && Code(e, subject - 1, 'p', 3) == 'a') {
    // The subject loses its preposition, as it now opens a clause of its own. The deletion shifts
    // positions, hence the second reading of Subject().
    DeleteWordAt(e, I16(subject - 1));
    subject = Subject();
  }
  if (Is(e, subject, 'm')) SetPronounCode4At(e, subject, 'a');
  if (Valid(e, subject)) {
    // The verb's position is the target, so the subject lands between "that" and the verb. Both
    // are read anew for the agreement step, since the move shifts them.
    MovePosition(e, subject, SlotWord(S0()));
    RunUnifyOnColumnsAt(e, Subject(), First(e, SlotWord(S0())), 3, 7, -1);
  }
  Skip();
}

void CAnalysis::ControlledSubject() {
  ValencySlot& s = S0();
  int16_t w = SlotWord(s);
  // AnalyzeSubClause sends kind '7' with a known subject to ThatClause, so this branch serves a
  // subject found later, inside GovernedVerb.
  if (GovernKind(s) == '7') {
    const int16_t p = WordIs(e, First(e, w), 'p') ? 1 : 0;
    // The subject is copied to the candidate group before it is cleared; RunTransferClause then
    // works on it as a candidate.
    e->candidateGroup[0] = e->subjects[0][0];
    const int16_t candidate = e->candidateGroup[0].word;
    RunUnifyOnColumnsAt(e, candidate, GetWordAtAlt(e, w, p), 3, 7, -1);
    ClearSubject(e, 0, -1);
    e->candidateGroup[0].govValue = 0;
    RunTransferClause(e, 0, 'T', candidate);
    const int16_t c = e->candidateGroup[0].word;
    w = SlotWord(S0());
    if (!Valid(e, c) || !Valid(e, w) || c == w) return;
    // The candidate's words become alternatives p.. of the governed verb.
    const int count = AltCount(e, c);
    if (c != w - 1) MovePosition(e, c, w);
    w = SlotWord(S0());
    JoinPositionRange(e, I16(w - 1), w, w);
    w = SlotWord(S0());
    // After the join the candidate's words come first, so a leading preposition has to return to
    // the front: with count = 2 and p = 1, alternative 2 moves to 0 and the order is preposition,
    // two candidate words, verb.
    for (int i = 0; i < p; ++i) MoveAlternative(e, w, I16(count + i), I16(i));
    return;
  }
  int16_t subject = Subject();
  RunTransferClause(e, 0, 'T', subject);
  subject = Subject();
  CWord* predicate = First(e, e->predicate[0]);
  const bool saying = WordCodeIn(e, predicate, 'v', 13, "b") || WordCodeIn(e, predicate, 'v', 131, "b");
  // A free nominal before the governor goes behind it, unless an object clitic or code 16 'P' is
  // present and the word agrees with the governor: then it may be the governor's own subject.
  if (Valid(e, subject) && subject < G() && TestFreeNominal(e, subject) != 0 &&
      !((HasDirectObjectClitic(e, 0, -1) != 0 || WordCodeIn(e, predicate, 'v', 16, "P")) &&
        TestSubjectVerbAgreement(e, subject, e->predicate[0]) != 0)) {
    MovePosition(e, subject, I16(G() + 1));
  } else if (Valid(e, subject) && saying && TestFreeNominal(e, subject) != 0) {
    if (Is(e, subject - 1, 'p')) {
      // The preposition moves first and its noun follows to the next place. With the governor at 3
      // and the pair at 6 and 7, they end at 4 and 5 in the same order.
      MovePosition(e, I16(subject - 1), I16(G() + 1));
      MovePosition(e, Subject(), I16(G() + 2));
    } else {
      MovePosition(e, subject, I16(G() + 1));
    }
  }
  ReorderWordsBetweenVerbs(e, 0, e->valency[0]);
  subject = Subject();
  // A subject now standing between the two verbs is folded into the governor's position, so that
  // FinalJoin carries it along.
  if (Valid(e, subject) && subject > G() && subject < V()) JoinPositionRange(e, G(), subject, G());
}

bool GovernorPullsObject(CEngine* e, int16_t g) { return FindHomonymWithShortCodeCharAt(e, g, "\xB7") < 0; }

// Handles an object that governs the infinitive's action. Without a usable object, or with mark
// 'B' and control '<', it merely orders the words between the verbs.
void CAnalysis::ControlledObject() {
  ValencySlot& s = S0();
  const int16_t object = GetObjectWord(e, 0, -1);
  if (!(HasObject(e, 0, -1) != 0 && Valid(e, object) && ObjectControl(s) != 0 && IsClauseOpenerAt(e, object) == 0 &&
        (HasObjectWithSubCode(e, 0, '<', -1) == 0 || MatchMark(s) == 'B'))) {
    ReorderWordsBetweenVerbs(e, 0, e->valency[0]);
    return;
  }
  if (MatchMark(s) == 'B' && ObjectControl(s) == '<') {
    ReorderWordsBetweenVerbs(e, 0, e->valency[0]);
    return;
  }
  if (MatchMark(s) == 'B') {
    CHomonym* h = GetHomonymAt(e, e->predicate[0], 0);
    VerbFrameEntry frame{};
    if (h != nullptr && ReadVerbFrame(h, 0, &frame) && IsPresentFrame(frame) && frame.compareMark != 0) {
      // The object takes its mark and letter from the governor's own frame before
      // RunTransferClause runs, so the transfer works with them.
      e->objects[0][0].subCode = frame.compareMark;
      e->objects[0][0].govValue = static_cast<unsigned char>(frame.objectLetter);
    }
  }
  RunTransferClause(e, 0, 'T', GetObjectWord(e, 0, -1));
  int16_t o = GetObjectWord(e, 0, -1);
  if (Valid(e, o) && o < G() && GovernorPullsObject(e, G())) {
    if (Is(e, o - 1, 'p')) {
      MovePosition(e, I16(o - 1), I16(G() + 1));
      MovePosition(e, GetObjectWord(e, 0, -1), I16(G() + 2));
    } else {
      MovePosition(e, o, I16(G() + 1));
    }
  }
  ReorderWordsBetweenVerbs(e, 0, e->valency[0]);
  o = GetObjectWord(e, 0, -1);
  if (HasObject(e, 0, -1) != 0 && Valid(e, o) && o > G() && o < V() && GovernorPullsObject(e, G()))
    JoinPositionRange(e, G(), o, G());
}

void CAnalysis::GovernedVerb() {
  ValencySlot& s = S0();
  KeepVerbReadingAt(e, G());
  KeepVerbReadingAt(e, V());
  // Both controls are read before RunApplyValencyFrame and the subject rules run; the choice of
  // branch at the end rests on these early values.
  const bool subjectControl = SubjectControl(s) != 0;
  const bool objectControl = ObjectControl(s) != 0;
  if (!subjectControl && HasSubj()) {
    if (objectControl && HasObject(e, 0, -1) == 0 && IsPronounComplement(e, Subject(), 0) != 0)
      SubjectToObject(false);
    else if (!Valid(e, e->candidateGroup[0].word))
      ClearSubject(e, 0, -1), e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] + 2);
  }
  // A subject gets this far without subject control only if a candidate word is held, because the
  // block above would otherwise have moved or cleared it.
  if (!subjectControl && HasSubj() && HasObject(e, 0, -1) == 0 && objectControl && Is(e, Subject() - 1, 'p') &&
      Code(e, Subject() - 1, 'p', 3) == 'a')
    SubjectToObject(true);
  if (!subjectControl && HasSubj() && IsObjectWord(e, 0, Subject(), -1) != 0 && objectControl) {
    ClearSubject(e, 0, -1);
    e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] + 2);
  }
  if (subjectControl && SlotReflexiveUse(s) != 0 && ReflexiveBit(e, 0) && SlotNeedsReflexive(s) == 0)
    e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] - 1);
  if (GovernKind(s) != 0 && GovernKindCopy(s) == 0 && !subjectControl && objectControl) {
    GovernKindCopy(s) = GovernKind(s);
    e->objects[0][0].subCode = GovernKind(s);
  }
  if (RunApplyValencyFrame(e, G(), V(), e->valency[0]) == 0) return Skip();
  // The reverse of the attachment rules, which keep these marks on a verb that governs a clause;
  // an infinitive or gerund complement drops them.
  DropByShortCodeAt(e, G(), "\x06", 0);
  DropByShortCodeAt(e, G(), "\xC2", 0);
  RunApplySubjectCandidateRules(e, 0, 'T');
  CWord* predicate = First(e, e->predicate[0]);
  if (!HasSubj() && subjectControl &&
      (WordCodeIn(e, predicate, 'v', 13, "b") || WordCodeIn(e, predicate, 'v', 131, "b"))) {
    e->clauseEnd[0] = EndBeforeNext();
    GroupSlot found{};
    RunMatchPredicateSubject(e, &found, 0, 0);
  }
  // The subject is asked for again, as the rules just run may have supplied one.
  if (HasSubj() && subjectControl && IsClauseOpenerAt(e, Subject()) == 0)
    ControlledSubject();
  else
    ControlledObject();
  FinalJoin();
}

void CAnalysis::FinalJoin() {
  int16_t v = V();
  if (Is(e, v - 1, 'k') && Code(e, v - 1, 'k', 3) == 'i') {
    // The deleted word's source span is merged into the verb's first; afterwards its word id could
    // no longer be reached by position.
    e->wordInfo.MergeSpans(GetWordIdAt(e, I16(v - 1)), GetWordIdAt(e, v));
    DeleteWordAt(e, I16(v - 1));
    v = V();
    if (CWord* w = Cur(e, v)) WordSetCodeOfClass(e, w, 'v', 417, 'i');
  }
  SetRole(e, v, 'B');
  const int16_t g = G();
  if (Valid(e, g) && Valid(e, v) && g < v)
    JoinPositionRange(e, g, v, v);
  else
    Skip();
}

}  // namespace

void AnalyzeSubClause(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  CAnalysis a{e, e->subClauseCur, {}};
  if (a.N < 1 || a.N > e->subClauseLast || !Valid(e, a.G()) || !Valid(e, a.V())) return a.Skip();
  CWord* governed = First(e, a.V());
  if (WordCodeIn(e, governed, 'v', 429, "X") || (!IsInfinitive(e, governed) && !IsGerund(e, governed)))
    return a.Skip();
  e->levelFlags[0] = 0;
  if (RunMatchValencyFrame(e, e->valency[0], -1, a.G(), 'v', a.V()) == 0) return a.Skip();
  std::memcpy(a.saved, e->valency[0], sizeof a.saved);
  if (a.N <= 1) {
    e->clauseStart[0] = e->sentenceClauseStart;
  } else {
    e->subClauseCur = I16(a.N - 2);
    ResetClauseFrame(e, 0, I16(a.N - 2));
    e->clauseStart[0] = a.N > 2 ? I16(Verb(e, a.N - 3) + 1) : e->sentenceClauseStart;
    // The governor's clause starts after the end of the one before it. For N = 3 the search begins
    // behind the verb of entry 0; for N = 2 there is no such verb and it begins at the sentence
    // clause's start.
    e->clauseStart[0] = I16(DelimitSubClause(e, 0, -1) + 1);
    e->subClauseCur = a.N;
  }
  a.LoadGovernor();
  e->clauseEnd[0] = I16(a.V() - 1);
  FindClauseSubject(e, 0);
  RunSynthesizeClause(e, 0, 'T');
  const int16_t b = e->selectedValencyB[0].argumentPos;
  if (Valid(e, b) && b < SlotWord(a.S0())) return;  // stays at N - 1, nothing joined
  a.Match();
  a.SecondTry();
  if (!a.Matched() || a.RefusedReflexive()) return a.Skip();
  if (Valid(e, e->candidateGroup[0].word) && e->candidateGroup[0].word > e->predicate[0]) return a.Skip();
  if (GovernKind(a.S0()) == '7' && a.HasSubj()) return a.ThatClause();
  a.GovernedVerb();
}

}  // namespace es_en
