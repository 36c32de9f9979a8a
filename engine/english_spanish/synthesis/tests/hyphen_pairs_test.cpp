// Hyphenated word pairs: the six code-pair rules on token fixtures, the
// triple test of the pass, and a noun-noun pair over the real dictionary.
#include "engine/english_spanish/synthesis/hyphen_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/code_builders.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

constexpr int16_t kNoun = ScopedParadigmHeader::kNounBase + 1;
constexpr int16_t kAdjective = ScopedParadigmHeader::kAdjectiveBase + 1;

CodeBuffer CountNoun(char at7 = 'g', char at9 = 'g') { return BuildCode("n0", {{'n', std::string("000") + at7 + "0" + at9, ""}}); }
CodeBuffer Adjective() { return BuildCode("a0", {{'a', "000n00", ""}}); }
// "08": noun letter at 7, adjective letter at 13.
CodeBuffer NounAdjective(char at7) { return BuildCode("08", {{'n', std::string("000") + at7 + "00", ""}, {'a', "123n56", ""}}); }

struct Word {
  CodeBuffer code;
  std::vector<Reading> readings;
};

struct PairCase {
  const char* name;
  Word first;
  Word second;
  std::string merged;  // the merged token's texts; "" when nothing merges
  std::string head;    // its code positions 1-9
};

class HyphenPairTest : public ::testing::Test {
 protected:
  // "the" first + "-" + second "is", the cursor on the second word.
  void Build(const Word& first, const Word& second) {
    builder_.Word("the", 0, 3)
        .Word("first", 4, 9, first.readings, first.code.text)
        .Word("-", 9, 10)
        .Word("second", 10, 16, second.readings, second.code.text)
        .Word("is", 17, 19);
    engine_->currentWord = 4;
  }
  std::string Text(int i) { return TokenText(builder_.list->Get(i)); }

  ScopedParadigmHeader header_;
  EnginePtr engine_ = MakeTestEngine();
  WordListBuilder builder_;
  ScopedWordList scope_{engine_.get(), builder_.list.get()};
};

TEST_F(HyphenPairTest, SixRulesInOrder) {
  const Reading gato{{"gato"}}, perro{{"perro"}}, rojo{{"rojo"}}, azul{{"azul"}};
  const std::vector<PairCase> cases = {
      {"rule1_noun_noun", {CountNoun(), {gato, {{"minino"}}}}, {CountNoun(), {perro}}, "gato&-perro#", "n0000000g"},
      {"rule2_adjective_pair_drops_nouns", {Adjective(), {{{"rojez", kNoun, 1}}, rojo}}, {Adjective(), {azul}},
       "rojo-azul#", "a00000n00"},
      {"rule2_08_second_makes_adjective", {NounAdjective('g'), {rojo}}, {NounAdjective('p'), {azul}}, "rojo-azul#",
       "a00123n56"},
      {"rule3_08g_noun_drops_adjectives", {NounAdjective('g'), {{{"rojizo", kAdjective, 1}}, rojo}},
       {CountNoun(), {perro}}, "rojo-perro#", "080000000"},
      {"rule4_noun_08g", {CountNoun(), {gato}}, {NounAdjective('g'), {perro}}, "gato&-perro#", "n0000000g"},
      {"rule5_08p_noun_takes_second_code", {NounAdjective('p'), {gato}}, {CountNoun(), {perro}},
       "gato&-perro#", "n0000000g"},
      {"rule6_noun_08p", {CountNoun(), {gato}}, {NounAdjective('p'), {perro}}, "gato&-perro#", "n0000000g"},
      {"nouns_without_g_at_9_stay", {CountNoun('g', '0'), {gato}}, {CountNoun(), {perro}}, "", ""},
      {"noun_without_g_at_7_stays", {CountNoun(), {gato}}, {CountNoun('0', 'g'), {perro}}, "", ""},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    builder_.list->DeleteAll();
    Build(c.first, c.second);
    const int16_t merged = MergeHyphenatedPair(engine_.get());
    if (c.merged.empty()) {
      EXPECT_EQ(merged, 0);
      EXPECT_EQ(builder_.list->Count(), 5);
      EXPECT_EQ(engine_->currentWord, 4);
      continue;
    }
    ASSERT_EQ(merged, 1);
    ASSERT_EQ(builder_.list->Count(), 3);
    EXPECT_EQ(engine_->currentWord, 2);
    const CToken* token = builder_.list->Get(2);
    EXPECT_EQ(Text(2), c.merged);
    EXPECT_EQ(std::string(token->code, 9), c.head);
    EXPECT_EQ(token->code[27], '-');
    EXPECT_EQ(std::string(token->tokenText), "first-second");
    EXPECT_EQ(token->startPosition, 4);
    EXPECT_EQ(token->endPosition, 16);
    // The token that followed is right behind the merged one.
    EXPECT_EQ(std::string(builder_.list->Get(3)->tokenText), "is");
    EXPECT_EQ(Text(3), "is#");
  }
}

TEST_F(HyphenPairTest, TripleNeedsCursorThreeAndHyphenToken) {
  Build({CountNoun(), {{{"gato"}}}}, {CountNoun(), {{{"perro"}}}});
  builder_.list->RemoveWord(1);  // the pair now starts the text
  engine_->currentWord = 2;
  EXPECT_EQ(MergeHyphenatedPair(engine_.get()), 0);
  engine_->currentWord = 3;
  ASSERT_EQ(MergeHyphenatedPair(engine_.get()), 1);
  EXPECT_EQ(engine_->currentWord, 1);
  EXPECT_EQ(builder_.list->Count(), 2);

  builder_.list->DeleteAll();
  Build({CountNoun(), {{{"gato"}}}}, {CountNoun(), {{{"perro"}}}});
  builder_.list->Get(3)->SetTranslation(kFixedParadigm, 0, "/");
  EXPECT_EQ(MergeHyphenatedPair(engine_.get()), 0);
  EXPECT_EQ(builder_.list->Count(), 5);
}

TEST_F(HyphenPairTest, PairAtTheEndOfTheText) {
  Build({CountNoun(), {{{"gato"}}}}, {CountNoun(), {{{"perro"}}}});
  builder_.list->RemoveWord(5);
  ASSERT_EQ(MergeHyphenatedPair(engine_.get()), 1);
  EXPECT_EQ(builder_.list->Count(), 2);
  EXPECT_EQ(Text(2), "gato&-perro#");
}

using HyphenPairDictionaryTest = WindowTest;

TEST_F(HyphenPairDictionaryTest, NounPairBecomesOneWord) {
  // The fixed second word is made with this stage's word forms, which a call
  // links in place of the core's stand-in (an optimised build drops a test of
  // the function's address, and with it the link).
  ASSERT_EQ(HasWordForm(engine_, kFixedParadigm, 0), 1);
  engine_->specialHooks.mergeHyphenatedPair = MergeHyphenatedPair;
  Construct("The coffee - bar is red.");
  ASSERT_EQ(Texts(), "The|coffee-bar|is|red|.");
  EXPECT_EQ(Translation(2), "caf\x82&-bar#");
  EXPECT_EQ(Token(2)->code[27], '-');
  EXPECT_EQ(Token(2)->code[6], '0');
}

}  // namespace
}  // namespace en_es
