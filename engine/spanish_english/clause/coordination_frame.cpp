// The frame of the coordination pass: the phrase-structure rules, then two
// scans of ordered rules over one clause level, the whole repeated while a
// pass shortened the level.
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/coordination_internal.h"

namespace es_en {

namespace {

using namespace phrase;

#define COORDINATION_TABLE_ENTRY(name, guard) &coordination::name,
#define COORDINATION_GUARD_ENTRY(name, guard) guard,
#define COORDINATION_FIRST_SCAN(X)                                                                \
  COORDINATION_NOUN_RULES(X) COORDINATION_COMPLEMENT_RULES(X) COORDINATION_PRONOUN_RULES(X)        \
  COORDINATION_GOVERNMENT_RULES(X) COORDINATION_MODIFIER_RULES(X) COORDINATION_THAN_RULES(X)
constexpr CoordinationRule kFirstScan[] = {COORDINATION_FIRST_SCAN(COORDINATION_TABLE_ENTRY)};
constexpr PhraseGuard kFirstScanGuards[] = {COORDINATION_FIRST_SCAN(COORDINATION_GUARD_ENTRY)};
constexpr PhraseRuleIndex kFirstScanIndex = IndexGuards(kFirstScanGuards);
constexpr CoordinationRule kSecondScan[] = {COORDINATION_SECOND_SCAN_RULES(COORDINATION_TABLE_ENTRY)};
constexpr PhraseGuard kSecondScanGuards[] = {COORDINATION_SECOND_SCAN_RULES(COORDINATION_GUARD_ENTRY)};
constexpr PhraseRuleIndex kSecondScanIndex = IndexGuards(kSecondScanGuards);
#undef COORDINATION_FIRST_SCAN
#undef COORDINATION_GUARD_ENTRY
#undef COORDINATION_TABLE_ENTRY
// Rules 1 to 28; rule 29 opens the second scan.
static_assert(std::size(kFirstScan) == 28);
static_assert(std::size(kSecondScan) == 1);
static_assert(GuardsInSpan(kFirstScanGuards) && GuardsInSpan(kSecondScanGuards));

// One scan from the level's start; its end is read anew after each step.
void RunScan(CEngine* e, CoordinationScan& s, int16_t k, const CoordinationRuleTable& table,
             const CoordinationRuleTable& tail) {
  if (table.count + tail.count == 0) return;
  s.pos = e->clauseStart[k];
  phrase::CRepeatGuard guard(e->clauseEnd[k]);
  while (s.pos >= 0 && s.pos <= e->clauseEnd[k]) {
    PhraseStep step = RunGuardedRules(e, s, k, table);
    if (step == PhraseStep::kNextRule) step = RunGuardedRules(e, s, k, tail);
    if (step == PhraseStep::kSamePosition && guard.Stay(e->clauseEnd[k])) continue;
    guard.Move(e->clauseEnd[k]);
    s.pos = coordination::I16(s.pos + 1);
  }
}

}  // namespace

const CoordinationPasses& BuiltInCoordinationPasses() {
  static const CoordinationPasses passes{&ApplyPhraseStructureRules,
                                         {kFirstScan, std::size(kFirstScan), kFirstScanGuards, &kFirstScanIndex},
                                         {kSecondScan, std::size(kSecondScan), kSecondScanGuards, &kSecondScanIndex},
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
