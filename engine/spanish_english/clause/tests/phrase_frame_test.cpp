// The frame of the phrase-structure rules with test rules plugged into its
// passes: which passes run, when a new cycle begins, where pass E stops;
// and JoinAdjectivesToNouns over small levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

std::vector<std::string> g_log;
int g_joinInPass = 0;  // 'A' or 'E': that pass joins positions 0 and 1 once

void JoinOnce(CEngine* e, char pass) {
  if (g_joinInPass != pass || e->sentence->Count() < 2) return;
  JoinPositionRange(e, 0, 1, 0);
  g_joinInPass = 0;
}

template <char Pass>
PhraseStep Record(CEngine* e, PhraseScanState& s, int16_t) {
  g_log.push_back(std::string(1, Pass) + std::to_string(s.pos));
  JoinOnce(e, Pass);
  return PhraseStep::kNextRule;
}

constexpr PhraseRule kA[] = {&Record<'A'>};
constexpr PhraseRule kB[] = {&Record<'B'>};
constexpr PhraseRule kC[] = {&Record<'C'>};
constexpr PhraseRule kD[] = {&Record<'D'>};
constexpr PhraseRule kE[] = {&Record<'E'>};
const PhrasePasses kRecording{{kA, 1}, {kB, 1}, {kC, 1}, {kD, 1}, {kE, 1}};

std::string Log() {
  std::string out;
  for (const std::string& s : g_log) out += (out.empty() ? "" : " ") + s;
  return out;
}

class PhraseFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    g_joinInPass = 0;
    Build(e.get(), {Pos{{PW{1, {Noun()}}}}, Pos{{PW{2, {Noun()}}}}, Pos{{PW{3, {Noun()}}}}});
  }
  clause_fixtures::Engine e;
};

TEST_F(PhraseFrameTest, LevelEndingBeforeItsStartExaminesNothingInOneCycle) {
  e->clauseStart[0] = 2;
  e->clauseEnd[0] = 1;
  ApplyPhraseStructureRulesWith(e.get(), 0, kRecording);
  EXPECT_EQ(Log(), "");
  ApplyPhraseStructureRulesWith(e.get(), 7, kRecording);  // no such level
  EXPECT_EQ(Log(), "");
}

TEST_F(PhraseFrameTest, UnchangedLevelRunsOneCycleAndPassEStopsBeforeTheLastPosition) {
  ApplyPhraseStructureRulesWith(e.get(), 0, kRecording);
  EXPECT_EQ(Log(), "A0 A1 A2 B0 B1 B2 C0 C1 C2 D0 D1 D2 E0 E1");
}

TEST_F(PhraseFrameTest, JoinInPassALetsPassesBAndCRunThenANewCycleBegins) {
  g_joinInPass = 'A';
  ApplyPhraseStructureRulesWith(e.get(), 0, kRecording);
  EXPECT_EQ(Log(), "A0 A1 B0 B1 C0 C1 A0 A1 B0 B1 C0 C1 D0 D1 E0");
  EXPECT_EQ(Layout(e.get()), "[w1] w2 | w3");
}

TEST_F(PhraseFrameTest, JoinOnlyInPassEStartsANewCycleOfAllPasses) {
  g_joinInPass = 'E';
  ApplyPhraseStructureRulesWith(e.get(), 0, kRecording);
  EXPECT_EQ(Log(), "A0 A1 A2 B0 B1 B2 C0 C1 C2 D0 D1 D2 E0 A0 A1 B0 B1 C0 C1 D0 D1 E0");
}

// A rule that ends the pass, and one that asks for its position again
// without ever shortening the level: the pass still ends.
PhraseStep EndAtOne(CEngine*, PhraseScanState& s, int16_t) {
  g_log.push_back("E" + std::to_string(s.pos));
  return s.pos == 1 ? PhraseStep::kEndPass : PhraseStep::kNextPosition;
}
PhraseStep RepeatForever(CEngine*, PhraseScanState& s, int16_t) {
  g_log.push_back("R" + std::to_string(s.pos));
  return PhraseStep::kSamePosition;
}

TEST_F(PhraseFrameTest, EndPassStopsThePassAndARepeatThatNeverJoinsStillEnds) {
  constexpr PhraseRule kEnd[] = {&EndAtOne};
  ApplyPhraseStructureRulesWith(e.get(), 0, PhrasePasses{{kEnd, 1}, {}, {}, {}, {}});
  EXPECT_EQ(Log(), "E0 E1");
  g_log.clear();
  constexpr PhraseRule kRepeat[] = {&RepeatForever};
  ApplyPhraseStructureRulesWith(e.get(), 0, PhrasePasses{{kRepeat, 1}, {}, {}, {}, {}});
  EXPECT_EQ(g_log.size(), 3u * 9u);  // each position once and then eight repeats
}

