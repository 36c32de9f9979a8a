// The clause rule set frame: the stages of a call as a state machine, the
// turn set-up and close, level push and exit, the recording of a stretch and
// the end sequence.
#include <cstring>

#include "engine/english_spanish/clause/clause_assembly.h"
#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/clause/clause_rules.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// The per-level arrays are used from index 1 to kLevelMax. A current level outside that range
// reads as 1, so callers index with the answer without a test of their own.
int16_t CurrentLevel(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}

// The element of predicate number n (Pe(n)); 0 when n names none.
int16_t Pe(const CEngine* e, int n) {
  // Predicate numbers start at 1 and the array at 0, so predicate 1 is predicates[0]. Callers that
  // take the element before the predicate get -1 when there is none.
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}

// strncpy writes no terminator when text fills the buffer, so the last byte is set here; after a
// shorter text it pads with zeros, which wipes the previous code.
void SetLevelCode(char* code, const char* text) {
  std::strncpy(code, text, kLevelCodeSize - 1);
  code[kLevelCodeSize - 1] = '\0';
}

// Counts and members are cleared together, so no stale index remains behind a zero count. Slot 0
// is left alone, as levels start at 1.
void ClearLevelElements(ClauseWorkspace& c) {
  for (int L = 1; L <= kLevelMax; ++L) {
    c.levelElementCount[L] = 0;
    std::memset(c.levelElements[L], 0, sizeof c.levelElements[L]);
  }
}

void PreRules(CEngine* e, ClauseFrame* f) {
  ApplyParentheticalSayRule(e, f);
  const int16_t w = f->clauseLastWord;
  // An id of 0 or less is no word info entry, so nothing is written for it.
  if (InSentence(e, w)) {
    const int16_t id = WordInfoIdOf(e->words[w]);
    if (id > 0) e->wordInfo.SetSlotChar(id, 0, 1);
  }
  ApplyDemonstrativeThatRule(e, f);
  ApplyDoublePrepositionRule(e, f);
}

// Resets what the turns share and leaves level 1 current. The turns later raise pred and add
// pieces to the span list without coming back here.
ClauseStage ClauseSetUp(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  c.indexVariableCount = 0;
  c.indexVariables[0] = IndexVariable();
  f->cur = 1;
  f->pred = 1;
  c.levelFirst[1] = 1;
  c.levelKind[1] = ' ';
  SetLevelCode(c.levelCode[1], " ");
  c.levelLast[1] = 0;
  c.levelIntroducer[1] = 0;
  c.levelBoundary[1] = 0;
  c.levelPredicate[1] = 0;
  c.pendingValue = 0;
  c.openBrackets = c.closeBrackets = 0;
  c.currentLevel = 1;
  c.levelPredicateShift = 0;
  // With 251 elements there is no slot after the last.
  if (c.elementCount >= 0 && c.elementCount + 1 < kElementSlots) c.elementHead[c.elementCount + 1] = 0;
  c.verbResolutionValue = 0;
  ClearLevelElements(c);
  std::memset(c.levelTransferMarks, 0, sizeof c.levelTransferMarks);
  // Leading elements of category 0xE9 or '[' stay outside the first turn: with two of them
  // levelLast[1] is 2, and the turn set-up starts level 1 at element 3.
  int16_t marks = 0;
  while (marks < c.elementCount) {
    const char cat = ElementLetter(e, marks + 1, 1);
    if (cat != '\xE9' && cat != '[') break;
    ++marks;
  }
  c.levelLast[1] = marks;
  // Without a predicate there is no turn to run, and the end sequence gets the clause directly.
  return c.predicateCount == 0 ? ClauseStage::kEndSequence : ClauseStage::kTurnSetUp;
}

