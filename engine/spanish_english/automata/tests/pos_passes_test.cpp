// The passes of the part-of-speech disambiguation over word lists whose
// class scores the test sets (this test defines the score functions of the
// classes other than the article), and the class rule sets it counts.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

// (position, class) -> (support, opposition); missing: 0 and 0.
std::map<std::pair<int, char>, std::pair<int, int>> g_scores;
std::map<std::pair<int, char>, int> g_calls;  // for-score calls
int g_nounRuleRuns = 0;

int For(int16_t p, char cls) {
  ++g_calls[{p, cls}];
  return g_scores[{p, cls}].first;
}
int Against(int16_t p, char cls) { return g_scores[{p, cls}].second; }
int Calls(int p, char cls) { return g_calls[{p, cls}]; }

}  // namespace

// The scored classes of these tests; the article keeps its real rules.
int ScoreForNoun(CEngine*, int16_t p) { return For(p, 'n'); }
int ScoreAgainstNoun(CEngine*, int16_t p) { return Against(p, 'n'); }
int ScoreForVerb(CEngine*, int16_t p, char cls) { return For(p, cls); }
int ScoreAgainstVerb(CEngine*, int16_t p, char cls) { return Against(p, cls); }
int ScoreAgainstVerb(CEngine*, int16_t p, char cls, CForScores&) { return Against(p, cls); }
int ScoreForAdjective(CEngine*, int16_t p) { return For(p, 'a'); }
int ScoreAgainstAdjective(CEngine*, int16_t p) { return Against(p, 'a'); }
int ScoreForAdverb(CEngine*, int16_t p) { return For(p, 'd'); }
int ScoreAgainstAdverb(CEngine*, int16_t p) { return Against(p, 'd'); }
int ScoreForPronAdjective(CEngine*, int16_t p) { return For(p, 's'); }
int ScoreAgainstPronAdjective(CEngine*, int16_t p) { return Against(p, 's'); }
int ScoreForPronoun(CEngine*, int16_t p) { return For(p, 'm'); }
int ScoreAgainstPronoun(CEngine*, int16_t p) { return Against(p, 'm'); }
int ScoreForConjunction(CEngine*, int16_t p) { return For(p, 'c'); }
int ScoreAgainstConjunction(CEngine*, int16_t p) { return Against(p, 'c'); }
void FakeTranslateLocalAdjective(CEngine*, int16_t&) { ++g_nounRuleRuns; }
// The article and determiner rules stay out of the passes under test.
void FakeTranslateThatDeterminer(CEngine*, int16_t) {}
void FakeTranslateNumeralQuantities(CEngine*, int16_t) {}
void FakeTranslateYourApproximately(CEngine*, int16_t) {}

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Word(std::vector<R> readings) { return W{readings}; }
const W kFiller = One(Of('c'));

class PassTest : public PosTest {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_scores.clear();
    g_calls.clear();
    g_nounRuleRuns = 0;
  }
  void Score(int p, char cls, int support, int opposition) { g_scores[{p, cls}] = {support, opposition}; }
};

TEST_F(PassTest, LastWordIsNeitherScoredNorSplit) {
  R last = Of('n');
  last.translations = {"big house"};
  R other = Of('a');
  other.translations = {"big house"};
  List({Word({Of('n'), Of('a')}), Word({last, other})});
  ResolvePosFirstPass(e());
  EXPECT_GT(Calls(1, 'n'), 0);
  EXPECT_EQ(Calls(2, 'n'), 0);
  EXPECT_EQ(At(2)->homonyms.GetAt(0)->Count(), 1);
  EXPECT_STREQ(At(2)->homonyms.GetAt(0)->GetAt(0)->text, "big house");
}

TEST_F(PassTest, TextOfTwoWordsBecomesAFixedWordAndTheInflectedRest) {
  R noun = Of('n');
  noun.translations = {"post office"};
  List({One(noun), kFiller});
  SplitMultiWordTranslations(e());
  const CHomonym* h = At(1)->homonyms.GetAt(0);
  ASSERT_EQ(h->Count(), 2);
  EXPECT_STREQ(h->GetAt(0)->text, "post");
  EXPECT_EQ(h->GetAt(0)->code, kFixedTextCode);
  EXPECT_EQ(h->GetAt(0)->form, 0);
  EXPECT_STREQ(h->GetAt(1)->text, "office");
  EXPECT_EQ(h->GetAt(1)->code, 100);
  EXPECT_EQ(h->GetAt(1)->form, 1);
  EXPECT_EQ(h->firstIndex, 0);  // on the front part
}

