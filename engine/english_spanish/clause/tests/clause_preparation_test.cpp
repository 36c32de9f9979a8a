// Clause preparation on group-stack fixtures: the element cases, the element
// rules, the coordinating comma and the temporal adverbial.
#include "engine/english_spanish/clause/clause_preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// Records the selections (word, markers) the preparation asks for.
std::vector<std::pair<int, std::string>> g_selections;
int16_t SelectVariantsByMarkerSet(CEngine*, int16_t i, const char* markers, int16_t) {
  g_selections.emplace_back(i, markers);
  return 0;
}

namespace {

using Element = std::pair<int, int>;  // (start, head)

class ClausePreparationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_selections.clear(); }
  void Words(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
  }
  // One group per word from `from` on.
  void WordGroups(int from = 1) {
    GroupAnalysis& g = engine->groups;
    g.groupCount = 0;
    for (int w = from; w <= engine->wordCount; ++w) {
      ++g.groupCount;
      g.groupStart[g.groupCount] = g.groupHead[g.groupCount] = int16_t(w);
    }
  }
  std::vector<int> Heads() const {
    std::vector<int> out;
    for (int k = 1; k <= engine->clause.elementCount; ++k) out.push_back(engine->clause.elementHead[k]);
    return out;
  }
  std::vector<int> Predicates() const {
    return std::vector<int>(engine->clause.predicates, engine->clause.predicates + engine->clause.predicateCount);
  }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(ClausePreparationTest, ElementCases) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<int> heads;
    std::vector<int> predicates;
  };
  const Case cases[] = {
      {"to before an infinitive joins it", {"p0 1308=t", "d0", "i0"}, {3}, {}},
      {"a preposition before a pronoun stays alone", {"p0", "m0"}, {1, 2}, {}},
      {"a preposition before a verb stays alone", {"p0", "v3e0p"}, {1, 2}, {2}},
      {"two determiner groups, headed by the second", {"d0000a", "d0000b"}, {2}, {}},
      {"a verb group is a predicate", {"j0", "v3e0p"}, {1, 2}, {2}},
      {"an 'ie' group first is a predicate", {"ie", "j0"}, {1, 2}, {1}},
      {"an 'ie' group third after 'd' and ','", {"d0", ",0", "ie"}, {1, 2, 3}, {3}},
      {"an 'ie' group elsewhere is none", {"j0", "ie"}, {1, 2}, {}},
      {"the groups a scan covers are not visited again", {"p0", "t00e", "n00ec"}, {1, 3}, {}},
      // No element was added for the particle, so none before it is dropped.
      {"a particle outside a preposition joins its verb", {"d0", "j0 1308=t", "i0"}, {1, 3}, {}},
  };
  for (const Case& c : cases) {
    Words(c.words);
    WordGroups();
    PrepareClause(engine.get(), engine->wordCount, 0);
    EXPECT_EQ(Heads(), c.heads) << c.name;
    EXPECT_EQ(Predicates(), c.predicates) << c.name;
  }
}

TEST_F(ClausePreparationTest, ToBeforeAnInfinitiveBecomesOneElement) {
  Words({"p0 1308=t", "d0", "i0"});
  WordGroups();
  PrepareClause(engine.get(), 3, 0);
  ASSERT_EQ(engine->clause.elementCount, 1);
  EXPECT_EQ(engine->clause.elementStart[1], 1);
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 10), "d0000000  ");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1101), 'x');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1143), '-');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1313), 'i');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 2), '0');
  EXPECT_EQ(engine->clause.infinitiveCount, 1);
  EXPECT_EQ(g_selections, (std::vector<std::pair<int, std::string>>{{1, "\x0F"}}));
}

TEST_F(ClausePreparationTest, PrepositionTakesItsNounGroup) {
  Words({"p0", "t00e", "n00ec"});
  GroupAnalysis& g = engine->groups;
  g.groupCount = 2;
  g.groupStart[1] = g.groupHead[1] = 1;
  g.groupStart[2] = 2;
  g.groupHead[2] = 3;
  PrepareClause(engine.get(), 3, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{1, 3}));
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1), 'n');
}

TEST_F(ClausePreparationTest, SecondDeterminerTakesTheFirstsCodeWhenMarkedK) {
  Words({"d0000a", "d0000b"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 6), 'b');
  Words({"d0000a", "d00k0b"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{2}));
  EXPECT_EQ(CodeLetter(engine.get(), 2, 6), 'a');
}

TEST_F(ClausePreparationTest, PronounTakesTheDemonstrativeAfterIt) {
  Words({"m00 7=P", "x 1254=t", "j0"});
  WordGroups();
  PrepareClause(engine.get(), 3, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{2, 3}));
  EXPECT_EQ(engine->clause.elementStart[1], 1);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 7), 'p');  // the pronoun's code, now on the head
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1141), 'A');
}

TEST_F(ClausePreparationTest, ClauseEndingInAPrepositionStopsAtIt) {
  Words({"p0", "n00ec"});
  WordGroups();
  PrepareClause(engine.get(), 1, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{1}));
}

