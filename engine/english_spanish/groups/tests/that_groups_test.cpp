// The readings of "that" (category 0xAF).
#include "engine/english_spanish/groups/that_groups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {

// The transfer's search (the stage's stand-in finds nothing): forward only.
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t direction, int16_t k,
                           const char* set) {
  for (int d = lo; d <= hi; ++d) {
    const int c = direction == 1 ? i - d : i + d;
    if (c < 1 || c > e->wordCount || std::strchr(".!?:;", e->words[c].code[0]) != nullptr) return 0;
    if (std::strchr(set, e->words[c].code[k - 1]) != nullptr) return static_cast<int16_t>(c);
  }
  return 0;
}

// The transfer's variant choice, recorded: the word and the complement kind.
int16_t g_complementWord = 0, g_complementKind = 0;
int16_t SelectComplementVariants(CEngine*, int16_t i, int16_t kind) {
  g_complementWord = i;
  g_complementKind = kind;
  return 0;
}

namespace {

class ThatTest : public GroupTest {
 protected:
  // Builds the group of word w; answers whether a clause was opened.
  bool Build(const std::vector<std::string>& words, int16_t w, int16_t lastVerb = 0) {
    Sentence(words);
    e()->groups.clauseCount = 0;
    BuildThatGroup(e(), w, 0, lastVerb, &e()->groups.pendingMark, &e()->groups.pendingValue);
    return e()->groups.clauseCount == 1;
  }
  std::string Translation(int16_t i) const { return engine_->words[i].translation; }
};

TEST_F(ThatTest, ReadingsByContext) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
    int16_t lastVerb;
    bool opens;
    const char* head;        // the code's first letters afterwards
    const char* translation;  // a text the translation begins with
  };
  const Case cases[] = {
      {"clause start before a noun", {"\xAF | que", "n00e", "v0"}, 1, 0, false, "s00e00000", "aquel"},
      {"clause start before a pronoun", {"\xAF | que", "m00e3r", "v0"}, 1, 0, true, "j", "que"},
      {"after a verb of saying", {"m00e3r", "v0 17=b", "\xAF | que", "m00e3r", "z0"}, 3, 2, true, "jj", "que"},
      {"after a verb of saying, before a verb", {"m00e3r", "v0 17=b", "\xAF | que", "v0"}, 3, 2, false, "m00e3mps000",
       "est"},
      {"before a 'q' adjective marked 0xA8", {"v0", "\xAF | que", "aq00 5=0xA8", ".0"}, 2, 1, true, "d0000000", "tan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Build(c.words, c.w, c.lastVerb), c.opens) << c.name;
    EXPECT_EQ(Code(c.w, 1, static_cast<int>(std::strlen(c.head))), c.head) << c.name;
    EXPECT_EQ(Translation(c.w).rfind(c.translation, 0), 0u) << c.name << ": " << Translation(c.w);
    ASSERT_GE(e()->groups.groupCount, 1) << c.name;
    EXPECT_EQ(e()->groups.groupHead[e()->groups.groupCount], c.w) << c.name;
  }
}

TEST_F(ThatTest, ConnectorMarksAndTheVerbOfSaying) {
  // Before a pronoun at the clause start: a connector with 'p' at 6.
  Build({"\xAF | que", "m00e3r", "v0"}, 1);
  EXPECT_EQ(Letter(1, 6), 'p');
  // After a verb of saying the verb takes its complement of kind 1.
  g_complementWord = g_complementKind = 0;
  Build({"m00e3r", "v0 17=b", "\xAF | que", "m00e3r", "z0"}, 3, 2);
  EXPECT_EQ(g_complementWord, 2);
  EXPECT_EQ(g_complementKind, 1);
  // Before a verb it is the pronoun "est" in form 5.
  Build({"m00e3r", "v0 17=b", "\xAF | que", "v0"}, 3, 2);
  EXPECT_EQ(e()->words[3].paradigms[0], 712);
  EXPECT_EQ(e()->words[3].forms[0], 5);
}

TEST_F(ThatTest, BeforeOfWithANumeralIsAConnectorWithoutClauseOrPush) {
  Build({"v0", "\xAF | que", "p0 5=h", "h0", "n00m", ".0"}, 2, 1);
  EXPECT_EQ(Code(2, 1, 2), "jj");
  EXPECT_EQ(e()->groups.clauseCount, 0);
  EXPECT_EQ(e()->groups.groupCount, 0);
}

TEST_F(ThatTest, ConnectorTurnsASecondThatAfterAConjunction) {
  Sentence({"\xAF", "m0", "v0", "c0", "\xAF", "m0", "v0"});
  MakeThatConnector(e(), 1);
  EXPECT_EQ(Code(1, 1, 2), "jj");
  EXPECT_EQ(Code(5, 1, 2), "jj");
  Sentence({"\xAF", "m0", "v0", "c0", "\xAF", "v0"});  // not before a verb
  MakeThatConnector(e(), 1);
  EXPECT_EQ(Letter(5, 1), '\xAF');
}

TEST_F(ThatTest, ThatPronounIsAquelBeforeANounGroupAndEstWithoutOne) {
  Sentence({"\xAF", "n00e", ".0"});
  MakeThatPronoun(e(), 1);
  EXPECT_EQ(Translation(1).rfind("aquel", 0), 0u) << Translation(1);
  EXPECT_EQ(e()->words[1].paradigms[0], 721);

  Sentence({"\xAF", ".0"});
  MakeThatPronoun(e(), 1);
  EXPECT_EQ(Code(1, 1, 6), "m00e3m");
  EXPECT_EQ(Translation(1).rfind("est", 0), 0u);
  EXPECT_EQ(e()->words[1].forms[0], 5);
}

}  // namespace
}  // namespace en_es
