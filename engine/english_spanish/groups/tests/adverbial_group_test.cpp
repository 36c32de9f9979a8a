// The builder of '0' words: its frame (pre-rules, closing rule, group push,
// mode 1) and the rule families of the subclasses.
#include "engine/english_spanish/groups/adverbial_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/clause_services.h"
#include "engine/english_spanish/groups/tests/verb_chain_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

class AdverbialGroupTest : public GroupTest {
 protected:
  // Letter k of word i's short block of class c (the word must have it).
  void SetBlock(int16_t i, char c, int k, char letter) {
    ASSERT_TRUE(HasCodeClass(e(), e()->words[i].code, c)) << i << " " << c;
    GetClassBlockAt(e(), i, c)[k - 1] = letter;
  }
  // Runs the builder on word w of a clause that starts at the first word.
  int16_t Build(int16_t w, int mode = 0) {
    char mark = '0';
    int16_t value = 0;
    BuildAdverbialGroup(e(), &w, 0, &mark, &value, 0, mode);
    return w;
  }
  std::string Text(int16_t i) { return e()->words[i].translation; }
  int16_t Groups() { return e()->groups.groupCount; }
  int16_t Head(int16_t g) { return e()->groups.groupHead[g]; }
};

// ---- Frame ---------------------------------------------------------------------------

TEST_F(AdverbialGroupTest, SecondBetweenClauseStartOrCommaAndCommaOrColon) {
  struct Case {
    std::vector<std::string> words;
    int16_t w;
    bool segundo;
  };
  const Case cases[] = {
      {{"09 | second", ",0", "n00e"}, 1, true},
      {{",0", "09 | second", ":0"}, 2, true},
      {{"n00e", "09 | second", ",0"}, 2, false},  // neither clause start nor comma before
      {{"09 | second", "v0"}, 1, false},          // no comma or colon after
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    SetBlock(c.w, 'a', 4, '\xA4');
    Build(c.w);
    EXPECT_EQ(Text(c.w) == "segundo#", c.segundo) << c.w << " " << Text(c.w);
    if (c.segundo) {
      EXPECT_EQ(Code(c.w, 1, 10), "d000000000");
    }
    EXPECT_EQ(Groups(), 1);
    EXPECT_EQ(Head(1), c.w);
  }
}

TEST_F(AdverbialGroupTest, ModeOneAnalysesWithoutAGroup) {
  Sentence({"09 | second", ",0"});
  SetBlock(1, 'a', 4, '\xA4');
  Build(1, 1);
  EXPECT_EQ(Text(1), "segundo#");
  EXPECT_EQ(Groups(), 0);
}

// A subclass without a family, and a word of a stand-in family: the closing
// rule and the one-word group still come.
TEST_F(AdverbialGroupTest, ClosingRuleAndGroupWithoutAFamily) {
  Sentence({"p0 1327=r | en", "mz 1327=b | tal", "n00e"});
  Build(2);
  EXPECT_EQ(Text(2), "as\xA1#");
  EXPECT_EQ(Text(1), "#");
  EXPECT_EQ(Groups(), 1);
  EXPECT_EQ(Head(1), 2);

  Sentence({"x0 1327=r", "mz 1327=b | tal"});
  Build(2);
  EXPECT_EQ(Text(2), "as\xA1#");
  EXPECT_EQ(Text(1), "#");

  Sentence({"n00e", "0q | mucho"});
  Build(2);
  EXPECT_EQ(Text(2), "mucho#");
  EXPECT_EQ(Groups(), 1);
}

TEST_F(AdverbialGroupTest, RightAsAdjectiveAdverbOrTagQuestion) {
  // "the right way": the adjective "derech"
  Sentence({"t00e", "09 | derecho", "n00e 7=j | camino"});
  SetBlock(2, 'a', 4, 'r');
  Build(2);
  EXPECT_EQ(Text(2), "derech#");
  EXPECT_EQ(e()->words[2].paradigms[0], 601);
  EXPECT_EQ(Letter(2, 1), 'a');

  // "right after": "directamente"
  Sentence({"v0", "09 | derecho", "p0 | tras", "n00e"});
  SetBlock(2, 'a', 4, 'r');
  Build(2);
  EXPECT_EQ(Text(2), "directamente#");
  EXPECT_EQ(Code(2, 1, 8), "d0000000");
  EXPECT_EQ(Code(2, 9, 30), std::string(22, ' '));

  // ", right?": the tag question
  Sentence({"v0", ",0", "09 | derecho", "?0"});
  SetBlock(3, 'a', 4, 'r');
  Build(3);
  EXPECT_EQ(Text(3), "verdad#");
  EXPECT_EQ(Letter(3, 1), 'd');
}

