// -ing words rebuilt as nouns, verb features copied into group codes, the
// modifier guess and the governed Spanish prepositions.
#include "engine/english_spanish/synthesis/gerund_nouns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"

namespace en_es {
namespace {

class GerundNounTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeTestEngine();
    ASSERT_NE(engine_, nullptr);
    e = engine_.get();
  }
  void Words(std::initializer_list<std::string> words) { SentenceBuilder(e, words); }
  char* Code(int i) { return e->words[i].code; }
  char Pos(int i, int p) { return e->words[i].code[p - 1]; }
  EnginePtr engine_;
  CEngine* e = nullptr;
};

TEST_F(GerundNounTest, AWordThatIsNotGOnlyTakesItsNegation) {
  Words({"v0 27=6 9=f | corr/903/1", "v0 27=2 9=f | corr/903/1"});
  const std::string rest(Code(1) + 27, kCodePositions - 27);
  MakeGerundNoun(e, 1, 0);
  EXPECT_EQ(Pos(1, 27), '0');
  EXPECT_EQ(std::string(Code(1) + 27, kCodePositions - 27), rest);
  EXPECT_EQ(Pos(1, 9), 'f');
  EXPECT_EQ(std::string(e->words[1].translation).rfind("no", 0), 0u) << e->words[1].translation;
  MakeGerundNoun(e, 2, 0);
  EXPECT_EQ(Pos(2, 27), '0');
  EXPECT_EQ(std::strstr(e->words[2].translation, "no"), nullptr);
}

// A verb-only -ing key ("gp"): the noun block of "g0" takes the verb's pairs
// and becomes the first block of the "ng" code.
TEST_F(GerundNounTest, VerbFeaturesBecomeANoun) {
  Words({"gp 5=m 6=y 7=0 9=f 10=t 12=t 16=1 17=2 18=3 19=0 20=_ 21=6 27=1 32=x 33=t 41=y 42=C | corr/903/62"});
  ASSERT_EQ(HasNounReading(e, 1), 0);
  MakeGerundNoun(e, 1, 0);
  EXPECT_EQ(CodeSpan(e, 1, 1, 2), "ng");
  EXPECT_EQ(Pos(1, 7), 'a');  // never '0' or blank
  EXPECT_EQ(Pos(1, 1098), 'f');
  EXPECT_EQ(Pos(1, 1269), 'm');
  EXPECT_EQ(Pos(1, 1268), 'y');
  // 16..21 moved to 4..9: 18 from the 't' at 10, 20 from the changed 9,
  // and the '0' of 7 made 'a'.
  EXPECT_EQ(CodeSpan(e, 1, 4, 9), "12\xAF" "a\xE4" "6");
  EXPECT_EQ(CodeSpan(e, 1, 10, 27), std::string(18, ' '));
  EXPECT_EQ(CodeSpan(e, 1, 32, 33), "xE");  // a direct object became "de"
  EXPECT_EQ(CodeSpan(e, 1, 41, 42), "yC");
}

TEST_F(GerundNounTest, NounReadingTakesTheVerbPairsWithDe) {
  Words({"g0 9=t 10=b 12=t 18=0x84 32=x 33=t 41=y 42=C | corr/903/62"});
  ASSERT_NE(HasNounReading(e, 1), 0);
  MakeGerundNoun(e, 1, 0);
  EXPECT_EQ(CodeSpan(e, 1, 1, 2), "ng");
  EXPECT_EQ(Pos(1, 1268), 'y');    // 0x84 at 18 picks the first of "yxphg0"
  const GovernmentPair x = FindGovernmentPair(e, Code(1), 'x');
  EXPECT_EQ(x.english, 'x');
  EXPECT_EQ(x.spanish, 'E');
  EXPECT_EQ(FindGovernmentPair(e, Code(1), 'y').spanish, 'C');
}