ClauseStage TurnSetUp(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  // Must come before the loop below, which zeroes levelLast for every level.
  c.levelFirst[1] = int16_t(c.levelLast[1] + 1);
  c.levelFirst[2] = c.levelFirst[3] = 0;
  const int16_t L = CurrentLevel(e);
  c.scanFloor[L] = c.levelFirst[L];
  for (int k = 1; k <= kLevelMax; ++k) {
    c.levelLast[k] = c.levelIntroducer[k] = c.levelBoundary[k] = 0;
    c.levelKind[k] = ' ';
    SetLevelCode(c.levelCode[k], " ");
  }
  ClearLevelElements(c);
  // This step gets predicateCount by address and can change it. At 0 the turn is given up: the
  // turn end then computes a pred of at least 2, which is past the count, and goes to the end
  // sequence.
  if (f->pred == 1) {
    const int16_t k = Pe(e, 1);
    TryInfinitiveComplement(e, k, k, 0, &f->afterPredicate, &c.predicateCount);
    if (c.predicateCount == 0) return ClauseStage::kTurnEnd;
  }
  c.levelPredicateShift = 0;
  c.currentLevel = 1;
  c.commaRuleFlag = 0;
  f->noCommaFlag = 1;
  // The predicate and currentLevel must be set before PrepareCurrentLevel, which looks up the
  // predicate through the level. The scan top is the element just before that predicate.
  c.levelPredicate[1] = f->pred;
  PrepareCurrentLevel(e, f);
  c.scanTop[1] = int16_t(Pe(e, c.levelPredicate[1]) - 1);
  f->cur = c.levelFirst[1];
  LoadCurrentCategory(e, f);
  return ClauseStage::kLevelStart;
}

// The scan floor lies just after the level's boundary, failing that just after its introducer,
// failing that at the current element: boundary 4 gives floor 5 even when there is an introducer
// at 2.
ClauseStage LevelEntry(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  if (c.levelBoundary[L] != 0) {
    c.scanFloor[L] = int16_t(c.levelBoundary[L] + 1);
  } else if (c.levelIntroducer[L] != 0) {
    c.scanFloor[L] = int16_t(c.levelIntroducer[L] + 1);
  } else {
    c.scanFloor[L] = f->cur;
  }
  c.scanTop[L] = int16_t(Pe(e, c.levelPredicate[L]) - 1);
  // A nonzero answer means that the clause was rewritten; the entry rules are then skipped and the
  // connector scan follows.
  if (ApplyDeterminerPredicateRule(e, c.scanTop[L]) != 0) return RunConnectorScan(e, f);
  return RunLevelEntryRules(e, f);
}

// predCode: the code of Pe(pred + 1)'s word, or "d0000000" and blanks.
void LoadNextPredicateCode(CEngine* e, ClauseFrame* f) {
  // The buffer is zeroed first, so the copied code ends in a zero. Without a next predicate just
  // the first 30 bytes are filled, so position 1322 stays zero and ends the loop in TurnClose.
  std::memset(f->predCode, 0, sizeof f->predCode);
  const int16_t k = f->pred < e->clause.predicateCount ? Pe(e, f->pred + 1) : 0;
  const int16_t w = k >= 1 && k < kElementSlots ? e->clause.elementHead[k] : 0;
  if (InSentence(e, w)) {
    std::memcpy(f->predCode, e->words[w].code, kLevelCodeSize - 1);
  } else {
    std::memset(f->predCode, ' ', 30);
    std::memcpy(f->predCode, "d0000000", 8);
  }
}

ClauseStage TurnClose(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  LoadNextPredicateCode(e, f);
  // A level with 'b' at 1322 absorbs the following predicates as long as they have 'c' or 'e'
  // there. Each step raises pred by one, so the next code must be loaded again before the loop
  // test.
  if (c.levelAnalysis[L][1322] == 'b') {
    while (f->predCode[1322] == 'c' || f->predCode[1322] == 'e') {
      AdvanceLevelPredicate(e, &f->pred, &c.predicateCount, &f->afterPredicate);
      if (f->pred >= c.predicateCount) break;
      LoadNextPredicateCode(e, f);
    }
  }
  if (c.levelIntroducer[L] == 0 &&
      ((c.prePredicateCategory == 'd' && c.prePredicatePos5 == 'p') || c.levelAnalysis[L][23] == 's' ||
       ElementLetter(e, c.levelVerbElement[L] + 1, 1) == ':')) {
    // The shift counts the predicates absorbed by the level, so the difference is its first one:
    // levelPredicate 4 with shift 2 gives predicate 2. The search for an introducer starts at the
    // element before it.
    const int16_t t = int16_t(c.levelPredicate[L] - c.levelPredicateShift);
    int16_t i = 0;
    FindLevelIntroducer(e, int16_t(Pe(e, t) - 1), c.levelFirst[L], &i, '1', c.levelAnalysis[L],
                        c.levelVerbElement[L], t);
    if (i == 0 || c.levelKind[L] == 'v') MergePredicateAsComplement(e, f->pred, Pe(e, t));
  }
  // The level is closed at the clause's last element before its stretch is recorded.
  c.levelLast[L] = c.elementCount;
  RecordLevelStretch(e, f, 0);
  return ClauseStage::kTurnEnd;
}

