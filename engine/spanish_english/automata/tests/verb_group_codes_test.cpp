// The verb-group driver, its condition and action codes, and the folding of
// negation and clitics, on word-list fixtures and hand-built node tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/tests/verb_group_fixture.h"
#include "engine/spanish_english/core/group_tables.h"

namespace es_en {

using namespace verb_fixture;

namespace {

constexpr uint8_t kRet = kReturnFlag;

// Installs nodes 1..n in the process-wide verb table (the rest end the walk)
// and restores the table afterwards.
class VerbGramTable : public VerbGroupTest {
 protected:
  void SetUp() override {
    VerbGroupTest::SetUp();
    std::memcpy(saved_, g_verbGramNodes, sizeof saved_);
  }
  void TearDown() override {
    std::memcpy(g_verbGramNodes, saved_, sizeof saved_);
    VerbGroupTest::TearDown();
  }
  void Table(const std::vector<AutomatonNode>& nodes) {
    for (int n = 1; n <= kVerbGroupNodes; ++n) g_verbGramNodes[n] = {int16_t(kVerbGroupNodes + 1), 0, 0, 0, 0, 0};
    for (size_t i = 0; i < nodes.size(); ++i) g_verbGramNodes[i + 1] = nodes[i];
  }
  AutomatonNode saved_[kVerbGroupNodes + 1] = {};
};

W Noun() { return W{{R{'n', {{4, 1, 1, 0}}, {}, {"house"}}}, "casa"}; }
W Finite(char type = '0') { return W{{Verb(2, type)}, "va"}; }

// Which words a walk started at: action 13 flags the word at the position as
// a group's start.
std::string Started(CEngine* e) {
  std::string out;
  for (int p = 1; p <= e->wordList->Count(); ++p) out += e->wordList->Get(p)->marks[kGroupStartMark] ? '1' : '.';
  return out;
}
void ClearFlags(CEngine* e) {
  for (int p = 1; p <= e->wordList->Count(); ++p) e->wordList->Get(p)->marks[kGroupStartMark] = 0;
}

TEST_F(VerbGramTable, DriverStartsOncePerWordOrAfterWhatAWalkConsumed) {
  // Node 1: a verb is marked A (action 3 advances); a walk stops after it.
  Table({{2, 0, 1, 3, 'v', 0}, {0, 0, 0, 0, 0, kRet}});
  Words({Finite()});
  RunVerbGram(e());  // one word: one walk from 1
  EXPECT_EQ(e()->verbMarkA, 1);

  // Flag the start, then consume three words.
  Table({{2, 0, 0, 13, 0, 0}, {3, 0, 0, 2, 0, 0}, {4, 0, 0, 2, 0, 0}, {5, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 0, kRet}});
  Words({Finite(), Finite(), Finite(), Finite(), Finite()});
  ClearFlags(e());
  RunVerbGram(e());
  EXPECT_EQ(Started(e()), "1..1.");

  // A walk that consumes nothing, or steps back, moves the start on by one.
  Table({{2, 0, 0, 13, 0, 0}, {3, 0, 0, 20, 0, 0}, {0, 0, 0, 0, 0, kRet}});
  Words({Noun(), Noun(), Noun()});
  ClearFlags(e());
  RunVerbGram(e());
  EXPECT_EQ(Started(e()), "111");
}

// Words without a verb reading are left out only where the walk could not
// change them: a family test first, and no other test or moving action on
// the path that fails it.
TEST_F(VerbGramTable, WordsWithoutVerbReadingAreWalkedWhereTheTableCanChangeThem) {
  const struct {
    std::vector<AutomatonNode> table;
    const char* started;
  } cases[] = {
      {{{2, 0, 34, 13, '1', 0}, {0, 0, 0, 0, 0, kRet}}, ".1."},           // family test only
      {{{2, 0, 1, 13, 'n', 0}, {0, 0, 0, 0, 0, kRet}}, "1.1"},            // class test
      {{{3, 0, 34, 0, '1', 0}, {0, 0, 0, 13, 0, kRet}}, "1.1"},           // flag after the failed family test
      {{{0, 3, 0, 0, 0, kRet}, {0, 0, 0, 0, 0, kRet}, {4, 0, 34, 13, '1', 0},  // called family test
        {0, 0, 0, 0, 0, kRet}}, ".1."},
  };
  for (const auto& c : cases) {
    Table(c.table);
    Words({Noun(), Finite('1'), Noun()});
    ClearFlags(e());
    RunVerbGram(e());
    EXPECT_EQ(Started(e()), c.started) << c.table.size();
  }
}

TEST_F(VerbGroupTest, Conditions) {
  Words({W{{Verb(1024, '3'), R{'d', {}, {{3, 'm'}}, {"so"}}}, "estando"},
         W{{Verb(2048, '2'), Preposition('d')}, "sido"},
         W{{Clitic('q')}, "que"}});
  const struct {
    int16_t position, test;
    char argument;
    int16_t holds;
  } cases[] = {
      {9, 0, 0, 1},    {1, 31, 'g', 1}, {1, 31, 'x', 0}, {1, 31, 'd', 1}, {2, 31, 'p', 1},
      {1, 34, '3', 1}, {1, 44, '3', 0}, {2, 44, '2', 1}, {1, 52, 'm', 1}, {2, 62, 'd', 1},
      {3, 72, 'q', 1}, {1, 1, 'v', 1},  {3, 1, 'm', 1},  {3, 4, 'q', 1},  {9, 1, 'v', 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TestVerbGramCondition(e(), c.position, c.test, static_cast<uint8_t>(c.argument)), c.holds)
        << c.test << " " << c.argument << " at " << c.position;
}

TEST_F(VerbGroupTest, ActionsThatOnlyMoveOrMark) {
  Words({Finite('1'), Finite(), Finite()});
  const struct {
    int16_t action, start, after;
  } cases[] = {{0, 2, 2}, {1, 2, 2}, {33, 2, 2}, {255, 2, 2}, {2, 2, 3}, {7, 2, 2}, {8, 2, 2}, {20, 2, 1}};
  for (const auto& c : cases) {
    int16_t p = c.start;
    DoVerbGramAction(e(), c.action, &p);
    EXPECT_EQ(p, c.after) << c.action;
  }
  int16_t p = 2;
  DoVerbGramAction(e(), 21, &p);  // save
  p = 3;
  DoVerbGramAction(e(), 22, &p);  // restore
  EXPECT_EQ(p, 2);
  EXPECT_EQ(e()->verbSavedPosition, 0);
  DoVerbGramAction(e(), 22, &p);  // nothing saved: the position stays
  EXPECT_EQ(p, 2);
  DoVerbGramAction(e(), 13, &p);  // a group of one word; not advanced
  EXPECT_EQ(p, 2);
}

TEST_F(VerbGroupTest, ShiftKeepsMarksOnTheirWords) {
  e()->verbMarkA = 2;
  e()->verbMarkB = 4;
  e()->verbMarkC = 5;
  int16_t at = 3;
  ShiftVerbGramMarks(e(), &at, '-');
  EXPECT_EQ(at, 0);
  EXPECT_EQ(e()->verbMarkA, 2);
  EXPECT_EQ(e()->verbMarkB, 3);
  EXPECT_EQ(e()->verbMarkC, 4);
  at = 2;
  ShiftVerbGramMarks(e(), &at, '+');
  EXPECT_EQ(at, 2);
  EXPECT_EQ(e()->verbMarkB, 4);
}

TEST_F(VerbGroupTest, NegationBeforeAVerbFoldsIntoIt) {
  Words({W{{Particle()}, "no"}, W{{Verb(2, '0'), R{'n', {}, {}, {"come"}}}, "viene"}});
  FoldParticleIntoVerb(e());
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(At(1)->text, "viene");
  EXPECT_EQ(Code(1, 24), 'n');
  EXPECT_EQ(pos_fixture::Classes(At(1)), "v");
  EXPECT_EQ(e()->wordInfo.GetSlotChar(At(1)->wordId, 1), 1);

  Words({W{{Particle()}, "no"}, W{{Verb(2048, '0')}, "comido"}});
  FoldParticleIntoVerb(e());  // a participle keeps its particle
  EXPECT_EQ(Count(), 2);
}

TEST_F(VerbGroupTest, NegationBeforeAPronounVerbWaitsForTheNextWord) {
  // "no la como": "la" is a clitic of code 3 'x' and a verb form.
  R pronoun = Clitic('x');
  Words({W{{Particle()}, "no"}, W{{pronoun, Verb(2)}, "la"}, W{{Verb(2), R{'n'}}, "como"}});
  FoldParticleIntoVerb(e());
  ASSERT_EQ(Count(), 2);  // kept by rule 1, folded by rule 2 at the next word
  EXPECT_EQ(pos_fixture::Classes(At(1)), "m");
  EXPECT_EQ(pos_fixture::Classes(At(2)), "v");
  EXPECT_EQ(Code(2, 24), 'n');

  Words({W{{Particle()}, "no"}, W{{Clitic()}, "me"}, W{{Clitic()}, "lo"}, W{{Verb(2)}, "da"}});
  FoldParticleIntoVerb(e());  // rule 4: two clitics
  EXPECT_EQ(Texts(), "me lo da");
  EXPECT_EQ(Code(3, 24), 'n');
}

TEST_F(VerbGroupTest, CliticsOfAnInfinitiveGoBeforeTheModal) {
  Words({W{{Verb(2, 'p')}, "puedo"}, W{{Clitic()}, "te"}, W{{Clitic()}, "lo"}, W{{Verb(512)}, "dar"}});
  FoldParticleIntoVerb(e());
  EXPECT_EQ(Texts(), "te lo puedo dar");
  EXPECT_EQ(pos_fixture::Classes(At(1)), "m");
}

TEST_F(VerbGroupTest, PronounAfterQuestionMarkGoesBeforeTheAuxiliary) {
  Words({W{{R{'\xA8'}}, "\xA8"}, W{{Verb(2, '3')}, "est\xA0s"}, W{{R{'m', {}, {{3, '4'}}, {"you"}}}, "t\xA3"},
         W{{Verb(1024)}, "comiendo"}});
  FoldParticleIntoVerb(e());
  EXPECT_EQ(Texts(), "\xA8 t\xA3 est\xA0s comiendo");
}

}  // namespace

}  // namespace es_en
