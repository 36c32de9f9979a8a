// The frame of the phrase-structure rules: cycles of passes A to E over one
// clause level, repeated while a cycle shortened the level.
#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace {

// Runs the rules of one pass at every position of level k from its start;
// with stopBeforeLast the level's last position is not examined.
void RunPass(CEngine* e, PhraseScanState& s, int16_t k, const PhraseRuleTable& table, bool stopBeforeLast) {
  if (table.count == 0) return;
  s.pos = e->clauseStart[k];
  phrase::CRepeatGuard guard(e->clauseEnd[k]);
  const auto examined = [&] { return stopBeforeLast ? s.pos < e->clauseEnd[k] : s.pos <= e->clauseEnd[k]; };
  while (s.pos >= 0 && examined()) {
    const PhraseStep step = phrase::RunGuardedRules(e, s, k, table);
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
