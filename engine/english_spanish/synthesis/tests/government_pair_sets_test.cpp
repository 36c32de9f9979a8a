// Writing, testing, copying and clearing government pairs set by set.
#include "engine/english_spanish/synthesis/government_pair_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Pair 1 of 'n', 'a', 'd' and 't' is letters 2/3 (code 32/33 in a first
// block), of 'f' letters 4/5 (34/35), of 'i' 4/5, of 's' 6/7, of 'p' 8/9.
class PairSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeTestEngine();
    ASSERT_NE(engine_, nullptr);
    e = engine_.get();
  }
  void Words(std::initializer_list<std::string> words) { SentenceBuilder(e, words); }
  char* Code(int i) { return e->words[i].code; }
  EnginePtr engine_;
  CEngine* e = nullptr;
};

TEST_F(PairSetTest, SetFillsFromTheFrontAndOverwritesItsLetter) {
  Words({"n0", "n0"});
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 'n', 'x', 'E'), 1);
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 'n', 'y', 'C'), 1);
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 'n', 'x', 'J'), 1);  // the same English letter: overwritten
  EXPECT_EQ(CodeSpan(e, 1, 32, 33), "xJ");
  EXPECT_EQ(CodeSpan(e, 1, 41, 42), "yC");
  EXPECT_EQ(CodeSpan(e, 1, 43, 44), "  ");  // the notation's free pairs are blanks
  // A full set of other letters refuses and changes nothing.
  const char letters[] = "abcdefghij";
  for (int k = 0; k < 10; ++k) ASSERT_EQ(SetGovernmentPair(e, Code(2), 'n', letters[k], 'E'), 1);
  const std::string before(Code(2), kCodePositions);
  EXPECT_EQ(SetGovernmentPair(e, Code(2), 'n', 'z', 'C'), 0);
  EXPECT_EQ(std::string(Code(2), kCodePositions), before);
  EXPECT_EQ(SetGovernmentPair(e, nullptr, 'n', 'x', 'E'), 0);
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 'q', 'x', 'E'), 0);  // no such set
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 't', 'x', 'E'), 0);  // a noun has no verb block
}

TEST_F(PairSetTest, SetEWritesEverySetTheCodeHas) {
  char key[3] = {};
  ASSERT_EQ(FindCodeForClasses(e, "na", key), 1);
  const std::string both = std::string(key) + " 1=" + key[0] + " 2=" + key[1];
  Words({"n0", both});
  EXPECT_EQ(SetGovernmentPair(e, Code(1), 'e', 'x', 'E'), 1);
  EXPECT_EQ(CodeSpan(e, 1, 32, 33), "xE");  // set 'n'
  EXPECT_EQ(CodeSpan(e, 1, 34, 35), "xE");  // set 'f'
  EXPECT_EQ(SetGovernmentPair(e, Code(2), 'e', 'x', 'E'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(2), 'n', 'x'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(2), 'a', 'x'), 1);
  const char* f = GetClassExtBlock(e, Code(2), 'n');
  EXPECT_EQ(std::string(f + 3, 2), "xE");  // set 'f' of the noun block
}

TEST_F(PairSetTest, HasReadsOnlyFilledPairs) {
  Words({"n0 34=x 35=E", "v0 32=x 33=E", "v0", "d0 1196=p"});
  EXPECT_EQ(HasGovernmentPair(e, Code(1), 'e', 'x'), 0);  // set 'f' is not asked
  EXPECT_EQ(HasGovernmentPair(e, Code(1), 'f', 'x'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(2), 't', 0), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(3), 't', 0), 0);
  EXPECT_EQ(HasGovernmentPair(e, Code(2), 'e', 'x'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(2), 't', 'y'), 0);
  EXPECT_EQ(HasGovernmentPair(e, nullptr, 't', 'x'), 0);
  // An adverb read as a verb: written into 'i', never found there.
  EXPECT_EQ(SetGovernmentPair(e, Code(4), 'i', 'x', 'C'), 1);
  EXPECT_EQ(CodeSpan(e, 4, 34, 35), "xC");
  EXPECT_EQ(HasGovernmentPair(e, Code(4), 'i', 'x'), 0);
  EXPECT_EQ(SetGovernmentPair(e, Code(4), 'd', 'y', 'E'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(4), 'd', 'y'), 1);
  EXPECT_EQ(WordHasGovernmentPair(e, 4, 'd', 'y'), 1);
  EXPECT_EQ(WordHasGovernmentPair(e, 9, 'd', 'y'), 0);
}

TEST_F(PairSetTest, CopyFollowsThePositionLists) {
  Words({"v0 32=x 33=t 41=y 42=C", "n0 32=a 33=B", "v0", "n0 32=q 33=H"});
  EXPECT_EQ(CopyGovernmentPairs(e, Code(1), Code(1), 't', 'n'), 0);  // no noun class
  CopyWordGovernmentPairs(e, 1, 2, 't', 'n');
  EXPECT_EQ(CodeSpan(e, 2, 32, 33), "xt");
  EXPECT_EQ(CodeSpan(e, 2, 41, 42), "yC");
  CopyWordGovernmentPairs(e, 3, 2, 't', 'n');  // free pairs are copied too
  EXPECT_EQ(CodeSpan(e, 2, 32, 33), "  ");
  EXPECT_EQ(CodeSpan(e, 2, 41, 42), "  ");
  // 'n', 'a' and 'd' share one list: one code copies nothing among them.
  const std::string before(Code(4), kCodePositions);
  EXPECT_EQ(CopyGovernmentPairs(e, Code(4), Code(4), 'n', 'a'), 1);
  EXPECT_EQ(std::string(Code(4), kCodePositions), before);
  EXPECT_EQ(CopyGovernmentPairs(e, Code(4), Code(4), 'e', 'e'), 1);
  EXPECT_EQ(std::string(Code(4), kCodePositions), before);
  // 't' has a list of its own: into 'n' of the same verb-and-noun code.
  Words({"g0 32=x 33=t"});
  EXPECT_EQ(CopyGovernmentPairs(e, Code(1), Code(1), 't', 'n'), 1);
  EXPECT_EQ(HasGovernmentPair(e, Code(1), 'n', 'x'), 1);
}

TEST_F(PairSetTest, ClearTouchesOnlyTheSetsTheCodeHas) {
  Words({"n0 32=x 33=E 34=y 35=C", "m0 32=x 33=E"});
  EXPECT_EQ(ClearGovernmentPairs(e, Code(2), 'n'), 0);
  EXPECT_EQ(CodeSpan(e, 2, 32, 33), "xE");
  EXPECT_EQ(ClearGovernmentPairs(e, Code(1), 'e'), 1);
  EXPECT_EQ(CodeSpan(e, 1, 32, 35), "0000");
}

}  // namespace
}  // namespace en_es
