// The subordinator, conjunction, numeral and preposition rules, each on its
// smallest word list and on a near miss; the fixture weights are index + 1,
// so a single rule's score names its index. Rules that need the group-noun
// searches wait for them (their stand-in finds nothing). Training is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('n');
constexpr Row Infinitive{0, 0, 0, 512};
R Conj(char letter3, char letter4 = '0') { return Of('c', {}, {{3, letter3}, {4, letter4}}); }
R Prep(char letter3, char letter4 = '0') { return Of('p', {}, {{3, letter3}, {4, letter4}}); }

using Score = int (*)(CEngine*, int16_t);

struct MinorCase {
  const char* name;
  std::vector<W> words;
  int p;
  Score score;
  int expected;  // the sum of (index + 1) of the rules that fire
};

const std::vector<MinorCase> kCases = {
    // Subordinator: letter 3 'e' scores nothing either way.
    {"sub_e_scores_nothing_for", {Two(Of('j', {}, {{3, 'e'}}), kFiller), One(Of('v', {Finite}))}, 1, ScoreForSubordinator, 0},
    {"sub_e_scores_nothing_against", {One(Of('t', {SgF})), Two(Of('j', {}, {{3, 'e'}}), kFiller)}, 2, ScoreAgainstSubordinator, 0},
    {"sub_for0_clause_walk_reaches_finite_verb", {Two(Of('j'), kFiller), One(Of('d')), One(Of('v', {Finite}))}, 1, ScoreForSubordinator, 1},
    {"sub_for0_walk_ends_at_comma", {Two(Of('j'), kFiller), One(Of(',')), One(Of('v', {Finite}))}, 1, ScoreForSubordinator, 0},
    {"sub_for0_1_c_before_plain_verb", {Two(Of('j', {}, {{3, 'c'}}), kFiller), One(Of('v', {Finite}))}, 1, ScoreForSubordinator, 1 + 2},
    {"sub_for0_verb_oz_is_against_1",
     {Two(Of('j', {}, {{3, 'c'}}), kFiller), One(Of('v', {Finite}, {{13, 'o'}}))}, 1, ScoreForSubordinator, 1},
    {"sub_against1_verb_oz",
     {Two(Of('j', {}, {{3, 'c'}}), kFiller), One(Of('v', {Finite}, {{13, 'o'}}))}, 1, ScoreAgainstSubordinator, 2},
    {"sub_against0_after_feminine_article", {One(Of('t', {SgF})), Two(Of('j'), kFiller)}, 2, ScoreAgainstSubordinator, 1},
    {"sub_against0_masculine_article", {One(Of('t', {SgM})), Two(Of('j'), kFiller)}, 2, ScoreAgainstSubordinator, 0},
    {"sub_against5_no_verb_in_the_clause_part", {One(Of('m')), Two(Of('j', {}, {{3, 'c'}}), kFiller), One(kFiller)}, 2, ScoreAgainstSubordinator, 6},
    {"sub_against5_not_after_comma", {One(Of(',')), Two(Of('j', {}, {{3, 'c'}}), kFiller), One(kFiller)}, 2, ScoreAgainstSubordinator, 0},
    {"sub_against6_comparison_with_adverb_T",
     {One(Of('d', {}, {{3, 'T'}})), One(kFiller), Two(Of('j'), Conj('2'))}, 3, ScoreAgainstSubordinator, 7},
    // Conjunction
    {"conj_for12_between_agreeing_adjectives", {One(Of('a', {SgM})), Two(Conj('y'), kFiller), One(Of('a', {SgM}))}, 2, ScoreForConjunction, 13},
    {"conj_for12_adjectives_disagree", {One(Of('a', {SgM})), Two(Conj('y'), kFiller), One(Of('a', {PlF}))}, 2, ScoreForConjunction, 0},
    {"conj_for1_11_comparison_of_adjectives",
     {One(Of('d', {}, {{3, 'T'}})), One(Of('a')), Two(Conj('2'), kFiller), One(Of('a'))}, 3, ScoreForConjunction, 2 + 12},
    {"conj_for0_verb_oz", {Two(Conj('2'), kFiller), One(Of('v', {Finite}, {{131, 'z'}}))}, 1, ScoreForConjunction, 1},
    {"conj_for5_correlative_partner_left", {One(Conj('3')), One(kFiller), Two(Conj('2'), kFiller)}, 3, ScoreForConjunction, 6},
    // A paired conjunction (letter 4 'c') without a partner of its letter 3.
    {"conj_against0_no_partner", {Two(Conj('x', 'c'), kFiller), One(kFiller), One(kFiller)}, 1, ScoreAgainstConjunction, 1},
    {"conj_against0_partner_two_words_on", {Two(Conj('x', 'c'), kFiller), One(kFiller), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 0},
    {"conj_against0_partner_to_the_left", {One(Conj('x', 'c')), One(kFiller), Two(Conj('x', 'c'), kFiller)}, 3, ScoreAgainstConjunction, 0},
    {"conj_against0_partner_beyond_separator",
     {Two(Conj('x', 'c'), kFiller), One(kFiller), One(Of(',')), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 1},
    {"conj_against0_partner_right_after_is_none", {Two(Conj('x', 'c'), kFiller), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 1},
    {"conj_against_unpaired_scores_nothing", {Two(Conj('x'), kFiller), One(kFiller)}, 1, ScoreAgainstConjunction, 0},
    // Numeral without a noun group after it.
    {"num_for_without_noun_group", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('d'))}, 1, ScoreForNumeral, 0},
    {"num_against1_can_be_pronoun", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('d'))}, 1, ScoreAgainstNumeral, 2},
    {"num_against1_no_pronoun_reading", {Two(Of('h', {SgM}), Of('a', {SgM})), One(Of('d'))}, 1, ScoreAgainstNumeral, 0},
    // Preposition
    {"prep_for0_before_infinitive", {Two(Prep('h'), kFiller), One(Of('v', {Infinitive}))}, 1, ScoreForPreposition, 1},
    {"prep_for1_adverb_then_infinitive", {Two(Prep('x', '1'), kFiller), One(Of('d')), One(Of('v', {Infinitive}))}, 1, ScoreForPreposition, 2},
    {"prep_for0_takes_no_infinitive", {Two(Prep('a'), kFiller), One(Of('v', {Infinitive}))}, 1, ScoreForPreposition, 0},
    {"prep_for9_before_pronoun_f", {Two(Prep('a'), kFiller), One(Of('m', {}, {{4, 'f'}}))}, 1, ScoreForPreposition, 10},
    {"prep_for11_article_then_pronoun_h",
     {Two(Prep('a'), kFiller), One(Of('t')), One(Of('m', {}, {{4, 'h'}}))}, 1, ScoreForPreposition, 12},
    {"prep_for10_before_adverb_3", {Two(Prep('a'), kFiller), One(Of('d', {}, {{3, '3'}}))}, 1, ScoreForPreposition, 11},
    {"prep_against0_before_finite_verb", {Two(Prep('a'), kFiller), One(Of('v', {Finite}))}, 1, ScoreAgainstPreposition, 1},
    {"prep_against4_after_only_preposition", {One(Prep('a')), Two(Prep('a'), kFiller)}, 2, ScoreAgainstPreposition, 5},
    {"prep_against4_letter_h", {One(Prep('a')), Two(Prep('h'), kFiller)}, 2, ScoreAgainstPreposition, 0},
    {"prep_against6_before_only_preposition", {Two(Prep('a'), kFiller), One(Prep('a'))}, 1, ScoreAgainstPreposition, 7},
    // The preposition repeated after a comma before an infinitive of one class.
    {"prep_against5_repeated_before_infinitive",
     {One(Prep('a')), One(Of('v', {Infinitive})), One(Of(',')), W{{Prep('h'), Of('d')}}, One(Of('v', {Infinitive}))}, 4,
     ScoreAgainstPreposition, 6},
    {"prep_for_repeated_preposition_skips_infinitive_rules",
     {One(Prep('a')), One(Of('v', {Infinitive})), One(Of(',')), W{{Prep('h'), Of('d')}}, One(Of('v', {Infinitive}))}, 4,
     ScoreForPreposition, 0},
};

class MinorScoreTest : public PosTest, public ::testing::WithParamInterface<MinorCase> {};

TEST_P(MinorScoreTest, FiresOnItsSmallestList) {
  const MinorCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  EXPECT_EQ(c.score(e(), static_cast<int16_t>(c.p)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, MinorScoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
