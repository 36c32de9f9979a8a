// English text through the lexical stage and the special-construction
// phase with the built dictionary and the rules of this stage as hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "engine/english_spanish/constructions/number_dates.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"

namespace en_es {
namespace {

class ConstructionsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    engine_->specialHooks.applyTimeConjunctionRules = ApplyTimeConjunctionRules;
    engine_->specialHooks.recogniseNumbersAndDates = RecogniseNumbersAndDates;
  }
};

TEST_F(ConstructionsTest, NumbersAndDatesOfText) {
  const struct {
    const char* text;
    int at;  // the token that matters
    const char* translation;
    const char* head;  // its code head
    char kind;         // its number kind, 0 none
    int32_t value;
  } cases[] = {
      {"I have 25 books .", 3, "25#", "h", '3', 25},
      {"The spring of 1999 was cold .", 2, "primavera&1999#", "n00e0\xA3", 0, 0},
      {"from 5 to 10 .", 2, "5&a&10#", "h", '3', 10},
      // The weekday as written is the dictionary's weekday and joins the date.
      {"Tuesday , 12/25/2003 .", 1, "martes&,&12/25/2003#", "d00t0", 0, 0},
      // "sat" before a numeric date is first the dictionary's "saturday".
      {"sat , 12/25/2003 .", 1, "s\xA0" "bado&,&12/25/2003#", "d00t0", 0, 0},
      // Number words carry their value in the dictionary.
      {"I have eight cats .", 3, "ocho#", "h00m", '4', 8},
      {"I have sixteen cats .", 3, "diecis\x82is#", "h00m", '4', 16},
      {"I have ninety cats .", 3, "noventa#", "h00m", '4', 90},
      // Clock times, numbers over several words and their phrases.
      {"They arrive at 10:30 p.m. .", 3, "a&las 22h30#", "d00t0", 0, 0},
      {"He has two hundred and five thousand books .", 3, "doscien&cinco&mil#", "h00m5", '4', 205000},
      {"He has a hundred books .", 3, "cien#", "h00m5", '4', 100},
      {"I have 10 or so books .", 3, "10&y tanto#", "h00m5", '3', 10},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    ASSERT_GE(Count(), c.at) << c.text;
    EXPECT_EQ(Translation(c.at), c.translation) << c.text;
    EXPECT_EQ(std::string(Token(c.at)->code, std::strlen(c.head)), c.head) << c.text;
    if (c.kind != 0) {
      int32_t value = 0;
      char kind = 0;
      EXPECT_EQ(GetTokenNumber(engine_, int16_t(c.at), &value, &kind), 1) << c.text;
      EXPECT_EQ(kind, c.kind) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// A decimal number takes the numeral noun after it; one of value 0 does not.
TEST_F(ConstructionsTest, ADecimalNumberTakesTheNumeralNoun) {
  Construct("He has 1.5 million books .");
  EXPECT_EQ(Texts(), "He|has|1.5 million|books|.");
  Construct("He has 0.0 million books .");
  EXPECT_EQ(Texts(), "He|has|0.0|million|books|.");
}

TEST_F(ConstructionsTest, MonthDayYearIsOneDateToken) {
  const struct {
    const char* text;
    const char* tokens;
  } cases[] = {
      {"We met on May 5 , 2003 .", "We|met|on May 5 , 2003|."},
      {"We met on the 5th of May .", "We|met|on the 5th of May|."},
      {"The 5th of May , 2003 was sunny .", "The 5th of May , 2003|was|sunny|."},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    EXPECT_EQ(Texts(), c.tokens) << c.text;
    const int at = c.text[0] == 'T' ? 1 : 3;
    ASSERT_GE(Count(), at) << c.text;
    EXPECT_EQ(std::string(Token(at)->code, 4), "dt0t") << c.text;
    EXPECT_EQ(Translation(at).rfind("el&5&de&", 0), 0u) << c.text;
  }
}

}  // namespace
}  // namespace en_es
