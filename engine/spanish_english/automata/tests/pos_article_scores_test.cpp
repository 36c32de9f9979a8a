// The article rules, each on its smallest word list and on a near miss; the
// fixture weights are index + 1, so a single rule's score names its index.
// Training is off except in the training tests at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"

namespace es_en {

namespace {

using namespace pos_fixture;

// Code position 2 differs between the article and the noun, so agreement is
// decided by the feature rows.
R Art(std::vector<Row> rows = {SgM}, std::vector<Letter> more = {}) {
  // Every article built here carries 'A' at code position 2, and the caller's letters are appended
  // behind it. Art({SgM}, {{4, 'o'}}) thus holds both {2, 'A'} and {4, 'o'}, while the default
  // rows make a masculine singular article.
  R r{'t', rows, {{2, 'A'}}};
  r.letters.insert(r.letters.end(), more.begin(), more.end());
  return r;
}
// Builds a reading of any class. Rows default to none, which suits classes that a case uses only
// for their position or letter, such as a quote, a comma or a preposition.
R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) {
  R r{cls, rows, letters};
  // Only a noun without letters of its own gets the 'B'. One built with {{65, 'a'}} or {{32, 'q'}}
  // holds just that letter, so a case that also needs position 2 on such a noun has to list it.
  if (cls == 'n' && letters.empty()) r.letters = {{2, 'B'}};
  return r;
}
W One(R r) { return W{{r}}; }
// Two readings in one word make it ambiguous between two classes. Several rules depend on this:
// the same 'h' reading scores 15 beside a second class and 12 alone.
W Two(R a, R b) { return W{{a, b}}; }
// Serves both as a word between article and noun and as the second class of an ambiguous word. It
// must be defined above kCases in this file, because the table copies it during static
// initialisation, which runs from top to bottom.
const R kFiller = Of('c');

struct ScoreCase {
  // Becomes part of the generated test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<W> words;
  // Position of the word being scored, counted from 1: it is 1 where the article opens the list
  // and 2 or 3 where context words come before it.
  int p;
  bool forRules;
  // Different rules can give the same total: 15 is rule 14 alone in for14, but 13 + 2 from rules
  // 12 and 1 in for12. When a total is off, work out which indices add up to it.
  int score;  // the sum of (index + 1) of the rules that fire
};

// The prefix of a name tells which function runs and the number which rule is aimed at. A near
// miss usually changes one thing, and its score is what remains from other rules: 0 if nothing
// fires, or for example 6 in against14_adjective_disagrees, where against-rule 5 fires instead. In
// for13 the 19 is 14 for rule 13 plus 5 for rule 4, the participle rule.
const std::vector<ScoreCase> kCases = {
    // ScoreForArticle
    {"for0_noun_agrees", {One(Art()), One(Of('n', {SgM}))}, 1, true, 1},
    {"for0_noun_disagrees", {One(Art()), One(Of('n', {SgF}))}, 1, true, 0},
    {"for0_noun_one_word_further", {One(Art()), One(kFiller), One(Of('n', {SgM}))}, 1, true, 0},
    {"for1_adjective_agrees", {One(Art()), One(Of('a', {SgM}))}, 1, true, 2},
    {"for1_adjective_disagrees", {One(Art()), One(Of('a', {SgF}))}, 1, true, 0},
    {"for2_pronoun_agrees", {One(Art()), One(Of('m', {SgM}))}, 1, true, 3},
    {"for3_determiner_b", {One(Art()), One(Of('s', {SgM}, {{4, 'b'}}))}, 1, true, 4},
    {"for3_determiner_of_another_kind", {One(Art()), One(Of('s', {SgM}, {{4, 'x'}}))}, 1, true, 0},
    {"for4_participle_agrees", {One(Art()), One(Of('v', {Participle}))}, 1, true, 5},
    {"for14_numeral_with_another_class", {One(Art()), Two(Of('h', {SgM}), kFiller)}, 1, true, 15},
    {"for11_only_numeral", {One(Art()), One(Of('h', {SgF}))}, 1, true, 12},
    {"for5_adverb_then_adjective", {One(Art()), One(Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 1, true, 6},
    {"for5_adverb_of_another_kind", {One(Art()), One(Of('d', {}, {{4, 'q'}})), One(Of('a', {SgM}))}, 1, true, 0},
    {"for6_adverb_then_participle", {One(Art()), One(Of('d', {}, {{4, 'z'}})), One(Of('v', {Participle}))}, 1, true, 7},
    {"for6_capitalised_null_word", {One(Art()), W{{Of('0')}, "Zelvo", 'L'}}, 1, true, 7},
    {"for6_lower_case_null_word", {One(Art()), W{{Of('0')}, "zelvo", ' '}}, 1, true, 0},
    {"for7_quoted_noun", {One(Art()), One(Of('"')), One(Of('n', {SgM}))}, 1, true, 8},
    {"for8_bracketed_adjective", {One(Art()), One(Of('(')), One(Of('a', {SgM}))}, 1, true, 9},
    {"for9_quoted_determiner", {One(Art()), One(Of('"')), One(Of('s', {SgM}, {{4, 'e'}}))}, 1, true, 10},
    {"for10_quoted_participle", {One(Art()), One(Of('"')), One(Of('v', {Participle}))}, 1, true, 11},
    {"for7_comma_is_no_quote", {One(Art()), One(Of(',')), One(Of('n', {SgM}))}, 1, true, 0},
    // Rule 12 (13) with rule 1 (2): the neuter article before a masculine singular adjective.
    {"for12_neuter_before_adjective", {One(Art({SgM}, {{4, 'o'}})), One(Of('a', {SgM}))}, 1, true, 15},
    {"for12_neuter_before_feminine_adjective", {One(Art({SgM}, {{4, 'o'}})), One(Of('a', {SgF}))}, 1, true, 0},
    {"for12_needs_the_neuter_article", {One(Art({SgF})), One(Of('a', {SgM}))}, 1, true, 0},
    // With a noun after the adjective the adjective is a pre-modifier: rule 1 only.
    {"for12_not_when_a_noun_follows_the_adjective",
     {One(Art({SgM}, {{4, 'o'}})), One(Of('a', {SgM})), One(Of('n', {SgM}))}, 1, true, 2},
    {"for13_neuter_before_participle", {One(Art({SgM}, {{4, 'o'}})), One(Of('v', {Participle}))}, 1, true, 19},
    {"for15_particle_then_adjective", {One(Art()), One(Of('k')), One(Of('a', {SgM}))}, 1, true, 16},
    // ScoreAgainstArticle
    {"against0_after_de", {One(Of('p', {}, {{3, 'd'}})), One(Art({SgM}, {{4, 'e'}}))}, 2, false, 1},
    {"against0_after_another_preposition", {One(Of('p', {}, {{3, 'a'}})), One(Art({SgM}, {{4, 'e'}}))}, 2, false, 0},
    {"against1_after_pronoun_a", {One(Of('m', {SgM}, {{4, 'a'}})), One(Art())}, 2, false, 2},
    {"against1_pronoun_of_two_classes", {Two(Of('m', {SgM}, {{4, 'a'}}), kFiller), One(Art())}, 2, false, 0},
    // Rule 13 (14) fires with every word after the article that is no group word.
    {"against2_only_finite_verb", {One(Art()), One(Of('v', {Finite}))}, 1, false, 3 + 14},
    {"against3_article_after", {One(Art()), One(Art())}, 1, false, 4 + 14},
    {"against13_conjunction_after", {One(Art()), One(kFiller)}, 1, false, 14},
    {"against13_after_particle_a_noun", {One(Art()), One(Of('k')), One(Of('n', {SgM}))}, 1, false, 0},
    {"against4_disagreeing_noun", {One(Art()), One(Of('n', {SgF}))}, 1, false, 5},
    {"against4_noun_of_two_classes", {One(Art()), Two(Of('n', {SgF}), kFiller)}, 1, false, 0},
    {"against5_disagreeing_adjective", {One(Art()), One(Of('a', {SgF}))}, 1, false, 6},
    {"against5_not_after_the_neuter_article",
     {One(Art({SgF}, {{4, 'o'}})), One(Of('a', {SgM}))}, 1, false, 0},
    {"against6_disagreeing_pronoun", {One(Art()), One(Of('m', {PlF}))}, 1, false, 7 + 14},
    {"against7_disagreeing_determiner", {One(Art()), One(Of('s', {SgF}, {{4, 'b'}}))}, 1, false, 8},
    {"against8_disagreeing_participle", {One(Art()), One(Of('v', {{0, 2, 2, 2048}}))}, 1, false, 9},
    {"against9_after_pronoun_b", {One(Of('m', {SgM}, {{4, 'b'}})), One(Art())}, 2, false, 10},
    {"against10_after_pronoun_e", {One(Of('m', {SgM}, {{4, 'e'}})), One(Art())}, 2, false, 11},
    // Rule 11: a numeral reading before its noun, after "de" after an adverb of code 2 'e'.
    {"against11_numeral_after_de_after_adverb_e",
     {One(Of('d', {}, {{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}))}, 3,
     false, 12},
    {"against11_adverb_of_another_kind",
     {One(Of('d', {}, {{2, 'x'}})), One(Of('p', {}, {{3, 'd'}})), Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}))}, 3,
     false, 0},
    {"against11_no_noun_after_the_numeral",
     {One(Of('d', {}, {{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), Two(Art(), Of('h', {SgM})), One(Of(','))}, 3, false,
     14},
    // The feminine noun disagrees with the numeral (no 11) and with the article (4).
    {"against11_numeral_disagrees_with_the_noun",
     {One(Of('d', {}, {{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), Two(Art(), Of('h', {SgM})), One(Of('n', {SgF}))}, 3,
     false, 5},
    // Rule 12: a numeral reading right before a measure noun (code 65).
    {"against12_numeral_before_measure_noun", {Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'a'}}))}, 1, false,
     13},
    {"against12_noun_of_no_measure", {Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'b'}}))}, 1, false, 0},
    {"against12_noun_one_word_further",
     {Two(Art(), Of('h', {SgM})), One(Of('a', {SgM})), One(Of('n', {SgM}, {{65, 'a'}}))}, 1, false, 0},
    {"against12_agreeing_adjective_after_the_noun",
     {Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'a'}})), One(Of('a', {SgM}))}, 1, false, 0},
    {"against12_after_determiner_a",
     {One(Of('s', {SgM}, {{4, 'a'}})), Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'a'}}))}, 2, false, 0},
    {"against12_de_group_of_a_time_noun",
     {Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'a'}})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}, {{32, 'q'}}))},
     1, false, 13},
    {"against12_de_group_of_another_noun",
     {Two(Art(), Of('h', {SgM})), One(Of('n', {SgM}, {{65, 'a'}})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}, {{32, 'x'}}))},
     1, false, 0},
    {"against14_pronoun_article_b_before_adjective",
     {Two(Art({SgM}, {{3, 'b'}}), Of('m', {SgM})), One(Of('a', {SgM}))}, 1, false, 15},
    {"against14_adjective_disagrees",
     {Two(Art({SgM}, {{3, 'b'}}), Of('m', {SgM})), One(Of('a', {PlF}))}, 1, false, 6},
};

