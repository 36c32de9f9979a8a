// The adjective rules, each on its smallest word list and on a near miss; the
// fixture weights are index + 1, so a score names the rules that fired. The
// group and government searches are the doubles of pos22_fakes.h. Rule 5 of
// the against-rules (an adjective that modifies nothing) fires on most short
// lists and is part of many expected sums (+6).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
W One(R r) { return W{{r}}; }
W Two(R a, R b) { return W{{a, b}}; }
const R kFiller = Of('k');
// A noun whose semantic class keeps rule 32 of the for-rules quiet.
R Noun(Row row = SgM) { return Of('n', {row}, {{8, 'n'}}); }
R Adj(Row row = SgM, std::vector<Letter> letters = {}) { return Of('a', {row}, letters); }

struct AdjCase {
  const char* name;
  std::vector<W> words;
  int p;
  bool forRules;
  int score;
  std::function<void(CEngine*)> setup = nullptr;  // fakes and word marks
};

void Enclose(CEngine* e, int q, char mark) { e->wordList->Get(q)->enclosureMark = mark; }
void Slot(int governor, int32_t value, char kind = 'd', uint8_t final = 0) {
  g_fakes.slot.kindLetter = kind;
  g_fakes.slot.flagK = value;
  g_fakes.slot.optionMark = final;
  g_fakes.governor = governor;
}
void Star(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  h->governments[0].govCode = '*';
  h->governments[0].govFlags = 2;
}

