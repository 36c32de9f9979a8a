// ParseAndTransferSentence: the start steps, the walk over the words, the
// clause close, the phrase spans and the end of the pass.
#include "engine/english_spanish/groups/main_pass.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/stage_trace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/main_pass_internal.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// One sentence is taken from raw word records to finished clauses here. StartSentence resets the
// stacks and counters in e->groups and e->clause, then a walk prepares each word, hands it to
// DispatchWord, records its phrase span and jumps past the group just built. CloseClause is
// reached at a segment start, from the dispatch at a clause end, or from EndSentence for words
// left over; it runs the clause rules and the finishing step. The field previousClauseEnd links
// these steps, marking the word after which the current clause begins.
constexpr int16_t kFixedText = 32000;
// A walk that the rule set keeps sending back cannot run for ever: no sentence
// needs more steps than this.
constexpr int kWalkStepsMax = 64 * kWordRecordCount;

// Gives neighbour look-ups in front of the sentence a blank word to read. An index outside the
// record array is ignored.
void ResetDummyWord(CEngine* e, int16_t i) {
  if (i < 0 || i >= kWordRecordCount) return;
  WordRecord& dummy = e->words[i];
  InitWordRecord(&dummy);
  std::memcpy(dummy.code, e->blankCode, kCodeSize);
  std::strcpy(dummy.translation, "#");
  dummy.paradigms[0] = kFixedText;
}

// The per-sentence state of the stage, as the walk expects it.
void StartSentence(CEngine* e) {
  GroupAnalysis& g = e->groups;
  ClauseWorkspace& c = e->clause;
  const int16_t last = e->wordCount;
  e->firstWord = 1;
  std::memset(g.segmentStarts, 0, sizeof g.segmentStarts);
  g.segmentStarts[1] = 1;
  // The sentence begins as a single segment whose successor starts after the last word, so the
  // walk meets no inner boundary unless a later step enters one.
  g.segmentStarts[2] = static_cast<int16_t>(last + 1);
  g.segmentCursor = 2;
  g.pendingSegments = 0;
  g.phraseCount = 0;
  g.phraseStart[0] = g.phraseEnd[0] = 0;
  g.phraseStart[1] = g.phraseEnd[1] = 0;
  // Runs before the words are saved, so the saved copy already holds the prepared participles.
  for (int16_t w = 1; w <= last; ++w) g_laterRules.prepareParticipleWord(e, w);
  SaveOriginalWords(e);  // without the copy, look-ups of saved words find nothing
  PrepareSentenceWordsEntry(e);
  // Read only after the pre-pass, so that a firstWord moved there is respected. With firstWord at
  // 1 this is 0, and both dummy resets below hit the same slot.
  const int16_t before = static_cast<int16_t>(e->firstWord - 1);
  g.groupCount = 0;
  // Entry 0 is a sentinel below the real groups: code that looks one group under the first finds
  // the word before the sentence.
  g.groupStart[0] = g.groupHead[0] = before;
  g.clauseCount = 0;
  g.clauseFirstGroup[0] = 1;
  g.verbGroup = 0;
  c.elementCount = 0;
  c.elementStart[0] = c.elementHead[0] = before;
  c.predicateCount = 0;
  c.infinitiveCount = 0;
  c.rerunCheckOff = 0;
  e->groupSaveDepth = 0;
  g_laterRules.resetTransferSentenceState(e);
  g.previousClauseEnd = before;
  ResetDummyWord(e, before);
  ResetDummyWord(e, 0);
  g.verbGroupEnd = before;
  g.pendingMark = '0';
  g.pendingValue = 0;
  for (int16_t w = e->firstWord; w <= last; ++w) PrepareNounWord(e, w);
}

