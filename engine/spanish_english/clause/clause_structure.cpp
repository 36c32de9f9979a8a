// The clause structure pass: a first pass that tries the embedded finite
// clauses the nested-level rules open, then sweeps from the last entry
// backwards that attach sub-clauses to their hosts and fold them.
#include <algorithm>

#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/clause/clause_level_rules.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

using namespace clause_structure;

namespace clause_structure {

// Gives the second of two coordinated relative clauses its own copy of the opener. The source a is
// the word at level 1's start, or the one after a leading preposition. Nothing happens when c is a
// verb, or a preposition directly followed by one.
void CopyRelativeToContinuation(CEngine* e, int16_t c) {
  const int16_t cs = e->clauseStart[1];
  const int16_t a = Is(e, cs, 'p') ? I16(cs + 1) : cs;
  // ClassesAgree stands last because it is more than a test: when the two words share exactly one
  // part of speech, it strips their other readings. The earlier conditions keep it away from
  // positions that are refused anyway.
  if (!Valid(e, c) || Is(e, c, 'v') || !Valid(e, a) || ClassesAgree(e, a, c) == 0) return;
  if (Is(e, c, 'p') && Is(e, c + 1, 'v')) return;
  if (IsClauseOpenerAt(e, a) != 0) {
    // A preposition at the continuation stays in place: with c = 7 a preposition, the copy goes to
    // 8.
    const int16_t target = Is(e, c, 'p') ? I16(c + 1) : c;
    CWord* replaced = Cur(e, target);
    CWordSlot* source = GetSlotAt(e, a);
    if (replaced != nullptr && source != nullptr) {
      // The id and letter 19 are read before SetAt, because afterwards Cur returns the copied
      // word. They are put back so that the copy keeps the identity of the word it displaced.
      const int32_t id = replaced->wordId;
      const char letter19 = Letter(replaced, 19);
      auto* copy = new CWordSlot(*source);
      e->sentence->SetAt(target, copy);
      if (CWord* w = Cur(e, target)) {
        w->wordId = id;
        for (int j = 0; j < w->homonyms.Count(); ++j)
          if (CHomonym* h = w->homonyms.GetAt(j); h->partOfSpeech == 'm') {
            h->grammarCode[20] = '0';
            h->grammarCode[19] = letter19;
          }
      }
    }
  }
  // Set on c itself, even when c is a preposition and the copy went to c + 1, and also when the
  // opener test failed and nothing was copied.
  SetLetter(Cur(e, c), 403, 'H');
}

// Applies only when level 1's predicate is an infinitive. With the governor at 4 and the adverb at
// 5, the adverb goes to 4 and the governor shifts to 5, which f already names. With a preposition
// at 5 and the adverb at 6, the governor also ends at 5, so f is lowered from 6 to 5.
void MoveAdverbBeforeGovernor(CStructureRun& r, int16_t& f) {
  CEngine* e = r.e;
  const int16_t g = r.frame[0].predicatePos;
  if (!IsInfinitive(e, First(e, e->predicate[1])) || !Valid(e, g) || g >= f || Is(e, g, 'v') || !Is(e, f, 'd'))
    return;
  if (f == g + 1) {
    MovePosition(e, f, g);
  } else if (f == g + 2 && Is(e, g + 1, 'p')) {
    MovePosition(e, f, g);
    --f;
  }
}

// Runs after an attachment, when level 1 may have shrunk to its predicate alone. With s1 = 9, a
// conjunction at 8 and 405 'S' or 'A' at 7, positions 7..9 become one, headed by 7.
void JoinCoordinatedEmbeddedClauses(CEngine* e) {
  const int16_t s1 = e->clauseStart[1];
  if (Valid(e, s1) && s1 == e->predicate[1] && Valid(e, s1 - 2) && Is(e, s1 - 1, 'c') &&
      (LetterAt(e, s1 - 2, 405) == 'S' || LetterAt(e, s1 - 2, 405) == 'A'))
    JoinPositionRange(e, I16(s1 - 2), s1, I16(s1 - 2));
}

}  // namespace clause_structure

