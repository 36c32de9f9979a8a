// The group stack, clause openings, saved words and the verb nominalisation.
#include "engine/english_spanish/groups/group_stack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Checks the stack of word groups, the clause openings that point into it, the saved copy of a
// sentence's words, and the recoding of a verb as a noun. PushGroup changes the stack and also
// writes the code into the head word's record, so the tests look at both. Groups, openings and
// words are numbered from 1. Saved words are found through the savedIndex stamp in each record,
// not through the word's present position. Every test has its own engine, since the fixture object
// is made anew for each one.
class GroupStackTest : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running with a null engine.
  void SetUp() override { ASSERT_NE(engine, nullptr); }
  // A code of 1536 letters: the head, '9' elsewhere.
  std::string Code(const std::string& head) {
    // The '9' filler differs from the marks the tests set, so a letter taken from the pushed code
    // can be told from one that was kept.
    std::string code(kCodeSize, '9');
    code.replace(0, head.size(), head);
    return code;
  }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(GroupStackTest, FullStackIgnoresThePushAndKeepsTheHeadWord) {
  SentenceBuilder(engine.get(), {"n00ec", "v3e0p"});
  GroupAnalysis& g = engine->groups;
  for (int k = 0; k < kGroupMax; ++k) PushGroup(engine.get(), engine->words[1].code, 1, 1);
  ASSERT_EQ(g.groupCount, kGroupMax);
  const std::string before = CodeSpan(engine.get(), 2, 1, kCodeSize);
  // Word 2 would receive 'a' and a run of '9' if the refused push still wrote its code, which the
  // comparison with the copy in before would show.
  PushGroup(engine.get(), Code("a0").c_str(), 2, 2);
  EXPECT_EQ(g.groupCount, kGroupMax);
  EXPECT_EQ(g.groupHead[kGroupMax], 1);
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, kCodeSize), before);
}

TEST_F(GroupStackTest, VerbGroupFollowsVerbAndInfinitivePushesOnly) {
  SentenceBuilder(engine.get(), {"v3e0p", "n00ec", "i0"});
  GroupAnalysis& g = engine->groups;
  PushGroup(engine.get(), engine->words[1].code, 1, 1);
  EXPECT_EQ(g.verbGroup, 1);
  PushGroup(engine.get(), engine->words[2].code, 2, 2);
  EXPECT_EQ(g.verbGroup, 1);
  PushGroup(engine.get(), engine->words[3].code, 3, 3);
  // The infinitive's code 'i' moves verbGroup just as 'v' does, while the noun pushed between them
  // left it at 1.
  EXPECT_EQ(g.verbGroup, 3);
  EXPECT_EQ(g.groupStart[2], 2);
}

// Every kept position survives a push; the others take the new code.
TEST_F(GroupStackTest, PushKeepsTheMarksOfEarlierStages) {
  const int kept[] = {1327, 1265, 1163, 1312, 1185, 1186, 1187, 1188, 1189, 1190,
                      1191, 1192, 1126, 1124, 1123, 1232, 1101, 29,   30};
  SentenceBuilder(engine.get(), {"n00ec"});
  for (int p : kept) SetCodeLetter(engine.get(), 1, p, 'K');
  // Position 31 is the control: it follows the kept 29 and 30 but must take the pushed '9'.
  SetCodeLetter(engine.get(), 1, 31, 'K');
  PushGroup(engine.get(), Code("v3").c_str(), 1, 1);
  for (int p : kept) EXPECT_EQ(CodeLetter(engine.get(), 1, p), 'K') << p;
  EXPECT_EQ(CodeLetter(engine.get(), 1, 31), '9');
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 2), "v3");
}

