// The adjective-group automaton: its action table, the driver over the word
// list and the finishing pass.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using Handler = void (*)(CEngine*, int16_t&);

bool MarkSet(CEngine* e, int index) { return e->adjGramMarks.mark[index] != 0; }

void Advance(CEngine*, int16_t& p) { ++p; }
void Back(CEngine*, int16_t& p) { --p; }

void SuperlativeAction(CEngine* e, int16_t& p) {
  if (!MarkSet(e, 1))
    ApplySuperlative(e, p);
  else if (MarkSet(e, 0))
    ApplyDefiniteSuperlative(e, p);
  else
    ApplyBestOrLeast(e, p);
}

void ComparativeAction(CEngine* e, int16_t& p) {
  if (!MarkSet(e, 1))
    KeepComparativeReadings(e, p);
  else if (MarkSet(e, 0))
    ApplyComparativeWithArticle(e, p);
  else if (IsAdverbAt(e, static_cast<int16_t>(p - 1)))
    MergeComparativeAdverb(e, p);
  else
    ClearDegreeMarks(e, p);
}

void ComparativeWithAdverbAction(CEngine* e, int16_t& p) {
  if (MarkSet(e, 0))
    ApplyComparativeWithArticleAndAdverb(e, p);
  else
    MergeComparativeAdverbKept(e, p);
}

void MergeAndAsOrSo(CEngine* e, int16_t& p) {
  MergeDegreeAdverb(e, p);
  ++p;
  ApplyAsOrSo(e, p);
}

void ClearMarks(CEngine* e, int16_t&) { ClearAdjGramMarks(e); }

// What an action does, then whether it advances the position afterwards.
struct ActionRow {
  int16_t code;
  Handler run;
  bool advance;
};
constexpr ActionRow kActions[] = {
    {2, Advance, false},
    {3, Back, false},
    {9, SuperlativeAction, true},
    {10, Advance, false},
    {11, ComparativeAction, true},
    {12, MergeDegreeAdverb, false},
    {13, ComparativeWithAdverbAction, true},
    {14, ApplyComparativeKept, true},
    {15, ApplyAsOrSo, true},
    {16, MergeAndAsOrSo, true},
    {17, ClearDegreeMarks, true},
    {18, ApplyAsPossible, true},
    {99, ClearMarks, false},
};
constexpr int16_t kFirstMarkAction = 4, kLastMarkAction = 8;  // mark (code - 3) = p

int TestCondition(CEngine* e, int16_t p, int16_t code, uint8_t argument) {
  return TestAdjGramCondition(e, p, code, argument);
}

// Superlative marking and the 0x17 / 0xF7 clean-up of one word.
void FinishWord(CEngine* e, int16_t p) {
  if (IsAdverbAt(e, p)) DropByShortCodeAt(e, p, "\x17", 'd');
  if (GetCodeOfClassAt(e, p, 'j', 3) == 'a') DropByShortCodeAt(e, p, "\x17\xF7", 0);
  ApplyPossessiveSuperlative(e, p);
  MarkSuperlativeWord(e, p);
}

}  // namespace

void DoAdjGramAction(CEngine* e, int16_t code, int16_t& p) {
  if (e == nullptr) return;
  if (code >= kFirstMarkAction && code <= kLastMarkAction) {
    e->adjGramMarks.mark[code - kFirstMarkAction] = p;
    ++p;
    return;
  }
  for (const ActionRow& row : kActions) {
    if (row.code != code) continue;
    row.run(e, p);
    if (row.advance) ++p;
    return;
  }
}

void ClearAdjGramMarks(CEngine* e) {
  if (e != nullptr) e->adjGramMarks = AdjGramMarks{};
}

void RunAdjGram(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return;
  ClearAdjGramMarks(e);
  if (FindBadNodeLink(g_adjGramNodes, kAdjGroupNodes) == 0) {
    const GroupAutomaton automaton{g_adjGramNodes, kAdjGroupNodes, TestCondition, DoAdjGramAction};
    for (int16_t s = 1; IsValidPosition(e, s);) {
      const int16_t reached = WalkGroupTable(e, automaton, s);
      // A walk that did not get past its start (or went back) moves on by one.
      s = reached > s ? reached : StartAfterStalledWalk(s, reached);
    }
  }
  for (int16_t p = 1; IsValidPosition(e, p); ++p) FinishWord(e, p);
}

}  // namespace es_en
