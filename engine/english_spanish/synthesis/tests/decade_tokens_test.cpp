// Decades and year pairs written in digits, on the lexical stage's current
// token with the built dictionary.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/synthesis/decade_tokens.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class DecadeTokensTest : public WindowTest {};

TEST_F(DecadeTokensTest, decades_keep_their_digits) {
  const struct {
    const char* token;
    int16_t result;
    const char* digits;  // the text afterwards
    char tokenCase;
  } kCases[] = {
      {"1960s", 1, "1960", ' '}, {"1960's", 1, "1960", ' '}, {"60S", 1, "60", 'C'},
      {"60's", 1, "60", ' '},    {"19x0s", 0, "19x0s", ' '}, {"1960", 0, "1960", ' '},
  };
  for (const auto& c : kCases) {
    // Writable and filled anew for each case, since the call cuts the ending off in place:
    // "1960's" is left as "1960".
    char text[32];
    PlaceWord(c.token, " .", text);
    // Set again in each round, because a successful case leaves 'W' behind and the check below
    // would then pass without the call doing anything.
    engine_->tokenClass = 'H';
    EXPECT_EQ(TranslateDecadeToken(engine_, text), c.result) << c.token;
    EXPECT_EQ(std::string(text), c.digits) << c.token;
    // Only the capital ending of "60S" gives 'C'; the small s leaves a blank.
    EXPECT_EQ(engine_->tokenCase, c.tokenCase) << c.token;
    if (c.result != 0) {
      EXPECT_EQ(engine_->tokenClass, 'W') << c.token;
    }
  }
}

TEST_F(DecadeTokensTest, year_pair_becomes_an_adjective) {
  char text[32];
  PlaceWord("1999/2000", " .", text);
  // Starts as 'N' so that the 'a' afterwards must come from the call.
  engine_->entryRecords[0].code[0] = 'N';
  EXPECT_EQ(TranslateDecadeToken(engine_, text), 1);
  EXPECT_EQ(engine_->entryRecords[0].code[0], 'a');
  // Three digits before the slash do not make a year, so the pair is refused.
  PlaceWord("199/2000", " .", text);
  EXPECT_EQ(TranslateDecadeToken(engine_, text), 0);
}

TEST_F(DecadeTokensTest, apostrophe_token_before_a_short_decade_goes) {
  Analyse("' ");
  const int before = Count();
  ASSERT_GE(before, 1);
  // The removal below concerns the last token, so the test stops here if that is not the
  // apostrophe.
  ASSERT_STREQ(Token(before)->tokenText, "'");
  char text[] = "60s";
  EXPECT_EQ(TranslateDecadeToken(engine_, text), 1);
  EXPECT_EQ(Count(), before - 1);
}

}  // namespace
}  // namespace en_es