TEST_F(AdverbialGroupTest, BackAfterAVerbOfMotion) {
  // "came back." with a translation "en ..." after a verb with 'r' at 14
  Sentence({"v0 14=r | vin/903/1", "09 | en vuelta", ".0"});
  SetBlock(2, 'd', 2, 'h');
  Build(2);
  EXPECT_EQ(Text(2), "de vuelta#");
  EXPECT_EQ(Code(2, 1, 2), "d0");
}

// ---- Families -------------------------------------------------------------------------

TEST_F(AdverbialGroupTest, NoClassWordAfterTheClauseStartBecomesANoun) {
  Sentence({"\"", "00 | casa", "v0"});
  Build(2);
  EXPECT_EQ(Letter(2, 1), 'n');
  EXPECT_EQ(Letter(2, 1126), 'p');
  EXPECT_EQ(Letter(2, 4), 'r');

  // Before an adjective after a preposition: an adjective, no 'r' at 4.
  Sentence({"n00e", "p0", "00 | rojo", "n00e"});
  Build(3);
  EXPECT_EQ(Letter(3, 1), 'a');
  EXPECT_EQ(Letter(3, 1126), 'p');
  EXPECT_EQ(Letter(3, 4), '0');
}

TEST_F(AdverbialGroupTest, SubclassTwoRightAfterTheVerbOpeningANounPhrase) {
  // The predicate's group head is word 1; word 2 follows it and a noun phrase
  // that cannot be a verb group opens there: a preposition.
  Sentence({"v0 19=i", "02 | sobre", "t00e", "n00e", ".0"});
  e()->groups.groupCount = 1;
  e()->groups.groupStart[1] = e()->groups.groupHead[1] = 1;
  e()->clause.predicateCount = 1;
  e()->clause.predicates[0] = 1;
  Build(2);
  EXPECT_EQ(Letter(2, 1), 'p');
  EXPECT_EQ(Groups(), 2);
}

TEST_F(AdverbialGroupTest, SubclassEightAsTheLastWordIsANounWithItsGroup) {
  Sentence({"v0", "08 | rojo"});
  Build(2);
  EXPECT_EQ(Letter(2, 1), 'n');
  // After a linking verb (within the clause) it stays an adjective.
  Sentence({"v0 14=b", "08 | rojo"});
  Build(2);
  EXPECT_EQ(Letter(2, 1), 'a');
}

TEST_F(AdverbialGroupTest, CorrelativesAsAndEither) {
  // as ... as: the partner gets "como"
  Sentence({"0c 9=d | tan", "a0", "c0 5=d | que", "m0"});
  Build(1);
  EXPECT_EQ(Letter(1, 2), 'c');
  EXPECT_EQ(Letter(1, 1331), 'c');
  EXPECT_EQ(Letter(1, 1216), 'd');
  EXPECT_EQ(Letter(3, 1331), 'e');
  EXPECT_EQ(Text(3), "como#");

  // "me either.": "tampoco"
  Sentence({"m0", "0c 9=e | o", ".0"});
  Build(2);
  EXPECT_EQ(Text(2), "tampoco#");
  EXPECT_EQ(Code(2, 1, 2), "d0");
}

TEST_F(AdverbialGroupTest, ParticleLikeAfterAPronounAndBeforeThat) {
  Sentence({"m0 7=b", "0p | como", "n00e"});
  e()->words[1].code[5] = 'r';
  Build(2);
  EXPECT_EQ(Text(2), "algo como#");
  EXPECT_EQ(Letter(2, 4), '0');

  Sentence({"n00e", "0p | como", "\xAF" "0 | que", "n00e"});
  Build(2);
  EXPECT_EQ(Text(3), "aquel#");
  EXPECT_EQ(e()->words[3].paradigms[0], 721);
  EXPECT_EQ(Code(3, 1, 2), "0t");
}

// A 'p' word after a subject pronoun, with nothing else that decides it, is
// read again as a verb: no group, the index one back, so that the main pass
// takes it again.
TEST_F(AdverbialGroupTest, ParticleReadAgainAsAVerb) {
  Sentence({"m0", "0p | gust/903/1", "n00e"});
  e()->words[1].code[5] = 'r';
  EXPECT_EQ(Build(2), 1);
  EXPECT_EQ(Letter(2, 1), 'v');
  EXPECT_EQ(Groups(), 0);
}

