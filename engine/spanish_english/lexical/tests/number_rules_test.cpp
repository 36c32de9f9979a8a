// The per-word rules at the cursor besides numerals and times: "adonde",
// colour shades, interrogatives at the start of a question, and the points
// of abbreviations and titles.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/colour_interrogatives.h"
#include "engine/spanish_english/lexical/tests/number_chain.h"

namespace es_en {

namespace {

constexpr char kWords[] = R"(
dictionary SE
entry adonde
  features adverb
  tr where to
entry a
  features preposition, 3=a
  tr to
entry de
  features preposition, 3=d
  tr of
entry donde
  features subordinator
  tr where
entry d\xA2nde
  features adverb
  tr where?
entry como
  features subordinator
  tr as
entry c\xA2mo
  features adverb
  tr how
entry est\xA0s
  features verb, 2=j
  tr are
entry vives
  features verb, 2=j
  tr live
entry dime
  features verb, 2=j
  tr tell me
entry azul
  features adjective, 2=\x0C!, 30=F
  tr blue
entry claro
  features adjective, paradigm nuevo, 30=F
  tr clear | new
entry verde
  features adjective, 2=\x0C!, 30=F
  tr green
entry grande
  features adjective, paradigm grande
  tr big | new
entry sr.
  features noun, 2=\x01(, 8=p, 31=M
  tr Mr.
entry garc\xA1\x61
  features noun, 8=n
  tr Garcia
entry doctor
  features noun, 2=\x01(, 8=p, 31=M
  tr Dr
entry etc.
  features adverb
  tr etc
)";

using NumberRuleTest = number_chain::NumberChainTest<kWords>;

TEST_F(NumberRuleTest, AdondeBecomesAAndDondeWithTheirSpans) {
  EXPECT_EQ(Chain("adonde vives"), "to | where | live");
  EXPECT_EQ(Texts(), "a|donde|vives");
  const int lengths[] = {1, 5};
  for (int p = 1; p <= 2; ++p) {
    int32_t start = 0, length = 0;
    e()->wordInfo.GetSourceSpan(Word(p)->wordId, &start, &length);
    EXPECT_EQ(start, p == 1 ? 0 : 1);
    EXPECT_EQ(length, lengths[p - 1]);
  }
}

TEST_F(NumberRuleTest, AColourAndItsShadeBecomeOneWord) {
  struct Case {
    const char* window;
    const char* words;
  };
  const Case cases[] = {
      {"azul claro", "light blue"},   {"azul CLARO", "light blue"},  {"azul Claro", "light blue"},
      {"verde p\xA0lido", "pale green"}, {"verde PALIDO", "pale green"},
      {"azul CLARA", "blue | <none>"},  // the shade texts are exact
      {"grande claro", "big | clear"},  // no colour
  };
  for (const Case& c : cases) {
    const std::string words = Chain(c.window);
    if (std::string(c.words).find("<none>") != std::string::npos)
      EXPECT_EQ(Count(), 2) << c.window;
    else
      EXPECT_EQ(words, c.words) << c.window;
  }
  Chain("azul claro");
  EXPECT_EQ(GetAdjectiveCode2At(e(), 1), 0x0C);
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(Word(1)->wordId, &start, &length);
  EXPECT_EQ(length, 10);
}

TEST_F(NumberRuleTest, AQuestionWordTakesItsAccentedEntry) {
  struct Case {
    const char* window;
    const char* words;
  };
  const Case cases[] = {
      {"\xA8 como est\xA0s ?", "\xA8 | how | are | ?"},
      {"\xA8 de donde vives ?", "\xA8 | of | where? | live | ?"},
      {"como est\xA0s .", "as | are | ."},              // no question
      {"dime donde vives .", "tell me | where | live | ."},  // not first in its clause
  };
  for (const Case& c : cases) EXPECT_EQ(Chain(c.window), c.words) << c.window;
}

TEST_F(NumberRuleTest, AbbreviationAndTitlePoints) {
  // Before a capitalised word the point also ends the sentence.
  EXPECT_EQ(Chain("etc. Dime"), "etc | . | tell me") << Texts();
  EXPECT_EQ(Word(2)->tokenClass, 'Z');
  EXPECT_EQ(CodeAt(2, 0), '.');
  // Before a lower-case word it stays with the abbreviation, once.
  EXPECT_EQ(Chain("etc. dime"), "etc. | tell me");
  // The point after a title before a capitalised name is no sentence end.
  EXPECT_EQ(Chain("doctor . Pepe"), "Dr | Pepe");
  EXPECT_EQ(Chain("doctor . dime"), "Dr | . | tell me");
}

}  // namespace

}  // namespace es_en