TEST_F(GroupStackTest, PositionTwentyEightIsKeptOnlyWhenItIsABackslash) {
  struct Case {
    char before;
    char after;
  };
  for (const Case& c : {Case{'\\', '\\'}, Case{'N', '9'}, Case{' ', '9'}}) {
    SentenceBuilder(engine.get(), {"n00ec"});
    // One engine serves all three cases, so the stack is emptied to make each push the first.
    engine->groups.groupCount = 0;
    SetCodeLetter(engine.get(), 1, 28, c.before);
    PushGroup(engine.get(), Code("n0").c_str(), 1, 1);
    EXPECT_EQ(CodeLetter(engine.get(), 1, 28), c.after) << c.before;
  }
}

TEST_F(GroupStackTest, OpenClausePointsOnePastTheTopAndResetsTheMarks) {
  SentenceBuilder(engine.get(), {"n00ec", "v3e0p"});
  GroupAnalysis& g = engine->groups;
  PushGroup(engine.get(), engine->words[1].code, 1, 1);
  g.pendingMark = 'x';
  g.pendingValue = 7;
  OpenClause(engine.get(), &g.clauseCount, &g.pendingMark, &g.pendingValue);
  EXPECT_EQ(g.clauseCount, 1);
  // With one group on the stack the opening is 1 + 1 = 2, the number the next pushed group will
  // get. The clause therefore starts with a group that does not exist yet.
  EXPECT_EQ(g.clauseFirstGroup[1], 2);
  EXPECT_EQ(g.pendingMark, '0');
  EXPECT_EQ(g.pendingValue, 0);
}

// The list has room for 30 openings; a 31st must not write past it.
TEST_F(GroupStackTest, ThirtyFirstOpeningIsIgnored) {
  GroupAnalysis& g = engine->groups;
  g.clauseCount = 0;
  for (int k = 0; k < kClauseOpeningMax; ++k) OpenClause(engine.get(), &g.clauseCount, &g.pendingMark, &g.pendingValue);
  // Another opening would now store 5 + 1 = 6, so an overwritten last entry could be noticed.
  g.groupCount = 5;
  const int16_t last = g.clauseFirstGroup[kClauseOpeningMax];
  OpenClause(engine.get(), &g.clauseCount, &g.pendingMark, &g.pendingValue);
  EXPECT_EQ(g.clauseCount, kClauseOpeningMax);
  EXPECT_EQ(g.clauseFirstGroup[kClauseOpeningMax], last);
}

// ---- Saved words ------------------------------------------------------------------

class SavedWordsTest : public GroupStackTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the engine check has to be called by name.
    GroupStackTest::SetUp();
    SentenceBuilder(engine.get(), {"n00ec | gato/301/1", "v3e0p | sentar/901/20", "a0 | grande/602/1"});
    // Saving comes after the sentence is built, because it copies the records as they stand and
    // stamps each with its index.
    ASSERT_NE(SaveOriginalWords(engine.get()), 0);
  }
  // WithoutTheCopyNothingIsFound has already freed the copy, so this call must also cope with
  // there being none.
  void TearDown() override { FreeOriginalWords(engine.get()); }
};

TEST_F(SavedWordsTest, WordInsertedAfterTheSaveIsNeverRestored) {
  InitWordRecord(&engine->words[2]);  // a new record: stamp 0
  std::strcpy(engine->words[2].translation, "nuevo#");
  // Both letters start as 'x' to prove that a failed lookup clears them instead of leaving them
  // alone.
  char category = 'x';
  char subclass = 'x';
  EXPECT_EQ(RestoreOriginalWord(engine.get(), 2), 0);
  EXPECT_EQ(TranslationOf(engine.get(), 2), "nuevo#");
  EXPECT_EQ(GetOriginalWordCode(engine.get(), 2, &category, &subclass), 0);
  EXPECT_EQ(category, '\0');
  EXPECT_EQ(subclass, '\0');
}

