// "al" and "del" split into the preposition and an article word that
// translates to nothing and carries the last character of the span.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

constexpr char kContractions[] = R"(
dictionary SE
entry al
  features preposition, 3=a, 5=1
  tr to
entry del
  features preposition, 3=d, 5=1
  tr of
entry a
  features preposition, 3=a
  tr to
entry casa
  features noun, paradigm casa
  tr house | house
)";

using ContractedArticleTest = tokenizer_fixture::TokenizerTestOver<kContractions>;

TEST_F(ContractedArticleTest, SplitsTheContractionAndGivesTheArticleTheLastCharacter) {
  struct Case {
    const char* window;
    int start;   // request position of the contraction
    int length;  // its characters
    const char* preposition;
  };
  const Case cases[] = {{"al casa", 0, 2, "to"}, {"casa del casa", 5, 3, "of"}};
  for (const Case& c : cases) {
    Tokenize(c.window);
    e()->wordInfo.AssignWordIds(e()->wordList);  // as the driver does before the phase
    const int p = c.start == 0 ? 1 : 2;
    e()->wordCount = int16_t(p);
    const int before = Count();
    ApplyNumberRulesAtWord(e());
    ASSERT_EQ(Count(), before + 1) << c.window;
    EXPECT_EQ(Translation(p), c.preposition) << c.window;
    EXPECT_EQ(Text(p + 1), "") << c.window;
    EXPECT_EQ(Translation(p + 1), "@") << c.window;
    EXPECT_EQ(CodeAt(p + 1, 0), 't') << c.window;
    EXPECT_EQ(CodeAt(p + 1, 3), 'a') << c.window;
    EXPECT_EQ(CodeAt(p, 5), '0') << c.window;
    EXPECT_EQ(CodeAt(p + 1, 5), '0') << c.window;
    int32_t s = 0, n = 0;
    e()->wordInfo.GetSourceSpan(Word(p)->wordId, &s, &n);
    EXPECT_EQ(n, c.length - 1) << c.window;
    e()->wordInfo.GetSourceSpan(Word(p + 1)->wordId, &s, &n);
    EXPECT_EQ(s, c.start + c.length - 1) << c.window;
    EXPECT_EQ(n, 1) << c.window;
  }
}

TEST_F(ContractedArticleTest, APlainPrepositionStaysOneWord) {
  Tokenize("a casa");
  e()->wordCount = 1;
  ApplyNumberRulesAtWord(e());
  EXPECT_EQ(Texts(), "a|casa");
}

}  // namespace

}  // namespace es_en
