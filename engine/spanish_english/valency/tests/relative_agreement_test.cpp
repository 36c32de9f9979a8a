// A relative pronoun takes animacy from its antecedent; gerund clauses and
// clauses without antecedent are no relative clauses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/relative_agreement.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
const Rows kMascSg = {{{0, 4}, {1, 1}, {2, 1}}};
const Rows kPresent3Sg = {{{0, 4}, {1, 1}, {3, 2}}};

// Level 0 from the start to end0; level 1 from start1 to end1 with its
// predicate, the pronoun at start1 its candidate.
void SetRelativeLevels(Engine& e, int16_t end0, int16_t start1, int16_t end1, int16_t predicate1) {
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = end0;
  e->clauseStart[1] = start1;
  e->clauseEnd[1] = end1;
  e->predicate[1] = predicate1;
  e->candidateGroup[1].word = start1;
}

class RelativeAgreementTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }

  // antecedent, "que" (an animate reading and an inanimate one marked 0xF0), verb, adverb.
  void Build(char sem) {
    W que{2, 'm', {{3, 'q'}, {7, 'x'}, {19, ' '}}, kMascSg, -1, -1, "who"};
    que.more.push_back(W{2, 'm', {{3, 'q'}, {7, 'x'}, {19, ' '}}, kMascSg, -1, -1, "which"});
    BuildSentence(e_.get(), {P{{W{1, 'n', {{8, sem}}, kMascSg}}}, P{{que}}, P{{W{3, 'v', {}, kPresent3Sg}}},
                             P{{W{4, 'd'}}}});
    std::strcpy(GetWordAt(e_.get(), 1)->homonyms.GetAt(1)->shortCode, "\xF0");
    SetRelativeLevels(e_, 0, 1, 3, 2);
  }
  std::string Readings(int p) { return ReadingTexts(GetWordAt(e_.get(), static_cast<int16_t>(p))); }
  char Animacy(int p) { return static_cast<char>(GetCodeOfClassAt(e_.get(), static_cast<int16_t>(p), 'm', 7)); }
  Engine e_;
};

TEST_F(RelativeAgreementTest, animate_antecedent_makes_the_pronoun_animate) {
  Build('p');
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  EXPECT_EQ(Animacy(1), 'a');
  EXPECT_EQ(Readings(1), "who");
}

TEST_F(RelativeAgreementTest, inanimate_antecedent_keeps_the_marked_readings) {
  Build('l');
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  EXPECT_EQ(Animacy(1), 'i');
  EXPECT_EQ(Readings(1), "which");
}

TEST_F(RelativeAgreementTest, analysis_mode_leaves_the_pronoun_alone) {
  Build('p');
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'X'), 1);
  EXPECT_EQ(Animacy(1), 'x');
  EXPECT_EQ(Readings(1), "who | which");
}

TEST_F(RelativeAgreementTest, main_predicate_between_antecedent_and_pronoun) {
  Build('p');
  e_->predicate[0] = 1;  // strictly between is needed: on the pronoun it is not
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  // Antecedent after a comma; the main predicate stands on the comma's place.
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{5, ','}}},
                           P{{W{2, 'm', {{3, 'q'}, {7, 'x'}}, kMascSg}}}, P{{W{3, 'v', {}, kPresent3Sg}}}});
  e_->clauseStart[1] = 2;
  e_->clauseEnd[1] = 3;
  e_->predicate[1] = 3;
  e_->candidateGroup[1].word = 2;
  e_->predicate[0] = 1;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 0);
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'X'), 1);
}

TEST_F(RelativeAgreementTest, clauses_that_are_no_relative_clauses) {
  const Rows gerund = {{{0, 4}, {3, 1024}}};
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{2, 'v', {}, gerund}}}});
  e_->clauseStart[1] = 1;
  e_->clauseEnd[1] = 1;
  e_->predicate[1] = 1;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 0);
  // Nothing before the clause: no antecedent.
  BuildSentence(e_.get(), {P{{W{2, 'm', {{3, 'q'}, {7, 'x'}}, kMascSg}}}, P{{W{3, 'v', {}, kPresent3Sg}}}});
  e_->clauseStart[1] = 0;
  e_->clauseEnd[1] = 1;
  e_->predicate[1] = 1;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 0);
  // A bracketing dash after a noun opens an inserted relative clause.
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{5, '-', {{2, '('}}}}},
                           P{{W{3, 'v', {}, kPresent3Sg}}}});
  e_->clauseStart[1] = 1;
  e_->clauseEnd[1] = 2;
  e_->predicate[1] = 2;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  // Levels without an enclosing level, and missing starts, answer 0.
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 0, 'A'), 0);
  e_->clauseStart[1] = 9;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 0);
}

