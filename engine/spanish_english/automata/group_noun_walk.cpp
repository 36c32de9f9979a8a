// The noun-group automaton's driver and the dispatch of its codes.
#include "engine/spanish_english/automata/group_noun_walk.h"

#include <array>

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

// Codes are one byte: a code outside 0..255 has no row.
constexpr int kActionCodes = 256;

// The row of each action code (null: none), the first row of a code as the
// rows are listed. Built once from kNounGroupActions, only read afterwards.
const std::array<const NounGroupActionRow*, kActionCodes>& ActionRows() {
  static const auto rows = [] {
    std::array<const NounGroupActionRow*, kActionCodes> byCode{};
    for (int i = kNounGroupActionCount - 1; i >= 0; --i) {
      const NounGroupActionRow& row = kNounGroupActions[i];
      if (row.code >= 0 && row.code < kActionCodes) byCode[row.code] = &row;
    }
    return byCode;
  }();
  return rows;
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
  if (e == nullptr || code < 0 || code >= kActionCodes) return;
  if (const NounGroupActionRow* row = ActionRows()[code]) row->run(e, code, p);
}

void ResetNounGroupState(CEngine* e) {
  if (e == nullptr) return;
  // Copied from one built state: building the stacks anew for every walk
  // costs more than the copy.
  static const NounGroupState kInitial{};
  const int16_t runStart = e->nounGroupState.runStart;
  e->nounGroupState = kInitial;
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
