// The tests of the score-table vocabulary over the word primitives, and the
// row runner.
#include "engine/spanish_english/automata/rule_vocabulary.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// Narrowing loses nothing for the callers below, since each has first passed the position through
// Exists, which accepts only 1 to 0x7FFF.
int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

bool CRuleContext::IsNullWord(int q) const { return Exists(q) && IsNullWordAt(e, I16(q)) != 0; }

bool CRuleContext::Agrees(int q, char x, int r, char y) const {
  if (!Exists(q) || !Exists(r)) return false;
  // The key holds all four arguments but not the mode, which is fixed at 0; an answer for another
  // mode would need its own key.
  return e->posQueryMemo.Answer(PosQueryKey('A', q, x, r, y), [&] { return AgreesAt(e, q, x, r, y, 0); }) != 0;
}

bool CRuleContext::CanBe(int r, char y, int gender, int number) const {
  // The gender and number masks go in the two slots where Agrees passes a position and a class
  // letter.
  return Exists(r) && AgreesAt(e, gender, number, r, y, 0) != 0;
}

char CRuleContext::Mark(int q) const { return Exists(q) ? GetClassLetterAt(e, I16(q)) : '\0'; }
// A missing position gives '\0', which stays distinct from the ' ' of a lower-case word.
char CRuleContext::Case(int q) const { return Exists(q) ? GetCaseMarkAt(e, I16(q)) : '\0'; }
bool CRuleContext::Separator(int q) const { return Exists(q) && IsSeparatorAt(e, I16(q)) != 0; }
bool CRuleContext::ClauseDelimiter(int q) const { return Exists(q) && IsClauseDelimiterAt(e, I16(q)) != 0; }
bool CRuleContext::Opener(int q) const { return Exists(q) && IsClauseOpenerAt(e, I16(q)) != 0; }

int CRuleContext::NounRightOfP() const {
  // A failed search is stored as -1, not -2, so it is not repeated for later rows.
  if (nounRightOfP_ == -2) nounRightOfP_ = NounRight(p);
  return nounRightOfP_;
}

int CRuleContext::NounRight(int q) const { return GroupNoun(q, 1); }
int CRuleContext::NounLeft(int q) const { return GroupNoun(q, 0); }

int CRuleContext::GroupNoun(int q, int direction) const {
  if (!Exists(q)) return -1;
  return e->posQueryMemo.Answer(PosQueryKey('N', q, static_cast<char>(direction)), [&] {
    const int found = FindGroupNoun(e, q, direction, 'a');
    // Any result that is not an existing position, 0 included, becomes -1, so callers need only
    // one test.
    return Exists(found) ? found : -1;
  });
}

bool CRuleContext::PreModifies(int q, int r) const {
  return Exists(q) && Exists(r) && IsPreModifierOf(e, I16(q), I16(r)) != 0;
}

bool CRuleContext::PostModifies(int q, int r) const {
  return Exists(q) && Exists(r) && IsPostModifierOf(e, I16(q), I16(r)) != 0;
}

int RunScoreRules(CEngine* engine, int16_t p, int row, int16_t direction, std::span<const ScoreRule> rules) {
  if (row < 0 || row >= kWeightRows) return 0;
  // One context serves all rows, so they share the remembered noun search.
  CRuleContext context(engine, p);
  int32_t sum = 0;
  for (const ScoreRule& rule : rules) {
    int weight = -1;
    // A row with choose never has its holds called, so holds may be null there; without choose it
    // must be set.
    if (rule.choose != nullptr) weight = rule.choose(context);
    else if (rule.holds(context)) weight = rule.weight;
    // The weight's address is passed, not its value, so training can alter the table entry itself.
    // An index of -1 adds nothing.
    if (weight >= 0 && weight < kWeightColumns) AddRuleWeight(engine, &g_homonymFactors[row][weight], direction, &sum);
  }
  return sum;
}

}  // namespace es_en
