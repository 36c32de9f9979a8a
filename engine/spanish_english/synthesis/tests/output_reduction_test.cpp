// Output reduction over window fixtures.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/options.h"
#include "engine/spanish_english/synthesis/output/output_text.h"
#include "engine/spanish_english/synthesis/tests/output_fixture.h"

namespace es_en {

namespace {

using output_fixture::kDo;
using output_fixture::kFixed;
using output_fixture::kRegular;

// Runs ApplyReductionForm over a small window of output words and checks the records it leaves
// behind. Window fills records from 1 up, sets wordCount and blanks the record after the last; the
// call edits those records in place, and Text reads a template back. Special forms and codes are
// set after Window, because filling a record resets all of it.
class OutputReductionTest : public output_fixture::OutputStageTest {
 protected:
  std::string Text(int w) const { return engine_->outputWords[w].text; }
};

TEST_F(OutputReductionTest, PlaceholderWordsLeaveTheWindowAndTheirRecordsAreRemoved) {
  int32_t first = 0, second = 0;
  ASSERT_TRUE(engine_->wordInfo.AddWord(&first));
  ASSERT_TRUE(engine_->wordInfo.AddWord(&second));
  // The last field is the word id, kept in codes[49]. It ties an output word to its wordInfo
  // record, so the merge can still be checked there once wordCount is 0.
  Window({{"@#", {kFixed}, 'n', 0, ' ', first}, {"@#", {kFixed}, 'n', 0, ' ', second}});
  engine_->outputWords[1].forms[0] = engine_->outputWords[2].forms[0] = 0;
  ApplyReductionForm(engine_);
  EXPECT_EQ(engine_->wordCount, 0);
  EXPECT_EQ(engine_->wordInfo.Record(first)->state, kWordInfoMerged);
  EXPECT_EQ(engine_->wordInfo.Record(second)->state, kWordInfoMerged);
  EXPECT_NE(engine_->optionFlags & OPTION_LONG_VARIANTS, 0);
}

TEST_F(OutputReductionTest, APlaceholderIsTheFixedAtSignWhateverItsForm) {
  Window({{"@#", {kFixed}}, {"dog#", {kFixed}}, {"#", {kFixed}}});  // forms 1
  ApplyReductionForm(engine_);
  EXPECT_EQ(engine_->wordCount, 2);
  EXPECT_EQ(Text(1), "dog#");
  EXPECT_EQ(Text(2), "#");  // a bare "#" is no placeholder
}

TEST_F(OutputReductionTest, FixedPrefixesAreGluedToTheWordTheyLead) {
  Window({{"to&go#", {kFixed, kRegular}}, {"there&, then#", {kFixed, kRegular}}, {"@&go#", {kFixed, kRegular}}});
  // In "to&go#" part 0 is "to" and part 1 is "go". Gluing drops part 0, so form 7 must move from
  // index 1 to index 0 together with its code, while codes[49] stays put.
  engine_->outputWords[1].forms[1] = 7;
  engine_->outputWords[1].codes[49] = 10003;
  ApplyReductionForm(engine_);
  EXPECT_EQ(Text(1), "to go#");
  EXPECT_EQ(engine_->outputWords[1].codes[0], kRegular);
  EXPECT_EQ(engine_->outputWords[1].forms[0], 7);
  EXPECT_EQ(engine_->outputWords[1].codes[49], 10003);  // the word id survives
  EXPECT_EQ(Text(2), "there, then#");
  EXPECT_EQ(Text(3), "@&go#");
}

TEST_F(OutputReductionTest, AlternativesThatReadAlikeKeepOne) {
  Window({{"big&house#big house#walk#", {kFixed, kFixed, kFixed, kRegular}}});
  ApplyReductionForm(engine_);
  EXPECT_EQ(Text(1), "big house#walk#");
}

TEST_F(OutputReductionTest, NegationsFollowTheReductionOption) {
  Window({{"d&not#don't#", {kDo, kFixed, kFixed}}});
  ApplyReductionForm(engine_);
  EXPECT_EQ(Text(1), "do not#");  // long forms by default; the two then read alike
  // The sink stays attached to the engine until TearDown, so the default case has to run before
  // this line.
  SetOption(u"ReductionForm", u"reduction");
  Window({{"d&not#", {kDo, kFixed}}});
  ApplyReductionForm(engine_);
  EXPECT_EQ(Text(1), "don't#");
}

}  // namespace

}  // namespace es_en