namespace {

// The sweeps defer, step back and resume; every step calls the delimiting
// and the attachment rules, which should move the pass on. Should they not,
// the pass ends after this many entry steps per table entry.
constexpr int kEntryStepsPerEntry = 64;

// Entry ranges overlap on purpose: with verbs at 3, 8 and 12, entry 1 runs from 4 to 11 and entry
// 2 starts at 9. The words between two verbs belong to both until DelimitSubClause settles the
// boundary.
int16_t EndOfEntry(CEngine* e, int cur) {
  return cur >= e->subClauseLast ? e->sentenceClauseEnd : I16(Verb(e, cur + 1) - 1);
}
int16_t StartOfEntry(CEngine* e, const CStructureRun& r, int cur) {
  return cur < 1 ? r.start : I16(Verb(e, cur - 1) + 1);
}

// Loads level 1 with the current entry and level 0, the host, with the entry before it. The level
// arrays are shared engine state, so this must run before a sweep takes its first entry step.
void SetUpLevels(CStructureRun& r, int16_t mode) {
  CEngine* e = r.e;
  const int16_t cur = r.Cur();
  e->clauseStart[1] = cur == 0 ? e->sentenceClauseStart : I16(Verb(e, cur - 1) + 1);
  e->clauseEnd[1] = EndOfEntry(e, cur);
  ResetClauseFrame(e, 1, cur);
  if (cur < 2) {
    e->clauseStart[0] = r.start;
  } else {
    // The host's start depends on where the entry before it ends. Level 0 and the current entry
    // are therefore lent to entry cur - 2 for one DelimitSubClause call, and the current entry is
    // restored right after.
    e->predicate[0] = Verb(e, cur - 2);
    r.Cur() = I16(cur - 2);
    if (cur - 2 > 0) e->clauseStart[0] = I16(Verb(e, cur - 3) + 1);
    e->clauseStart[0] = I16(DelimitSubClause(e, 0, mode) + 1);
    r.Cur() = cur;
  }
  e->clauseEnd[0] = cur > e->subClauseLast ? e->sentenceClauseEnd : I16(Verb(e, cur) - 1);
  // Replaces the borrowed verb of entry cur - 2 with the host's real predicate.
  if (cur > 0) e->predicate[0] = Verb(e, cur - 1);
}

}  // namespace