TEST_F(PassTest, SplitCopiesHoldAtMost85Characters) {
  R noun = Of('n');
  const std::string longText = std::string(85, 'a') + " bbb";  // kept as its first 86 characters
  noun.translations = {longText.c_str()};
  List({One(noun), kFiller});
  SplitMultiWordTranslations(e());
  const CHomonym* h = At(1)->homonyms.GetAt(0);
  ASSERT_EQ(h->Count(), 2);
  EXPECT_EQ(std::string(h->GetAt(0)->text), std::string(85, 'a'));
  EXPECT_STREQ(h->GetAt(1)->text, "");
}

TEST_F(PassTest, ThreeWordTextBecomesThreeTranslations) {
  R noun = Of('n');
  noun.translations = {"a b c", "d"};
  List({One(noun), kFiller});
  SplitMultiWordTranslations(e());
  const CHomonym* h = At(1)->homonyms.GetAt(0);
  ASSERT_EQ(h->Count(), 4);
  EXPECT_STREQ(h->GetAt(0)->text, "a");
  EXPECT_STREQ(h->GetAt(1)->text, "b");
  EXPECT_STREQ(h->GetAt(2)->text, "c");
  EXPECT_STREQ(h->GetAt(3)->text, "d");
  EXPECT_EQ(h->GetAt(1)->code, kFixedTextCode);
  EXPECT_EQ(h->GetAt(2)->code, 100);
}

// A word that keeps being decided on without losing anything (a finite verb
// that is also a participle) beside a word that stays mixed: the run ends
// after one pass more than the list has words.
TEST_F(PassTest, RunEndsAfterOnePassMoreThanWords) {
  List({One(Of('v', {Finite, Participle})), Word({Of('m', {SgM}, {{3, 'q'}}), Of('n')}), kFiller});
  Score(1, 'v', 10, 0);
  ResolvePosFirstPass(e());
  EXPECT_EQ(Calls(1, 'v'), 4);
}

TEST_F(PassTest, SecondPassLocksTheClassRulesWhenNothingIsMixed) {
  List({One(Of('n')), kFiller});
  ResolvePosFirstPass(e());
  const int runs = g_nounRuleRuns;
  EXPECT_GT(runs, 0);
  ResolvePosSecondPass(e());
  EXPECT_EQ(e()->classRulesLocked, 1);
  const int afterSecond = g_nounRuleRuns;
  ApplyWordClassRules(e(), 1);
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(g_nounRuleRuns, afterSecond);
  ResolvePosFirstPass(e());  // the next window starts unlocked
  EXPECT_EQ(e()->classRulesLocked, 0);
}

// Three mixed verb-or-noun words whose verb rows carry verb mark 2: the first
// two retries drop their verb readings, the third word keeps its own.
TEST_F(PassTest, VerbMarkRetriesAtMostTwice) {
  const R verb{'v', {Finite}, {}, {}, {{0, {10, 2}}}};
  List({Word({verb, Of('n')}), Word({verb, Of('n')}), Word({verb, Of('n')}), kFiller});
  ResolvePosFirstPass(e());
  ResolvePosSecondPass(e());
  EXPECT_EQ(Classes(At(1)), "n");
  EXPECT_EQ(Classes(At(2)), "n");
  EXPECT_EQ(Classes(At(3)), "vn");
}

TEST_F(PassTest, VerbRowsThatAllowBothMarksKeepTheirMark1Rows) {
  const R verb{'v', {Finite, Finite}, {}, {}, {{0, {10, 2}}, {1, {10, 1}}}};
  List({Word({verb, Of('n')}), kFiller});
  ResolvePosSecondPass(e());
  ASSERT_EQ(Classes(At(1)), "vn");
  EXPECT_EQ(At(1)->homonyms.GetAt(0)->features[0][10], 1);
  EXPECT_EQ(At(1)->homonyms.GetAt(0)->features[1][kFeatureNumber], 0);
}

// With the v row scored 10 and the e row 0: a finite verb that is also a
// participle keeps its verb class; a participle that is no finite verb has no
// v row, so nothing is decided.
TEST_F(PassTest, ParticipleThatIsNoFiniteVerbIsScoredAsEOnly) {
  List({Word({Of('v', {Finite, Participle}), Of('n')}), kFiller});
  Score(1, 'v', 10, 0);
  ResolvePosPass(e());
  EXPECT_EQ(Classes(At(1)), "v");
  List({Word({Of('v', {Participle}), Of('n')}), kFiller});
  ResolvePosPass(e());
  EXPECT_EQ(Classes(At(1)), "vn");
}