TEST_F(ClausePreparationTest, TemporalNounWithAdverbBecomesOneAdverbial) {
  Words({"n00ec 7=t 1210=y", "d0000j"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{2}));
  EXPECT_EQ(engine->clause.elementStart[1], 1);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'd');
}

TEST_F(ClausePreparationTest, AdjectiveMarkedPMovesBeforeItsNoun) {
  Words({"n00ec src:cat", "a0 1264=p src:black"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{2}));
  EXPECT_STREQ(engine->words[1].sourceWord, "black");
  EXPECT_STREQ(engine->words[2].sourceWord, "cat");
}

// The age apposition ("John, age 25,") is an adjective that holds the
// commas' texts: it joins a noun with a word before the head part, but
// would open a bare noun's element and so stays an element of its own.
TEST_F(ClausePreparationTest, AdjectiveOpeningWithACommaMovesOnlyInsideItsNounGroup) {
  Words({"n00ec src:John", "a0 1264=p src:25 | ,&25&edad&,"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{1, 2}));
  EXPECT_STREQ(engine->words[1].sourceWord, "John");
  EXPECT_STREQ(engine->words[2].sourceWord, "25");

  Words({"n00ec src:John", "a0 1264=p src:25 | 25&edad&,"});
  WordGroups();
  PrepareClause(engine.get(), 2, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{2}));
  EXPECT_STREQ(engine->words[1].sourceWord, "25");

  Words({"s0 src:my", "n00ec src:friend", "a0 1264=p src:25 | ,&25&edad&,"});
  engine->groups.groupCount = 2;
  engine->groups.groupStart[1] = 1;
  engine->groups.groupHead[1] = 2;
  engine->groups.groupStart[2] = engine->groups.groupHead[2] = 3;
  PrepareClause(engine.get(), 3, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{3}));
  EXPECT_STREQ(engine->words[1].sourceWord, "my");
  EXPECT_STREQ(engine->words[2].sourceWord, "25");
  EXPECT_STREQ(engine->words[3].sourceWord, "friend");
}

TEST_F(ClausePreparationTest, CoordinatingCommas) {
  struct Case {
    std::vector<std::string> words;
    int16_t strict;
    char category;  // of the comma, word 2
  };
  const Case cases[] = {
      {{"a0", ",0", "a0"}, 1, 'c'},
      {{"a0", ",0", "c0", "d0", "a0"}, 1, 'c'},
      {{"a0", ",0", "n0"}, 1, ','},
      {{"a0", ",0", "n8"}, 0, 'c'},
      {{"n0", ",0", "c0"}, 0, 'c'},
      {{"n0", ",0", "c0"}, 1, ','},
  };
  for (const Case& c : cases) {
    Words(c.words);
    MarkCoordinatingComma(engine.get(), 2, c.strict);
    EXPECT_EQ(CodeLetter(engine.get(), 2, 1), c.category) << c.words[2] << c.strict;
  }
  Words({"a0", ",0", "a0"});
  WordGroups();
  PrepareClause(engine.get(), 3, 0);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), 'c');
}

// The variant selection after an adverb takes word indexes 2 up to the
// group count less one: with the groups from word 3 on (two groups) it
// reaches no word; with four groups it reaches words 2 and 3 but not 4.
TEST_F(ClausePreparationTest, DegreeSelectionBoundsItsWordIndexByTheGroupCount) {
  Words({"d0000g", "a0", "d0000g", "a0"});
  WordGroups(3);
  PrepareClause(engine.get(), 4, 2);
  EXPECT_TRUE(g_selections.empty());
  g_selections.clear();
  Words({"d0000g", "a0", "d0000g", "a0"});
  WordGroups();
  PrepareClause(engine.get(), 4, 0);
  EXPECT_EQ(g_selections, (std::vector<std::pair<int, std::string>>{{1, "="}}));
}

// Groups above the group count are stale ones of an earlier clause.
TEST_F(ClausePreparationTest, StaleGroupsFailEveryTest) {
  Words({"j0", "c0", "j0"});
  WordGroups();
  engine->groups.groupCount = 1;
  PrepareClause(engine.get(), 1, 0);
  EXPECT_EQ(Heads(), (std::vector<int>{1}));
}

// The word two after the last element is compared with the group count:
// with one group word 3 lies past it and keeps its translation.
TEST_F(ClausePreparationTest, EmptyPronounAfterNounAndPreposition) {
  for (int16_t groups : {1, 3}) {
    Words({"m00 25=s", "p000h", "x 1294=t 1327=l"});
    WordGroups();
    engine->groups.groupCount = groups;
    std::strcpy(engine->words[1].translation, "}\tyo#");
    const int16_t before = engine->words[3].paradigms[0];
    PrepareClause(engine.get(), 3, 0);
    const bool reached = groups == 3;
    EXPECT_EQ(engine->words[3].paradigms[0], reached ? 705 : before) << groups;
    EXPECT_EQ(CodeLetter(engine.get(), 3, 1294), reached ? ' ' : 't') << groups;
  }
}

}  // namespace
}  // namespace en_es
