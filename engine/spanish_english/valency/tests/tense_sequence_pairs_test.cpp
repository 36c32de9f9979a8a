// Tense pairs of a sub-clause opened by an 'a' subordinator and its main
// clause, and the narrowing of both verbs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/tense_sequence.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
// Rows of one verb form with mark 1 (column 10); column 8 the decoded form.
Rows Forms(std::vector<int16_t> forms) {
  Rows out;
  for (int16_t f : forms) out.push_back({{0, 4}, {1, 1}, {3, f}, {8, f}, {10, 1}});
  return out;
}

class TenseSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }
  // Main verb, subordinator ('a' or other), sub-clause verb.
  void Build(const Rows& main, char subordinator, const Rows& sub) {
    BuildSentence(e_.get(), {P{{W{1, 'v', {}, main}}}, P{{W{2, 'j', {{3, subordinator}}}}}, P{{W{3, 'v', {}, sub}}}});
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = 0;
    e_->predicate[0] = 0;
    e_->clauseStart[1] = 1;
    e_->clauseEnd[1] = 2;
    e_->predicate[1] = 2;
  }
  std::vector<int16_t> Column(int p, int c) {
    std::vector<int16_t> out;
    CHomonym* h = GetHomonymAt(e_.get(), static_cast<int16_t>(p), 0);
    for (int r = 0; h != nullptr && r < kFeatureRows && h->features[r][3] != 0; ++r) out.push_back(h->features[r][c]);
    return out;
  }
  Engine e_;
};

TEST_F(TenseSequenceTest, pairs_of_verb_forms) {
  struct Case {
    const char* name;
    std::vector<int16_t> main, sub;
    char subordinator;
    int16_t expected;
  };
  const Case cases[] = {
      {"past_with_past", {64}, {64}, 'a', 1},
      {"conditional_with_past", {128}, {64}, 'a', 1},
      {"present_with_form_4", {2}, {4}, 'a', 1},
      {"no_pair", {8}, {64}, 'a', 0},
      {"other_subordinator", {64}, {64}, 'e', 0},
  };
  for (const Case& c : cases) {
    Build(Forms(c.main), c.subordinator, Forms(c.sub));
    EXPECT_EQ(MatchSubClauseTenseSequence(e_.get(), 1), c.expected) << c.name;
  }
  Build(Forms({64}), 'a', Forms({64}));
  EXPECT_EQ(MatchSubClauseTenseSequence(e_.get(), 0), 0);
  EXPECT_EQ(MatchSubClauseTenseSequence(e_.get(), 2), 0);
  // A sub-clause before its main verb always pairs.
  e_->predicate[0] = 2;
  e_->predicate[1] = 0;
  EXPECT_EQ(MatchSubClauseTenseSequence(e_.get(), 1), 1);
}

TEST_F(TenseSequenceTest, narrowing_both_verbs) {
  Build(Forms({64, 2}), 'a', Forms({64, 8}));
  e_->nestingDepth = 1;
  NarrowSubClauseTenseSequence(e_.get(), 1);
  EXPECT_EQ(Column(2, 3), (std::vector<int16_t>{64}));
  EXPECT_EQ(Column(0, 8), (std::vector<int16_t>{128, 128}));  // decoded form becomes 128
  EXPECT_EQ(GetCodeAt(e_.get(), 2, 411), '2');
  // A main verb with a form 128 row keeps its decoded forms.
  Build(Forms({64, 128}), 'a', Forms({64}));
  NarrowSubClauseTenseSequence(e_.get(), 1);
  EXPECT_EQ(Column(0, 8), (std::vector<int16_t>{64, 128}));
  // Nothing to narrow on level 0.
  NarrowSubClauseTenseSequence(e_.get(), 0);
}

TEST_F(TenseSequenceTest, fronted_clause_before_a_second_one_keeps_the_main_form) {
  // si V64 , si V64 , V64: the first sub-clause stands before the main verb.
  const W si{2, 'j', {{3, 'a'}}};
  BuildSentence(e_.get(), {P{{si}}, P{{W{3, 'v', {}, Forms({64})}}}, P{{W{4, ','}}}, P{{si}},
                           P{{W{5, 'v', {}, Forms({64})}}}, P{{W{6, ','}}}, P{{W{1, 'v', {}, Forms({64})}}}});
  e_->clauseStart[1] = 0;
  e_->clauseEnd[1] = 1;
  e_->predicate[1] = 1;
  e_->predicate[0] = 6;
  NarrowSubClauseTenseSequence(e_.get(), 1);
  EXPECT_EQ(Column(6, 8), (std::vector<int16_t>{64}));
  // Without the second subordinator the main verb takes the decoded 128.
  SetCodeOfClassAt(e_.get(), 3, 'j', 3, 'e');
  NarrowSubClauseTenseSequence(e_.get(), 1);
  EXPECT_EQ(Column(6, 8), (std::vector<int16_t>{128}));
}

}  // namespace

}  // namespace es_en
