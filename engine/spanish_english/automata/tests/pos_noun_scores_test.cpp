// The noun rules, each on its smallest word list and on a near miss; the
// fixture weights are index + 1, so a single rule's score names its index.
// Rules that need the group-noun searches or the valency services wait for
// those (their stand-ins find nothing). Training is off.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_rule_runner.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"
// The government and coordination services that are still stand-ins come
// from doubles; the agreement and group searches stay real.
#define POS_FAKES_GOVERNMENT_ONLY
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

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
  std::function<void(CEngine*)> setup = nullptr;  // doubles and frames
};

// The first reading at q governs the preposition class 'a'.
void GovernsPrepA(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  h->governments[0].govCode = 'a';
  h->governments[0].subCode = 'x';
  h->governments[0].featureLetter = '0';
  h->governments[1].govCode = '0';
}
// The verb readings at q get a '*' government of flag 2, then a frame of
// kind `second` (0: none).
void Star(CEngine* e, int q, char second = 0) {
  CWord* w = e->wordList->Get(q);
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    CHomonym* h = w->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    h->governments[0].govCode = '*';
    h->governments[0].govFlags = 2;
    h->governments[1].govCode = second;
    h->governments[1].govFlags = 2;
    h->governments[1].subCode = 'x';
    h->governments[1].featureLetter = '0';
  }
}
void Governs(char only = 0) {
  g_fakes.governs = true;
  g_fakes.governsOnly = only;
}
// The noun readings at q carry the short-code mark 'n'.
void NounMarkedN(CEngine* e, int q) {
  CWord* w = e->wordList->Get(q);
  for (int i = 0; i < w->homonyms.Count(); ++i)
    if (w->homonyms.GetAt(i)->partOfSpeech == 'n') std::strcpy(w->homonyms.GetAt(i)->shortCode, "n");
}
const R kPrepA = Of('p', {}, {{3, 'a'}});
const R kDe = Of('p', {}, {{3, 'd'}});
const R kNoun = Of('n', {SgM});
const R kFinite = Of('v', {Finite});
const R kParticle = Of('k');
R NounSem(char sem) { return Of('n', {SgM}, {{8, sem}}); }
W Capital(R r) { return W{{r}, "W", 'L'}; }
// Reading j at q takes an infinitive as its valency frame: after a
// preposition of class kind, or directly ('*').
void InfinitiveFrame(CEngine* e, int q, char kind, int j = 0) {
  valency_frame_fixtures::WithEntries(e->wordList->Get(q), {{kind}}, j);
}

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
    {"for8_before_de_noun_group", {Scored(), One(Of('p', {}, {{3, 'd'}})), One(Noun())}, 1, true, 9},
    // A last word after P keeps rule 41 (nothing around P) out.
    {"for14_subject_of_the_verb_after", {Scored(), One(Of('v', {Finite})), One(kFiller)}, 1, true, 15},
    {"for14_not_subject", {Two(Of('n', {PlM}), kFiller), One(Of('v', {Finite})), One(kFiller)}, 1, true, 0},
    {"for16_subject_of_a_later_verb", {Scored(), One(Of('d')), One(Of('v', {Finite}))}, 1, true, 17},
    {"for24_before_separator_and_noun", {Scored(), One(Of('c')), One(Noun())}, 1, true, 25},
    {"for27_24_measure_nouns_coordinated", {Scored({{65, 'a'}}), One(Of('c')), One(Noun({{65, 'a'}}))},
     1, true, 28 + 25},
    {"for28_after_measure_noun_and_separator", {One(Noun({{65, 'a'}})), One(Of('c')), Scored({{65, 'a'}})},
     3, true, 29},
    {"for32_after_name_and_separator", {One(Noun({{8, 'n'}})), One(Of('c')), Scored({{8, 'p'}})}, 3, true, 33},
    // Between commas, a noun on each side: 33, 34 (both of one class) and 24.
    {"for33_34_24_between_commas_and_nouns",
     {One(Noun()), One(Of(',')), Scored(), One(Of(',')), One(Noun())}, 3, true, 34 + 35 + 25},
    {"for38_title_before_name", {Scored({{8, 'p'}}), One(Noun({{8, 'n'}})), One(kFiller)}, 1, true, 39},
    {"for40_after_comma_and_conjunction", {One(Noun()), One(Of(',')), One(Of('c')), Scored()}, 4, true, 41},
    {"for42_1_6_article_noun_participle", {One(Of('t', {SgM})), Scored(), One(Of('v', {Participle}))},
     2, true, 2 + 7 + 43},
    {"for46_8_place_de_place", {Scored({{8, 'g'}}), One(Of('p', {}, {{3, 'd'}})), One(Noun({{8, 'g'}}))},
     1, true, 47 + 9},
    {"for48_animate_in_brackets_after_animate", {One(Noun({{8, 'p'}})), One(Of('(')), Scored({{8, 'p'}})}, 3, true, 49},
    // Rule 9: after "de" and the noun group before it.
    {"for9_after_de_after_noun", {One(Noun()), One(Of('p', {}, {{3, 'd'}})), Scored()}, 3, true, 10},
    {"for9_no_noun_before_de", {One(Of('v', {Finite})), One(Of('p', {}, {{3, 'd'}})), Scored()}, 3, true, 0},
    // Rule 31: "de" and a 'y' preposition before a noun group.
    {"for31_de_y_noun", {Scored(), One(Of('p', {}, {{3, 'd'}})), One(Of('p', {}, {{3, 'y'}})), One(Noun())},
     1, true, 32},
    {"for31_no_noun_group", {Scored(), One(Of('p', {}, {{3, 'd'}})), One(Of('p', {}, {{3, 'y'}})), One(kFiller)}, 1,
     true, 0},
    // Rules 29 and 30: an apposition to an animate noun, closed by the same
    // mark, also over a "de" group (with rule 8); the bracket also gives 48.
    {"for29_apposition_between_commas",
     {One(Noun({{8, 'p'}})), One(Of(',')), Scored({{8, 'p'}}), One(Of(',')), One(kFiller)}, 3, true, 30},
    {"for30_apposition_in_brackets",
     {One(Noun({{8, 'p'}})), One(Of('(')), Scored({{8, 'p'}}), One(Of(')')), One(kFiller)}, 3, true, 31 + 49},
    {"for29_over_de_group",
     {One(Noun({{8, 'p'}})), One(Of(',')), Scored({{8, 'p'}}), One(Of('p', {}, {{3, 'd'}})), One(Noun()), One(Of(',')),
      One(kFiller)},
     3, true, 30 + 9},
    {"for29_marks_do_not_match",
     {One(Noun({{8, 'p'}})), One(Of(',')), Scored({{8, 'p'}}), One(Of(')')), One(kFiller)}, 3, true, 0},
    {"for29_inanimate_noun_before",
     {One(Noun({{8, 'l'}})), One(Of(',')), Scored({{8, 'p'}}), One(Of(',')), One(kFiller)}, 3, true, 0},
    {"for45_name_class_after_preposition", {One(Of('p')), Scored({{8, 'n'}})}, 2, true, 46},
    // One rule a row, with its near miss. A P at position 1 with at most one
    // word after it also meets rule 41 (alone between sentence marks), so such
    // lists start with a particle.
    {"for7_noun_governs_preposition", {Scored(), One(kPrepA), One(kNoun)}, 1, true, 8,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for7_preposition_not_governed", {Scored(), One(kPrepA), One(kNoun)}, 1, true, 0},
    {"for10_governed_by_verb_before", {One(kFinite), Scored()}, 2, true, 11, [](CEngine*) { Governs(); }},
    {"for10_not_governed", {One(kFinite), Scored()}, 2, true, 0},
    {"for12_after_star_verb", {One(kFinite), Scored()}, 2, true, 13, [](CEngine* e) { Star(e, 1); }},
    {"for12_clitic_b_before_the_verb", {One(Of('m', {}, {{4, 'b'}})), One(kFinite), Scored()}, 3, true, 0,
     [](CEngine* e) { Star(e, 2); }},
    {"for17_verb_governs_preposition_before_group", {One(kFinite), One(kPrepA), Scored()}, 3, true, 18,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for17_preposition_not_governed", {One(kFinite), One(kPrepA), Scored()}, 3, true, 0},
    {"for18_verb_governs_the_group", {One(kFinite), One(Of('p')), Scored()}, 3, true, 19, [](CEngine*) { Governs(); }},
    {"for35_star_verb_a_personal_noun", {One(kFinite), One(kPrepA), Scored({{8, 'p'}})}, 3, true, 36,
     [](CEngine* e) { Star(e, 1); }},
    {"for35_noun_not_personal", {One(kFinite), One(kPrepA), Scored({{8, 'l'}})}, 3, true, 0,
     [](CEngine* e) { Star(e, 1); }},
    {"for19_noun_before_governs_preposition", {One(kNoun), One(kPrepA), Scored()}, 3, true, 20,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for20_adjective_before_governs_preposition", {One(Of('a', {SgM})), One(kPrepA), Scored()}, 3, true, 21,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for20_preposition_not_governed", {One(Of('a', {SgM})), One(kPrepA), Scored()}, 3, true, 0},
    {"for21_coordinated_with_noun_before", {One(kNoun), One(Of('c')), Scored()}, 3, true, 22,
     [](CEngine*) { g_fakes.coordinated[1] = 3; }},
    {"for21_not_coordinated", {One(kNoun), One(Of('c')), Scored()}, 3, true, 0},
    {"for21_59_coordinated_things", {One(NounSem('g')), One(Of('c')), Scored({{8, 'g'}})}, 3, true, 22 + 60,
     [](CEngine*) { g_fakes.coordinated[1] = 3; }},
    {"for57_coordinated_over_de_group", {One(kNoun), One(kDe), One(kNoun), One(Of('c')), Scored()}, 5, true, 58,
     [](CEngine*) { g_fakes.coordinated[1] = 5; }},
    {"for61_coordinated_over_comma_y_adverb_i",
     {One(kNoun), One(Of(',')), One(Of('c', {}, {{3, 'y'}})), One(Of('d', {}, {{3, 'I'}})), Scored()}, 5, true, 62,
     [](CEngine*) { g_fakes.coordinated[1] = 5; }},
    {"for61_adverb_of_another_kind",
     {One(kNoun), One(Of(',')), One(Of('c', {}, {{3, 'y'}})), One(Of('d', {}, {{3, 'x'}})), Scored()}, 5, true, 0,
     [](CEngine*) { g_fakes.coordinated[1] = 5; }},
    // 54 with 8 (the "de" group after P) and 57 (the noun before the first "de").
    {"for54_8_57_coordinated_before_de_group",
     {One(kNoun), One(kDe), One(kNoun), One(Of('c')), Scored(), One(kDe), One(kNoun)}, 5, true, 55 + 9 + 58,
     [](CEngine*) { g_fakes.coordinated[1] = 5; }},
    {"for22_capitalised_unknown_after", {One(kParticle), Scored(), Capital(Of('k', {}, {{1, 'U'}}))}, 2, true, 23},
    {"for22_unknown_in_lower_case", {One(kParticle), Scored(), One(Of('k', {}, {{1, 'U'}}))}, 2, true, 0},
    {"for26_title_before_unknown", {One(kParticle), Scored({{8, 'p'}, {32, 'a'}}), One(Of('k', {}, {{1, 'U'}}))}, 2,
     true, 27},
    {"for26_noun_32_of_another_kind", {One(kParticle), Scored({{8, 'p'}, {32, 'x'}}), One(Of('k', {}, {{1, 'U'}}))}, 2,
     true, 0},
    // 25 with 55 (the adjective after a noun reading that agrees with P's adjective reading).
    {"for25_55_between_agreeing_adjectives",
     {One(Of('a', {SgM})), Two(Noun(), Adj({SgM}, 'a')), One(Of('a', {SgM}))}, 2, true, 26 + 56},
    {"for55_noun_reading_before_adjective", {One(kParticle), Two(Noun(), Of('a', {SgM})), One(Of('a', {SgM}))}, 2, true,
     56},
    {"for55_own_adjective_reading_disagrees", {One(kParticle), Two(Noun(), Of('a', {SgF})), One(Of('a', {SgM}))}, 2,
     true, 0},
    // 36 with 1 (the article) and 4 (the agreeing adjective after).
    {"for36_1_4_article_noun_adjective", {One(Of('t', {SgM})), Scored(), One(Adj({SgM}, 'a'))}, 2, true, 2 + 5 + 37},
    {"for44_star_verb_with_a_frame_before_a_person", {One(kFinite), Scored(), One(kPrepA), One(NounSem('p'))}, 2, true,
     13 + 45, [](CEngine* e) { Star(e, 1, 'A'); }},
    {"for44_without_the_a_frame", {One(kFinite), Scored(), One(kPrepA), One(NounSem('p'))}, 2, true, 13,
     [](CEngine* e) { Star(e, 1); }},
    {"for49_capitalised_after_noun_z", {One(Of('n', {SgM}, {{31, 'z'}})), Capital(Noun()), One(kParticle)}, 2, true,
     50},
    {"for49_next_word_capitalised", {One(Of('n', {SgM}, {{31, 'z'}})), Capital(Noun()), Capital(kParticle)}, 2, true,
     0},
    {"for50_noun_z_before_capitalised_noun", {One(kParticle), Scored({{31, 'z'}}), Capital(kNoun)}, 2, true, 51},
    {"for50_next_in_lower_case", {One(kParticle), Scored({{31, 'z'}}), One(kNoun)}, 2, true, 0},
    {"for51_verb_adverb_governed_noun", {One(kFinite), One(Of('d')), Scored()}, 3, true, 52,
     [](CEngine*) { Governs(); }},
    {"for51_not_governed", {One(kFinite), One(Of('d')), Scored()}, 3, true, 0},
    {"for52_noun_I_numeral_unit", {Scored({{31, 'I'}}), One(Of('h', {SgM})), One(Of('n', {SgM}, {{32, 'y'}}))}, 1,
     true, 53},
    {"for52_noun_of_another_kind", {Scored({{31, 'I'}}), One(Of('h', {SgM})), One(Of('n', {SgM}, {{32, 'x'}}))}, 1,
     true, 0},
    {"for53_governed_from_afar", {One(kFinite), One(kParticle), Scored()}, 3, true, 54,
     [](CEngine*) { g_fakes.slot.kindLetter = 'd', g_fakes.slot.position = 3, g_fakes.governor = 1; }},
    {"for53_governor_just_before", {One(kFinite), One(kParticle), Scored()}, 3, true, 0,
     [](CEngine*) { g_fakes.slot.kindLetter = 'd', g_fakes.slot.position = 3, g_fakes.governor = 2; }},
    // 58 with 15 (the relative after P).
    {"for58_15_noun_comma_noun_relative", {One(kNoun), One(Of(',')), Scored(), One(Of('m', {}, {{3, 'q'}}))}, 3, true,
     16 + 59},
    {"for58_no_noun_before_the_comma", {One(kParticle), One(Of(',')), Scored(), One(Of('m', {}, {{3, 'q'}}))}, 3, true,
     16},
    // 60 with 8 (the "de" group after P).
    {"for60_8_noun_f_between_groups", {One(kNoun), Scored({{65, 'f'}}), One(kDe), One(kNoun)}, 2, true, 9 + 61},
    {"for60_no_noun_group_before", {One(kParticle), Scored({{65, 'f'}}), One(kDe), One(kNoun)}, 2, true, 9},
    // The valency-frame rules.
    {"for13_noun_frame_de_infinitive", {Scored(), One(kDe), One(Of('v', {{0, 0, 0, 512}}))}, 1, true, 14,
     [](CEngine* e) { InfinitiveFrame(e, 1, 'd'); }},
    {"for13_noun_without_frame", {Scored(), One(kDe), One(Of('v', {{0, 0, 0, 512}}))}, 1, true, 0},
    // 47 with 12 (the star government of the infinitive before P).
    {"for47_12_after_star_infinitive_that_fills_a_frame", {One(kFinite), One(Of('v', {{0, 0, 0, 512}})), Scored()}, 3,
     true, 48 + 13, [](CEngine* e) { InfinitiveFrame(e, 1, '*'), Star(e, 2); }},
    {"for47_infinitive_without_star", {One(kFinite), One(Of('v', {{0, 0, 0, 512}})), Scored()}, 3, true, 0,
     [](CEngine* e) { InfinitiveFrame(e, 1, '*'); }},
    {"against28_noun_and_verb_frames_fit", {Two(Noun(), kFinite), One(kDe), One(Of('v', {{0, 0, 0, 512}}))}, 1, false,
     29, [](CEngine* e) { InfinitiveFrame(e, 1, 'd', 0), InfinitiveFrame(e, 1, 'd', 1); }},
    {"against28_only_the_noun_frame", {Two(Noun(), kFinite), One(kDe), One(Of('v', {{0, 0, 0, 512}}))}, 1, false, 0,
     [](CEngine* e) { InfinitiveFrame(e, 1, 'd', 0); }},
    // ScoreAgainstNoun, one rule a row, with its near miss. Rules 20 and 23
    // come with 16 (the adverb reading stands alone), 26 with 16 too, 29 with 7
    // (P after a verb that does not govern it as a noun), 39 with 21 (the
    // adjective reading after a noun); the one-class noun before P adds 19 to
    // both rows of 26 and of 39.
    {"against7_ungoverned_after_verb", {One(kFinite), Scored()}, 2, false, 8},
    {"against7_after_star_verb", {One(kFinite), Scored()}, 2, false, 0, [](CEngine* e) { Star(e, 1); }},
    {"against20_time_adverb_reading_alone", {One(kParticle), Two(Noun(), Of('d', {}, {{3, '3'}})), One(kParticle)}, 2,
     false, 21 + 17},
    {"against20_after_preposition", {One(Of('p')), Two(Noun(), Of('d', {}, {{3, '3'}})), One(kParticle)}, 2, false, 0},
    {"against23_neuter_degree_word_before_modifier",
     {One(kParticle), Two(Of('n', {{4, 1, 4, 0}}), Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 2, false, 24 + 17},
    {"against23_masculine_noun_reading",
     {One(kParticle), Two(Of('n', {SgM}), Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 2, false, 0},
    {"against26_adverb_reading_after_noun", {One(kNoun), Two(Noun(), Of('d'))}, 2, false, 27 + 17 + 19},
    {"against26_no_adverb_reading", {One(kNoun), Two(Noun(), kParticle)}, 2, false, 19},
    {"against29_adverb_before_governed_adjective", {One(kFinite), Two(Noun(), Of('d')), One(Of('a', {SgM}))}, 2, false, 30 + 8, [](CEngine*) { Governs('a'); }},
    {"against29_adjective_not_governed", {One(kFinite), Two(Noun(), Of('d')), One(Of('a', {SgM}))}, 2, false, 8},
    {"against31_degree_noun_m_before_governed_adjective",
     {One(kParticle), Two(Noun({{32, 'm'}}), Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 2, false, 32,
     [](CEngine*) { g_fakes.governingPos = 1; }},
    {"against31_adjective_ungoverned",
     {One(kParticle), Two(Noun({{32, 'm'}}), Of('d', {}, {{4, 'x'}})), One(Of('a', {SgM}))}, 2, false, 0},
    {"against34_verb_reading_before_governed_adjective", {One(kParticle), Two(Noun(), kFinite), One(Of('a', {SgF}))}, 2,
     false, 35, [](CEngine*) { Governs('a'); }},
    {"against34_adjective_agrees", {One(kParticle), Two(Noun(), kFinite), One(Of('a', {SgM}))}, 2, false, 0,
     [](CEngine*) { Governs('a'); }},
    {"against37_adjective_reading_after_compared_adjective",
     {One(Of('a', {SgM}, {{31, 'q'}})), One(Of('j', {}, {{3, 'e'}})), Two(Noun(), Of('a', {SgM}))}, 3, false, 38},
    {"against37_unmarked_adjective", {One(Of('a', {SgM})), One(Of('j', {}, {{3, 'e'}})), Two(Noun(), Of('a', {SgM}))}, 3,
     false, 0},
    {"against39_adjective_reading_of_noun_left", {One(kNoun), Two(Noun(), Of('a', {SgM}))}, 2, false, 40 + 22 + 19},
    {"against39_adjective_reading_disagrees", {One(kNoun), Two(Noun(), Of('a', {SgF}))}, 2, false, 19},
    {"against40_governed_adjective_marked_noun", {One(kParticle), Two(Noun(), Of('a', {SgM})), One(kParticle)}, 2,
     false, 41, [](CEngine* e) { g_fakes.governingPos = 1, NounMarkedN(e, 2); }},
    {"against40_unmarked_noun", {One(kParticle), Two(Noun(), Of('a', {SgM})), One(kParticle)}, 2, false, 0,
     [](CEngine*) { g_fakes.governingPos = 1; }},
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
    {"against6_before_article", {Scored(), One(Of('t')), One(kFiller)}, 1, false, 7},
    {"against10_class_m_alone", {Scored({{8, 'm'}})}, 1, false, 11},
    // 13 (and 4): the noun left of P's group is a single-class noun.
    {"against13_4_after_single_class_noun", {One(Noun()), Scored()}, 2, false, 14 + 5},
    {"against13_noun_before_has_a_verb_reading", {Two(Noun(), Of('v', {Finite})), Scored()}, 2, false, 8},
    {"against14_after_only_adverb", {One(Of('d')), Scored()}, 2, false, 15},
    {"against16_adverb_reading_alone", {Two(Noun(), Of('d'))}, 1, false, 17},
    // 17 (with 6): an article after P opens a noun group of its own.
    {"against17_6_article_opens_a_noun_group", {Scored(), One(Of('t', {SgM})), One(Noun())}, 1, false, 18 + 7},
    {"against18_modal_reading_alone", {Two(Noun(), Of('v', {Finite}, {{130, '2'}}))}, 1, false, 19},
    {"against19_noun_b_accent_variant", {Scored({{36, 'b'}})}, 1, false, 20},
    // The preposition reading before P keeps rule 39 (an adjective attached to
    // a noun on its left) out.
    {"against21_adjective_reading_after_noun", {Two(Noun(), Of('p')), Two(Noun(), Of('a', {SgM}))}, 2, false, 22},
    {"against25_adjective_separator_adjective_noun",
     {Two(Noun(), Of('a', {SgM})), One(Of('c')), One(Of('a', {SgM})), One(Noun())}, 1, false, 26},
    {"against27_adjective_before_quoted_noun", {Two(Noun(), Of('a', {SgM})), kQuote, One(Noun())}, 1, false, 28},
    {"against30_3_12_adjective_reading_after_pronoun", {One(Of('m', {SgM})), Two(Noun(), Of('a', {SgM}))}, 2, false,
     31 + 4 + 13},
    {"against33_article_disagrees_over_adjective_noun",
     {One(Of('t', {SgF})), Two(Noun(), Of('a', {SgM})), Scored()}, 3, false, 34},
    {"against35_article_noun_adjective_separator",
     {One(Of('t')), One(Noun()), One(Of('a', {SgM})), One(Of('c')), Two(Noun(), Of('a', {SgM}))}, 5, false, 36},
    {"against38_participle_after_comma_before_prepositional_group",
     {One(Noun()), One(Of(',')), Two(Noun(), Of('v', {Participle})), One(Of('p')), One(Noun())}, 3, false, 39},
    {"against22_adjective_x_after_article_a",
     {One(Of('t', {SgM}, {{3, 'a'}})), Two(Noun(), Of('a', {SgM}, {{30, 'x'}}))}, 2, false, 23},
    {"against24_adjective_fe_before_noun", {Two(Noun(), Of('a', {SgM}, {{6, 'f'}})), Two(Noun(), kFiller)}, 1, false, 25},
    {"against32_auxiliary_1_before_participle", {Two(Noun(), Of('v', {Finite}, {{130, '1'}})), Two(Of('v', {Participle}), kFiller)}, 1, false, 33},
};

class NounScoreTest : public PosTest, public ::testing::WithParamInterface<NounCase> {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_fakes = Pos22Fakes{};
  }
};

TEST_P(NounScoreTest, FiresOnItsSmallestList) {
  const NounCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.setup) c.setup(e());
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

}  // namespace es_en