TEST_F(GerundNounTest, CopyVerbFeatures) {
  // Finite "tries": 12..22 of the group stay; 1279 'm' and 27 always.
  Words({"v3 3=s 5=y 6=y 12=t 27=4 29=L 30=C 1232=k 40=q", "v0 5=y 6=d 12=t 27=7"});
  char g[kCodePositions + 1];
  std::memset(g, '0', kCodePositions);
  g[kCodePositions] = '\0';
  std::memcpy(g + 11, "ABCDEFGHIJK", 11);
  CopyVerbFeaturesToGroup(e, g, 1);
  EXPECT_EQ(std::string(g + 11, 11), "ABCDEFGHIJK");
  EXPECT_EQ(g[1278], 'm');
  EXPECT_EQ(g[23], 's');
  EXPECT_EQ(g[1310], 't');
  EXPECT_EQ(g[26], '4');
  EXPECT_EQ(g[29], 'C');
  EXPECT_EQ(g[39], 'q');
  EXPECT_EQ(g[1231], 'k');
  EXPECT_EQ(GetCodeLetter(e, 12, g), g[18]);  // read with the shift
  // A plain verb moves 5..15 into 12..22; a 27 outside "1246" gives '0'.
  std::memset(g, '0', kCodePositions);
  CopyVerbFeaturesToGroup(e, g, 2);
  EXPECT_EQ(g[11], 'y');
  EXPECT_EQ(g[12], 'd');
  EXPECT_EQ(GetCodeLetter(e, 6, g), 'd');
  EXPECT_EQ(GetCodeLetter(e, 12, g), 't');
  EXPECT_EQ(g[26], '0');
  g[5] = 'Z';
  CopyVerbFeaturesToGroup(e, g, 9);  // no such word: nothing happens
  EXPECT_EQ(g[5], 'Z');
}

TEST_F(GerundNounTest, GuessModifierClass) {
  Words({"n0", "t0", "x0", "n0", "v0", "x0 30=C", "0.", "c0", "x0", "y0"});
  EXPECT_EQ(GuessModifierClass(e, 1), '0');  // the sentinel before the first word
  EXPECT_EQ(GuessModifierClass(e, 3), 'a');  // after a determiner, before a noun
  EXPECT_EQ(GuessModifierClass(e, 6), 'n');  // after a verb, a case letter
  EXPECT_EQ(GuessModifierClass(e, 4), '0');  // after an 'x' word
  EXPECT_EQ(GuessModifierClass(e, 9), 'n');  // after 'c', before a 'y' word
}

TEST_F(GerundNounTest, GovernedPrepositions) {
  Words({"v0", "n0", "n0 7=p", "m0 7=i"});
  ClauseWorkspace& c = e->clause;
  c.elementHead[1] = 1;
  c.elementHead[2] = 2;
  c.elementHead[3] = 3;
  c.elementHead[4] = 4;
  int16_t value = 7;
  char text[kWordTranslationSize] = "x";
  EXPECT_EQ(GetGovernedPreposition(e, 0xA4, 1, &value, text, 0), 1);
  EXPECT_STREQ(text, "de");
  EXPECT_EQ(value, 0);
  EXPECT_EQ(GetGovernedPreposition(e, 0xE4, 1, &value, text, 0), 0);  // before a noun: no row
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetGovernedPreposition(e, 0xE4, 4, &value, text, 0), 1);  // before no element: "de"
  EXPECT_STREQ(text, "de");
  EXPECT_EQ(GetGovernedPreposition(e, 't', 2, &value, text, 0), 1);  // a direct object
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetGovernedPreposition(e, 't', 3, &value, text, 0), 1);  // an animate one
  EXPECT_STREQ(text, "a");
  EXPECT_EQ(GetGovernedPreposition(e, 'b', 3, &value, text, 4), 1);
  EXPECT_STREQ(text, "a");
  EXPECT_EQ(GetGovernedPreposition(e, 'Q', 2, &value, text, 0), 1);
  EXPECT_STREQ(text, "despu\x82s de");
  EXPECT_EQ(GetSpanishPreposition(e, 't', &value, text), 1);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetSpanishPreposition(e, 'j', &value, text), 1);
  EXPECT_STREQ(text, "seg\xA3n");
  EXPECT_EQ(GetSpanishPreposition(e, 'e', &value, text), 1);
  EXPECT_STREQ(text, "detr\xA0s de");
  EXPECT_EQ(GetSpanishPreposition(e, 'X', &value, text), 0);
  std::strcpy(text, "x");
  EXPECT_EQ(GetGovernedPreposition(e, 'E', 9, &value, text, 0), 0);  // no element word: nothing written
  EXPECT_STREQ(text, "x");
}

}  // namespace
}  // namespace en_es
