// The frame of the phrase-structure rules: cycles of passes A to E over one
// clause level, repeated while a cycle shortened the level.
#include <bit>

#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace {

// The rules of the table at the cursor until one ends the step; a table that
// runs out, or a cursor that names no position, ends it with the next one. A
// rule whose guard fails answers the guard's step uncalled.
PhraseStep RunRulesAt(CEngine* e, PhraseScanState& s, int16_t k, const PhraseRuleTable& table) {
  const phrase::CCursorTest exists(e);
  phrase::CGuardView view(e);
  PhraseStep step = PhraseStep::kNextPosition;
  for (size_t i = 0; i < table.count && exists(s.pos); ++i) {
    if (table.index != nullptr) {
      // The rules the index leaves out answer kNextRule uncalled.
      const uint64_t later = view.Candidates(*table.index, s.pos) >> i;
      if (later == 0) return PhraseStep::kNextRule;
      i += static_cast<size_t>(std::countr_zero(later));
      if (i >= table.count) return PhraseStep::kNextRule;
    }
    const uint64_t rule = uint64_t{1} << i;
    const bool tested = table.index == nullptr || (table.index->tested & rule) != 0;
    if (table.guards != nullptr && tested &&
        !view.Passes(e, table.guards[i], s.pos, table.index == nullptr || (table.index->testsAll & rule) != 0)) {
      step = table.guards[i].skipped;
    } else {
      step = table.rules[i](e, s, k);
      if (table.guards == nullptr || !table.guards[i].keepsWords) view.Forget();
    }
    if (step != PhraseStep::kNextRule) break;
  }
  return step;
}

// Runs the rules of one pass at every position of level k from its start;
// with stopBeforeLast the level's last position is not examined.
void RunPass(CEngine* e, PhraseScanState& s, int16_t k, const PhraseRuleTable& table, bool stopBeforeLast) {
  if (table.count == 0) return;
  s.pos = e->clauseStart[k];
  phrase::CRepeatGuard guard(e->clauseEnd[k]);
  const auto examined = [&] { return stopBeforeLast ? s.pos < e->clauseEnd[k] : s.pos <= e->clauseEnd[k]; };
  while (s.pos >= 0 && examined()) {
    const PhraseStep step = RunRulesAt(e, s, k, table);
    if (step == PhraseStep::kEndPass) return;
    if (step == PhraseStep::kSamePosition && guard.Stay(e->clauseEnd[k])) continue;
    guard.Move(e->clauseEnd[k]);
    s.pos = phrase::I16(s.pos + 1);
  }
}

}  // namespace

const PhrasePasses& BuiltInPhrasePasses() {
  static const PhrasePasses passes{PassARules(), PassBRules(), PassCRules(), PassDRules(), PassERules()};
  return passes;
}

void ApplyPhraseStructureRules(CEngine* e, int16_t k) { ApplyPhraseStructureRulesWith(e, k, BuiltInPhrasePasses()); }

void ApplyPhraseStructureRulesWith(CEngine* e, int16_t k, const PhrasePasses& passes) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  PhraseScanState s;
  // Every cycle but the last shortens the level, so the sentence's length
  // bounds the cycles; the bound only guards against a rule that lengthens.
  for (int cycle = 0; cycle <= e->sentence->Count(); ++cycle) {
    s.cycleEnd = e->clauseEnd[k];
    RunPass(e, s, k, passes.a, false);
    RunPass(e, s, k, passes.b, false);
    RunPass(e, s, k, passes.c, false);
    if (e->clauseEnd[k] < s.cycleEnd) continue;
    RunPass(e, s, k, passes.d, false);
    if (e->clauseEnd[k] < s.cycleEnd) continue;
    const int16_t endBeforeE = e->clauseEnd[k];
    s.proportional = false;
    RunPass(e, s, k, passes.e, true);
    if (e->clauseEnd[k] >= endBeforeE) return;
  }
}

}  // namespace es_en