// Walks the table forwards, while the main pass goes backwards. When states is given, each visited
// entry below count gets '-' if no level was opened, '0' if one was opened without a state, or
// else the state letter.
void clause_structure::RunFirstPass(CStructureRun& r, char* states, int count) {
  CEngine* e = r.e;
  r.Cur() = 0;
  SetUpLevels(r, 'X');
  for (int guard = 0; r.Cur() <= e->subClauseLast && guard <= SUB_CLAUSE_MAX; ++guard) {
    const int16_t cur = r.Cur();
    if (Valid(e, e->predicate[1]) && WordIsFiniteVerb(e, First(e, e->predicate[1])) != 0 &&
        ApplyClauseLevelRules(e, 1, 1) != 0) {
      // The end must be fixed before the frame is reset and the opener and subject are looked for,
      // since those steps work on level 1's bounds.
      e->clauseEnd[1] = DelimitSubClause(e, 1, 'X');
      ResetClauseFrame(e, 1, cur);
      OpenEmbeddedClause(e, 1);
      FindClauseSubject(e, 1);
      // Only a 'j' word whose code 3 is 'e' counts as an opener here. The state becomes 'S' if the
      // opener frame already names that word after the government search, or if it does so once
      // RunSetOpenerFrame has tried.
      const int16_t o = Code(e, e->clauseStart[1], 'j', 3) == 'e' ? e->clauseStart[1] : I16(-1);
      if (Is(e, o, 'j')) FindClauseGovernment(e, &e->openerFrame[1], 1, o);
      if (Valid(e, o) && o == e->openerFrame[1].word) {
        r.state = 'S';
      } else if (Valid(e, o)) {
        RunSetOpenerFrame(e, 1, o);
        if (o == e->openerFrame[1].word) r.state = 'S';
      }
      if (r.state != 'S' && RunTestRelativeAntecedent(e, 1, 'X') != 0) r.state = 'A';
      // The trial's frame serves the form restriction of an 'A' clause and
      // the next entry; the main pass sets up the last entry afresh.
      if (cur < e->subClauseLast || r.state == 'A') RunSynthesizeClause(e, 1, 'X');
      RunRestrictRelativeClauseForms(e, 1, r.state);
      if (states != nullptr && cur >= 0 && cur < count) states[cur] = r.state == 0 ? '0' : r.state;
    } else {
      // The end of an entry that opens no level only places the start of
      // the next one; the last entry has none.
      if (cur < e->subClauseLast) e->clauseEnd[1] = DelimitSubClause(e, 1, 'X');
      if (states != nullptr && cur >= 0 && cur < count) states[cur] = '-';
    }
    // Taking the larger value makes the start move forward even when the end lies before it: end 4
    // and start 6 give 7, not 5.
    e->clauseStart[1] = I16(std::max<int>(e->clauseEnd[1], e->clauseStart[1]) + 1);
    r.Cur() = I16(cur + 1);
    e->predicate[1] = Verb(e, r.Cur());
    if (r.Cur() < e->subClauseLast) e->clauseEnd[1] = I16(Verb(e, r.Cur() + 1) - 1);
  }
}