TEST_F(SavedWordsTest, MovedWordIsRestoredFromTheRecordItWasSavedAs) {
  // The stamps travel with the records: position 1 now holds stamp 3, and position 3 holds stamp
  // 1.
  std::swap(engine->words[1], engine->words[3]);
  std::memcpy(engine->words[1].code, "d0", 2);  // a rule recodes the moved word
  char category = 0;
  char subclass = 0;
  EXPECT_EQ(GetOriginalWordCode(engine.get(), 1, &category, nullptr), 1);
  EXPECT_EQ(category, 'a');
  // Stamp 3 leads to the saved "a0" with "grande"; a lookup by position would have brought back
  // "gato". The stamp is still 3 afterwards, so the word can be restored again.
  EXPECT_EQ(RestoreOriginalWord(engine.get(), 1), 1);
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 2), "a0");
  EXPECT_EQ(TranslationOf(engine.get(), 1), "grande#");
  EXPECT_EQ(engine->words[1].savedIndex, 3);
  EXPECT_EQ(GetOriginalWordCode(engine.get(), 3, nullptr, &subclass), 1);
  EXPECT_EQ(subclass, '0');
}

// A stamp that does not name a saved record (another sentence's, a copied
// record's) must not read past the copy.
TEST_F(SavedWordsTest, StampOutsideTheCopyIsRefused) {
  // Only three words were saved, so 200 lies past the copy and -1 before it.
  engine->words[2].savedIndex = 200;
  EXPECT_EQ(RestoreOriginalWord(engine.get(), 2), 0);
  engine->words[2].savedIndex = -1;
  EXPECT_EQ(GetOriginalWordCode(engine.get(), 2, nullptr, nullptr), 0);
}

TEST_F(SavedWordsTest, WithoutTheCopyNothingIsFound) {
  // The words keep their stamps, so the lookups below must fail on the absent copy alone.
  FreeOriginalWords(engine.get());
  EXPECT_EQ(engine->groups.savedWords, nullptr);
  EXPECT_EQ(RestoreOriginalWord(engine.get(), 1), 0);
  EXPECT_EQ(GetOriginalWordCode(engine.get(), 1, nullptr, nullptr), 0);
}

// ---- Verb nominalisation ------------------------------------------------------------

TEST_F(GroupStackTest, NominalizeVerbGivesTheTwoNouns) {
  struct Case {
    const char* verb;
    const char* translation;
    int16_t paradigm;
  };
  const Case cases[] = {{"v2060", "voluntad#", 452}, {"v3000000g", "fuerza#", 451}};
  for (const Case& c : cases) {
    // The marks at 40 and 1327 and the second translation are there to be wiped: a mark left
    // behind would break the blank run from 27 on, and a second variant would show in
    // paradigms[1].
    SentenceBuilder(engine.get(), {"t0", std::string(c.verb) + " 40=x 1327=b | querer/901/1 ; poder/902/1"});
    NominalizeVerbAt(engine.get(), 2);
    EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 9), "n00ec010o") << c.verb;
    // Positions 10 to 26 are 26 - 10 + 1 = 17 letters; the blanks then fill the other kCodeSize -
    // 26.
    EXPECT_EQ(CodeSpan(engine.get(), 2, 10, 26), std::string(17, '0'));
    EXPECT_EQ(CodeSpan(engine.get(), 2, 27, kCodeSize), std::string(kCodeSize - 26, ' ')) << c.verb;
    EXPECT_EQ(TranslationOf(engine.get(), 2), c.translation);
    EXPECT_EQ(engine->words[2].paradigms[0], c.paradigm);
    EXPECT_EQ(engine->words[2].paradigms[1], 0);
  }
}

TEST_F(GroupStackTest, NominalizeOtherVerbMarksAVerbalNoun) {
  SentenceBuilder(engine.get(), {"n00ec", "v1"});
  NominalizeVerbAt(engine.get(), 2);
  // The nominal infinitive recodes the 'g' word as a noun; the subclass stays.
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 2), "nd");
  // Unlike the two verbs above, this one is not given a fixed noun and translation; the marks at
  // 1140 and 1138 record what it became.
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1140), 'g');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1138), 'i');
}

}  // namespace
}  // namespace en_es