// Steps 1 to 6 of the walk before the dispatch; false when the word was a
// segment start and the clause before it was closed (the walk then restarts
// at the word after that clause).
bool PrepareWalkWord(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  if (Has(e, w, 1, 'm') && Has(e, w, 2, '3')) PutLetter(e, w, 1327, 'd');
  if (w > e->firstWord && g.segmentCursor <= kSegmentSlots && w == g.segmentStarts[g.segmentCursor]) {
    // Advanced before the close, so the same boundary does not match again when the walk comes
    // back to this word.
    ++g.segmentCursor;
    // When the word before is a clause end, the dispatch has already dealt with that clause, and
    // closing here would do it twice.
    if (!IsClauseEnd(e, static_cast<int16_t>(w - 1))) {
      const int16_t last = CloseClause(e, static_cast<int16_t>(w - 1), true);
      // The rule set may have moved the clause's last word, so the walk resumes from the answer
      // and not from w.
      w = static_cast<int16_t>(last + 1);
      g.previousClauseEnd = last;
      e->clause.elementHead[0] = last;
      return false;
    }
  }
  // The new letter changes the dispatch: as 'v' the word goes to the main verb rule, as 'z' it
  // would go to the finite verb builder.
  if (Has(e, w, 1, 'z') && Has(e, w, 2, '6')) PutLetter(e, w, 1, 'v');
  if (Has(e, w, 1, 'z') && Has(e, w, 13, 'g') && !Has(e, w + 1, 1, 'p')) {
    PutLetter(e, w, 1, 'v');
    PutLetter(e, w, 4, '9');
  }
  if (HasCodeClass(e, WordOrDummy(e, w).code, '7')) {
    // The handler gets a copy, so it cannot move the walk's own cursor.
    int16_t copy = w;
    HandleCategory7Word(e, &copy);
  }
  const char adjective4 = GetClassBlockAt(e, w, 'a')[3];
  if (adjective4 == 'q' || adjective4 == '\xA4') g_laterRules.adjustAdjectiveBeforeQuantifier(e, w);
  return true;
}

void DropSpansFrom(GroupAnalysis& g, int16_t s) {
  while (g.phraseCount > 0 && g.phraseEnd[g.phraseCount] >= s) --g.phraseCount;
}

// The lists keep room for the end entry after the last span.
void AppendSpan(GroupAnalysis& g, int16_t start, int16_t end) {
  if (g.phraseCount >= kPhraseSlots - 2) return;
  ++g.phraseCount;
  g.phraseStart[g.phraseCount] = start;
  g.phraseEnd[g.phraseCount] = end;
}

// Keeps the spans in word order without overlap. If words 3 and 4 were recorded singly and noun 5
// has its group start at 3, both single spans are dropped and 3 to 5 is added. A word inside the
// last span adds nothing.
void RecordPhraseSpan(CEngine* e, int16_t w) {
  GroupAnalysis& g = e->groups;
  if (!InSentence(e, w) || IsClauseEnd(e, w) || w <= g.phraseEnd[g.phraseCount]) return;
  if (HasOneOf(e, w, 1, "nh") || (Has(e, w, 1, '0') && Has(e, w, 2, '8'))) {
    const int16_t s = FindGroupStart(e, w, 0, nullptr);
    if (s > 0 && s < w) {
      DropSpansFrom(g, s);
      AppendSpan(g, s, w);
    } else {
      AppendSpan(g, w, w);
    }
  } else if (HasOneOf(e, w, 1, "vi") && g.groupCount > 0) {
    DropSpansFrom(g, g.groupStart[g.groupCount]);
    AppendSpan(g, g.groupStart[g.groupCount], g.groupHead[g.groupCount]);
  } else {
    AppendSpan(g, w, w);
  }
  // A zero pair ends the list; dropped spans may have left old values in this slot.
  g.phraseStart[g.phraseCount + 1] = g.phraseEnd[g.phraseCount + 1] = 0;
}

// Clears what the rule set's end clears, for a rule set that never finished.
void DropUnfinishedClause(CEngine* e) {
  e->groups.groupCount = 0;
  e->groups.clauseCount = 0;
  e->groups.pendingSegments = 0;
  e->groups.verbGroupEnd = static_cast<int16_t>(e->firstWord - 1);
  e->clause.elementCount = 0;
  e->clause.predicateCount = 0;
}

