// The transfer's word steps that the group builders call, and the framework's
// choice of invariable translations over the real variant filters.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/core/invariable_translations.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

// Runs the word steps on sentences of two or three words and compares the paradigm/form slots,
// texts and code letters they leave. On top of the base fixture's engine and form dictionary it
// puts the variant filters into two global hook tables, which outlive a single test. Both tables
// are therefore copied before they are changed and written back at the end.
class GroupWordStepsTest : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    readings_ = g_readingHooks;
    // Copied after the base SetUp, so it already holds the hooks set there; the table as it was
    // before the test is in the base's savedHooks_.
    transfer_ = g_groupTransferHooks;
    g_readingHooks.filterVariantsByParadigmRange = FilterVariantsByParadigmRange;
    g_readingHooks.selectVariantByText = SelectVariantByText;
    g_groupTransferHooks.dropMarkedVariants = DropMarkedVariants;
  }
  // Undone in reverse order of SetUp. With the base first, transfer_ would be written last and
  // leave the base fixture's hooks in the global table for later tests.
  void TearDown() override {
    g_readingHooks = readings_;
    g_groupTransferHooks = transfer_;
    FormEngineTest::TearDown();
  }
  std::string Text(int i) const { return Word(i).translation; }

  ReadingHooks readings_;
  GroupTransferHooks transfer_;
};

TEST_F(GroupWordStepsTest, KeepInvariableTranslationsByTheTimeMark) {
  struct Case {
    const char* word;
    int16_t result;
    const char* slots;
  } cases[] = {
      // Marked variants go; the inflecting one goes too.
      {"d | \x0F\tahora/32000/0 ; luego/32000/0 ; tard/601/1", 1, "32000/0"},
      // 'S' at 11 keeps the 0x0F variants with the unmarked ones.
      {"d 11=S | \x0F\tahora/32000/0 ; \xF8\tya/32000/0 ; luego/32000/0", 1, "32000/0 32000/0"},
      // No invariable variant: nothing changes.
      {"d | tard/601/1", 0, "601/1"},
  };
  for (const Case& c : cases) {
    Sentence({c.word, ". | ."});
    EXPECT_EQ(KeepInvariableTranslations(engine_, 1), c.result) << c.word;
    EXPECT_EQ(Slots(Word(1)), c.slots) << c.word;
  }
  // The invariable variants all print as 32000/0, so the slots can't tell which of them stayed.
  // The text shows that the one marked 0xF8 went and the one marked 0x0F was kept.
  Sentence({"d 11=S | \x0F\tahora/32000/0 ; \xF8\tya/32000/0 ; luego/32000/0", ". | ."});
  KeepInvariableTranslations(engine_, 1);
  EXPECT_EQ(Text(1).find("ya"), std::string::npos) << Text(1);
  EXPECT_NE(Text(1).find("ahora"), std::string::npos) << Text(1);
}

// Without 'x' at 16 the verb variant stays and moves from form 1 to 61, "ado" in the fixture's
// paradigm 903: compr gives comprado. With it the 601 variant stays instead, its form unchanged.
TEST_F(GroupWordStepsTest, SettleVerbTranslationsByPosition16) {
  Sentence({"z | compr/903/1 ; roj/601/1", ". | ."});
  SettleVerbTranslations(engine_, 1);
  EXPECT_EQ(Slots(Word(1)), "903/61");
  Sentence({"z 16=x | compr/903/1 ; roj/601/1", ". | ."});
  SettleVerbTranslations(engine_, 1);
  EXPECT_EQ(Slots(Word(1)), "601/1");
  EXPECT_EQ(SettleVerbTranslations(engine_, 9), 0) << "an invalid index";
}

// Entry 1 of pendingGroup names group 2, whose head is word 2, the word to be rewritten.
// predicateCount is zeroed first, so the 1 read afterwards comes from this call. By the fixture's
// paradigm 903, form 13 is "an" (compran) and form 1 is "ar" (comprar). At the end group 1 is
// entered as its own pending group, and its head keeps the '2' at 27 and the 'a' at 29.
TEST_F(GroupWordStepsTest, MakePendingPredicateGivesAFiniteCodeAndAPredicate) {
  struct Case {
    const char* word;
    const char* head;  // positions 1..4 afterwards
    const char* slots;
  } cases[] = {
      {"z 29=a 27=2 | compr/903/1", "v00p", "903/22"},
      {"y0 | compr/903/1", "v0mr", "903/13"},
      {"x0 | compr/903/1", "v0er", "903/1"},
  };
  for (const Case& c : cases) {
    Sentence({"m00e3r | ella/32000/0", c.word, ". | ."});
    GroupAnalysis& g = engine_->groups;
    g.groupCount = 2;
    g.groupHead[2] = 2;
    g.pendingGroup[1] = 2;
    engine_->clause.predicateCount = 0;
    MakePendingPredicate(engine_, 1, 1);
    EXPECT_EQ(std::string(Word(2).code, 4), c.head) << c.word;
    EXPECT_EQ(Slots(Word(2)), c.slots) << c.word;
    ASSERT_EQ(engine_->clause.predicateCount, 1) << c.word;
    EXPECT_EQ(engine_->clause.predicates[0], 2) << c.word;
  }
  Sentence({"z 27=2 29=a | compr/903/1", ". | ."});
  engine_->groups.groupHead[1] = 1;
  engine_->groups.pendingGroup[1] = 1;
  MakePendingPredicate(engine_, 1, 1);
  EXPECT_EQ(Word(1).code[27 - 1], '2');
  EXPECT_EQ(Word(1).code[29 - 1], 'a');
}

}  // namespace
}  // namespace en_es
