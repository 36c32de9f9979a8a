// "'s" before a participle read as "has", on text cut and looked up with the
// built dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"

namespace en_es {

// The group test of the group analysis, this test's own: a group of type 2
// runs from a participle or an adjective to the sentence mark; one of type
// 4 is the word it starts at.
int IsGroupOfType(CEngine* e, int type, int, int16_t first, int16_t, int) {
  const CToken* t = e->wordList != nullptr ? e->wordList->Get(first) : nullptr;
  if (t == nullptr) return 0;
  if (type == 4) return first;
  if (std::strchr("eza", t->code[0]) == nullptr) return 0;
  return e->wordList->Count() - 1;
}

namespace {

class PossessiveRulesTest : public FormReadingsWindowTest {
 protected:
  // The text cut and looked up, the rule run at token k.
  int16_t Apply(const std::string& text, int16_t k) {
    Cut(text);
    return ApplyPossessiveRules(engine_, k);
  }
  std::string SourceOf(int i) {
    int32_t start = 0, length = 0;
    engine_->wordInfo.GetSourceSpan(Token(i)->wordId, &start, &length);
    return text_.substr(size_t(start), size_t(length));
  }
  void Cut(const std::string& text) {
    text_ = text;
    WindowTest::Cut(text);
  }
  std::string text_;
};

TEST_F(PossessiveRulesTest, RightAfterAPossessive) {
  // "to your right": the adjective becomes the noun "derecha".
  auto list = BuildCase(engine_, {{"go", "v0"}, {"to", "="}, {"your", "s000p"}, {"right", "a00000r"}, {".", "."}});
  ASSERT_EQ(ApplyPossessiveRules(engine_, 3), 1);
  EXPECT_EQ(AllTexts(list.get()), "go#|to#|your#|derecha#|.#");
  EXPECT_EQ(std::string(list->Get(4)->code, 9), "n00ec000o");
  EXPECT_EQ(list->Get(4)->GetVariant(0, 0)->paradigm, 451);
  // "to John's left": the particle reads "a la izquierda de", the adjective goes.
  list = BuildCase(engine_, {{"go", "v0"}, {"to", "="}, {"John's", "n000s"}, {"left", "a00000L"}, {".", "."}});
  ASSERT_EQ(ApplyPossessiveRules(engine_, 3), 1);
  EXPECT_EQ(AllTexts(list.get()), "go#|a la izquierda de#|John's#|.#");
  EXPECT_EQ(list->Get(3)->code[4], 'c');
  // A number token ('N' at 28) is no possessive noun.
  const std::string number = "n000s" + std::string(22, ' ') + "N";
  list = BuildCase(engine_, {{"go", "v0"}, {"to", "="}, {"5's", number.c_str()}, {"left", "a00000L"}, {".", "."}});
  EXPECT_EQ(ApplyPossessiveRules(engine_, 3), 0);
  engine_->wordList = nullptr;
}

TEST_F(PossessiveRulesTest, HasAfterAPossessive) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* text;
    const char* tokens;  // the token texts afterwards
    const char* first;   // the source of token 1 and of "has"
    const char* has;
    char case5;  // position 5 of token 1
  } cases[] = {
      // A possessive noun only loses its possessive case.
      {"John's been here.", "John's|has|been|here|.", "John", "'s", 'c'},
      // A word the dictionary has not is looked up without its "'s"; the
      // pronoun keeps its own position 5, the third person.
      {"Someone's been here.", "Someone|has|been|here|.", "Someone", "'s", '3'},
      // A phrase of "has" takes the words it covers and their spans.
      {"John's got a car.", "John's|has got|a|car|.", "John", "'s got", 'c'},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Apply(c.text, 1), 1) << c.text;
    EXPECT_EQ(Texts(), c.tokens) << c.text;
    EXPECT_EQ(Token(1)->code[4], c.case5) << c.text;
    EXPECT_EQ(Token(2)->code[0], 'v') << c.text;
    EXPECT_EQ(SourceOf(1), c.first) << c.text;
    EXPECT_EQ(SourceOf(2), c.has) << c.text;
  }
}

TEST_F(PossessiveRulesTest, StemKeepsCaseLetterAndWordId) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Cut("Someone's been here.");
  const int32_t id = Token(1)->wordId;
  const char caseLetter = Token(1)->code[29];
  ASSERT_EQ(ApplyPossessiveRules(engine_, 1), 1);
  EXPECT_EQ(Token(1)->wordId, id);
  EXPECT_EQ(Token(1)->code[29], caseLetter);
  EXPECT_STREQ(Token(1)->sourceText, "someone");
  EXPECT_EQ(Token(1)->code[0], 'm');
}

TEST_F(PossessiveRulesTest, NoHasWithoutAParticiple) {
  const struct {
    const char* text;
    int16_t k;
  } cases[] = {
      {"John's book is here.", 1},  // no participle after it
      {"John's been here.", 2},     // not a possessive
      {"John's been here.", 4},     // the last token
      {"John's been here.", 0},
      {"Zqx's been here.", 1},  // the stem is no word of the dictionary
  };
  for (const auto& c : cases) {
    Cut(c.text);
    const std::string before = Texts();
    EXPECT_EQ(ApplyPossessiveRules(engine_, c.k), 0) << c.text << " " << c.k;
    EXPECT_EQ(Texts(), before) << c.text << " " << c.k;
  }
}

}  // namespace
}  // namespace en_es
