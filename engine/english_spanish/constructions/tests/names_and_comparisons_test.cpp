// Proper names and comparisons through the lexical stage and the
// special-construction phase with the built dictionary and names table.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/names_table.h"
#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/number_dates.h"
#include "engine/english_spanish/constructions/proper_names.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class NamesTextTest : public WindowTest {
 protected:
  static void SetUpTestSuite() {
    if (g_nameTable == nullptr) LoadNamesFile(ZELVO_ES_DATA_DIR "/NAMES.ES");
  }
  void SetUp() override {
    WindowTest::SetUp();
    SpecialHooks& hooks = engine_->specialHooks;
    hooks.applyTimeConjunctionRules = ApplyTimeConjunctionRules;
    hooks.recogniseNumbersAndDates = RecogniseNumbersAndDates;
    hooks.recogniseProperNames = RecogniseProperNames;
    hooks.applyCapitalisedTokenRule = ApplyCapitalisedTokenRule;
    hooks.applyComparisonRules = ApplyComparisonRules;
  }
  // Every token as "text=translation", '|' between them.
  std::string Tokens() const {
    std::string out;
    for (int k = 1; k <= Count(); ++k)
      out += (k > 1 ? "|" : "") + std::string(Token(k)->tokenText) + "=" + Translation(k);
    return out;
  }
  std::string Head(int i, int n) const { return std::string(Token(i)->code, size_t(n)); }
};

TEST_F(NamesTextTest, NamesAndComparisonsOfText) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* text;
    int at;  // the token that matters
    const char* translation;  // the end of its translation
    const char* head;         // its code head
  } cases[] = {
      {"John Smith lives in London .", 1, "John&Smith#", "n"},
      {"Ivan Petrov arrived .", 1, "Ivan&Petrov#", "n"},
      {"more than 5 dollars", 1, "m\xA0s de#", "d00k0w"},
      {"about 10 people", 1, "aproximadamente 10#", "h"},
      {"very big houses", 1, "muy grand#", "a"},
      // A capital that moves with the fold is written into the translation first.
      {"She is Very tall .", 3, "Muy alt#", "a"},
      {"She is VERY tall .", 3, "MUY alt#", "a"},
      {"This is the most beautiful house .", 4, "m\xA0s&hermos#", "a0000000s"},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    ASSERT_GE(Count(), c.at) << c.text;
    const std::string translation = Translation(c.at);
    const std::string end = c.translation;
    EXPECT_TRUE(translation.size() >= end.size() && translation.compare(translation.size() - end.size(), end.size(), end) == 0)
        << c.text << ": " << translation;
    EXPECT_EQ(Head(c.at, int(std::strlen(c.head))), c.head) << c.text;
  }
}

// A title, a name and a company name with its suffix in one sentence: the
// title joins the name in front of it.
TEST_F(NamesTextTest, TitleNameAndCompany) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Construct("Mr. John Smith of Acme Ltd. arrived .");
  EXPECT_EQ(Tokens(), "John=el&Sr.&\x01\x01\x01" "1&John&Smith#|of=de#|Acme=Acme&Ltd#|.=.#|arrived=lleg\xA2#|.=.#");
}

}  // namespace
}  // namespace en_es
