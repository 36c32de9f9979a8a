// The adverb, determiner and pronoun rules, each on its smallest word list
// and on a near miss; the fixture weights are index + 1, so a score names the
// rules that fired. The searches are the doubles of pos22_fakes.h (the
// group-noun search of the core finds nothing in these lists).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/group_tables.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('k');
R Adv(std::vector<Letter> letters) { return Of('d', {}, letters); }
R Det(std::vector<Letter> letters, Row row = SgM) { return Of('s', {row}, letters); }
R Pron(std::vector<Letter> letters, Row row = SgM) { return Of('m', {row}, letters); }

using Score = int (*)(CEngine*, int16_t);

struct Case {
  const char* name;
  std::vector<W> words;
  int p;
  Score score;
  int expected;
  std::function<void(CEngine*)> setup = nullptr;
};

const std::vector<Case> kCases = {
    // ScoreForAdverb: position 1 counts as the start of a clause.
    {"adv_for0_first_word", {One(Adv({{2, 'b'}})), One(kFiller)}, 1, ScoreForAdverb, 1},
    {"adv_for0_not_at_clause_start", {One(kFiller), One(Adv({{2, 'b'}}))}, 2, ScoreForAdverb, 0},
    {"adv_for1_first_word_before_comma", {One(Adv({})), One(Of(','))}, 1, ScoreForAdverb, 2},
    {"adv_for2_coordinated_before", {One(Adv({})), One(Of('c')), One(Adv({}))}, 3, ScoreForAdverb, 3},
    {"adv_for3_coordinated_after", {One(kFiller), One(Adv({})), One(Of('c')), One(Adv({}))}, 2, ScoreForAdverb, 4},
    {"adv_for6_degree_before_free_adjective", {One(kFiller), One(Adv({{4, 'x'}})), One(Of('a', {SgM}))}, 2,
     ScoreForAdverb, 7},
    {"adv_for6_before_marked_adjective", {One(kFiller), One(Adv({{4, 'x'}})), One(Of('a', {SgM}, {{31, 'q'}}))}, 2,
     ScoreForAdverb, 0},
    {"adv_for9_before_marked_adjective", {One(kFiller), One(Adv({{4, 'y'}})), One(Of('a', {SgM}, {{31, 'q'}}))}, 2,
     ScoreForAdverb, 10},
    {"adv_for7_8_after_adverb_and_verb", {One(Of('v', {Finite}, {{24, 'n'}})), One(Adv({{3, 'm'}}))}, 2,
     ScoreForAdverb, 9 + 29},
    {"adv_for22_before_que", {One(kFiller), One(Adv({{3, 'p'}})), One(Of('j', {}, {{3, 'e'}}))}, 2, ScoreForAdverb, 23},
    {"adv_for25_26_degree_before_governed_adjective",
     {One(kFiller), Two(Adv({{4, 'x'}}), Of('n', {SgM}, {{32, 'm'}})), One(Of('a', {SgM}))}, 2, ScoreForAdverb,
     7 + 26 + 27, [](CEngine*) { g_fakes.slot.kindLetter = 'd'; }},

    // ScoreAgainstAdverb
    {"adv_against0_j_at_the_end", {One(kFiller), One(Adv({{3, 'j'}}))}, 2, ScoreAgainstAdverb, 1},
    {"adv_against0_j_before_adjective", {One(kFiller), One(Adv({{3, 'j'}})), One(Of('a'))}, 2, ScoreAgainstAdverb, 0},
    {"adv_against1_after_article", {One(Of('t')), One(Adv({}))}, 2, ScoreAgainstAdverb, 2},
    {"adv_against8_as_between_modifiers",
     {One(Adv({{3, 'T'}})), One(Of('a')), One(Adv({{3, '\xE1'}})), One(Of('a'))}, 3, ScoreAgainstAdverb, 9},
    // First 9 or else 11, and 12 at a correlative partner to the left.
    {"adv_against11_12_comparing_conjunction",
     {One(Of('c', {}, {{3, '3'}})), One(kFiller), One(Of('a', {}, {{31, 'j'}})), One(Of('c', {}, {{3, '2'}}))}, 4,
     ScoreAgainstAdverb, 12 + 13},
    {"adv_against9_not_11", {One(Adv({{3, 'j'}})), Two(Of('a', {}, {{31, 'j'}}), kFiller), One(Of('c', {}, {{3, '2'}}))},
     3, ScoreAgainstAdverb, 10},
    {"adv_against17_preposition_before_pronoun", {One(Of('p')), One(Pron({{4, 'f'}}))}, 1, ScoreAgainstAdverb, 18},

    // ScoreForPronAdjective
    {"det_for0_agreeing_noun_after", {One(Det({{4, 'b'}})), One(Of('n', {SgM}))}, 1, ScoreForPronAdjective, 1},
    {"det_for0_b_determiner_needs_t", {One(Det({{4, 'b'}, {5, 'b'}})), One(Of('n', {SgM}))}, 1, ScoreForPronAdjective, 0},
    // Weights 8 and 14 share their condition: both are added.
    {"det_for8_14_before_agreeing_article", {One(Det({{4, 'a'}})), One(Of('t', {SgM}))}, 1, ScoreForPronAdjective,
     9 + 15},
    {"det_for8_14_article_of_other_gender", {One(Det({{4, 'a'}})), One(Of('t', {SgF}))}, 1, ScoreForPronAdjective, 0},
    // P is the last but one word: 4 holds, none of 5, 6, 7 that need P+2.
    {"det_for4_numeral_last", {One(Det({{4, 'b'}})), One(Of('h', {SgM}))}, 1, ScoreForPronAdjective, 5},
    {"det_for4_5_numeral_then_noun", {One(Det({{4, 'b'}})), One(Of('h', {SgM})), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 5 + 6},
    {"det_for16_opening_quote_then_noun", {One(Det({{4, 'b'}})), One(Of('"', {}, {{2, '('}})), One(Of('n', {SgM}))},
     1, ScoreForPronAdjective, 17},
    {"det_for16_closing_quote", {One(Det({{4, 'b'}})), One(Of('"', {}, {{2, ')'}})), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 0},

    // ScoreAgainstPronAdjective
    {"det_against0_only_verb_after", {One(Det({})), One(Of('v', {Finite})), One(kFiller)}, 1, ScoreAgainstPronAdjective, 1},
    // 3 and (a noun right of P that does not agree) 14.
    {"det_against3_13_noun_of_other_gender", {One(Det({{4, 'b'}})), One(Of('n', {SgF})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 3 + 4 + 15},
    {"det_against15_last_but_one", {One(Det({})), One(kFiller)}, 1, ScoreAgainstPronAdjective, 16},
    // The degree adverb before P is tested at d[4], as everywhere else.
    {"det_against16_degree_adverb_at_d4", {One(Adv({{4, 'x'}})), One(Det({})), One(kFiller), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 17},
    {"det_against16_letter_at_d2_is_no_degree", {One(Adv({{2, 'x'}})), One(Det({})), One(kFiller), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 0},

    // ScoreForPronoun; 4 and 13 share their condition.
    {"pron_for4_13_after_article_a", {One(Of('t', {SgM}, {{3, 'a'}})), One(Pron({{6, 'b'}}))}, 2, ScoreForPronoun,
     5 + 14},
    {"pron_for4_13_article_of_other_gender", {One(Of('t', {SgF}, {{3, 'a'}})), One(Pron({{6, 'b'}}))}, 2,
     ScoreForPronoun, 0},
    {"pron_for3_17_after_only_preposition", {One(Of('p')), One(Pron({{4, 'f'}}))}, 2, ScoreForPronoun, 4 + 18},
    {"pron_for47_coordinated_pronoun", {One(Pron({})), One(Of('c')), One(Pron({}))}, 3, ScoreForPronoun, 48 + 50},
    // An adjective after P that modifies no noun: 18 and 19 look at the verb after it.
    {"pron_for14_18_19_verb_after_adjective",
     {One(Pron({{4, 'a'}})), One(Of('a', {SgM})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 13 + 15 + 19 + 20,
     [](CEngine*) { g_fakes.governs = true, g_fakes.subject = 1; }},
    // P+1 modifies a noun: neither 12 nor 14, and B (no verb right after P)
    // gives no 18 or 19.
    {"pron_for18_19_not_without_the_adjective_rule",
     {One(Pron({{4, 'a'}})), One(Of('a', {SgM})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 0,
     [](CEngine*) { g_fakes.governs = true, g_fakes.subject = 1, g_fakes.modifiedRight[2] = 3; }},

    // ScoreAgainstPronoun
    {"pron_against0_after_single_article", {One(Of('t', {}, {{3, 'a'}})), One(Pron({}))}, 2, ScoreAgainstPronoun, 1},
    {"pron_against0_pronoun_be", {One(Of('t', {}, {{3, 'a'}})), One(Pron({{6, 'e'}}))}, 2, ScoreAgainstPronoun, 0},
    {"pron_against11_only_numeral_after", {One(Pron({})), One(Of('h'))}, 1, ScoreAgainstPronoun, 12},
};

class AdverbPronounScores : public PosTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_fakes = Pos22Fakes{};
  }
};

TEST_P(AdverbPronounScores, AddsTheWeightsOfTheRulesThatHold) {
  const Case& c = GetParam();
  words_.UseWordList({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.setup) c.setup(e());
  EXPECT_EQ(c.score(e(), static_cast<int16_t>(c.p)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, AdverbPronounScores, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A relative pronoun reading leaves both pronoun functions at 0, and with
// training on no weight moves.
class RelativePronoun : public PosTest {};

TEST_F(RelativePronoun, ScoresZeroWithoutTouchingAWeight) {
  List({One(Of('t', {SgM}, {{3, 'a'}})), Two(Pron({{3, 'q'}, {6, 'b'}}), Of('t', {SgM}))});
  e()->posTraining = 1;
  At(2)->wordClass = 'm';
  uint8_t before[kWeightRows][kWeightColumns];
  std::memcpy(before, g_homonymFactors, sizeof before);
  EXPECT_EQ(ScoreForPronoun(e(), 2), 0);
  EXPECT_EQ(ScoreAgainstPronoun(e(), 2), 0);
  EXPECT_EQ(std::memcmp(before, g_homonymFactors, sizeof before), 0);
}

}  // namespace
