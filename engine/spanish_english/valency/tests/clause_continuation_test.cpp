// A clause level continued after a conjunction: a second infinitive after the
// same preposition gets a silent copy of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/clause_continuation.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
const Rows kInfinitive = {{{0, 4}, {3, 512}}};

class ClauseContinuationTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }
  // "para" + infinitive, then the words after the clause.
  void Build(std::vector<P> after) {
    std::vector<P> positions = {P{{W{1, 'p', {{3, 'a'}}, {}, -1, -1, "to"}}}, P{{W{2, 'v', {}, kInfinitive}}}};
    positions.insert(positions.end(), after.begin(), after.end());
    BuildSentence(e_.get(), positions);
    e_->clauseStart[1] = 0;
    e_->clauseEnd[1] = 1;
    e_->predicate[1] = 1;
    e_->subClauseLast = 0;
    e_->subClauseCur = 0;
  }
  std::string Text(int p) {
    TranslationVariant* t = GetTranslationAt(e_.get(), static_cast<int16_t>(p), 0, 0);
    return t != nullptr ? t->text : "";
  }
  int32_t Id(int p) { return GetWordAt(e_.get(), static_cast<int16_t>(p))->wordId; }
  Engine e_;
};

TEST_F(ClauseContinuationTest, second_infinitive_gets_a_silent_preposition) {
  const W conj{3, 'c', {{3, 'y'}}};
  Build({P{{conj}}, P{{W{4, 'v', {}, kInfinitive}}}});
  e_->predicate[0] = 3;  // a stored position after the insertion point
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), 3);
  ASSERT_EQ(e_->sentence->Count(), 5);
  EXPECT_EQ(Text(3), "@");
  EXPECT_EQ(Id(3), 4);  // it stands for the infinitive after it
  EXPECT_EQ(Id(4), 4);
  EXPECT_EQ(e_->predicate[0], 4);
  EXPECT_EQ(e_->clauseEnd[1], 1);

  // With an adverb before the second infinitive the copy goes after the adverb.
  Build({P{{conj}}, P{{W{5, 'd'}}}, P{{W{4, 'v', {}, kInfinitive}}}});
  e_->predicate[0] = 3;
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), 4);
  ASSERT_EQ(e_->sentence->Count(), 6);
  EXPECT_EQ(Id(3), 5);
  EXPECT_EQ(Text(4), "@");
  EXPECT_EQ(Id(4), 4);
  EXPECT_EQ(e_->predicate[0], 3);  // the adverb keeps its position

  // After a comma and a conjunction the member starts after the conjunction.
  Build({P{{W{6, ','}}}, P{{conj}}, P{{W{4, 'v', {}, kInfinitive}}}});
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), 4);
  EXPECT_EQ(Text(4), "@");
}

TEST_F(ClauseContinuationTest, no_continuation) {
  // A conjunction of position 3 '3' never starts one.
  Build({P{{W{3, 'c', {{3, '3'}}}}}, P{{W{4, 'v', {}, kInfinitive}}}});
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), -1);
  EXPECT_EQ(e_->sentence->Count(), 4);
  // Nothing after the clause, and bad levels.
  Build({});
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), -1);
  EXPECT_EQ(FindClauseContinuation(e_.get(), 7), -1);
  e_->clauseEnd[1] = 20;
  EXPECT_EQ(FindClauseContinuation(e_.get(), 1), -1);
}

}  // namespace

}  // namespace es_en