// Records the level, then returns to the one around it, which continues with the predicate after
// the nested group. At level 1 there is nothing to return to, so the stretch is recorded and no
// state is popped.
ClauseStage LevelExit(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  RecordLevelStretch(e, f, f->recordFlags);
  if (L <= 1) return f->resumeStage;
  c.currentLevel = int16_t(L - 1);
  // There is one shift for all levels, so the inner level's count must not carry over to the outer
  // one.
  c.levelPredicateShift = 0;
  f->pred = int16_t(FindNestedEnd(e, f->pred) + 1);
  // When no predicate is left the outer level keeps the one it had, since pred would name none.
  if (f->pred <= c.predicateCount) c.levelPredicate[L - 1] = f->pred;
  PrepareCurrentLevel(e, f);
  // L is still the level just left; clearing its entries keeps a later push to the same depth from
  // finding its introducer.
  c.levelKind[L] = ' ';
  SetLevelCode(c.levelCode[L], " ");
  c.levelIntroducer[L] = 0;
  return f->resumeStage;
}

// The rules' stages answer the next one; a rule that jumps to a push, an
// exit or a recording names the stage that follows it in resumeStage.
ClauseStage RunRuleStage(CEngine* e, ClauseFrame* f, ClauseStage (*stage)(CEngine*, ClauseFrame*)) {
  // The defaults go in before the call so that the stage can overwrite them; otherwise a push or
  // exit could follow a resume stage left by an earlier rule.
  f->resumeStage = ClauseStage::kTurnClose;
  f->recordFlags = 0;
  return stage(e, f);
}

// Runs one stage and answers the next. turnPred is written at the turn set-up alone and keeps the
// predicate the turn began with, while f->pred can move during the turn.
ClauseStage Step(CEngine* e, ClauseFrame* f, ClauseStage stage, int16_t* turnPred) {
  ClauseWorkspace& c = e->clause;
  switch (stage) {
    case ClauseStage::kPreRules:
      PreRules(e, f);
      return ClauseStage::kClauseSetUp;
    case ClauseStage::kClauseSetUp:
      return ClauseSetUp(e, f);
    case ClauseStage::kTurnSetUp:
      *turnPred = f->pred;
      return TurnSetUp(e, f);
    case ClauseStage::kLevelStart:
      return RunRuleStage(e, f, RunLevelStartRules);
    case ClauseStage::kLevelEntry:
      f->resumeStage = ClauseStage::kTurnClose;
      f->recordFlags = 0;
      return LevelEntry(e, f);
    case ClauseStage::kLevelBody:
      return RunRuleStage(e, f, RunLevelBody);
    case ClauseStage::kBoundarySearch:
      return RunRuleStage(e, f, RunBoundarySearch);
    case ClauseStage::kTurnClose:
      return TurnClose(e, f);
    case ClauseStage::kLevelPush:
      return PushLevel(e, f);
    case ClauseStage::kLevelExit:
      return LevelExit(e, f);
    case ClauseStage::kRecordStretch:
      RecordLevelStretch(e, f, f->recordFlags);
      return f->resumeStage;
    case ClauseStage::kTurnEnd: {
      // The next turn starts after the nested group of the predicate reached;
      // it never goes back to the turn's own predicate.
      int16_t next = int16_t(FindNestedEnd(e, f->pred) + 1);
      // This makes every turn advance: if a turn begun at predicate 3 ends with a nested end of 1,
      // next is 2 and is raised to 4. Without it the same turn could repeat forever.
      if (next <= *turnPred) next = int16_t(*turnPred + 1);
      f->pred = next;
      return f->pred <= c.predicateCount ? ClauseStage::kTurnSetUp : ClauseStage::kEndSequence;
    }
    case ClauseStage::kEndSequence:
      f->answer = RunClauseEndSequence(e, f);
      return ClauseStage::kDone;
    case ClauseStage::kDone:
      break;
  }
  return ClauseStage::kDone;
}

}  // namespace

