// The decision rules of one word over its score table: each row of the table
// below is a score table of (class, support, opposition) and the action
// expected from the rules, then from the fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_decisions.h"

namespace es_en {

namespace {

struct DecisionCase {
  const char* name;
  std::vector<PosCandidate> rows;
  const char* rules;     // "drop x", "keep x" or "none", with the rule after a blank when one acted
  const char* fallback;  // the same for the fallbacks
};

std::string Describe(const PosAction& a) {
  if (a.kind == PosActionKind::kNone) return "none";
  return std::string(a.kind == PosActionKind::kKeep ? "keep " : "drop ") + a.cls + " " + a.rule;
}

const std::vector<DecisionCase> kCases = {
    // 0.7f / 1.0 lies just below 0.7 in double: not above it.
    {"share_of_exactly_0_7_is_not_above", {{'t', 7, 0}, {'n', 3, 0}}, "none", "none"},
    {"share_of_0_71_keeps", {{'t', 71, 0}, {'n', 29, 0}}, "keep t R2", "none"},
    // 1/5 in float lies above 0.2 by less than 1e-7: still "at most 0.2".
    {"support_share_just_above_0_2_counts_as_at_most", {{'t', 1, 8}, {'n', 4, 2}}, "drop t R1", "none"},
    {"support_share_0_25_blocks_r1", {{'t', 1, 8}, {'n', 3, 2}}, "keep n R2", "none"},
    {"no_score_at_all_removes_nothing", {{'t', 0, 0}, {'n', 0, 0}, {'v', 0, 0}}, "none", "none"},
    {"smallest_support_tie_drops_the_first", {{'t', 1, 0}, {'n', 1, 0}, {'v', 4, 0}, {'d', 4, 0}}, "drop t R3", "none"},
    {"unique_smallest_opposition_is_kept", {{'t', 4, 0}, {'n', 3, 4}, {'v', 3, 4}}, "keep t R5", "drop n F1"},
    {"r6_drops_the_whole_opposition", {{'t', 4, 0}, {'n', 4, 0}, {'v', 3, 5}}, "drop v R6", "drop v F1"},
    // R6 is read (X > 0.7) and (S = 0 or A or B): with X = 4/7 nothing goes,
    // although A (support share of maxO <= 0.7) holds.
    {"r6_needs_its_opposition_share_first",
     {{'t', 4, 0}, {'n', 4, 0}, {'v', 3, 3}, {'d', 3, 4}},
     "none",
     "drop d F1"},
    {"fallback_two_drops_a_row_with_a_hundred_against",
     {{'t', 0, 100}, {'n', 0, 30}, {'v', 0, 30}, {'d', 0, 30}},
     "none",
     "drop t F2"},
    {"two_classes_never_fall_back", {{'t', 4, 0}, {'d', 3, 4}}, "keep t R5", "none"},
};

class DecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionTest, RulesThenFallbacks) {
  const DecisionCase& c = GetParam();
  const int n = static_cast<int>(c.rows.size());
  EXPECT_EQ(Describe(DecidePosRules(c.rows.data(), n)), c.rules);
  EXPECT_EQ(Describe(DecidePosFallback(c.rows.data(), n)), c.fallback);
}

INSTANTIATE_TEST_SUITE_P(Tables, DecisionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecisionStatsTest, TiesGoToTheEarlierClass) {
  const PosCandidate rows[] = {{'t', 5, 2}, {'n', 5, 2}, {'v', 1, 2}};
  const PosTableStats st = MeasurePosTable(rows, 3);
  EXPECT_EQ(st.maxS, 0);
  EXPECT_EQ(st.maxO, 0);
  EXPECT_EQ(st.minO, 0);
  EXPECT_EQ(st.uniqueMinO, -1);
  EXPECT_EQ(st.minS, 2);
}

TEST(DecisionStatsTest, Z100AndZposBlockR2UnlessTheKeptRowHasNoOpposition) {
  // n has support 0 and opposition 100 (Z100), d has support and no opposition (Zpos).
  const PosCandidate blocked[] = {{'t', 90, 1}, {'n', 0, 100}, {'d', 10, 0}};
  const PosTableStats st = MeasurePosTable(blocked, 3);
  EXPECT_TRUE(st.z100);
  EXPECT_TRUE(st.zpos);
  EXPECT_NE(Describe(DecidePosRules(blocked, 3)).substr(0, 6), "keep t");
  const PosCandidate free[] = {{'t', 90, 0}, {'n', 0, 100}, {'d', 10, 0}};
  EXPECT_EQ(Describe(DecidePosRules(free, 3)), "drop n R1");
}

TEST(SnapToZeroTest, WithinOneTenMillionth) {
  EXPECT_EQ(SnapToZero(9.9e-8), 0.0);
  EXPECT_EQ(SnapToZero(-9.9e-8), 0.0);
  EXPECT_EQ(SnapToZero(1e-7), 1e-7);
  EXPECT_EQ(SnapToZero(-0.5), -0.5);
}

}  // namespace

}  // namespace es_en
