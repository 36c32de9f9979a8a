// Slash words through the lexical phase over the built dictionary: the tokens
// a slash word becomes, with their texts, codes, case marks and ends.
#include "engine/english_spanish/lexical/slash_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class SlashWordsTest : public WindowTest {
 protected:
  std::string Head(int i, int n) const { return std::string(Token(i)->code, size_t(n)); }
  std::string Dump() const {
    std::string out;
    for (int k = 1; k <= Count(); ++k)
      out += std::string(Token(k)->tokenText) + "[" + Head(k, 6) + "," + Translation(k) + "," +
             std::to_string(Token(k)->endPosition) + "] ";
    return out;
  }
};

// Word, and the tokens it becomes: text[first code letters,translation,end].
TEST_F(SlashWordsTest, tokens_of_slash_words) {
  struct Case {
    const char* text;
    const char* tokens;
    const char* marks;  // part case marks 0..9
  } cases[] = {
      // one inner slash: the class combination, the pronoun pair, the mixed pair
      {"input/output", "input/output[n00000,entrada&/salida#,12] ", "0000000000"},
      // "his" brings its possessive pronoun reading ("suyo") and its code,
      // the possessive determiner's, along
      {"his/her", "his/her[s000ph,su&/su#}\tsuy&/su#,7] ", "0000000000"},
      {"and/or", "and/or[c000d0,y&/o#,6] ", "0000000000"},
      {"and/OR", "and/OR[c000d0,y&/o#,6] ", "C000000000"},
      {"and/Or", "and/Or[c000d0,y&/o#,6] ", "L000000000"},
      // adjective and noun: three words, the middle one the conjunction "/"
      {"red/car", "red[a00000,roj#,3] /[c000/ ,/#,4] car[n00000,coche#,7] ", "0000000000"},
      // "i" and "a" in any case, or a missing part: the token as it stands
      {"I/O", "I/O[000000,I/O#,3] ", "C000000000"},
      {"a/c", "a/c[000000,a/c#,3] ", "0000000000"},
      {"red/zzq", "red/zzq[000000,red/zzq#,7] ", "0000000000"},
      // a slash at one end
      {"red/", "red[a00000,roj#,3] /[000000,/#,4] ", "0000000000"},
      {"/red", "/[000000,/#,1] red[a00000,roj#,4] ", "0000000000"},
      {"zzq/", "zzq/[000000,zzq/#,4] ", "0000000000"},
      {"/q", "/q[\xE9" "00000,/q#,2] ", "0000000000"},  // not a slash word
      // beside a title noun: one adjective-like word translated as itself
      {"the river input/output", "the[t000  ,#,3] river[n0000c,r\xA1o#,9] input/output[a00000,input/output#,22] ",
       "0000000000"},
      {"input/output hotel.", "input/output[a00000,input/output#,12] hotel[n0000c,hotel#,18] .[.00000,.#,20] ", "0000000000"},
      // several slashes
      {"gold/silver/steel", "gold/silver/steel[080000,oro&/plata&/acero#de oro&/de plata&/de acero#,17] ", "0000000000"},
      {"red/green/blue", "red/green/blue[a00000,roj&/verd&/azul#,14] ", "0000000000"},
      {"gold/a/steel", "gold/a/steel[000000,gold/a/steel#,12] ", "0000000000"},
      {"gold/zzq/steel", "gold/zzq/steel[000000,gold/zzq/steel#,14] ", "0000000000"},
      {"red/Green/BLUE", "red/Green/BLUE[a00000,roj&/verd&/azul#,14] ", "LC00000000"},
  };
  for (const Case& c : cases) {
    engine_->compoundFlags = 0;
    Cut(c.text);
    EXPECT_EQ(Dump(), c.tokens) << c.text;
    EXPECT_EQ(std::string(engine_->partCaseMarks, 10), c.marks) << c.text;
    // The single-word mode of the analysis ends with it.
    EXPECT_EQ(engine_->compoundFlags, 0) << c.text;
  }
}

// The case marks reach the token from position 1186 on.
TEST_F(SlashWordsTest, case_marks_reach_the_token) {
  Cut("input/OUTPUT");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Token(1)->code[1185], 'C');
}

// Past the second slash only 39 characters of the rest take part, and parts
// after the tenth carry no mark, the mark index staying at 7.
TEST_F(SlashWordsTest, long_lists_are_cut) {
  Cut("red/Red/Red/Red/Red/Red/Red/Red/Red/Red/Red/Red/Red/Red");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(std::string(engine_->partCaseMarks, 10), "LLLLLLLLLL");
  EXPECT_EQ(engine_->lastPartCaseMark, 7);
  // red + Red + 39 characters: ten parts after the first
  EXPECT_EQ(Translation(1), "roj&/roj&/roj&/roj&/roj&/roj&/roj&/roj&/roj&/roj&/roj&/roj#");
}

TEST(FixNoEntry, only_no_becomes_the_adverb) {
  EnginePtr engine = MakeTestEngine();
  DictEntryRecord e;
  InitDictEntryRecord(&e);
  std::strcpy(e.headword, "no    ");
  std::strcpy(e.translation, "ning\xA3n#");
  e.paradigms[1] = 5;
  FixNoEntry(engine.get(), &e);
  EXPECT_STREQ(e.headword, "no");
  EXPECT_STREQ(e.translation, "no#");
  EXPECT_EQ(std::string(e.code, 27), "d0000000" + std::string(19, ' '));
  EXPECT_EQ(e.paradigms[0], kFixedParadigm);
  EXPECT_EQ(e.paradigms[1], 0);
  std::strcpy(e.headword, "not  ");
  std::strcpy(e.translation, "x#");
  FixNoEntry(engine.get(), &e);
  EXPECT_STREQ(e.headword, "not");
  EXPECT_STREQ(e.translation, "x#");
}

}  // namespace
}  // namespace en_es
