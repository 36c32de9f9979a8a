// The noun-group automaton's driver and the dispatch of its codes.
#include "engine/spanish_english/automata/group_noun_walk.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

bool CanStartNounGroup(CEngine* e, int16_t a) {
  return IsArticleAt(e, a) || IsPronAdjectiveAt(e, a) || IsAdjectiveAt(e, a) || IsNounAt(e, a) ||
         IsNumeralAt(e, a) || IsPronounAt(e, a) || WordHasCode(e, GetWordAt(e, a), 'd', 2, 'e');
}

}  // namespace

int TestNounGroupCondition(CEngine* e, int16_t p, int16_t code, uint8_t argument) {
  if (code == 0) return 1;
  if (e == nullptr || !IsValidPosition(e, p)) return 0;
  for (int i = 0; i < kNounGroupConditionCount; ++i) {
    const NounGroupConditionRow& row = kNounGroupConditions[i];
    if (code >= row.first && code <= row.last) return row.test(e, p, code, argument) != 0 ? 1 : 0;
  }
  return 0;
}

void DoNounGroupAction(CEngine* e, int16_t code, int16_t& p) {
  if (e == nullptr) return;
  for (int i = 0; i < kNounGroupActionCount; ++i)
    if (kNounGroupActions[i].code == code) {
      kNounGroupActions[i].run(e, code, p);
      return;
    }
}

void ResetNounGroupState(CEngine* e) {
  if (e == nullptr) return;
  const int16_t runStart = e->nounGroupState.runStart;
  e->nounGroupState = NounGroupState{};
  e->nounGroupState.runStart = runStart;
}

void RunNounGroupGrammar(CEngine* e, int16_t& position) {
  if (e == nullptr) return;
  e->nounGroupState.runStart = position;
  ResetNounGroupState(e);
  const GroupAutomaton automaton{g_grammarNodes, kNounGroupNodes, TestNounGroupCondition, DoNounGroupAction};
  position = WalkGroupTable(e, automaton, position);
}

void ApplyNounGroupGrammar(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr || FindBadNodeLink(g_grammarNodes, kNounGroupNodes) != 0) return;
  for (int16_t a = 1; IsValidPosition(e, a);) {
    if (!CanStartNounGroup(e, a)) {
      ++a;
      continue;
    }
    int16_t reached = a;
    RunNounGroupGrammar(e, reached);
    a = StartAfterStalledWalk(a, reached);
  }
}

}  // namespace es_en
