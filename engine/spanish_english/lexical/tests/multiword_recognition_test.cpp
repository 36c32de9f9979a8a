// Multi-word expressions of the lexical phase over a compiled fixture: the
// phrase window, the insertion of a kind-'4' expression (its verb and its
// adjective member share the English, or fold into one word), and the
// refusals that leave the words as they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

// 16..18: kind, sub-kind and gap rule of the expression (code 350..352).
constexpr char kExpressions[] = R"(
dictionary SE
entry quedar
  features verb, paradigm hablar
  tr stay | work
entry quedar {1 muy listo
  features verb, paradigm hablar, part 1 hablar, 16=6, 17=4, 18=1
  tr stay | work
  tr wrong
entry quedar {1 listo
  features verb, paradigm hablar, part 1 hablar, 16=4, 17=4, 18=1
  tr stay | work
  tr ready
entry quedar {1 harto
  features verb, paradigm hablar, part 1 hablar, 16=4, 17=1, 18=1
  tr stay | work
  tr fed up
entry quedar {1 casa
  features verb, paradigm hablar, part 1 hablar, 16=4, 17=4, 18=1
  tr stay | work
  tr home
entry listo
  features adjective, paradigm nuevo
  tr clever | new
entry harto
  features adjective, paradigm nuevo
  tr full | new
entry casa
  features noun, paradigm casa
  tr house | house
entry muy
  features adverb
  short \xF7
  tr very
entry hoy
  features adverb
  tr today
)";

class MultiwordTest : public tokenizer_fixture::TokenizerTestOver<kExpressions> {
 protected:
  // Tokenises the window and tries the expressions at every word, as step 7
  // of the lexical phase does; wordCount must come back unchanged each time.
  void Recognize(const std::string& window) {
    Tokenize(window);
    e()->wordInfo.AssignWordIds(e()->wordList);
    for (e()->wordCount = 1; e()->wordCount <= Count(); ++e()->wordCount) {
      const int16_t before = e()->wordCount;
      RecognizePhraseAtWord(e());
      ASSERT_EQ(e()->wordCount, before);
    }
  }
  // The translations of reading 0 of every word: "a b|c".
  std::string English() {
    std::string out;
    for (int p = 1; p <= Count(); ++p) {
      const CHomonym* h = FirstHomonym(Word(p));
      out += p > 1 ? "|" : "";
      for (int t = 0; h != nullptr && t < h->Count(); ++t) out += std::string(t > 0 ? " " : "") + h->GetAt(t)->text;
    }
    return out;
  }
};

TEST_F(MultiwordTest, StartWordHeadsTheExpression) {
  Tokenize("quedar listo");
  ASSERT_EQ(Count(), 2);
  EXPECT_STREQ(FirstHomonym(Word(1))->phraseMark, "quedar");
}

TEST_F(MultiwordTest, KindFourSharesTheEnglishBetweenVerbAndMember) {
  Recognize("quedar listo");
  EXPECT_EQ(Texts(), "quedar|listo");
  EXPECT_EQ(English(), "stay|ready");
  EXPECT_EQ(CodeAt(1, kPhraseKindPos), '4');  // the verb took the expression's code
}

TEST_F(MultiwordTest, AdverbMayStandBetweenMembersUnderGapRuleOne) {
  Recognize("quedar muy listo");
  EXPECT_EQ(Texts(), "quedar|muy|listo");
  EXPECT_EQ(English(), "stay|very|ready");
}

// "quedar {1 muy listo" comes first and is refused (kind '6'); the next
// match of the window, "quedar {1 listo", is inserted.
TEST_F(MultiwordTest, RefusedMatchGivesWayToTheNext) {
  Recognize("quedar muy listo");
  EXPECT_EQ(Texts(), "quedar|muy|listo");
  EXPECT_EQ(English(), "stay|very|ready");
}

TEST_F(MultiwordTest, FoldMakesOneWordOfVerbAndMember) {
  Recognize("quedar harto hoy");
  EXPECT_EQ(Texts(), "quedar|hoy");
  EXPECT_EQ(English(), "stay fed up|today");
}

TEST_F(MultiwordTest, RefusedExpressionsLeaveTheWords) {
  struct Case {
    const char* window;
    const char* texts;
    const char* english;
  } const cases[] = {
      {"quedar casa", "quedar|casa", "stay|house"},          // the last member is a noun
      {"quedar casa listo", "quedar|casa|listo", "stay|house|clever"},  // a noun in the gap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Recognize(c.window);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(English(), c.english);
  }
}

}  // namespace

}  // namespace es_en