const std::vector<AdjCase> kCases = {
    // ScoreForAdjective
    {"for0_agreeing_article_before", {One(Of('t', {SgM})), One(Adj())}, 2, true, 1},
    {"for0_article_of_other_gender", {One(Of('t', {SgF})), One(Adj())}, 2, true, 0},
    {"for2_agreeing_adjective_before", {One(Adj()), One(Adj())}, 2, true, 3},
    {"for3_noun_modified_right", {One(Adj()), One(Noun())}, 1, true, 4,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for3_noun_right_of_other_gender", {One(Adj()), One(Noun(SgF))}, 1, true, 0,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    // The noun right in quotes is no noun of the adjective: only rule 4 (L).
    {"for3_noun_right_in_other_quotes", {One(Noun()), One(Adj()), One(Noun())}, 2, true, 5,
     [](CEngine* e) {
       g_fakes.nounOfAdjLeft[2] = 1;
       g_fakes.modifiedRight[2] = 3;
       Enclose(e, 3, '"');
     }},
    {"for3_noun_left_in_other_brackets_keeps_it", {One(Noun()), One(Adj()), One(Noun())}, 2, true, 4 + 5,
     [](CEngine* e) {
       g_fakes.nounOfAdjLeft[2] = 1;
       g_fakes.modifiedRight[2] = 3;
       Enclose(e, 3, '"');
       Enclose(e, 1, '(');
     }},
    {"for4_agreeing_noun_left", {One(Noun()), One(Adj())}, 2, true, 5,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for4_noun_left_of_other_gender", {One(Noun(SgF)), One(Adj())}, 2, true, 0,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for5_coordinated_adjective_before", {One(Adj()), One(Of('c')), One(Adj())}, 3, true, 6},
    {"for6_coordinated_adjective_after", {One(kFiller), One(Adj()), One(Of('c')), One(Adj())}, 2, true, 7},
    // Rule 10 with 21 (article two before) or else 44 (pronoun two before).
    {"for10_21_degree_adverb_after_article",
     {One(Of('t', {SgM})), One(Of('d', {}, {{3, 'm'}})), One(Adj())}, 3, true, 11 + 22},
    {"for10_44_degree_adverb_after_pronoun",
     {One(Of('m', {SgM})), One(Of('d', {}, {{3, 'm'}})), One(Adj())}, 3, true, 11 + 45},
    {"for10_21_else_44_adds_one_of_them",
     {Two(Of('t', {SgM}), Of('m', {SgM})), One(Of('d', {}, {{3, 'm'}})), One(Adj())}, 3, true, 11 + 22},
    {"for10_adverb_of_no_degree", {One(Of('t', {SgM})), One(Of('d', {}, {{3, 'x'}})), One(Adj())}, 3, true, 0},
    {"for15_25_both_entries", {One(Adj())}, 1, true, 16 + 26,
     [](CEngine*) { g_fakes.prepMask = 1, g_fakes.prepResult = 1; }},
    {"for15_first_entry_only", {One(Adj())}, 1, true, 16, [](CEngine*) { g_fakes.prepMask = 1; }},
    {"for24_comparative_before_conjunction", {One(Adj(SgM, {{32, '8'}})), One(Of('c', {}, {{3, '2'}}))}, 1, true, 25},
    {"for24_other_conjunction", {One(Adj(SgM, {{32, '8'}})), One(Of('c', {}, {{3, '3'}}))}, 1, true, 0},
    {"for41_tan_adj_como", {One(Of('d', {}, {{3, 'T'}})), One(Adj()), One(Of('c', {}, {{3, '2'}})),
                            One(Of('k', {}, {{3, 'x'}})), One(Adj())}, 2, true, 42},
    {"for54_comma_before_question_after", {One(kFiller), One(Of(',')), One(Adj()), One(Of('?'))}, 3, true, 55},
    {"for54_noun_reading", {One(kFiller), One(Of(',')), Two(Adj(), Noun()), One(Of('?'))}, 3, true, 0},
    // The government block: 46 skips to step 6 (51), else 8 and 52 ...
    {"block46_then_51", {One(Of('m', {}, {{3, 'q'}})), One(Of('v', {Finite})), One(Adj())}, 3, true, 47 + 52,
     [](CEngine*) { Slot(2, 1), g_fakes.complementAfter = true; }},
    {"block_value0_weight8", {One(Of('m', {}, {{3, 'q'}})), One(Of('v', {Finite})), One(Adj())}, 3, true, 9,
     [](CEngine*) { Slot(2, 0); }},
    {"block49_noun_right", {One(kFiller), One(Adj()), One(Noun())}, 2, true, 50 + 4,
     [](CEngine*) { Slot(1, 1), g_fakes.modifiedRight[2] = 3; }},
    {"block53_adverb_before_adjective", {One(kFiller), Two(Of('d'), Adj()), One(Adj())}, 2, true, 54,
     [](CEngine*) { Slot(1, 0); }},
    {"block_not_for_final_adverb", {One(kFiller), Two(Of('d'), Adj()), One(Adj())}, 2, true, 0,
     [](CEngine*) { Slot(1, 0, 'd', 1); }},
    {"block_not_without_slot", {One(Of('m', {}, {{3, 'q'}})), One(Of('v', {Finite})), One(Adj())}, 3, true, 0},
    // A numeral agreeing with the noun reading at P blocks weight 8.
    {"block8_blocked_by_numeral", {One(Of('h', {SgM})), Two(Adj(), Noun())}, 2, true, 0,
     [](CEngine*) { Slot(1, 0); }},

    // ScoreAgainstAdjective
    {"against0_noun_right_disagrees", {One(Adj()), One(Noun(SgF))}, 1, false, 1 + 6},
    {"against0_noun_right_agrees", {One(Adj()), One(Noun())}, 1, false, 6},
    {"against1_single_article_disagrees", {One(Of('t', {SgF})), One(Adj())}, 2, false, 2 + 6},
    {"against1_neuter_article_before_masculine", {One(Of('t', {SgF}, {{4, 'o'}})), One(Adj())}, 2, false, 0},
    {"against2_single_noun_disagrees", {One(Noun(SgF)), One(Adj())}, 2, false, 3 + 6},
    {"against2_noun_of_two_classes", {Two(Noun(SgF), kFiller), One(Adj())}, 2, false, 6},
    {"against3_single_adjective_disagrees", {One(Adj(SgF)), One(Adj())}, 2, false, 4 + 6},
    // Rule 5 is not added when the prepositional government has both entries.
    {"against5_governs_a_preposition", {One(Adj())}, 1, false, 0,
     [](CEngine*) { g_fakes.prepMask = 1, g_fakes.prepResult = 1; }},
    {"against5_modifies_a_noun_right", {One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 1, false, 0,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    // Rule 12, and 13 only where 12 did not hold.
    {"against12_participle_after_its_noun",
     {One(Noun()), Two(Of('v', {Participle}), Adj()), One(Of('p', {}, {{3, 'a'}})), One(Noun())}, 2, false, 13 + 6,
     [](CEngine* e) { Star(e, 2), g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against13_participle_without_noun",
     {One(kFiller), Two(Of('v', {Participle}), Adj()), One(Of('p', {}, {{3, 'a'}})), One(Noun())}, 2, false, 14 + 6,
     [](CEngine* e) { Star(e, 2); }},
    {"against12_no_star_flag",
     {One(Noun()), Two(Of('v', {Participle}), Adj()), One(Of('p', {}, {{3, 'a'}})), One(Noun())}, 2, false, 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against23_adverb_between_particle_and_verb",
     {One(Of('k', {}, {{3, 'x'}})), Two(Of('d'), Adj()), One(Of('v', {Finite}))}, 2, false, 24 + 6},
    {"against29_pronoun_e_before_adjective", {Two(Of('m', {}, {{3, 'e'}}), Adj()), One(Adj())}, 1, false, 30 + 6},
};

class AdjectiveScores : public PosTest, public ::testing::WithParamInterface<AdjCase> {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_fakes = Pos22Fakes{};
  }
};

TEST_P(AdjectiveScores, AddsTheWeightsOfTheRulesThatHold) {
  const AdjCase& c = GetParam();
  words_.UseWordList({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.setup) c.setup(e());
  const int score = c.forRules ? ScoreForAdjective(e(), static_cast<int16_t>(c.p))
                               : ScoreAgainstAdjective(e(), static_cast<int16_t>(c.p));
  EXPECT_EQ(score, c.score);
}

INSTANTIATE_TEST_SUITE_P(Rules, AdjectiveScores, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