// Word 2 needs a fallback (rows n 4/0, a 4/0, d 3/3, m 3/4 drop m); it gets
// one only when word 1 made no decision in the same pass.
TEST_F(PassTest, FallbackOnlyBeforeTheFirstDecisionOfThePass) {
  const W mixed = Word({Of('n'), Of('a'), Of('d'), Of('m')});
  Score(2, 'n', 4, 0);
  Score(2, 'a', 4, 0);
  Score(2, 'd', 3, 3);
  Score(2, 'm', 3, 4);
  Score(1, 's', 10, 0);
  List({Word({Of('s'), Of('c')}), mixed, kFiller});
  EXPECT_EQ(ResolvePosPass(e()), 1);
  EXPECT_EQ(Classes(At(1)), "s");
  EXPECT_EQ(Classes(At(2)), "nadm");
  List({One(Of('c')), mixed, kFiller});
  EXPECT_EQ(ResolvePosPass(e()), 1);
  EXPECT_EQ(Classes(At(2)), "nad");
}

TEST_F(PassTest, NoScoreRemovesNothing) {
  List({Word({Of('n'), Of('a'), Of('d')}), kFiller});
  EXPECT_EQ(ResolvePosPass(e()), 0);
  EXPECT_EQ(Classes(At(1)), "nad");
  EXPECT_EQ(e()->mixedClassesLeft, 1);
}

struct WideningCase {
  const char* name;
  char articleCode4;
  char nounSemClass;
  bool widened;
};

class ArticleWideningTest : public PassTest, public ::testing::WithParamInterface<WideningCase> {};

TEST_P(ArticleWideningTest, FeminineNounAfterMasculineArticle) {
  const WideningCase& c = GetParam();
  R article{'t', {SgM}, {{2, 'A'}, {4, c.articleCode4}}, {}, {{0, {6, 1}}, {0, {7, 1}}}};
  List({One(article), One(Of('n', {SgF}, {{2, 'B'}, {8, c.nounSemClass}})), kFiller});
  ResolvePosPass(e());
  const FeatureRow& row = At(1)->homonyms.GetAt(0)->features[0];
  EXPECT_EQ(row[kFeatureNumber], c.widened ? 3 : 1);
  EXPECT_EQ(row[6], c.widened ? 3 : 1);
  EXPECT_EQ(row[kFeatureGender], c.widened ? 7 : 1);
  EXPECT_EQ(row[7], c.widened ? 7 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArticleWideningTest,
                         ::testing::Values(WideningCase{"widened", 'x', 'x', true},
                                           WideningCase{"noun_class_n", 'x', 'n', false},
                                           WideningCase{"noun_class_y", 'x', 'y', false},
                                           WideningCase{"noun_class_a", 'x', 'a', false},
                                           WideningCase{"neuter_article", 'o', 'x', false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The article's real rules over a word whose class byte is fixed: with
// training off two runs leave the weights byte for byte as they were.
TEST_F(PassTest, TrainingOffLeavesTheWeightsUnchanged) {
  uint8_t before[kWeightRows][kWeightColumns];
  std::memcpy(before, g_homonymFactors, sizeof before);
  const R article{'t', {SgM}, {{2, 'A'}}};
  for (int run = 0; run < 2; ++run) {
    List({W{{article, Of('m', {SgM})}, "el", ' ', 'W', 't'}, One(Of('n', {SgM}, {{2, 'B'}})), kFiller});
    ResolvePosFirstPass(e());
    EXPECT_EQ(Classes(At(1)), "t");
  }
  EXPECT_EQ(std::memcmp(before, g_homonymFactors, sizeof before), 0);
  e()->posTraining = 1;
  List({W{{article, Of('m', {SgM})}, "el", ' ', 'W', 't'}, One(Of('n', {SgM}, {{2, 'B'}})), kFiller});
  ResolvePosFirstPass(e());
  EXPECT_EQ(g_homonymFactors[0][0], before[0][0] + 1);
}

// A score table's for-scores: while the word trains no weight each class is
// scored once however often it is asked; a word that trains (class byte
// fixed, training on) is scored at every ask.
TEST_F(PassTest, ForScoresOfATableAreScoredOnceUnlessTheWordTrains) {
  for (const int training : {0, 1}) {
    g_calls.clear();
    e()->posTraining = training;
    List({W{{Of('n'), Of('v')}, "casa", ' ', 'W', 'n'}, kFiller});
    CForScores scores(e(), 1);
    scores.Get('n');
    scores.Get('v');
    scores.Get('n');
    EXPECT_EQ(Calls(1, 'n'), training != 0 ? 2 : 1);
    EXPECT_EQ(Calls(1, 'v'), 1);
  }
  e()->posTraining = 0;
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.translateLocalAdjective = FakeTranslateLocalAdjective;
    g_stageHooks.translateThatDeterminer = FakeTranslateThatDeterminer;
    g_stageHooks.translateNumeralQuantities = FakeTranslateNumeralQuantities;
    g_stageHooks.translateYourApproximately = FakeTranslateYourApproximately;
  }
};
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
