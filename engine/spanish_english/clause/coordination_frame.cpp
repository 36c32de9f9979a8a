// The frame of the coordination pass: the phrase-structure rules, then two
// scans of ordered rules over one clause level, the whole repeated while a
// pass shortened the level.
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/coordination_internal.h"

namespace es_en {

namespace {

#define COORDINATION_TABLE_ENTRY(name) &coordination::name,
constexpr CoordinationRule kFirstScan[] = {
    COORDINATION_NOUN_RULES(COORDINATION_TABLE_ENTRY) COORDINATION_COMPLEMENT_RULES(COORDINATION_TABLE_ENTRY)
        COORDINATION_PRONOUN_RULES(COORDINATION_TABLE_ENTRY) COORDINATION_GOVERNMENT_RULES(COORDINATION_TABLE_ENTRY)
            COORDINATION_MODIFIER_RULES(COORDINATION_TABLE_ENTRY) COORDINATION_THAN_RULES(COORDINATION_TABLE_ENTRY)};
constexpr CoordinationRule kSecondScan[] = {COORDINATION_SECOND_SCAN_RULES(COORDINATION_TABLE_ENTRY)};
#undef COORDINATION_TABLE_ENTRY
// Rules 1 to 28; rule 29 opens the second scan.
static_assert(std::size(kFirstScan) == 28);
static_assert(std::size(kSecondScan) == 1);

// The rules of the table at the cursor until one ends the step; a table
// that runs out ends it with the next position.
PhraseStep RunRules(CEngine* e, CoordinationScan& s, int16_t k, const CoordinationRuleTable& table) {
  const phrase::CCursorTest exists(e);
  for (const CoordinationRule *r = table.rules, *end = table.rules + table.count; r != end; ++r) {
    if (!exists(s.pos)) return PhraseStep::kNextPosition;
    const PhraseStep step = (*r)(e, s, k);
    if (step != PhraseStep::kNextRule) return step;
  }
  return PhraseStep::kNextRule;
}

// One scan from the level's start; its end is read anew after each step.
void RunScan(CEngine* e, CoordinationScan& s, int16_t k, const CoordinationRuleTable& table,
             const CoordinationRuleTable& tail) {
  if (table.count + tail.count == 0) return;
  s.pos = e->clauseStart[k];
  phrase::CRepeatGuard guard(e->clauseEnd[k]);
  while (s.pos >= 0 && s.pos <= e->clauseEnd[k]) {
    PhraseStep step = RunRules(e, s, k, table);
    if (step == PhraseStep::kNextRule) step = RunRules(e, s, k, tail);
    if (step == PhraseStep::kSamePosition && guard.Stay(e->clauseEnd[k])) continue;
    guard.Move(e->clauseEnd[k]);
    s.pos = coordination::I16(s.pos + 1);
  }
}

}  // namespace

const CoordinationPasses& BuiltInCoordinationPasses() {
  static const CoordinationPasses passes{&ApplyPhraseStructureRules,
                                         {kFirstScan, std::size(kFirstScan)},
                                         {kSecondScan, std::size(kSecondScan)},
                                         SecondScanLaterRules()};
  return passes;
}

void TranslateCoordination(CEngine* e, int16_t k) { TranslateCoordinationWith(e, k, BuiltInCoordinationPasses()); }

void TranslateCoordinationWith(CEngine* e, int16_t k, const CoordinationPasses& passes) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  CoordinationScan s;
  // Every pass but the last shortens the level, so the sentence's length
  // bounds the passes; the bound only guards against a rule that lengthens.
  for (int pass = 0; pass <= e->sentence->Count(); ++pass) {
    const int16_t savedEnd = e->clauseEnd[k];
    s.lastJoinByConjunction = false;
    if (passes.phraseRules != nullptr) passes.phraseRules(e, k);
    RunScan(e, s, k, passes.first, {});
    RunScan(e, s, k, passes.second, passes.secondTail);
    if (e->clauseEnd[k] >= savedEnd) return;
  }
}

}  // namespace es_en