// curCat is a copy, so it must be loaded again whenever cur or the element's letter changes.
void LoadCurrentCategory(CEngine* e, ClauseFrame* f) { f->curCat = ElementLetter(e, f->cur, 1); }

// The analysis goes through a hook and also sets afterPredicate, which the next recording stores
// in its piece.
void PrepareCurrentLevel(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  g_synthesisHooks.analyseLevelPredicate(e, c.levelPredicate[CurrentLevel(e)], c.predicates, &f->afterPredicate);
}

// Builds a piece from the level as it stands and adds it to the engine's span list. It reads
// currentLevel itself, so it must run before the level is lowered or its introducer cleared.
void RecordLevelStretch(CEngine* e, ClauseFrame* f, int16_t flags) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  ClauseVariant v;
  MakeClauseVariant(e, &v, f->pred, c.levelPredicateShift, c.levelPredicate[L], c.levelVerbElement[L],
                    f->afterPredicate, c.levelIntroducer[L], L, uint32_t(flags));
  AddClauseVariant(e, v, &e->spanList);
}

// Cleans up the recorded pieces, adds those for the gaps and checks each one. It then either asks
// for another run or completes the pieces, assembles them and empties the clause state.
int16_t RunClauseEndSequence(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  GroupAnalysis& g = e->groups;
  SpanList* list = &e->spanList;
  RemoveDuplicateSpans(list);
  TrimOverlappingSpans(list);
  AddGapSpans(e, c.elementCount, list);
  c.levelIntroducer[2] = c.levelIntroducer[1] = 0;
  // The check gets the piece in the list itself, not a copy, so what it settles is seen by the
  // passes below.
  for (SpanNode* n = list->head; n != nullptr; n = n->next) CheckClauseVariant(e, &n->variant);
  // The main pass's last allowed run completes the clause.
  if (FindNestedEnd(e, 0) != c.predicateCount && c.rerunCheckOff == 0 &&
      CheckClauseVariants(e, list, f->previousClauseEnd)) {
    // The recorded pieces are reset, but the element and predicate counts stay, because the same
    // clause is run again. The check that rewrites word codes stands last in the condition, so it
    // does not run when a re-run is ruled out.
    ResetClauseVariants(e, list);
    return 0;
  }
  ProcessPieceChain(e, 1, list);
  AdjustPieceIntroducers(e, list);
  LinkWhClauses(e, list);
  for (SpanNode* n = list->head; n != nullptr; n = n->next) CopyAntecedentIntoPlaceholder(e, n->variant);
  AssembleClauseVariants(e, list->head, f->clauseLastWord, f->previousClauseEnd);
  FreeSpanList(list);
  // Without elements the clause keeps the last word it came with.
  if (c.elementCount >= 1 && c.elementCount < kElementSlots) f->clauseLastWord = c.elementHead[c.elementCount];
  // The counts go to zero only now: the assembly needs the elements, and elementCount has just
  // served as the index of the last word. A verbGroupEnd one before the first word stands for no
  // verb group yet.
  g.pendingSegments = 0;
  g.groupCount = 0;
  c.elementCount = 0;
  g.verbGroupEnd = int16_t(e->firstWord - 1);
  g.clauseCount = 0;
  c.predicateCount = 0;
  return 1;
}

// Drives the stages from the pre-rules to kDone with a frame that lives for this call alone; what
// must outlast it is in the engine. clauseLastWord is read at once and must not be null.
int16_t RunClauseRules(CEngine* e, int16_t* clauseLastWord, int16_t previousClauseEnd) {
  ClauseFrame f;
  f.clauseLastWord = *clauseLastWord;
  f.previousClauseEnd = previousClauseEnd;
  int16_t turnPred = 0;
  ClauseStage stage = ClauseStage::kPreRules;
  while (stage != ClauseStage::kDone) stage = Step(e, &f, stage, &turnPred);
  // On answer 0 the caller's word stays as it was, so the next run starts from the same clause
  // end.
  if (f.answer == 1) *clauseLastWord = f.clauseLastWord;
  return f.answer;
}

}  // namespace en_es