namespace {

// Must run before the range is joined, while first and last are still separate positions. The
// digit is the depth plus one: depth 0 writes '1', depth 2 writes '3'.
void MarkFoldedGroup(CEngine* e, int16_t first, int16_t last) {
  const char digit = static_cast<char>('1' + e->nestingDepth);
  SetLetter(First(e, first), 407, digit);
  SetLetter(LastAlt(e, last), 411, digit);
}

// The state letter on the word the group ends with (and on the folded
// position's last word).
void MarkState(CEngine* e, int16_t p, char state) {
  SetLetter(Cur(e, p), 405, state);
  SetLetter(LastAlt(e, p), 405, state);
}

// Folds a relative clause into its antecedent. f arrives as the place before the clause and its
// punctuation, and RunMarkRelativeAntecedent may move it. The word at f heads the joined position.
void AttachAsAntecedent(CStructureRun& r, int16_t f) {
  CEngine* e = r.e;
  RunMarkRelativeAntecedent(e, 1, &f);
  CopyRelativeToContinuation(e, r.continuation);
  if (Valid(e, f - 1) && ClassLetter(e, e->clauseStart[1]) != '"') --f;
  MoveAdverbBeforeGovernor(r, f);
  if (IsClauseOpenerAt(e, e->candidateGroup[1].word) != 0) RunSynthesizeImperative(e, 1, r.state);
  RunTransferClause(e, 1, r.state, -1);
  RunStageHook(g_stageHooks.translateEvenAndInfinitiveLead, e, 1);
  const int16_t end = e->clauseEnd[1];
  // An invalid or reversed range leaves the clause unfolded; the marks and transfer made above
  // remain.
  if (!Valid(e, f) || !Valid(e, end) || f > end) return;
  MarkFoldedGroup(e, e->clauseStart[1], end);
  JoinPositionRange(e, f, end, f);
  // f..end is now a single position, so the old end would point at later words: after joining
  // 3..8, the level ends at 3.
  e->clauseEnd[1] = f;
  if (r.comma) SetLetter(Cur(e, f), 404, ',');
}

// Handles the states other than 'S', 'C' and 'A'. The fold also swallows a leading comma, or a
// comma plus conjunction: with the clause at 6, a conjunction at 5 and a comma at 4, it starts at
// 4.
void AttachFolded(CStructureRun& r) {
  CEngine* e = r.e;
  if (Valid(e, r.continuation)) SetLetter(Cur(e, r.continuation), 403, 'H');
  int16_t f = e->clauseStart[1];
  if (Is(e, f - 1, 'c') && IsComma(e, f - 2))
    f = I16(f - 2);
  else if (IsComma(e, f - 1))
    --f;
  const bool verb = Valid(e, e->predicate[1]);
  const int16_t end = e->clauseEnd[1];
  const int16_t head = verb ? e->predicate[1] : end;
  if (!Valid(e, f) || !Valid(e, end) || f > end) return;
  MarkFoldedGroup(e, f, end);
  JoinPositionRange(e, f, end, head);
  e->clauseEnd[1] = f;
  SetRole(e, f, 'S');
  // The verb now lies inside a folded position, so its table entry has to go. A group without a
  // verb has no entry to remove.
  if (verb) RemoveTableEntry(e, r.Cur());
}

// The attachment steps after the rules decided; the continuation is kept.
void Attach(CStructureRun& r) {
  CEngine* e = r.e;
  if (RunTestFrontedSubordinate(e, 1) != 0) {
    r.state = 'C';
    RunAdjustFrontedSubordinateTense(e, 1);
  }
  RunSynthesizeClause(e, 1, r.state);
  int16_t f = e->clauseStart[1];
  // Strips up to three positions, and the order matters: with the clause at 7, a comma at 6, a
  // conjunction at 5 and a comma at 4, f becomes 4.
  if (IsComma(e, f - 1)) --f;
  if (Is(e, f - 1, 'c')) --f;
  if (IsComma(e, f - 1)) --f;
  const int16_t o = r.opener;
  // An opener that is both pronoun and subordinator is settled here, before the class tests below
  // rely on it. If it fills the candidate, subject or object place the pronoun reading stays,
  // otherwise the subordinator one.
  if (Valid(e, o) && HasMixedClassesAt(e, o) != 0 && o == e->clauseStart[1]) {
    if (o == e->candidateGroup[1].word || IsSubjectWord(e, 1, o, -1) != 0 || IsObjectWord(e, 1, o, -1) != 0)
      KeepPronounReadingAt(e, o);
    else
      KeepSubordinatorReadingAt(e, o);
    ApplyWordClassRules(e, o);
  }
  const int16_t cs = e->clauseStart[1];
  // An undecided clause counts as relative when an 'm' start passes test 'T', or a start that is
  // not 'j' passes test 'A'. Everything else becomes 'S'.
  if (r.state == 0)
    r.state = ((Is(e, cs, 'm') && RunTestRelativeAntecedent(e, 1, 'T') != 0) ||
               (!Is(e, cs, 'j') && RunTestRelativeAntecedent(e, 1, 'A') != 0))
                  ? 'A'
                  : 'S';
  else if (r.state == 'A')
    RunTestRelativeAntecedent(e, 1, 'A');
  // Looked up before the branches below, because folding renumbers positions. AfterAttach also
  // reads it to choose the next entry.
  r.continuation = RunFindCoordinatedContinuation(e, 1);
  if (r.state == 'S' || r.state == 'C') {
    RunTranslateCommaSayClause(e, 1, f, &r.state);
    if (r.comma) SetLetter(Cur(e, e->clauseStart[1]), 404, ',');
    // The opener stays in the sentence: marked handled, the nested-level
    // rules do not open the host's level at it again.
    if (Valid(e, o)) SetLetter(Cur(e, o), 412, 'X');
    if (Valid(e, e->predicate[1])) RemoveTableEntry(e, r.Cur());
  } else if (r.state == 'A') {
    AttachAsAntecedent(r, f);
  } else {
    AttachFolded(r);
  }
  // Read again because the attachment may have folded the clause and moved its end.
  const int16_t end = e->clauseEnd[1];
  MarkState(e, end, r.state);
  JoinCoordinatedEmbeddedClauses(e);
}

// Level 1 opened at a subordinator an earlier attachment handled (412 'X'):
// that sub-clause is already inside its host.
bool OpensAtHandledSubordinator(CEngine* e) {
  const int16_t s = e->clauseStart[1];
  const int16_t o = Is(e, s, 'p') ? I16(s + 1) : s;
  return Valid(e, o) && o < e->predicate[1] && LetterAt(e, o, 412) == 'X';
}

class CMainPass {
 public:
  explicit CMainPass(CStructureRun& run) : r_(run), e_(run.e) {}
  void Run();

