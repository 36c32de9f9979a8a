// The verb and participle rules, each on its smallest word list and on a near
// miss; the fixture weights are index + 1, so a single rule's score names its
// index. Rules that need the group-noun searches or the valency services wait
// for those (their stand-ins find nothing). Training is off except in the
// training test at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/group_tables.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('c');
constexpr Row Infinitive{0, 0, 0, 512}, Gerund{0, 0, 0, 1024};
// A verb with a finite and a participle row, of auxiliary kind k (code position 130).
R Aux(char k, std::vector<Row> rows = {Finite}) { return Of('v', rows, {{130, k}}); }

struct VerbCase {
  const char* name;
  std::vector<W> words;
  int p;
  char cls;
  bool forRules;
  int score;  // the sum of (index + 1) of the rules that fire
  int star = 0;  // the verb readings of this position get a '*' government of flag 2
};

const std::vector<VerbCase> kCases = {
    // ScoreForVerb: the early 0 after an only-preposition is for the finite verb only.
    {"for_finite_after_only_preposition_is_0",
     {One(Of('p')), One(Aux('1', {Finite, Participle})), One(Of('v', {Participle}))}, 2, 'v', true, 0},
    {"for8_participle_row_still_scored",
     {One(Of('p')), One(Aux('1', {Finite, Participle})), One(Of('v', {Participle}))}, 2, 'e', true, 9},
    {"for8_auxiliary_before_participle", {One(Aux('2')), One(Of('v', {Participle}))}, 1, 'v', true, 9},
    {"for8_no_auxiliary", {One(Aux('x')), One(Of('v', {Participle}))}, 1, 'v', true, 0},
    {"for19_infinitive_after_de_after_auxiliary_1",
     {One(Aux('1')), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Infinitive}))}, 3, 'v', true, 20},
    {"for19_other_preposition",
     {One(Aux('1')), One(Of('p', {}, {{3, 'a'}})), One(Of('v', {Infinitive}))}, 3, 'v', true, 0},
    {"for21_gerund_after_auxiliary_of_set_2", {One(Aux('Q')), One(Of('v', {Gerund}))}, 2, 'v', true, 22},
    {"for21_auxiliary_of_another_kind", {One(Aux('x')), One(Of('v', {Gerund}))}, 2, 'v', true, 0},
    {"for23_auxiliary_d_before_infinitive", {One(Aux('d')), One(Of('v', {Infinitive})), One(kFiller)}, 1, 'v', true, 24},
    {"for24_after_pronoun_x", {One(Of('m', {}, {{3, 'x'}})), One(Of('v', {Finite}))}, 2, 'v', true, 25},
    {"for24_not_for_the_participle", {One(Of('m', {}, {{3, 'x'}})), One(Of('v', {Finite}))}, 2, 'e', true, 0},
    {"for28_participle_after_adverb_after_auxiliary_1",
     {One(Aux('1')), One(Of('d')), One(Of('v', {Participle}))}, 3, 'e', true, 29},
    {"for28_adjective_reading_blocks",
     {One(Aux('1')), One(Of('d')), Two(Of('v', {Participle}), Of('a', {SgM}))}, 3, 'e', true, 0},
    {"for53_participle_after_neuter_article", {One(Of('t', {SgM}, {{4, 'o'}})), One(Of('v', {Participle}))}, 2, 'e', true, 54},
    {"for61_auxiliary_t_relative_infinitive",
     {One(Aux('t')), One(Of('m', {}, {{3, 'q'}})), One(Of('v', {Infinitive}))}, 1, 'v', true, 62},
    {"for62_participle_before_only_noun", {One(Of('v', {Participle})), One(Of('n', {SgM}))}, 1, 'e', true, 63},
    {"for62_not_for_the_finite_verb", {One(Of('v', {Participle})), One(Of('n', {SgM}))}, 1, 'v', true, 0},
    {"for15_adverb_after", {One(Of('v', {Finite})), One(Of('d')), One(kFiller)}, 1, 'v', true, 16},
    {"for15_noun_after_a_verb", {One(Of('v', {Finite})), Two(Of('v', {Finite}), Of('n', {SgM})), One(Of('d'))}, 2, 'v', true, 0},
    // ScoreAgainstVerb
    {"against0_after_preposition", {Two(Of('p'), kFiller), One(Of('v', {Finite}))}, 2, 'v', false, 1},
    {"against0_19_after_only_preposition", {One(Of('p')), One(Of('v', {Finite}))}, 2, 'v', false, 1 + 20},
    {"against19_participle_after_only_preposition", {One(Of('p')), One(Of('v', {Participle}))}, 2, 'e', false, 20},
    {"against2_after_only_determiner", {One(Of('s')), One(Of('v', {Finite}))}, 2, 'v', false, 3},
    {"against3_after_only_article", {One(Of('t', {SgM})), One(Of('v', {Finite}))}, 2, 'v', false, 4},
    // The leftward walk: index 10 at the start of the list (with rule 1), 28
    // after a subordinator (the clause opener keeps rule 1 out), 33 for an
    // auxiliary 2 (rule 1 keeps out too).
    {"against10_1_plain_verb_before", {One(Of('v', {Finite})), One(Of('v', {Finite}))}, 2, 'v', false, 11 + 2},
    {"against28_plain_verb_after_subordinator",
     {One(Of('j')), One(Of('v', {Finite})), One(Of('v', {Finite}))}, 3, 'v', false, 29},
    {"against33_auxiliary_2", {One(Of('j')), One(Of('v', {Finite})), One(Aux('2'))}, 3, 'v', false, 34},
    {"against28_preposition_before_adverb_3",
     {Two(Of('v', {Finite}), Of('p')), One(Of('d', {}, {{3, '3'}}))}, 1, 'v', false, 29},
    {"against12_finite_before_only_participle", {One(Of('v', {Finite})), One(Of('v', {Participle}))}, 1, 'v', false, 13},
    {"against12_auxiliary_of_set_1", {One(Aux('1')), One(Of('v', {Participle}))}, 1, 'v', false, 0},
    {"against29_article_particle", {One(Of('t')), One(Of('k')), One(Of('v', {Finite}))}, 3, 'v', false, 30},
    {"against30_after_auxiliary_3", {One(Aux('3')), One(Of('v', {Participle}))}, 2, 'e', false, 31},
    {"against34_after_auxiliary_2", {One(Aux('2')), One(Of('v', {Participle}))}, 2, 'e', false, 35},
    {"against42_11_two_finite_verbs", {One(Of('v', {Finite})), One(Of('v', {Finite}))}, 1, 'v', false, 43 + 12},
    // Verbs that govern an infinitive or clause ('*' with flag 2).
    {"for0_star_verb_before_clitic_b", {One(Of('v', {Finite})), One(Of('m', {}, {{4, 'b'}}))}, 1, 'v', true, 1, 1},
    {"for0_relative_is_no_clitic", {One(Of('v', {Finite})), One(Of('m', {}, {{4, 'b'}, {3, 'q'}}))}, 1, 'v', true, 0, 1},
    {"for0_needs_the_star_government", {One(Of('v', {Finite})), One(Of('m', {}, {{4, 'b'}}))}, 1, 'v', true, 0},
    {"for25_clitic_b_before_star_verb", {One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 2, 'v', true, 26, 2},
    {"for34_participle_with_star_government", {One(kFiller), One(Of('v', {Participle}))}, 2, 'e', true, 35, 2},
    {"against6_clitic_b_before_verb", {One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 2, 'v', false, 7},
    {"against6_not_before_a_star_verb", {One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 2, 'v', false, 0, 2},
};

void GiveStarGovernment(CWord* word) {
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    CHomonym* h = word->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    h->governments[0].govCode = '*';
    h->governments[0].govFlags = 2;
  }
}

class VerbScoreTest : public PosTest, public ::testing::WithParamInterface<VerbCase> {};

TEST_P(VerbScoreTest, FiresOnItsSmallestList) {
  const VerbCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.star > 0) GiveStarGovernment(At(c.star));
  const int16_t p = static_cast<int16_t>(c.p);
  EXPECT_EQ(c.forRules ? ScoreForVerb(e(), p, c.cls) : ScoreAgainstVerb(e(), p, c.cls), c.score);
}

INSTANTIATE_TEST_SUITE_P(Rules, VerbScoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule 15 against the verb asks the noun (adjective, adverb) for-rules of the
// same word, which train their weights a second time in the pass.
TEST_F(PosTest, Against15TrainsTheNounRulesOfTheSameWord) {
  e()->posTraining = 1;
  W word{{Of('v', {{3, 1, 0, 16}}), Of('n', {SgM})}, "canto", ' ', 'W', 'v'};
  List({One(Of('t', {SgM})), word});
  const uint8_t nounRule1 = g_homonymFactors[2][1];
  const int against = ScoreAgainstVerb(e(), 2, 'v');
  EXPECT_EQ(g_homonymFactors[2][1], nounRule1 - 1);  // the class byte is 'v': the noun rule loses
  EXPECT_EQ(against, 4 + 16);                        // rule 3 (after only an article) and rule 15
  EXPECT_EQ(ScoreForNounAdjAdverb(e(), 2), nounRule1 - 1);  // the weight as the step left it
}

}  // namespace