// Which word before decides: after a subject pronoun that is not third
// person singular, or before "to", the word is read again as a verb. After
// any other word it is an adjective when that word is a preposition or an
// article, and a preposition only when the clause has its verb already;
// a question's "do" or an auxiliary before its subject still waits for one.
TEST_F(AdverbialGroupTest, ParticleByTheWordBeforeIt) {
  struct Case {
    std::vector<std::string> words;
    int16_t w;  // the 'p' word
    char category;
    int16_t groups;
  };
  const std::string like = "0p | gust/903/1";
  const Case cases[] = {
      {{"n00m", like, "t00e", "n00e"}, 2, 'v', 0},                     // the children like the park
      {{"m00e3r", like, "n00e"}, 2, 'v', 0},                           // he likes coffee
      {{"m00m1r", like, "n00e"}, 2, 'v', 0},                           // we like
      {{"n00m", like, "=0 | a", "i0"}, 2, 'v', 0},                     // the children like to play
      {{"t00e", like, "n00e"}, 2, 'a', 1},                             // after an article: an adjective
      {{"m00e3r", "v3er", like, "t00e", "n00e"}, 3, 'p', 1},           // he runs like a horse
      {{"n00m", "v00p", like, "t00e", "n00e"}, 3, 'p', 1},             // the children ran like ...
      {{"v3e0000x", "m00e3r", like, "n00e", "?0"}, 3, 'v', 0},         // does he like coffee?
      {{"v000m", "t00e", "n00e", like, "n00e", "?0"}, 4, 'v', 0},      // can the boy like coffee?
      {{"v000m", "t00e", "n00e", "v000", like, "n00e", "?0"}, 5, 'p', 1},  // can the boy run like ...?
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    const int16_t back = c.category == 'v' ? int16_t(c.w - 1) : c.w;
    EXPECT_EQ(Build(c.w), back) << c.words[0] << " " << c.w;
    EXPECT_EQ(Letter(c.w, 1), c.category) << c.words[0] << " " << c.w;
    EXPECT_EQ(Groups(), c.groups) << c.words[0] << " " << c.w;
  }
}

// "two more": the degree word and the number change places; the first is
// pushed where it now stands and the closing push takes the word the index
// moved to.
TEST_F(AdverbialGroupTest, GroupIsPushedWhereTheMovedIndexStands) {
  Sentence({"m0", "v0", "0q | mucho", "0r 4=m 5=c | m\xA0s", "n00m"});
  EXPECT_EQ(Build(3), 4);
  EXPECT_EQ(Text(3), "m\xA0s#");
  ASSERT_EQ(Groups(), 2);
  EXPECT_EQ(Head(1), 3);
  EXPECT_EQ(Head(2), 4);
}

TEST_F(AdverbialGroupTest, DegreeWordBeforeAParticiplePushesUpToIt) {
  Sentence({"0t 5=b | tanto", "d0", "z0 | cansad/601/1", "n00e", ".0"});
  EXPECT_EQ(Build(1), 3);
  EXPECT_EQ(Code(1, 1, 10), "m00m3m00p0");
  EXPECT_EQ(Letter(3, 1152), 'p');
  ASSERT_EQ(Groups(), 2);
  EXPECT_EQ(Head(1), 1);
  EXPECT_EQ(Head(2), 2);
}

TEST_F(AdverbialGroupTest, DegreeWordTanAndMucho) {
  // "is so big.": "tan"
  Sentence({"m0", "v0", "0t 4=e | tanto", "a0 | grand/602/1", ".0"});
  Build(3);
  EXPECT_EQ(Text(3), "tan#");
  EXPECT_EQ(Letter(3, 6), 'g');
  // Before an adjective that opens a noun group: the pronoun reading goes.
  Sentence({"0t 4=e | tanto", "a0 | grand/602/1", "n00e"});
  Build(1);
  EXPECT_EQ(Text(1), "tanto#");

  // "so much ... works": "so" emptied, "much" becomes "mucho"
  Sentence({"m0", "v0", "0t 4=e | tanto", "0q | mucho", "v0"});
  SetBlock(4, 'q', 2, '\xA8');
  Build(3);
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(Text(4), "mucho#");
  EXPECT_EQ(Code(4, 1, 9), "n00sc000o");
}

TEST_F(AdverbialGroupTest, PreModifierWordAdjectiveEightOrPreposition) {
  struct Case {
    std::vector<std::string> words;
    const char* code;  // positions 1 and 2 afterwards
  };
  const Case cases[] = {
      {{"t00e", "0\xEF | junto", "n00e"}, "08"},         // after a pre-modifier
      {{"v0", "0\xEF | junto", ".0"}, "p0"},             // a break after it
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Build(2);
    EXPECT_EQ(Code(2, 1, 2), c.code) << c.words[2];
  }
  Sentence({"v0", "0\xEF | junto", ".0"});
  Build(2);
  EXPECT_EQ(Code(2, 1, 10), "p00100k000");
}

}  // namespace
}  // namespace en_es
