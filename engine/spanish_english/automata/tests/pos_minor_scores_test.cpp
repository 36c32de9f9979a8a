// The subordinator, conjunction, numeral and preposition rules, each on its
// smallest word list and on a near miss; the fixture weights are index + 1,
// so a single rule's score names its index. The group-noun searches are the
// real ones; weight 13 of the conjunction and 12, 13 of the preposition are
// in pos_minor_services_test.cpp. Training is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace es_en {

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
    // The two rules of weight 5 both hold: a preposition reading before a
    // noun group, and no verb in the clause part.
    {"sub_against5_twice_preposition_before_noun",
     {One(Of('m')), Two(Of('j', {}, {{3, 'c'}}), Prep('a')), One(kFiller)}, 2, ScoreAgainstSubordinator, 6 + 6},
    {"sub_against5_preposition_before_verb",
     {One(Of('m')), Two(Of('j', {}, {{3, 'c'}}), Prep('a')), One(Of('v', {Finite}))}, 2, ScoreAgainstSubordinator, 0},
    // After the adverb of code 3 'T' ("tanto como") the subordinator is
    // taken before a noun as before a clause: weight 1 for, no weight 5.
    {"sub_for1_after_adverb_T_before_noun",
     {One(Of('d', {}, {{3, 'T'}})), Two(Of('j', {}, {{3, 'c'}}), Prep('a')), One(kFiller)}, 2, ScoreForSubordinator, 2},
    {"sub_against5_not_after_adverb_T",
     {One(Of('d', {}, {{3, 'T'}})), Two(Of('j', {}, {{3, 'c'}}), Prep('a')), One(kFiller)}, 2, ScoreAgainstSubordinator, 0},
    {"sub_for1_after_other_adverb_before_noun",
     {One(Of('d', {}, {{3, 'm'}})), Two(Of('j', {}, {{3, 'c'}}), Prep('a')), One(kFiller)}, 2, ScoreForSubordinator, 0},
    // A comparing conjunction reading: 2 after "j" + modifier, else 3 after a
    // 'j'-marked modifier; the left walk adds 4 at a correlative partner.
    {"sub_against2_after_j_adverb_and_adjective", {One(Of('d', {}, {{3, 'j'}})), One(Of('a')), Two(Of('j'), Conj('2'))},
     3, ScoreAgainstSubordinator, 3},
    {"sub_against3_after_marked_adjective", {One(Prep('a')), One(Of('a', {}, {{31, 'j'}})), Two(Of('j'), Conj('2'))}, 3,
     ScoreAgainstSubordinator, 4},
    {"sub_against4_correlative_partner_left", {One(Conj('3')), One(Prep('a')), Two(Of('j'), Conj('2'))}, 3,
     ScoreAgainstSubordinator, 5},
    {"sub_against4_partner_that_is_a_subordinator_3",
     {W{{Of('j', {}, {{3, '3'}}), Conj('3')}}, One(Prep('a')), Two(Of('j'), Conj('2'))},
     3, ScoreAgainstSubordinator, 0},
    {"sub_against6_comparison_with_adverb_T",
     {One(Of('d', {}, {{3, 'T'}})), One(kFiller), Two(Of('j'), Conj('2'))}, 3, ScoreAgainstSubordinator, 7},
    // Conjunction
    {"conj_for12_between_agreeing_adjectives", {One(Of('a', {SgM})), Two(Conj('y'), kFiller), One(Of('a', {SgM}))}, 2, ScoreForConjunction, 13},
    {"conj_for12_adjectives_disagree", {One(Of('a', {SgM})), Two(Conj('y'), kFiller), One(Of('a', {PlF}))}, 2, ScoreForConjunction, 0},
    {"conj_for1_11_comparison_of_adjectives",
     {One(Of('d', {}, {{3, 'T'}})), One(Of('a')), Two(Conj('2'), kFiller), One(Of('a'))}, 3, ScoreForConjunction, 2 + 12},
    {"conj_for0_verb_oz", {Two(Conj('2'), kFiller), One(Of('v', {Finite}, {{131, 'z'}}))}, 1, ScoreForConjunction, 1},
    {"conj_for5_correlative_partner_left", {One(Conj('3')), One(kFiller), Two(Conj('2'), kFiller)}, 3, ScoreForConjunction, 6},
    {"conj_for2_tan_adjective_conjunction_particle_adjective",
     {One(Of('d', {}, {{3, 'T'}})), One(Of('a')), Two(Conj('2'), kFiller), One(Of('k', {}, {{3, 'x'}})),
     One(Of('a'))}, 3,
     ScoreForConjunction, 3 + 12},
    {"conj_for3_after_j_adverb_and_adjective", {One(Of('d', {}, {{3, 'j'}})), One(Of('a')), Two(Conj('2'), kFiller)}, 3,
     ScoreForConjunction, 4},
    {"conj_for4_after_marked_adjective", {One(Prep('a')), One(Of('a', {}, {{31, 'j'}})), Two(Conj('2'), kFiller)}, 3,
     ScoreForConjunction, 5},
    // Weight 6 (with 10 and the walk's 11): the noun group before P opens after a 'T' adverb.
    {"conj_for6_10_11_noun_group_after_adverb_T",
     {One(Of('d', {}, {{3, 'T'}})), One(Of('n', {SgM})), Two(Conj('2'), kFiller), One(Of('n', {SgM}))}, 3,
     ScoreForConjunction, 7 + 11 + 12},
    // Weight 8 (with 11): "T prep noun P prep noun".
    {"conj_for8_11_prepositions_on_both_sides",
     {One(Of('d', {}, {{3, 'T'}})), One(Prep('a')), One(Of('n', {SgM})), Two(Conj('2'), kFiller), One(Prep('a')),
      One(Of('n', {SgM}))},
     4, ScoreForConjunction, 9 + 12},
    {"conj_for9_comma_noun_group_comma",
     {One(Of('n', {SgM})), One(Of(',')), Two(Conj('2'), kFiller), One(Of('n', {SgM})), One(Of(','))}, 3,
     ScoreForConjunction, 10},
    // Weight 10: a comparing conjunction between agreeing noun groups.
    {"conj_for10_between_agreeing_nouns", {One(Of('n', {SgM})), Two(Conj('2'), kFiller), One(Of('n', {SgM}))}, 2,
     ScoreForConjunction, 11},
    {"conj_for10_nouns_disagree", {One(Of('n', {SgM})), Two(Conj('2'), kFiller), One(Of('n', {PlF}))}, 2,
     ScoreForConjunction, 0},
    // Weight 7: at the start, the noun group after P ends at a comma before another group.
    {"conj_for7_group_then_comma_then_group",
     {Two(Conj('2'), kFiller), One(Of('n', {SgM})), One(Of(',')), One(Of('n', {SgM}))}, 1, ScoreForConjunction, 8},
    {"conj_for7_no_comma_after_the_group",
     {Two(Conj('2'), kFiller), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {SgM}))}, 1, ScoreForConjunction, 0},
    // A paired conjunction (letter 4 'c') without a partner of its letter 3.
    {"conj_against0_no_partner", {Two(Conj('x', 'c'), kFiller), One(kFiller), One(kFiller)}, 1, ScoreAgainstConjunction, 1},
    {"conj_against0_partner_two_words_on", {Two(Conj('x', 'c'), kFiller), One(kFiller), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 0},
    {"conj_against0_partner_to_the_left", {One(Conj('x', 'c')), One(kFiller), Two(Conj('x', 'c'), kFiller)}, 3, ScoreAgainstConjunction, 0},
    {"conj_against0_partner_beyond_separator",
     {Two(Conj('x', 'c'), kFiller), One(kFiller), One(Of(',')), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 1},
    {"conj_against0_partner_right_after_is_none", {Two(Conj('x', 'c'), kFiller), One(Conj('x', 'c'))}, 1, ScoreAgainstConjunction, 1},
    {"conj_against_unpaired_scores_nothing", {Two(Conj('x'), kFiller), One(kFiller)}, 1, ScoreAgainstConjunction, 0},
    // Numeral before an agreeing noun group: weight 0, and 2 for a measure noun.
    {"num_for0_before_agreeing_noun", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('n', {SgM}))},
     1, ScoreForNumeral, 1},
    {"num_for0_2_before_measure_noun", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('n', {SgM}, {{65, 'a'}}))}, 1,
     ScoreForNumeral, 1 + 3},
    {"num_for0_1_after_de_after_adverb_e",
     {One(Of('d', {}, {{2, 'e'}})), One(Prep('d')), Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('n', {SgM}))}, 3,
     ScoreForNumeral, 1 + 2},
    {"num_for_noun_disagrees", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('n', {PlF}))}, 1, ScoreForNumeral, 0},
    {"num_against0_noun_disagrees", {Two(Of('h', {SgM}), Of('m', {SgM})), One(Of('n', {PlF}))},
     1, ScoreAgainstNumeral, 1},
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
    // Step 3 with a noun introduced (2; 3 for 'y' before a plural-capable
    // noun), and without one, weight 6 for an adverb and a noun group after.
    {"prep_for2_introduces_a_noun", {Two(Prep('a'), Of('d')), One(Of('n', {SgM}))}, 1, ScoreForPreposition, 3},
    {"prep_for2_3_y_before_plural_noun", {Two(Prep('y'), Of('d')), One(Of('n', {PlM}))}, 1, ScoreForPreposition, 3 + 4},
    {"prep_for6_adverb_then_noun", {Two(Prep('a'), Of('d')), One(Of('d')), One(Of('n', {SgM}))}, 1, ScoreForPreposition,
     7},
    {"prep_for6_adverb_then_verb", {Two(Prep('a'), Of('d')), One(Of('d')), One(Of('v', {Finite}))}, 1,
     ScoreForPreposition, 0},
    // Without a noun after P: a partitive quantifier (4; 5 for 'y' and a plural one).
    {"prep_for4_5_partitive_quantifier_after",
     {Two(Prep('y'), Of('d')), One(Of('a', {PlM}, {{31, 's'}})), One(Prep('d')), One(Of('n', {PlM})), One(Of('c'))}, 1,
     ScoreForPreposition, 5 + 6},
    // ", adverb ," and a noun group of n[32] 'q' (7 and 8).
    {"prep_for7_8_adverb_between_commas_then_time_noun",
     {Two(Prep('a'), Of('d')), One(Of(',')), One(Of('d')), One(Of(',')), One(Of('n', {SgM}, {{32, 'q'}}))}, 1,
     ScoreForPreposition, 8 + 9},
    {"prep_for7_noun_of_two_classes",
     {Two(Prep('a'), Of('d')), One(Of(',')), One(Of('d')), One(Of(',')), Two(Of('n', {SgM}, {{32, 'q'}}), Of('c'))}, 1,
     ScoreForPreposition, 8},
    // Weights 1, 2, 3 against a comparing conjunction reading.
    {"prep_against1_after_j_adverb_and_adjective", {One(Of('d', {}, {{3, 'j'}})), One(Of('a')), Two(Prep('a'),
     Conj('2'))},
     3, ScoreAgainstPreposition, 2},
    {"prep_against2_after_marked_adjective", {One(Prep('a')), One(Of('a', {}, {{31, 'j'}})), Two(Prep('a'), Conj('2'))},
     3, ScoreAgainstPreposition, 3},
    {"prep_against3_correlative_partner_left", {One(Conj('3')), One(Of('a')), Two(Prep('a'), Conj('2'))}, 3,
     ScoreAgainstPreposition, 4},
    // Weight 7 against: the noun after an adverb reading is subject of the next verb.
    {"prep_against7_noun_subject_of_next_verb", {Two(Prep('a'), Of('d')), One(Of('n', {SgM})), One(Of('v', {Finite}))},
     1, ScoreAgainstPreposition, 8},
    {"prep_against7_noun_disagrees_with_verb", {Two(Prep('a'), Of('d')), One(Of('n', {PlM})), One(Of('v', {Finite}))},
     1, ScoreAgainstPreposition, 0},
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

}  // namespace es_en
