// Pronoun groups: the clause a pronoun opens and the emphatic reflexive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {

// The transfer's append, recorded: the word, text, paradigm and form.
struct Appended {
  // Word 0 means that nothing was appended, since sentence words count from 1.
  int16_t word = 0, paradigm = 0, form = 0;
  std::string text;
};
// Holds the last call only, so a test resets it before the builder runs; otherwise an earlier
// append would pass for a new one.
Appended g_appended;
// Defined outside the unnamed namespace so that the group code can link to it. It only records, so
// the engine's own translation stays untouched.
void AppendWordToTranslation(CEngine*, int16_t i, const char* w, int16_t paradigm, int16_t form, int16_t, int16_t) {
  g_appended = Appended{i, paradigm, form, w};
}

namespace {

class PronounTest : public GroupTest {
 protected:
  // Builds word w's pronoun group; answers whether it opened a clause.
  bool Build(const std::vector<std::string>& words, int16_t w) {
    Sentence(words);
    e()->groups.clauseCount = 1;
    e()->groups.clauseFirstGroup[1] = 1;
    BuildPronounGroup(e(), w, &e()->groups.pendingValue, &e()->groups.pendingMark);
    // One clause is set up beforehand, so a count of 2 means that the builder opened exactly one
    // more.
    return e()->groups.clauseCount == 2;
  }
};

TEST_F(PronounTest, PronounOpensAClauseUnlessItsVerbKeepsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    bool opens;
    // The pronoun comes in with 'm' here in each row: 'r' or '0' shows a rewrite, 'm' that the
    // letter was kept.
    char six;  // position 6 afterwards
  };
  const Case cases[] = {
      {"after a comma", {"n00e", ",0", "m00e3m", "v0"}, true, 'r'},
      {"after a connector", {"n00e", "j0", "m00e3m", "v0"}, true, 'r'},
      {"after \"that\"", {"v0", "\xAF", "m00e3m", "v0"}, true, 'r'},
      {"plural before a verb with 'e' at 6", {"n00e", "v0", "m00m3m", "v0000e"}, false, '0'},
      {"plural before an adverb and such a verb", {"n00e", "v0", "m00m3m", "d0", "v0000e"}, false, '0'},
      {"after a preposition, no verb after it", {"v0", "p0", "m00e3m", ".0"}, false, '0'},
      {"after a preposition, a verb after it", {"v0", "p0", "m00e3m", "v0"}, false, '0'},
      {"subject pronoun before a verb", {"n00e", "v0", "m00e3m", "v0"}, true, 'm'},
  };
  for (const Case& c : cases) {
    // Build runs inside this check, and the checks below read the state it leaves.
    EXPECT_EQ(Build(c.words, 3), c.opens) << c.name;
    EXPECT_EQ(Letter(3, 6), c.six) << c.name;
    // Stops the test when no group was pushed, as the next line would then read slot 0.
    ASSERT_GE(e()->groups.groupCount, 1) << c.name;
    EXPECT_EQ(e()->groups.groupHead[e()->groups.groupCount], 3) << c.name;
  }
}

TEST_F(PronounTest, ReflexiveAfterANounBecomesMismoAfterAPrepositionStaysAPronoun) {
  struct Case {
    const char* pronoun;
    int16_t form;
  };
  // Position 4 picks the form: 'e' gives 1, 'm' gives 3.
  const Case cases[] = {{"m00e30r", 1}, {"m00m30r", 3}};
  for (const Case& c : cases) {
    Sentence({"n00e", std::string(c.pronoun) + " | \xE9l/701/1"});
    g_appended = Appended{};
    BuildReflexivePronounGroup(e(), 2);
    EXPECT_EQ(Code(2, 1, 9), "dr0000000") << c.pronoun;
    EXPECT_EQ(g_appended.word, 2);
    EXPECT_EQ(g_appended.text, "mism");
    EXPECT_EQ(g_appended.paradigm, FlexHeaderValue(17) + 111);
    EXPECT_EQ(g_appended.form, c.form) << c.pronoun;
  }

  Sentence({"p0", "m00e30r | \xE9l/701/1"});
  g_appended = Appended{};
  BuildReflexivePronounGroup(e(), 2);
  EXPECT_EQ(Letter(2, 1), 'm');
  EXPECT_EQ(Letter(2, 7), '0');
  // The entry came in with form 1, so 4 shows that the builder changed the pronoun's form itself,
  // without an append.
  EXPECT_EQ(e()->words[2].forms[0], 4);
  EXPECT_EQ(g_appended.word, 0);
}

TEST_F(PronounTest, ClauseEndIsASentenceMarkOrTheRecordedBoundary) {
  Sentence({"n00e", "n00e", ".0"});
  EXPECT_TRUE(IsClauseEnd(e(), 3));
  // Asked before the boundary is recorded: the same word answers false here and true once slot 1
  // names it.
  EXPECT_FALSE(IsClauseEnd(e(), 2));
  e()->groups.segmentStarts[1] = 2;
  e()->groups.segmentCursor = 1;
  EXPECT_TRUE(IsClauseEnd(e(), 2)) << "the boundary word, a plain noun";
}

}  // namespace
}  // namespace en_es
