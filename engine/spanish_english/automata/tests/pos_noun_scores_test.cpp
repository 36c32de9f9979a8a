// The noun rules, each on its smallest word list and on a near miss; the
// fixture weights are index + 1, so a single rule's score names its index.
// Rules that need the group-noun searches or the valency services wait for
// those (their stand-ins find nothing). Training is off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/group_tables.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('c');
// The scored noun: masculine singular, with another class so that it is ambiguous.
R Noun(std::vector<Letter> letters = {}) { return Of('n', {SgM}, letters); }
W Scored(std::vector<Letter> letters = {}) { return Two(Noun(letters), kFiller); }
R Adj(std::vector<Row> rows, char code6) { return Of('a', rows, {{6, code6}}); }
const W kQuote = One(Of(kQuoteMark, {}, {{2, '('}}));

struct NounCase {
  const char* name;
  std::vector<W> words;
  int p;
  bool forRules;
  int score;  // the sum of (index + 1) of the rules that fire
};

const std::vector<NounCase> kCases = {
    // ScoreForNoun
    {"for0_agreeing_numeral", {One(Of('h', {SgM})), Scored()}, 2, true, 1},
    {"for0_numeral_disagrees", {One(Of('h', {PlF})), Scored()}, 2, true, 0},
    {"for1_agreeing_article", {One(Of('t', {SgM})), Scored()}, 2, true, 2},
    {"for2_agreeing_adjective_a", {One(Adj({SgM}, 'a')), Scored()}, 2, true, 3},
    {"for2_adjective_of_another_kind", {One(Adj({SgM}, 'b')), Scored()}, 2, true, 0},
    {"for3_agreeing_determiner_b", {One(Of('s', {SgM}, {{4, 'b'}})), Scored()}, 2, true, 4},
    {"for3_determiner_number_letter_misfit", {One(Of('s', {SgM}, {{4, 'b'}, {5, 'b'}})), Scored({{35, '0'}})}, 2, true, 0},
    {"for3_determiner_number_letter_fits", {One(Of('s', {SgM}, {{4, 'b'}, {5, 'b'}})), Scored({{35, 'b'}})}, 2, true, 4},
    {"for4_adjective_of_one_class_after", {Scored(), One(Adj({SgM}, 'a')), One(kFiller)}, 1, true, 5},
    {"for5_adjective_of_two_classes_after", {Scored(), Two(Adj({SgM}, 'a'), kFiller), One(kFiller)}, 1, true, 6},
    {"for4_adjective_after_disagrees", {Scored(), One(Adj({PlF}, 'a')), One(kFiller)}, 1, true, 0},
    {"for6_agreeing_participle_after", {Scored(), One(Of('v', {Participle})), One(kFiller)}, 1, true, 7},
    // An article and a quote or bracket: rule 11, and with an opening quote
    // the determiner rules once more at P-2.
    {"for11_article_bracket", {One(Of('t', {SgM})), One(Of('(')), Scored()}, 3, true, 12},
    {"for11_1_article_opening_quote", {One(Of('t', {SgM})), kQuote, Scored()}, 3, true, 12 + 2},
    {"for0_numeral_opening_quote", {One(Of('h', {SgM})), kQuote, Scored()}, 3, true, 1},
    {"for3_determiner_opening_quote", {One(Of('s', {SgM}, {{4, 'c'}})), kQuote, Scored()}, 3, true, 4},
    {"for3_closing_quote_is_no_opener", {One(Of('s', {SgM}, {{4, 'c'}})), One(Of(kQuoteMark)), Scored()}, 3, true, 0},
    {"for15_relative_after", {Scored(), One(Of('m', {}, {{3, 'q'}})), One(kFiller)}, 1, true, 16},
    {"for15_relative_merged_with_article", {Scored(), One(Of('m', {}, {{3, 'q'}, {19, 'T'}})), One(kFiller)}, 1, true, 0},
    {"for23_adverb_then_agreeing_adjective", {Scored(), One(Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 1, true, 24},
    {"for37_adjective_x_before", {One(Of('a', {SgM}, {{30, 'x'}})), Scored()}, 2, true, 38},
    {"for39_noun_particle_i", {One(Noun()), One(Of('k', {}, {{3, 'i'}})), Scored()}, 3, true, 40},
    {"for41_alone_between_bars", {One(Of('|')), Scored(), One(Of('|')), One(kFiller)}, 2, true, 42},
    {"for41_not_after_a_word", {One(kFiller), Scored(), One(Of('|')), One(kFiller)}, 2, true, 0},
    {"for43_noun_6_before_numeral", {Scored({{31, '6'}}), One(Of('h')), One(kFiller)}, 1, true, 44},
    {"for45_name_class_after_preposition", {One(Of('p')), Scored({{8, 'n'}})}, 2, true, 46},
    // ScoreAgainstNoun
    {"against0_article_disagrees", {One(Of('t', {SgF})), Scored()}, 2, false, 1},
    {"against1_adjective_disagrees", {One(Adj({SgF}, 'f')), Scored()}, 2, false, 2},
    {"against2_determiner_disagrees", {One(Of('s', {PlM}, {{4, 'd'}})), Scored()}, 2, false, 3},
    // Rule 12 as well: the group of P starts after only a pronoun.
    {"against3_12_after_only_pronoun", {One(Of('m')), Scored()}, 2, false, 4 + 13},
    {"against5_after_comma_after_other_word", {One(kFiller), One(Of(',')), Scored()}, 3, false, 6},
    {"against5_after_comma_after_noun", {One(Noun()), One(Of(',')), Scored()}, 3, false, 0},
    {"against8_numeral_disagrees", {One(Of('h', {PlM})), Scored()}, 2, false, 9},
    {"against9_before_only_noun", {Scored(), One(Noun())}, 1, false, 10},
    {"against11_before_only_adverb", {Scored(), One(Of('d'))}, 1, false, 12},
    {"against15_before_only_pronoun_a", {Scored(), One(Of('m', {}, {{4, 'a'}}))}, 1, false, 16},
    {"against15_pronoun_b", {Scored(), One(Of('m', {}, {{4, 'b'}}))}, 1, false, 0},
    {"against22_adjective_x_after_article_a",
     {One(Of('t', {SgM}, {{3, 'a'}})), Two(Noun(), Of('a', {SgM}, {{30, 'x'}}))}, 2, false, 23},
    {"against24_adjective_fe_before_noun", {Two(Noun(), Of('a', {SgM}, {{6, 'f'}})), Two(Noun(), kFiller)}, 1, false, 25},
    {"against32_auxiliary_1_before_participle", {Two(Noun(), Of('v', {Finite}, {{130, '1'}})), Two(Of('v', {Participle}), kFiller)}, 1, false, 33},
};

class NounScoreTest : public PosTest, public ::testing::WithParamInterface<NounCase> {};

TEST_P(NounScoreTest, FiresOnItsSmallestList) {
  const NounCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  const int16_t p = static_cast<int16_t>(c.p);
  EXPECT_EQ(c.forRules ? ScoreForNoun(e(), p) : ScoreAgainstNoun(e(), p), c.score);
}

INSTANTIATE_TEST_SUITE_P(Rules, NounScoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class NounWordTest : public PosTest {
 protected:
  // Puts the lemmas on the readings of the word at q, in order.
  void Lemmas(int q, std::vector<const char*> lemmas) {
    for (size_t i = 0; i < lemmas.size(); ++i) std::strcpy(At(q)->homonyms.GetAt(static_cast<int>(i))->lemma, lemmas[i]);
  }
};

// Rule 56: a capitalised noun lemma beside a lower-case adjective lemma, never
// at the first position.
TEST_F(NounWordTest, For56CapitalisedLemmaNotAtTheFirstPosition) {
  List({One(kFiller), Two(Noun(), Of('a', {SgM})), One(kFiller), One(kFiller)});
  Lemmas(2, {"Rosa", "rosa"});
  EXPECT_EQ(ScoreForNoun(e(), 2), 57);
  Lemmas(2, {"rosa", "rosa"});
  EXPECT_EQ(ScoreForNoun(e(), 2), 0);
  List({Two(Noun(), Of('a', {SgM})), One(kFiller), One(kFiller)});
  Lemmas(1, {"Rosa", "rosa"});
  EXPECT_EQ(ScoreForNoun(e(), 1), 0);
}

// Rule 36: more than two agreeing adjectives between separators, one of them
// of a single class.
TEST_F(NounWordTest, Against36AdjectiveChain) {
  const W adjective = One(Of('a', {SgM}));
  const W comma = One(Of(','));
  List({Two(Noun(), Of('a', {SgM})), comma, adjective, comma, adjective, comma, adjective});
  EXPECT_EQ(ScoreAgainstNoun(e(), 1), 37);
  List({Two(Noun(), Of('a', {SgM})), comma, adjective, comma, adjective});
  EXPECT_EQ(ScoreAgainstNoun(e(), 1), 0);
}

// --- Graded weighting by subject-verb agreement -------------------------------------

TEST_F(PosTest, GradedWeightIsFullHalfOrNothing) {
  struct Case {
    int t;
    int accents;
    int added;
  };
  constexpr Case kGrades[] = {{0, 0, 0}, {1, 0, 7}, {1, 1, 7}, {2, 0, 3}, {2, 1, 0}};
  for (const Case& g : kGrades) {
    List({One(Noun()), One(Of('v', {Finite}))});
    e()->accentsPresent = g.accents;
    g_homonymFactors[2][14] = 7;
    CScoreContext c(e(), 1, 2, 0);
    c.AddGraded(14, g.t);
    EXPECT_EQ(c.sum, g.added) << "T " << g.t << " accents " << g.accents;
  }
}

TEST_F(PosTest, GradedWeightTrainsWhenTIsNotZero) {
  List({One(Noun()), One(Of('v', {Finite}))});
  for (int accents : {0, 1}) {
    e()->accentsPresent = accents;
    g_homonymFactors[2][14] = 7;
    CScoreContext c(e(), 1, 2, 1);
    c.AddGraded(14, 2);
    EXPECT_EQ(g_homonymFactors[2][14], 8);
    c.AddGraded(14, 0);
    EXPECT_EQ(g_homonymFactors[2][14], 8);
  }
}

}  // namespace
