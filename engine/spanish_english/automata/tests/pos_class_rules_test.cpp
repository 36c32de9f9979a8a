// The word-class rules: the dispatch to the class rule sets (this test
// defines them and records which ran) and the tidying of the whole list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// Every fake appends here through Ran, so an expected string fixes which rule sets ran, how often
// and in what order. Nothing empties it between two calls of ApplyWordClassRules inside one test;
// a test that compares after each call has to clear it itself.
std::string g_ran;  // the rule sets run, one letter each
void Ran(char letter) { g_ran += letter; }

}  // namespace

// None of these fakes touches the engine or writes to its position argument, even where that is a
// reference. Any change to the word list seen in these tests therefore comes from
// ApplyWordClassRules itself.
void FakeTranslateLocalAdjective(CEngine*, int16_t&) { Ran('n'); }
void FakeTranslateSuchAsLike(CEngine*, int16_t&) { Ran('a'); }
void FakeTranslateYourApproximately(CEngine*, int16_t) { Ran('s'); }
void FakeTranslateAnotherThose(CEngine*, int16_t) { Ran('m'); }
void FakeTranslateThatDeterminer(CEngine*, int16_t) { Ran('t'); }
// The only fake with a result. With 0 returned, the participle row of kDispatch expects "e" alone
// from the whole-list run, so no second rule set may follow it for that word.
int16_t FakeTranslateOne(CEngine*, int16_t&) {
  Ran('e');
  return 0;
}
void FakeJoinCoordinatedAdverbs(CEngine*, int16_t&) { Ran('d'); }
void FakeTranslateAs(CEngine*, int16_t&) { Ran('j'); }
void FakeTranslateAfter(CEngine*, int16_t&) { Ran('v'); }
void FakeTranslateNullWord(CEngine*, int16_t&) { Ran('0'); }
void FakeTranslateNumeralQuantities(CEngine*, int16_t) { Ran('h'); }

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Word(std::vector<R> readings) { return W{readings}; }
// Class 'c' runs no rule set (see conjunction_runs_nothing), so this word can pad a list without
// adding a letter to g_ran.
const W kFiller = One(Of('c'));

class ClassRulesTest : public PosTest {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_ran.clear();
  }
};

struct DispatchCase {
  const char* name;
  W word;
  const char* single;     // rule sets run for ApplyWordClassRules(1)
  const char* wholeList;  // ... for ApplyWordClassRules(-1)
};

// The two strings differ in one row only: a verb with just a participle row gives "v" for the
// single position but "e" for the whole list. Adding a finite row to the same reading brings "v"
// back in both. The last row has two readings of different classes, and then neither class's rule
// set runs.
const std::vector<DispatchCase> kDispatch = {
    {"noun", One(Of('n')), "n", "n"},
    {"adjective", One(Of('a')), "a", "a"},
    {"determiner", One(Of('s')), "s", "s"},
    {"pronoun", One(Of('m')), "m", "m"},
    {"article", One(Of('t')), "t", "t"},
    {"participle_in_the_whole_list_only", One(Of('v', {Participle})), "v", "e"},
    {"participle_that_is_also_finite", One(Of('v', {Participle, Finite})), "v", "v"},
    {"adverb", One(Of('d')), "d", "d"},
    {"subordinator", One(Of('j')), "j", "j"},
    {"finite_verb", One(Of('v', {Finite})), "v", "v"},
    {"null_word", One(Of('0')), "0", "0"},
    {"numeral", One(Of('h')), "h", "h"},
    {"conjunction_runs_nothing", One(Of('c')), "", ""},
    {"preposition_runs_nothing", One(Of('p')), "", ""},
    {"mixed_word_runs_nothing", Word({Of('n'), Of('a')}), "", ""},
};

class DispatchTest : public ClassRulesTest, public ::testing::WithParamInterface<DispatchCase> {};

// The second word is a preposition, which runs nothing, so both strings come from word 1 alone.
// Both calls work on the same list; g_ran is cleared in between, or the second comparison would
// see the letters of both.
TEST_P(DispatchTest, FirstClassTestDecides) {
  const DispatchCase& c = GetParam();
  List({c.word, One(Of('p'))});
  ApplyWordClassRules(e(), 1);
  EXPECT_EQ(g_ran, c.single);
  g_ran.clear();
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(g_ran, c.wholeList);
}

INSTANTIATE_TEST_SUITE_P(Classes, DispatchTest, ::testing::ValuesIn(kDispatch),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassRulesTest, LockedRulesReturnAtOnce) {
  // The list offers work to both halves: a noun that would record 'n', and an article-or-pronoun
  // word of the kind a whole-list run can remove. The empty string and the count of 3 show that
  // neither half started.
  List({One(Of('n')), Word({Of('t', {}, {{3, 'a'}}), Of('m')}), kFiller});
  e()->classRulesLocked = 1;
  ApplyWordClassRules(e(), 1);
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(g_ran, "");
  EXPECT_EQ(Count(), 3);
}

// --- An article with a relative word ---------------------------------------------------

R Relative() { return Of('m', {SgM}, {{3, 'q'}}); }
// Letter 3 is fixed at 'a' and letter 4 is the one that varies: with 'o' the merged word gets 'L'
// in code 19, with 'x' it gets 'T'.
R Article(Row row, char code4) { return Of('t', {row}, {{3, 'a'}, {4, code4}}); }

