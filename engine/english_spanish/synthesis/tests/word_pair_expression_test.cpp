// Two words looked up as one expression of the built dictionary.
#include "engine/english_spanish/synthesis/word_pair_expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tokens.h"

namespace en_es {
namespace {

class WordPairExpression : public DictionaryTest {
 protected:
  void SetUp() override {
    DictionaryTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the set-up would carry on after the failure.
    if (HasFatalFailure()) return;
    InitWordRecord(&first_);
    InitWordRecord(&second_);
    // A recognisable text in both records shows later whether a failed lookup wrote to them.
    std::strcpy(first_.translation, "untouched#");
    std::strcpy(second_.translation, "untouched#");
  }
  int16_t LookUp(const char* a, const char* b) {
    // The pair is always built as a verb and an adverb. Results go to the two separate records,
    // not into the sentence.
    SentenceBuilder(engine_, {std::string("v0000 src:") + a, std::string("d0000 src:") + b});
    return LookUpWordPairExpression(engine_, 1, 2, &first_, &second_);
  }
  WordRecord first_;
  WordRecord second_;
};

TEST_F(WordPairExpression, TheTranslationIsCutBetweenTheTwoWords) {
  // The hits in these tests return 3 and the misses 0. The assertion stops the test on a miss,
  // since the records would then still hold their initial text.
  ASSERT_EQ(LookUp("put", "down"), 3);
  EXPECT_STREQ(first_.translation, "dej#");
  EXPECT_GT(first_.paradigms[0], 900);  // a Spanish verb
  EXPECT_EQ(first_.code[0], 'v');
  EXPECT_STREQ(first_.sourceWord, "put");
  EXPECT_STREQ(second_.translation, "en el suelo#");
  // The second word was built as an adverb but gets a noun code: nine letters, then blanks up to
  // position 27.
  EXPECT_EQ(std::string(second_.code, 27), "n00ec000o" + std::string(18, ' '));
  EXPECT_STREQ(second_.sourceWord, "down");
  // The last byte stays null, so the code array can still be read as a C string.
  EXPECT_EQ(first_.code[kCodeSize - 1], '\0');
}

// Without a cut the whole translation is the first word's; the second
// then prints nothing rather than its own translation a second time.
TEST_F(WordPairExpression, AnUncutTranslationLeavesTheSecondWordSilent) {
  ASSERT_EQ(LookUp("take", "up"), 3);
  EXPECT_STREQ(first_.translation, "retom#");
  EXPECT_STREQ(second_.translation, "#");
  // One fixed-text slot followed by a zero paradigm: the second record has nothing to inflect.
  EXPECT_EQ(second_.paradigms[0], kFixedParadigm);
  EXPECT_EQ(second_.paradigms[1], 0);
}

TEST_F(WordPairExpression, NothingFoundLeavesBothRecordsAlone) {
  EXPECT_EQ(LookUp("cat", "down"), 0);
  EXPECT_EQ(LookUpWordPairExpression(engine_, 1, 3, &first_, &second_), 0);  // no word 3
  EXPECT_EQ(LookUpWordPairExpression(engine_, 0, 2, &first_, &second_), 0);
  // All three calls use the same records with no reset between them, so one check at the end
  // covers each miss.
  EXPECT_STREQ(first_.translation, "untouched#");
  EXPECT_STREQ(second_.translation, "untouched#");
}

}  // namespace
}  // namespace en_es