void EndSentence(CEngine* e, int16_t w) {
  // For a sentence ending in a full stop and a quote mark, the clause was closed at the full stop,
  // so the lone quote must not be closed as a clause of its own.
  const bool quoteAfterEnd = w > 2 && !IsClauseEnd(e, static_cast<int16_t>(w - 1)) && Has(e, w - 1, 1, '"') &&
                             IsClauseEnd(e, static_cast<int16_t>(w - 2));
  if (!quoteAfterEnd && (w <= 1 || !IsClauseEnd(e, static_cast<int16_t>(w - 1))))
    CloseClause(e, static_cast<int16_t>(w - 1), true);
  // Freed after the final close, so the saved words stay available while its rules run.
  FreeOriginalWords(e);
}

}  // namespace

int16_t LastPredicateHead(CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  if (c.predicateCount <= 0) return 0;
  // The count may pass the 30 entries stored.
  const int16_t n = c.predicateCount < kPredicateMax ? c.predicateCount : static_cast<int16_t>(kPredicateMax);
  const int16_t group = c.predicates[n - 1];
  return group >= 0 && group < kGroupSlots ? e->groups.groupHead[group] : int16_t(0);
}

void PushWordGroup(CEngine* e, int16_t w) { PushGroup(e, WordOrDummy(e, w).code, w, w); }

// With open false the caller has already opened the clause, as the clause end rule does before it
// pushes the end mark. The order matters: pending segments are resolved before the rules run, and
// the finishing step gets the last word as the rules left it.
int16_t CloseClause(CEngine* e, int16_t last, bool open) {
  GroupAnalysis& g = e->groups;
  if (open) OpenClause(e, &g.clauseCount, &g.pendingMark, &g.pendingValue);
  if (g.pendingSegments != 0) ResolvePendingSegments(e);
  if (e->traceStream != nullptr) TraceGroups(e);
  g_laterRules.prepareClause(e, last, g.previousClauseEnd);
  last = AdjustClauseEnd(e, g.previousClauseEnd, last);
  bool done = false;
  for (int run = 1; run <= kClauseRuleRunsMax && !done; ++run) {
    // A rule set that keeps asking for another run gets its last one with the check off. If that
    // fails too, the groups are dropped, yet the clause is still finished.
    e->clause.rerunCheckOff = run == kClauseRuleRunsMax ? 1 : 0;
    done = g_laterRules.runClauseRules(e, &last, g.previousClauseEnd) != 0;
  }
  e->clause.rerunCheckOff = 0;
  if (!done) DropUnfinishedClause(e);
  FinishClauseEntry(e, g.previousClauseEnd, last, 0);
  return last;
}

void ParseAndTransferSentence(CEngine* e) {
  if (e->words == nullptr || e->wordCount < 0 || e->wordCount >= kWordRecordCount) return;
  StartSentence(e);
  GroupAnalysis& g = e->groups;
  int16_t w = e->firstWord;
  // Restarts after a segment close count as steps too, so the limit also stops a walk that keeps
  // being sent back.
  for (int steps = 0; w <= e->wordCount && steps < kWalkStepsMax; ++steps) {
    if (!PrepareWalkWord(e, w)) continue;
    DispatchWord(e, w);
    RecordPhraseSpan(e, w);
    // A group may reach beyond the word that began it: if word 3 built a group with its head at 5,
    // the walk goes on at 6. A head behind w means a plain step of one.
    if (g.groupCount > 0 && g.groupHead[g.groupCount] >= w)
      w = static_cast<int16_t>(g.groupHead[g.groupCount] + 1);
    else
      ++w;
  }
  EndSentence(e, w);
}

int16_t FinishClauseEntry(CEngine* e, int16_t first, int16_t last, int16_t) {
  const int16_t answer = g_laterRules.finishClause(e, first, last);
  // first is the end of the previous clause, so the clause's own words begin one later.
  if (e->traceStream != nullptr)
    TraceWordRecords(e, "clause after its transfer and finishing", static_cast<int16_t>(first + 1), last);
  return answer;
}

int16_t AdjustClauseEnd(CEngine*, int16_t, int16_t last) { return last; }

int16_t PrepareSentenceWordsEntry(CEngine* e) {
  PrepareSentenceWords(e);
  return 0;
}

// The same test as the -ing rules' noun-before-group test.
bool IsGerundNounContext(CEngine* engine, int16_t i) { return IsNounBeforeGroupAt(engine, i); }

}  // namespace en_es