 private:
  // Entry takes another step within the same sweep, Sweep starts over with a new search for
  // inserted clauses and fresh levels, and Done ends the whole pass.
  enum class Next { Entry, Sweep, Done };
  Next StepBack();
  Next EntryStep();
  Next AfterAttach();
  void LevelOne(int cur) {
    e_->predicate[1] = Verb(e_, cur);
    e_->clauseStart[1] = StartOfEntry(e_, r_, cur);
  }

  CStructureRun& r_;
  CEngine* e_;
  int steps_ = 0;
};

// Moves to the previous entry, ending it just before the level being left, or on its dash. Once
// entry 0 is passed, a deferred entry is taken up again, but only once per pass; resumedOnce
// prevents an endless round trip.
CMainPass::Next CMainPass::StepBack() {
  int16_t& cur = r_.Cur();
  if (cur > 0) {
    const int16_t cs = e_->clauseStart[1];
    e_->clauseEnd[1] = IsDash(e_, cs) ? cs : I16(cs - 1);
    --cur;
    LevelOne(cur);
    e_->predicate[0] = cur < 1 ? I16(-1) : Verb(e_, cur - 1);
    e_->clauseStart[0] = cur < 2 ? r_.start : I16(Verb(e_, cur - 2) + 1);
    e_->clauseEnd[0] = I16(e_->predicate[0] - 1);
    return Next::Entry;
  }
  if (!r_.deferred || r_.resumedOnce) return Next::Done;
  const int16_t resume = e_->subClauseResume;
  if (resume < 0 || resume > e_->subClauseLast) return Next::Done;
  cur = resume;
  LevelOne(cur);
  r_.resumedOnce = true;
  return Next::Entry;
}

CMainPass::Next CMainPass::AfterAttach() {
  int16_t& cur = r_.Cur();
  if (e_->subClauseLast < 0) return Next::Done;
  // A coordinated continuation is handled at once, in the same sweep, as the next entry.
  if (Valid(e_, r_.continuation) && cur < e_->subClauseLast) {
    ++cur;
    LevelOne(cur);
    e_->clauseEnd[1] = EndOfEntry(e_, cur);
    return Next::Entry;
  }
  // A verbless bracket group (entry -1) sends the next sweep to the last entry. Otherwise it
  // starts one entry further on: after entry 2 of 0..4 comes 3, while entry 4 stays 4.
  if (cur == -1)
    cur = e_->subClauseLast;
  else if (cur < e_->subClauseLast)
    ++cur;
  return Next::Sweep;
}

CMainPass::Next CMainPass::EntryStep() {
  // steps_ counts over all sweeps. With a last entry of 3 the limit is 64 * 5 = 320 steps, and it
  // shrinks as entries are removed.
  if (++steps_ > kEntryStepsPerEntry * (e_->subClauseLast + 2)) return Next::Done;
  int16_t& cur = r_.Cur();
  // Entry -1: a bracketed group without a verb of its own.
  if (cur < -1 || cur > e_->subClauseLast || (cur == -1 && !Valid(e_, r_.insertStart))) return Next::Done;
  if (Valid(e_, r_.insertStart))
    OpenClauseFrame(e_, 1, r_.insertStart);
  else if (ApplyClauseLevelRules(e_, 1, 0) == 0)
    return StepBack();
  // Checked again because cur refers to the shared current entry, which the rules just called can
  // change.
  if (cur < -1 || cur > e_->subClauseLast) return Next::Done;
  if (OpensAtHandledSubordinator(e_)) return StepBack();
  ResetClauseFrame(e_, 0, I16(cur - 1));
  e_->clauseEnd[1] = DelimitSubClause(e_, 1, -1);
  // Cleared for each entry so that an opener, continuation or comma from an earlier one cannot
  // steer Attach.
  r_.opener = -1;
  r_.continuation = -1;
  r_.comma = false;
  switch (ApplyAttachmentRules(r_)) {
    case Outcome::Attach:
      Attach(r_);
      return AfterAttach();
    case Outcome::Defer:
      // Remembers this entry and works on earlier ones first; a later Resume outcome, a new sweep
      // or StepBack at entry 0 returns to it.
      e_->subClauseResume = cur;
      r_.deferred = true;
      return StepBack();
    case Outcome::StepBack:
      return StepBack();
    case Outcome::Resume: {
      const int16_t resume = e_->subClauseResume;
      if (resume < 0 || resume > e_->subClauseLast) return StepBack();
      cur = resume;
      LevelOne(cur);
      r_.deferred = false;
      r_.resume = false;
      return Next::Entry;
    }
    case Outcome::EndSweep:
      return Next::Done;
  }
  return Next::Done;
}

void CMainPass::Run() {
  int16_t& cur = r_.Cur();
  cur = e_->subClauseLast;
  e_->subClauseResume = -1;
  r_.deferred = r_.resumedOnce = false;
  if (e_->subClauseLast < 0) return;
  int16_t previousInsert = -1;
  for (int sweep = 0; sweep <= kEntryStepsPerEntry * (e_->subClauseLast + 2); ++sweep) {
    if (cur < 0 || e_->subClauseLast < 0) return;
    // After an inserted clause the sweep restarts from the last entry. Otherwise a pending
    // deferred entry goes first, and it is cleared so that it is used once.
    if (Valid(e_, previousInsert)) {
      cur = e_->subClauseLast;
    } else if (e_->subClauseResume >= 0 && e_->subClauseResume <= e_->subClauseLast) {
      cur = e_->subClauseResume;
      r_.deferred = false;
      e_->subClauseResume = -1;
    }
    // FindInsertedClause can write cur even when it returns -1, so the old value is kept for the
    // case where its find is rejected.
    const int16_t before = cur;
    r_.insertStart = FindInsertedClause(e_, &cur);
    // An inserted clause the previous sweep took up is not taken again:
    // its attachment may leave it where it was.
    if (Valid(e_, r_.insertStart) && r_.insertStart == previousInsert) {
      r_.insertStart = -1;
      cur = before;
    }
    previousInsert = r_.insertStart;
    if (cur < -1 || cur > e_->subClauseLast || (cur == -1 && !Valid(e_, r_.insertStart))) return;
    SetUpLevels(r_, -1);
    Next next = Next::Entry;
    while (next == Next::Entry) next = EntryStep();
    if (next == Next::Done) return;
  }
}

}  // namespace

// Up to two leading marks are skipped by class letter, so a clause start of 0 can become 2. Only
// run.start moves; the engine's own clause start stays as it is.
void AnalyzeClauseStructure(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr || e->subClauseLast < 0) return;
  CStructureRun run;
  run.e = e;
  run.start = e->sentenceClauseStart;
  if (ClassLetter(e, run.start) == '\xE9') ++run.start;
  if (ClassLetter(e, run.start) == '\xAD' || ClassLetter(e, run.start) == '\xA8') ++run.start;
  RunFirstPass(run, nullptr, 0);
  CMainPass(run).Run();
}

}  // namespace es_en
