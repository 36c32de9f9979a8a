// Determiners that are also pronouns: "her" and "this" by the next word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/main_pass_internal.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

// "her": the possessive "su" and the pronoun-marked object reading.
constexpr const char* kHer = "m00e00p | su ; }\t/704/4";
constexpr const char* kThis = "0t0e 1327=c | est/712/1";

// The Spanish adjective base, which places the personal pronoun paradigms
// (701-710) apart from the possessive "suy" (601).
class PronounReadingsTest : public GroupTest {
 protected:
  void SetUp() override {
    GroupTest::SetUp();
    savedBase_ = g_flexHeader[16];
    g_flexHeader[16] = 600;
  }
  void TearDown() override {
    g_flexHeader[16] = savedBase_;
    GroupTest::TearDown();
  }

 private:
  int16_t savedBase_ = 0;
};

TEST_F(PronounReadingsTest, HerIsPossessiveOnlyBeforeANounGroup) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    char one;    // category afterwards: 't' the group's determiner
    char seven;  // position 7 afterwards: 'P' personal
    const char* translation;  // the object reading keeps its pronoun mark
  };
  const Case cases[] = {
      {"before a noun", {"v0", kHer, "n00e", ".0"}, 't', '0', "su#"},
      {"before an adjective", {"v0", kHer, "a0", "n00e", ".0"}, 't', '0', "su#"},
      {"before a numeral", {"v0", kHer, "h0", "n00m", ".0"}, 't', '0', "su#"},
      {"at the sentence end", {"v0", kHer, ".0"}, 'm', 'P', "}\t#"},
      {"before an article", {"v0", kHer, "t00e", "n00e", ".0"}, 'm', 'P', "}\t#"},
      {"before an adverb", {"v0", kHer, "d0", ".0"}, 'm', 'P', "}\t#"},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    ChoosePossessiveOrPronoun(e(), 2);
    EXPECT_EQ(Letter(2, 1), c.one) << c.name;
    EXPECT_EQ(Letter(2, 7), c.seven) << c.name;
    EXPECT_EQ(TranslationOf(e(), 2), c.translation) << c.name;
    if (c.seven == 'P') {
      EXPECT_EQ(Letter(2, 5), '3') << c.name;
      EXPECT_EQ(e()->words[2].paradigms[0], 704) << c.name;
      EXPECT_EQ(e()->words[2].forms[0], 4) << c.name;
    }
  }
}

// "his": the possessive "su" and the possessive pronoun "suyo", which agrees
// as an adjective with the noun it stands for.
TEST_F(PronounReadingsTest, HisWithoutANounIsThePossessivePronoun) {
  constexpr const char* kHis = "m00e00p | su ; }\tsuy/601/1";
  Sentence({"v0", kHis, ".0"});
  ChoosePossessiveOrPronoun(e(), 2);
  EXPECT_EQ(Letter(2, 1), 'a');
  EXPECT_EQ(Letter(2, 7), '0');  // not a personal pronoun: no clitic
  EXPECT_EQ(TranslationOf(e(), 2), "}\tsuy#");
  EXPECT_EQ(e()->words[2].paradigms[0], 601);

  Sentence({"v0", kHis, "n00e", ".0"});
  ChoosePossessiveOrPronoun(e(), 2);
  EXPECT_EQ(Letter(2, 1), 't');
  EXPECT_EQ(TranslationOf(e(), 2), "su#");
}

// "his" coded as the possessive determiner ('s', 'p' at 5): before a noun
// or an -ing word it stays the determiner, so that the rules that read a
// possessive find it; with nothing after it it stands for its noun.
TEST_F(PronounReadingsTest, DeterminerCodedHisKeepsItsCodeBeforeANounOrIngWord) {
  constexpr const char* kHis = "s000ph | su ; }\tsuy/601/1";
  const struct {
    const char* name;
    std::vector<std::string> words;
    char one;
    const char* translation;
  } cases[] = {
      {"before a noun", {"v0", kHis, "n00e", ".0"}, 's', "su#"},
      {"before an -ing word", {"v0", kHis, "g6", "e0", ".0"}, 's', "su#"},
      {"at the sentence end", {"v0", kHis, ".0"}, 'a', "}\tsuy#"},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    ChoosePossessiveOrPronoun(e(), 2);
    EXPECT_EQ(Letter(2, 1), c.one) << c.name;
    EXPECT_EQ(TranslationOf(e(), 2), c.translation) << c.name;
    if (c.one == 's') {
      EXPECT_EQ(Letter(2, 5), 'p') << c.name;
    }
  }
}

TEST_F(PronounReadingsTest, PossessiveWithoutPronounReadingIsLeftAlone) {
  Sentence({"v0", "m00e00p | su", ".0"});
  ChoosePossessiveOrPronoun(e(), 2);
  EXPECT_EQ(Letter(2, 1), 'm');
  EXPECT_EQ(Letter(2, 7), 'p');
  EXPECT_EQ(TranslationOf(e(), 2), "su#");
}

// "his keys": a determiner without a number of its own, so that the group
// inflects it ("sus") and takes no indefinite article for a singular 'e'.
TEST_F(PronounReadingsTest, PossessiveBeforeANounBecomesItsDeterminer) {
  Sentence({"v0", "m00e00p | su", "n00m", ".0"});
  ChoosePossessiveOrPronoun(e(), 2);
  EXPECT_EQ(Letter(2, 1), 't');
  EXPECT_EQ(Letter(2, 4), '0');
  EXPECT_EQ(Letter(2, 7), '0');
  EXPECT_EQ(TranslationOf(e(), 2), "su#");
}

TEST_F(PronounReadingsTest, ThisBeforeNoNounGroupIsTheNeuterPronoun) {
  Sentence({kThis, "v1", "t00e", "n00e", ".0"});
  EXPECT_TRUE(ChooseDemonstrativePronoun(e(), 1));
  EXPECT_EQ(Letter(1, 1), 'm');
  EXPECT_EQ(TranslationOf(e(), 1), "esto#");
  EXPECT_EQ(e()->words[1].paradigms[0], 32000);
  EXPECT_EQ(e()->groups.groupCount, 0);  // the main pass pushes it later

  Sentence({kThis, "n00e", "v1", ".0"});
  EXPECT_FALSE(ChooseDemonstrativePronoun(e(), 1));
  EXPECT_EQ(Letter(1, 1), '0');

  Sentence({"t00e | el/716/1", "v1", ".0"});  // an article without the mark
  EXPECT_FALSE(ChooseDemonstrativePronoun(e(), 1));
}

}  // namespace
}  // namespace en_es