// Joins the texts of all readings in order, without marking where one reading ends. "what,what"
// therefore has to be read together with Classes, which gives "mj" for the same word.
std::string Translations(const CWord* w) {
  std::string out;
  for (int i = 0; i < w->homonyms.Count(); ++i)
    for (int j = 0; j < w->homonyms.GetAt(i)->Count(); ++j)
      out += std::string(out.empty() ? "" : ",") + w->homonyms.GetAt(i)->GetAt(j)->text;
  return out;
}

// Article and relative become one word, so three words leave two. Of the readings m, j and s of
// the second word, s is gone afterwards. Only the article's wordId is set to 10001, so finding
// that number on the result shows whose id survives.
TEST_F(ClassRulesTest, NeuterArticleBeforeARelativeGivesWhat) {
  List({One(Article(SgM, 'o')), Word({Relative(), Of('j'), Of('s')}), kFiller});
  At(1)->wordId = 10001;
  ApplyWordClassRules(e(), -1);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(GetCodeAt(e(), 1, 19), 'L');
  EXPECT_EQ(GetCodeOfClassAt(e(), 1, 'm', 7), 'i');
  EXPECT_EQ(Classes(At(1)), "mj");
  EXPECT_EQ(Translations(At(1)), "what,what");
  EXPECT_EQ(At(1)->wordId, 10001);  // the article's id
}

TEST_F(ClassRulesTest, merged_article_keeps_the_span_record_of_its_id) {
  List({One(Article(SgM, 'x')), Word({Relative(), Of('j')}), kFiller});
  // Connects the list with the engine's records, so that the merge can mark the record of the word
  // that disappears.
  e()->wordList->wordInfo = &e()->wordInfo;
  int32_t ids[3] = {};
  // Word positions start at 1 and the array at 0: ids[0] belongs to the article and ids[1] to the
  // relative. After the merge ids[1] must be marked merged, while ids[0], still carried by word 1,
  // must not be.
  for (int p = 1; p <= 3; ++p) {
    ASSERT_TRUE(e()->wordInfo.AddWord(&ids[p - 1]));
    At(p)->wordId = ids[p - 1];
  }
  ApplyWordClassRules(e(), -1);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(At(1)->wordId, ids[0]);
  ASSERT_NE(e()->wordInfo.Record(ids[0]), nullptr);
  EXPECT_NE(e()->wordInfo.Record(ids[0])->state, kWordInfoMerged);
  EXPECT_EQ(e()->wordInfo.Record(ids[1])->state, kWordInfoMerged);
}

struct RelativeCase {
  const char* name;
  Row article;
  const char* classes;
};

class ArticleRelativeTest : public ClassRulesTest, public ::testing::WithParamInterface<RelativeCase> {};

// The second word is the same in each case, so the article's features alone decide. Reading s is
// lost every time; j survives only beside the masculine singular article, and either gender 2 or
// number 2 is enough to lose it.
TEST_P(ArticleRelativeTest, MergedWordKeepsItsReadings) {
  const RelativeCase& c = GetParam();
  List({One(Article(c.article, 'x')), Word({Relative(), Of('j'), Of('s')}), kFiller});
  ApplyWordClassRules(e(), -1);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(GetCodeAt(e(), 1, 19), 'T');
  EXPECT_EQ(Classes(At(1)), c.classes);
}

INSTANTIATE_TEST_SUITE_P(Articles, ArticleRelativeTest,
                         ::testing::Values(RelativeCase{"masculine_singular", SgM, "mj"},
                                           RelativeCase{"feminine", SgF, "m"},
                                           RelativeCase{"plural", PlM, "m"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassRulesTest, ArticleBeforeTheLastWordGoesOnceARun) {
  // Two trailing article-or-pronoun words: one run removes one of them.
  const W trailing = Word({Of('t', {}, {{3, 'a'}}), Of('m')});
  // Four words become three, and word 2 still has both readings "tm": the remaining one is neither
  // removed nor narrowed in the same run.
  List({One(Of('n')), trailing, trailing, kFiller});
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Classes(At(2)), "tm");
  List({One(Of('n')), trailing});  // the last word itself stays
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(Count(), 2);
}

// The fakes leave the list alone, so the loss of the verb reading is the work of the tidying, not
// of a class rule set.
TEST_F(ClassRulesTest, PrepositionOfCodePKeepsItsPrepositionOverAVerb) {
  List({Word({Of('p', {}, {{3, 'p'}}), Of('v', {Finite})}), kFiller});
  ApplyWordClassRules(e(), -1);
  EXPECT_EQ(Classes(At(1)), "p");
  EXPECT_EQ(At(1)->enclosureMark, '0');
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  // There is no TearDown that puts the earlier hooks back, so the fakes stay in place for the
  // tests that follow in the same program.
  void SetUp() override {
    g_stageHooks.translateAs = FakeTranslateAs;
    g_stageHooks.translateOne = FakeTranslateOne;
    g_stageHooks.translateAfter = FakeTranslateAfter;
    g_stageHooks.translateNullWord = FakeTranslateNullWord;
    g_stageHooks.translateSuchAsLike = FakeTranslateSuchAsLike;
    g_stageHooks.translateAnotherThose = FakeTranslateAnotherThose;
    g_stageHooks.joinCoordinatedAdverbs = FakeJoinCoordinatedAdverbs;
    g_stageHooks.translateLocalAdjective = FakeTranslateLocalAdjective;
    g_stageHooks.translateThatDeterminer = FakeTranslateThatDeterminer;
    g_stageHooks.translateNumeralQuantities = FakeTranslateNumeralQuantities;
    g_stageHooks.translateYourApproximately = FakeTranslateYourApproximately;
  }
};
// The variable exists so that the registration runs during static initialization, before main
// starts the tests. GoogleTest takes ownership of the environment and deletes it, so it must not
// be deleted here.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