// noun , second , que verb: the relative clause is level 1 after the two
// coordinated antecedents; the pronoun's first reading after the agreement.
CHomonym* AgreeAfterCoordinated(Engine& e, const W& second, const Rows& queRows) {
  BuildSentence(e.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{5, ','}}}, P{{second}}, P{{W{6, ','}}},
                          P{{W{2, 'm', {{3, 'q'}, {7, 'x'}, {19, ' '}}, queRows}}}, P{{W{4, 'v', {}, kPresent3Sg}}}});
  SetRelativeLevels(e, 3, 4, 5, 5);
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e.get(), 1, 'A'), 1);
  return GetHomonymAt(e.get(), 4, 0);
}

TEST_F(RelativeAgreementTest, coordinated_antecedents_make_the_pronoun_plural) {
  // The second noun is also an adjective.
  const Rows numbers = {{{0, 4}, {1, 1}, {2, 1}}, {{0, 4}, {1, 2}, {2, 1}}};
  W second{3, 'n', {{8, 'p'}}, kMascSg};
  second.more.push_back(W{3, 'a', {}, kMascSg});
  CHomonym* h = AgreeAfterCoordinated(e_, second, numbers);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->features[0][1], 2);
  EXPECT_EQ(h->features[1][0], 0);  // the singular row is gone
}

// The pronoun that takes the features of the last antecedent still stands
// for both: "Juan y Ana, que vinieron".
TEST_F(RelativeAgreementTest, a_pronoun_agreeing_with_the_last_of_coordinated_nouns_is_plural) {
  CHomonym* h = AgreeAfterCoordinated(e_, W{3, 'n', {{8, 'p'}}, kMascSg}, kMascSg);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->features[0][1], 2);
  EXPECT_EQ(h->features[0][6], 2);
}

// "Ana es una estrella cuya hija canta": the predicative noun stands for the
// subject, so "cuya" reads as a person's ("whose"), not as a thing's.
TEST_F(RelativeAgreementTest, a_predicative_antecedent_takes_the_animacy_of_the_subject) {
  W cuya{2, 's', {{8, '4'}}, kMascSg, -1, -1, "whose"};
  cuya.more.push_back(W{2, 's', {{8, '4'}}, kMascSg, -1, -1, "of which"});
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{3, 'v', {}, kPresent3Sg}}},
                           P{{W{4, 'n', {{8, 'l'}, {14, 'S'}}, kMascSg}}},
                           P{{cuya, W{5, 'n', {{8, 'p'}}, kMascSg}}, 1, 1, 1}, P{{W{6, 'v', {}, kPresent3Sg}}}});
  CWord* pronoun = GetWordAtAlt(e_.get(), 3, 0);
  std::strcpy(pronoun->homonyms.GetAt(1)->shortCode, "\xF0");
  SetRelativeLevels(e_, 2, 3, 4, 4);
  e_->predicate[0] = 1;
  e_->candidateGroup[0].word = 0;
  e_->selectedValencyB[0].argumentPos = 2;
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  EXPECT_EQ(ReadingTexts(pronoun), "whose");
}

// After a comma, an antecedent that holds a folded relative clause (405 'A')
// gives the pronoun features only through a clause opener among its
// alternatives; with none the pronoun keeps its own.
TEST_F(RelativeAgreementTest, a_folded_antecedent_without_an_opener_leaves_the_features) {
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}, {405, 'A'}}, kMascSg}}}, P{{W{5, ','}}},
                           P{{W{2, 'm', {{3, 'q'}, {7, 'x'}, {19, ' '}}, kMascSg}}},
                           P{{W{3, 'v', {}, kPresent3Sg}}}});
  SetRelativeLevels(e_, 1, 2, 3, 3);
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  EXPECT_EQ(Animacy(2), 'a');  // the animate antecedent still counts
  CHomonym* h = GetHomonymAt(e_.get(), 2, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->features[0][7], 0);
  EXPECT_EQ(h->features[0][9], 0);
  // Without the mark the antecedent's gender and animacy go to the pronoun.
  BuildSentence(e_.get(), {P{{W{1, 'n', {{8, 'p'}}, kMascSg}}}, P{{W{5, ','}}},
                           P{{W{2, 'm', {{3, 'q'}, {7, 'x'}, {19, ' '}}, kMascSg}}},
                           P{{W{3, 'v', {}, kPresent3Sg}}}});
  EXPECT_EQ(AgreeRelativeClauseWithAntecedent(e_.get(), 1, 'A'), 1);
  h = GetHomonymAt(e_.get(), 2, 0);
  ASSERT_NE(h, nullptr);
  EXPECT_NE(h->features[0][9], 0);
}

}  // namespace

}  // namespace es_en
