// Dates, weekdays and counted numbers at the cursor, over token lists built
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/constructions/number_dates.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"

namespace en_es {
namespace {

using NumberDatesTest = DictionaryTest;

// Codes: a month noun (feature 5 0xA1, 6 't'), a weekday ('1', 't'), a
// period noun (0xA3), a day or year in digits.
constexpr const char kMonth[] = "n0000\xA1t";
constexpr const char kWeekday[] = "n00001t";

// The pass run at every position from the first, as the driver does.
void RunPass(CEngine* engine) {
  for (engine->currentWord = 1; engine->currentWord <= engine->wordList->Count(); ++engine->currentWord)
    RecogniseNumbersAndDates(engine);
}

TEST_F(NumberDatesTest, NumericDates) {
  const struct {
    const char* text;
    bool date;
  } cases[] = {
      {"12/25/2003", true}, {"25.12.03", true},   {"13/13/2003", false}, {"12/25/203", false},
      {"1/2/2003", true},   {"12-25-2003", true}, {"12/25-2003", false}, {"00/00/2003", false},
      {"5-12/25/2003", true}, {"12/25/20031", false}, {"a2/25/2003", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumericDate(c.text), c.date) << c.text;
  int32_t value = 0;
  EXPECT_TRUE(ParseDigits("2003", &value));
  EXPECT_EQ(value, 2003);
  EXPECT_FALSE(ParseDigits("20x3", &value));
  EXPECT_EQ(value, 20);
}

TEST_F(NumberDatesTest, Dates) {
  const struct {
    std::vector<CaseWord> words;
    const char* result;
    const char* head;  // code head of the date token, "" unchecked
    int at;            // the date token
  } cases[] = {
      {{{"May", "n0000\xA3"}, {"2003", "h0", '3', 2003}}, "May&2003#", "", 1},
      {{{"spring", "n0000S"}, {"of", "p000h"}, {"1999", "h0", '3', 1999}}, "spring&1999#", "", 1},
      {{{"The", "t000"},
        {"5th", "h0", '1', 5},
        {"of", "p000h"},
        {"May", kMonth},
        {",", ","},
        {"2003", "h0", '3', 2003}},
       "el&5&de&May&de&2003#",
       "dt0t0000",
       1},
      {{{"From", "p000m"}, {"May", kMonth}, {"5", "h0", '3', 5}}, "a partir de&el&5&de&May#", "dt0t0000", 1},
      // "on" shares the class letter of "in", but a day follows it; the
      // article's number letter is blank in the dictionary.
      {{{"on", "p000f"}, {"May", kMonth}, {"5", "h0", '3', 5}, {",", ","}, {"2003", "h0", '3', 2003}},
       "el&5&de&May&de&2003#",
       "dt0t0000",
       1},
      {{{"on", "p000f"}, {"the", "t00 "}, {"5th", "h0", '1', 5}, {"of", "p000h"}, {"May", kMonth}},
       "el&5&de&May#",
       "dt0t0000",
       1},
      {{{"in", "p000f"}, {"May", kMonth}, {"5", "h0", '3', 5}, {"people", "n0"}}, "in#|May#|5#|people#", "", 1},
      // A range of days takes "de" in front.
      {{{"5", "h0", '3', 5}, {"to", "="}, {"10", "h0", '3', 10}, {"May", kMonth}}, "de&el&5&al&10&de&May#", "dt0t0000", 1},
      {{{"5", "h0", '3', 5}, {"and", "c"}, {"6", "h0", '3', 6}, {"May", kMonth}}, "el&5&and&6&de&May#", "dt0t0000", 1},
      {{{"The", "t000"}, {"May", kMonth}, {"5", "h0", '3', 5}, {"meeting", "n0"}},
       "The#|de\x01" "el&5&de&May#|meeting#",
       "a0000000a",
       2},
      {{{"May", kMonth}, {"2003", "h0", '3', 2003}}, "May&de&2003#", "n00ec\x04t", 1},
      {{{"January", kMonth}}, "January#", "n00ec\xA1t", 1},
      {{{"jan", "n0"}}, "jan#", "n0", 1},
      {{{"in", "p000f"}, {"may", "v3000000m"}}, "in#|mayo#", "n00ec\xA1t", 2},
      {{{"we", "m0"}, {"may", "v3000000m"}, {"go", "v0"}}, "we#|may#|go#", "v3", 2},
      {{{"Monday", kWeekday}, {",", ","}, {"12/25/2003", "h0"}}, "Monday&,&12/25/2003#", "d00t0", 1},
      // "on" before a date in digits is the article alone.
      {{{"on", "p000f"}, {"Monday", kWeekday}, {",", ","}, {"12/25/2003", "h0"}}, "el&Monday&,&12/25/2003#", "d00t0", 1},
      {{{"on", "p000f"}, {"12/25/2003", "h0"}}, "el&12/25/2003#", "d00t0", 1},
      {{{"12/25/2003", "h0"}, {"Monday", kWeekday}}, "Monday&12/25/2003#", "d00t0", 1},
      {{{"Monday", kWeekday}, {"May", kMonth}}, "Monday#|May#", "", 1},
  };
  for (const auto& c : cases) {
    auto list = BuildCase(engine_, c.words);
    RunPass(engine_);
    EXPECT_EQ(AllTexts(list.get()), c.result);
    if (c.head[0] != '\0' && c.at <= list->Count()) {
      EXPECT_EQ(std::string(list->Get(c.at)->code, std::strlen(c.head)), c.head) << c.result;
    }
    for (int k = 1; k <= list->Count(); ++k) EXPECT_NE(list->Get(k)->code[1242], '~') << c.result;
    engine_->wordList = nullptr;
  }
}

TEST_F(NumberDatesTest, ModalMayBecomesMayo) {
  auto list = BuildCase(engine_, {{"in", "p000f"}, {"may", "v3000000m"}});
  RunPass(engine_);
  const TranslationVariant* mayo = list->Get(2)->GetVariant(0, 0);
  ASSERT_NE(mayo, nullptr);
  EXPECT_EQ(mayo->paradigm, 301);
  EXPECT_EQ(list->Get(2)->code[1266], '1');
  engine_->wordList = nullptr;
}

TEST_F(NumberDatesTest, NumberWithCountedUnit) {
  // Up to 20 the unit follows an inflected ordinal; above, it comes first.
  const struct {
    int32_t value;
    const char* result;
  } cases[] = {{3, "3&veces#"}, {25, "veces&25#"}};
  for (const auto& c : cases) {
    const std::string digits = std::to_string(c.value);
    auto list = BuildCase(engine_, {{digits.c_str(), "h0", '3', c.value}, {"times", "n00e0\xAB"}});
    list->Get(2)->SetTranslation(kFixedParadigm, 0, "veces");
    RunPass(engine_);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(TokenText(list->Get(1)), c.result);
    EXPECT_EQ(list->Get(1)->code[1340], 'N');
    EXPECT_EQ(list->Get(1)->code[5], 3);
    engine_->wordList = nullptr;
  }
}

}  // namespace
}  // namespace en_es