// A guarded rule is called only where its classes are, and the words are
// read again after any rule has run: the retag makes the adjective at 1 a
// noun, so the second "next word is a noun" rule at 0 is called.
PhraseStep RecordNextNoun(CEngine*, PhraseScanState& s, int16_t) {
  g_log.push_back("X" + std::to_string(s.pos));
  return PhraseStep::kNextRule;
}
PhraseStep RetagNextAdjective(CEngine* e, PhraseScanState& s, int16_t) {
  if (s.pos + 1 < e->sentence->Count()) {
    CWordSlot* slot = e->sentence->GetAt(s.pos + 1);
    CHomonym* h = slot->GetAt(slot->current)->homonyms.GetAt(0);
    if (h->partOfSpeech == 'a') h->partOfSpeech = h->grammarCode[0] = 'n';
  }
  return PhraseStep::kNextRule;
}

TEST_F(PhraseFrameTest, GuardedRuleRunsOnlyWhereItsClassesAreAndAfterARuleRetagsAWord) {
  Build(e.get(), {Pos{{PW{1, {Noun()}}}}, Pos{{PW{2, {R{'a'}}}}}, Pos{{PW{3, {Noun()}}}}});
  constexpr PhraseRule kRules[] = {&RecordNextNoun, &RetagNextAdjective, &RecordNextNoun};
  constexpr PhraseGuard kGuards[] = {phrase::Needs(phrase::Cur(1, "n")), phrase::kAlways, phrase::Needs(phrase::Cur(1, "n"))};
  constexpr PhraseRuleIndex kIndex = phrase::IndexGuards(kGuards);
  ApplyPhraseStructureRulesWith(e.get(), 0, PhrasePasses{{kRules, 3, kGuards, &kIndex}, {}, {}, {}, {}});
  EXPECT_EQ(Log(), "X0 X1 X1");
}

// --- JoinAdjectivesToNouns --------------------------------------------------------------

R Adjective(int16_t gender = 2) { return R{'a', {}, nullptr, "", gender, 1}; }
R Participle() { return R{'v', {}, nullptr, "", 2, 1, 2048}; }
R Pronoun() { return R{'m', {}, nullptr, "", 2, 1}; }

class JoinAdjectivesTest : public ::testing::Test {
 protected:
  // casa blanca y roja ... ella dicha
  void BuildLevel() {
    Build(e.get(), {Pos{{PW{1, {Noun()}}}}, Pos{{PW{2, {Adjective()}}}}, Pos{{PW{3, {R{'c'}}}}},
                    Pos{{PW{4, {Adjective()}}}}, Pos{{PW{5, {Pronoun()}}}}, Pos{{PW{6, {Participle()}}}}});
    e->selectedValencyA[0].argumentPos = -1;
    e->selectedValencyB[0].argumentPos = -1;
  }
  clause_fixtures::Engine e;
};

TEST_F(JoinAdjectivesTest, WithoutAnAdjectiveComplementOnlyNounsAndPronounsTakeTheirModifiers) {
  BuildLevel();
  EXPECT_EQ(JoinAdjectivesToNouns(e.get(), 0), 1);
  EXPECT_EQ(Layout(e.get()), "[w1] w2 | w3 | w4 | [w5] w6");
}

TEST_F(JoinAdjectivesTest, TheAdjectiveComplementTakesTheAdjectiveBehindASeparator) {
  BuildLevel();
  e->selectedValencyA[0].argumentPos = 1;
  EXPECT_EQ(JoinAdjectivesToNouns(e.get(), 0), 1);
  EXPECT_EQ(Layout(e.get()), "w1 | [w2] w3 w4 | [w5] w6");
}

TEST_F(JoinAdjectivesTest, NounWithTwoAdjectivesJoinsOneAndANonAgreeingOneStaysApart) {
  Build(e.get(), {Pos{{PW{1, {Noun()}}}}, Pos{{PW{2, {Adjective()}}}}, Pos{{PW{3, {Adjective()}}}}});
  e->selectedValencyA[0].argumentPos = -1;
  EXPECT_EQ(JoinAdjectivesToNouns(e.get(), 0), 1);
  // The joined position's last head is the adjective, so the second one has
  // no noun before it.
  EXPECT_EQ(Layout(e.get()), "[w1] w2 | w3");
  EXPECT_EQ(e->clauseEnd[0], 1);
  Build(e.get(), {Pos{{PW{1, {Noun({}, 1)}}}}, Pos{{PW{2, {Adjective(2)}}}}});
  EXPECT_EQ(JoinAdjectivesToNouns(e.get(), 0), 0);
  EXPECT_EQ(Layout(e.get()), "w1 | w2");
}

TEST_F(JoinAdjectivesTest, ThePredicateParticipleAndAnAdjectiveMarkedIStayApart) {
  BuildLevel();
  e->predicate[0] = 5;
  CWord* adjective = WordWithId(e.get(), 2);
  adjective->homonyms.GetAt(0)->grammarCode[8] = 'i';
  JoinAdjectivesToNouns(e.get(), 0);
  EXPECT_EQ(Layout(e.get()), "w1 | w2 | w3 | w4 | w5 | w6");
}

}  // namespace

}  // namespace es_en