// PosTest already supplies the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ArticleScoreTest : public PosTest, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ArticleScoreTest, FiresOnItsSmallestList) {
  const ScoreCase& c = GetParam();
  // The list is set up without words before the loop appends them in order, so the first word of a
  // case stands at position 1, as the p values expect.
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  const int16_t p = static_cast<int16_t>(c.p);
  // Just one of the two functions is called per case, so a row says nothing about the score the
  // other function would give for the same words.
  EXPECT_EQ(c.forRules ? ScoreForArticle(e(), p) : ScoreAgainstArticle(e(), p), c.score);
}

INSTANTIATE_TEST_SUITE_P(Rules, ArticleScoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Training --------------------------------------------------------------------------

class ArticleTrainingTest : public PosTest {
 protected:
  // An article-or-pronoun word before an agreeing noun (rule 0 of both
  // functions can fire: for-rule 0, and against-rule 13 does not).
  void UseWords(char classByte) {
    // The article is SgM and the noun SgF, so against-rule 4 fires. The second reading 'm' is
    // needed because a word with one class is not trained. The last field is the class byte that
    // training compares with the class being scored.
    List({W{{Art(), Of('m', {SgM})}, "el", ' ', 'W', classByte}, One(Of('n', {SgF}))});
  }
};

// The score is summed from the weights as they were before the update: the first call returns 10
// and leaves 9 in the table, the second returns 9 and leaves 10.
TEST_F(ArticleTrainingTest, FixedClassByteMovesFiredWeightsByOne) {
  e()->posTraining = 1;
  UseWords('t');
  // Row 1 of the table belongs to the against-rules and row 0 to the for-rules; the column is the
  // rule index.
  g_homonymFactors[1][4] = 10;  // against-rule 4: the noun disagrees
  EXPECT_EQ(ScoreAgainstArticle(e(), 1), 10);
  EXPECT_EQ(g_homonymFactors[1][4], 9);
  // With 'm' as the class byte the word is not an article, so the against-rule was right and its
  // weight goes up instead of down.
  UseWords('m');
  EXPECT_EQ(ScoreAgainstArticle(e(), 1), 9);
  EXPECT_EQ(g_homonymFactors[1][4], 10);
}

// Each half pushes a weight past its limit: for-rule 0 would rise from 100 to 101, and
// against-rule 4 would fall from 0 to -1. Both must stay put.
TEST_F(ArticleTrainingTest, WeightsStayWithinZeroToHundred) {
  e()->posTraining = 1;
  // UseWords does not fit here, because its feminine noun would keep for-rule 0 from firing; this
  // list has an agreeing noun.
  List({W{{Art(), Of('m', {SgM})}, "el", ' ', 'W', 't'}, One(Of('n', {SgM}))});
  g_homonymFactors[0][0] = 100;
  EXPECT_EQ(ScoreForArticle(e(), 1), 100);
  EXPECT_EQ(g_homonymFactors[0][0], 100);
  UseWords('t');
  g_homonymFactors[1][4] = 0;
  // Rule 4 does fire here, with weight 0; the same words returned 10 in the test above when its
  // weight was 10.
  EXPECT_EQ(ScoreAgainstArticle(e(), 1), 0);
  EXPECT_EQ(g_homonymFactors[1][4], 0);
}

TEST_F(ArticleTrainingTest, UndecidedWordOrTrainingOffChangesNoWeight) {
  // The whole table is saved, so a change to any rule's weight shows up, not only to those
  // expected to fire. The dimensions must match the table, since both the copy and the comparison
  // take their length from this array.
  uint8_t before[kWeightRows][kWeightColumns];
  std::memcpy(before, g_homonymFactors, sizeof before);
  e()->posTraining = 1;
  // Training is on, but 'X' names neither of the word's two classes, so there is no direction to
  // move a weight in.
  UseWords('X');
  ScoreForArticle(e(), 1);
  ScoreAgainstArticle(e(), 1);
  // Now the reverse: the class byte 't' would move weights, as the first training test shows, and
  // only the switch holds them still.
  e()->posTraining = 0;
  UseWords('t');
  ScoreForArticle(e(), 1);
  ScoreAgainstArticle(e(), 1);
  EXPECT_EQ(std::memcmp(before, g_homonymFactors, sizeof before), 0);
}

TEST_F(ArticleTrainingTest, SingleClassWordIsNotTrained) {
  e()->posTraining = 1;
  List({W{{Art()}, "el", ' ', 'W', 't'}, One(Of('n', {SgF}))});
  // Zero means no change. Class byte and neighbour are the same as in the list below, so the
  // missing 'm' reading alone makes the difference.
  EXPECT_EQ(PosTrainingDirection(e(), 1, 't', true), 0);
  List({W{{Art(), Of('m', {SgM})}, "el", ' ', 'W', 't'}, One(Of('n', {SgF}))});
  // The sign is positive when the rules' verdict matches the class byte: for-rules of the named
  // class, or against-rules of another class. Here the byte is 't', so 't' gives 1 for and -1
  // against, and 'm' gives the opposite. The -1 is the step that took 10 to 9 above.
  EXPECT_EQ(PosTrainingDirection(e(), 1, 't', true), 1);
  EXPECT_EQ(PosTrainingDirection(e(), 1, 't', false), -1);
  EXPECT_EQ(PosTrainingDirection(e(), 1, 'm', true), -1);
  EXPECT_EQ(PosTrainingDirection(e(), 1, 'm', false), 1);
}

}  // namespace

}  // namespace es_en
