// The verb and participle rules, each on its smallest word list and on a near
// miss; the fixture weights are index + 1, so a single rule's score names its
// index. The group-noun, object-frame, clause-government and valency-frame
// searches are the real ones; the government services still standing in come
// from doubles.
// Training is off except in the training test at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"
// The government services that are still stand-ins come from doubles; the
// agreement and group searches stay real.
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
constexpr Row Infinitive{0, 0, 0, 512}, Gerund{0, 0, 0, 1024}, PartF{0, 1, 2, 2048};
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
  std::function<void(CEngine*)> setup = nullptr;  // doubles and frames
};

// The first reading at q governs the preposition class 'a' (its first frame:
// an empty first frame ends a verb's list).
void GovernsPrepA(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  h->governments[0].govCode = 'a';
  h->governments[0].subCode = 'x';
  h->governments[0].featureLetter = '0';
}
void Governs(char kind) {
  g_fakes.governs = true;
  g_fakes.governsOnly = kind;
}
// The lemma of the first reading of class cls at q.
void Lemma(CEngine* e, int q, char cls, const char* text) {
  CWord* w = e->wordList->Get(q);
  for (int i = 0; i < w->homonyms.Count(); ++i)
    if (w->homonyms.GetAt(i)->partOfSpeech == cls) {
      std::strcpy(w->homonyms.GetAt(i)->lemma, text);
      return;
    }
}
const R kPrepA = Of('p', {}, {{3, 'a'}});
const R kNoun = Of('n', {SgM});
const R kFinite = Of('v', {Finite});
const R kPart = Of('v', {Participle});
// Reading j at q takes an infinitive as its valency frame: after a
// preposition of class kind, or directly ('*').
void InfinitiveFrame(CEngine* e, int q, char kind, int j = 0) {
  valency_frame_fixtures::WithEntries(e->wordList->Get(q), {{kind}}, j);
}
// The first reading at q has a direct-object frame ('A') of flag bit 4.
void ObjectFrame(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  h->governments[0].govCode = 'A';
  h->governments[0].subCode = 'x';
  h->governments[0].govFlags = 4;
}
// The first reading at q governs a clause whose verb has a form of group A
// (formA) or of group B only.
void GovernsClause(CEngine* e, int q, bool formA) {
  valency_frame_fixtures::Government g;
  g.acceptsA = formA ? 1 : 0;
  g.acceptsB = formA ? 0 : 1;
  g.subjectFlag = 0;
  valency_frame_fixtures::WithGovernments(e->wordList->Get(q), {g});
}
const R kQue = Of('j', {}, {{3, 'e'}});
constexpr Row kFirstSg{1, 1, 0, 1}, kSecondSg{2, 1, 0, 1}, kThirdPl{4, 2, 0, 1};
const R kComo = Of('p', {}, {{3, 'x'}});
const R kDirectClitic = Of('m', {}, {{4, 'd'}}), kIndirectClitic = Of('m', {}, {{4, 'e'}});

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
    // Rule 43 or 31: a participle after a comma agreeing with the noun before
    // it: 43 when it also has a noun reading, 31 when not; 44 with a
    // preposition and its noun group after it.
    {"for31_participle_after_comma", {One(Of('n', {SgF})), One(Of(',')), One(Of('v', {PartF}))}, 3, 'e', true, 32},
    {"for43_participle_with_noun_reading", {One(Of('n', {SgF})), One(Of(',')), Two(Of('v', {PartF}), Of('n', {SgF}))},
     3, 'e', true, 44},
    {"for31_noun_before_disagrees", {One(Of('n', {SgM})), One(Of(',')), One(Of('v', {PartF}))}, 3, 'e', true, 0},
    {"for31_not_before_a_separator", {One(Of('n', {SgF})), One(Of(',')), One(Of('v', {PartF})), One(Of(','))}, 3, 'e',
     true, 0},
    {"for31_44_preposition_and_noun_after",
     {One(Of('n', {SgF})), One(Of(',')), One(Of('v', {PartF})), One(Of('p', {}, {{3, 'a'}})), One(Of('n', {SgM}))}, 3,
     'e', true, 32 + 45},
    // Rule 11: the noun left of P (S) is its subject; rule 40: over "de" groups.
    {"for11_subject_before", {One(Of('n', {SgM})), One(Of('v', {Finite}))}, 2, 'v', true, 12},
    {"for11_subject_disagrees", {One(Of('n', {PlM})), One(Of('v', {Finite}))}, 2, 'v', true, 0},
    {"for40_subject_before_de_group",
     {One(Of('n', {SgM})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM})), One(Of('v', {Finite}))},
     4, 'v', true, 41},
    {"for40_head_of_the_de_group_disagrees",
     {One(Of('n', {PlM})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM})), One(Of('v', {Finite}))}, 4, 'v', true, 0},
    // Rules 26 and 47: the noun right of P (F) as subject of a verb of kind 13 'o' / 134 'i'.
    {"for26_animate_noun_after_verb_o", {One(Of('v', {Finite}, {{13, 'o'}})), One(Of('n', {SgM}, {{8, 'p'}}))}, 1, 'v',
     true, 27},
    {"for26_inanimate_noun_after", {One(Of('v', {Finite}, {{13, 'o'}})), One(Of('n', {SgM}, {{8, 'l'}}))}, 1, 'v', true,
     0},
    {"for26_no_noun_group_after", {One(Of('v', {Finite}, {{13, 'o'}})), One(Of('p')), One(Of('n', {SgM}, {{8, 'p'}}))},
     1, 'v', true, 0},
    {"for47_noun_after_verb_i", {One(Of('v', {Finite}, {{134, 'i'}})), One(Of('n', {SgM}))}, 1, 'v', true, 48},
    // Rules 11, 1 and 52: subject before, an inanimate object after a verb of '*' government.
    {"for11_1_52_subject_verb_object",
     {One(Of('n', {SgM})), One(Of('v', {Finite})), One(Of('n', {PlM}, {{8, 'l'}}))}, 2, 'v', true, 12 + 2 + 53, 2},
    {"for1_52_animate_object", {One(Of('n', {SgM})), One(Of('v', {Finite})), One(Of('n', {PlM}, {{8, 'p'}}))}, 2, 'v',
     true, 12, 2},
    // Rule 17: a clitic between the verb and its subject's noun group.
    {"for17_noun_clitic_verb", {One(Of('n', {SgM})), One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 3, 'v',
     true, 18},
    {"for17_noun_disagrees", {One(Of('n', {PlM})), One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 3, 'v', true,
     0},
    // Rule 33: two participles coordinated around a preposition and its noun group.
    {"for33_participles_around_a_noun_group",
     {One(Of('v', {Participle})), One(Of('p')), One(Of('n', {SgM})), One(Of('c')), One(Of('v', {Participle}))}, 1, 'e',
     true, 34},
    {"for33_second_participle_disagrees",
     {One(Of('v', {Participle})), One(Of('p')), One(Of('n', {SgM})), One(Of('c')), One(Of('v', {PartF}))}, 1, 'e', true,
     0},
    {"for20_participle_before_preposition_o", {One(Of('v', {Participle})), One(Of('p', {}, {{3, 'o'}}))},
     1, 'e', true, 21},
    {"for22_coordinated_with_verb_left", {One(Of('v', {Finite})), One(Of('c')), One(Of('v', {Finite}))},
     3, 'v', true, 23},
    {"for60_coordinated_with_verb_right", {One(Of('v', {Finite})), One(Of('c')), One(Of('v', {Finite}))},
     1, 'v', true, 61},
    {"for27_34_participle_after_auxiliary_1", {One(Aux('1')), One(Of('v', {Participle}))}, 2, 'e', true, 28 + 35},
    // 29 and 35: the participle agrees with the noun before it.
    {"for29_35_participle_after_agreeing_noun", {One(Of('n', {SgM})), One(Of('v', {Participle}))},
     2, 'e', true, 30 + 36},
    {"for29_35_noun_disagrees", {One(Of('n', {SgM})), One(Of('v', {PartF}))}, 2, 'e', true, 0},
    {"for46_50_infinitive_after_auxiliary_p", {One(Aux('p')), One(Of('v', {Infinitive}))}, 2, 'v', true, 47 + 51},
    {"for54_participle_after_neuter_article_and_particle",
     {One(Of('t', {SgM}, {{4, 'o'}})), One(Of('k')), One(Of('v', {Participle}))}, 3, 'e', true, 55},
    {"for55_infinitive_after_a_and_article",
     {One(Of('p', {}, {{3, 'a'}})), One(Of('t', {SgM}, {{3, 'a'}})), One(Of('v', {Infinitive}))}, 3, 'v', true, 56},
    {"for57_participles_around_particle_x",
     {One(Of('v', {Participle})), One(Of('c')), One(Of('k', {}, {{3, 'x'}})), One(Of('v', {Participle}))}, 4, 'e', true,
     58},
    {"for59_auxiliary_of_set_2_before_gerund", {One(Aux('Q')), One(Of('v', {Gerund}))}, 1, 'v', true, 60},
    {"for9_subject_pronoun_before", {One(Of('m', {SgM}, {{4, 'a'}})), One(Of('v', {Finite}))}, 2, 'v', true, 10},
    {"for9_pronoun_disagrees", {One(Of('m', {PlM}, {{4, 'a'}})), One(Of('v', {Finite}))}, 2, 'v', true, 0},
    {"for12_star_verb_a_pronoun_f", {One(Of('v', {Finite})), One(Of('p', {}, {{3, 'a'}})), One(Of('m', {},
     {{4, 'f'}}))},
     1, 'v', true, 13, 1},
    {"for13_star_verb_a_animate_noun", {One(Of('v', {Finite})), One(Of('p', {}, {{3, 'a'}})), One(Of('n', {SgM},
     {{8, 'p'}}))},
     1, 'v', true, 14, 1},
    // After the adverb of code 3 'T' a word that may be the subordinator 'c'
    // ("tanto como a ti") does not take the preposition after it as its
    // verb's: rules 2, 12 and 13 stay out; after another adverb they hold.
    {"for12_not_after_adverb_T_before_subordinator_c",
     {One(Of('d', {}, {{3, 'T'}})), Two(kFinite, Of('j', {}, {{3, 'c'}})), One(kPrepA), One(Of('m', {}, {{4, 'f'}}))},
     2, 'v', true, 0, 2},
    {"for12_after_other_adverb",
     {One(Of('d', {}, {{3, 'm'}})), Two(kFinite, Of('j', {}, {{3, 'c'}})), One(kPrepA), One(Of('m', {}, {{4, 'f'}}))},
     2, 'v', true, 13, 2},
    {"for12_after_adverb_T_without_subordinator",
     {One(Of('d', {}, {{3, 'T'}})), One(kFinite), One(kPrepA), One(Of('m', {}, {{4, 'f'}}))}, 2, 'v', true, 13, 2},
    {"for13_not_after_adverb_T_before_subordinator_c",
     {One(Of('d', {}, {{3, 'T'}})), Two(kFinite, Of('j', {}, {{3, 'c'}})), One(kPrepA), One(Of('n', {SgM}, {{8, 'p'}}))},
     2, 'v', true, 0, 2},
    {"for2_not_after_adverb_T_before_subordinator_c",
     {One(Of('d', {}, {{3, 'T'}})), Two(kFinite, Of('j', {}, {{3, 'c'}})), One(kPrepA), One(kNoun)}, 2, 'v', true, 0, 0,
     [](CEngine* e) { GovernsPrepA(e, 2); }},
    {"for2_after_other_adverb",
     {One(Of('d', {}, {{3, 'm'}})), Two(kFinite, Of('j', {}, {{3, 'c'}})), One(kPrepA), One(kNoun)}, 2, 'v', true, 3, 0,
     [](CEngine* e) { GovernsPrepA(e, 2); }},
    // 29, 30 and 35 with 36: a participle after its noun, before a preposition and its group.
    {"for29_30_35_36_participle_between_noun_and_prepositional_group",
     {One(Of('n', {SgM})), One(Of('v', {Participle})), One(Of('p', {}, {{3, 'a'}})), One(Of('n', {SgM}))}, 2, 'e', true,
     30 + 31 + 36 + 37},
    {"for32_participles_around_a_prepositional_group",
     {One(Of('v', {Participle})), One(Of('p')), One(Of('n', {SgM})), One(Of('c')), One(Of('v', {Participle}))}, 5, 'e',
     true, 33},
    {"for56_modal_reading_of_a_noun", {Two(Of('v', {Finite}, {{130, '2'}}), Of('n', {SgM}))}, 1, 'v', true, 57},
    // One rule a row, with its near miss.
    {"for2_governed_preposition_and_group", {One(kFinite), One(kPrepA), One(kNoun)}, 1, 'v', true, 3, 0,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for2_preposition_not_governed", {One(kFinite), One(kPrepA), One(kNoun)}, 1, 'v', true, 0},
    // 3 with 15 (the adverb after P).
    {"for3_15_adverb_then_governed_preposition", {One(kFinite), One(Of('d')), One(kPrepA), One(kNoun)}, 1, 'v', true,
     4 + 16, 0, [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for3_preposition_not_governed", {One(kFinite), One(Of('d')), One(kPrepA), One(kNoun)}, 1, 'v', true, 16},
    {"for4_governed_as_noun", {One(kNoun), One(kFinite)}, 2, 'v', true, 5 + 12, 0, [](CEngine*) { Governs('n'); }},
    {"for5_governed_as_adjective", {One(kNoun), One(kFinite)}, 2, 'v', true, 6 + 12, 0, [](CEngine*) { Governs('a'); }},
    {"for4_5_second_of_two_plain_verbs", {One(kFinite), One(kFinite)}, 2, 'v', true, 0, 0,
     [](CEngine*) { g_fakes.governs = true; }},
    // 14 with 18 (the relative opens the clause of the last verb) and 45 (the
    // preposition before the relative opens it too, and P governs it).
    {"for14_18_45_relative_after_governed_preposition", {One(kPrepA), One(Of('m', {}, {{3, 'q'}})), One(kFinite)}, 3,
     'v', true, 15 + 19 + 46, 0, [](CEngine* e) { GovernsPrepA(e, 3); }},
    {"for14_preposition_not_governed", {One(kPrepA), One(Of('m', {}, {{3, 'q'}})), One(kFinite)}, 3, 'v', true, 19},
    {"for18_after_opener_last_verb", {One(Of('j')), One(kFinite)}, 2, 'v', true, 19},
    {"for18_another_verb_follows", {One(Of('j')), One(kFinite), One(kFinite)}, 2, 'v', true, 0},
    // After rule 35 (and 29, the agreeing noun just before): the first of 36, 37, 38, 41.
    {"for37_adverb_then_preposition_after_agreeing_participle",
     {One(kNoun), One(kPart), One(Of('d')), One(kPrepA), One(kNoun)}, 2, 'e', true, 30 + 36 + 38},
    {"for38_adverb_b_after_agreeing_participle", {One(kNoun), One(kPart), One(Of('d', {}, {{2, 'b'}}))}, 2, 'e', true,
     30 + 36 + 39},
    {"for38_adverb_x", {One(kNoun), One(kPart), One(Of('d', {}, {{2, 'x'}}))}, 2, 'e', true, 30 + 36},
    // 41 with 4 (both read "governed as a noun").
    {"for41_4_governed_agreeing_participle", {One(kNoun), One(kPart)}, 2, 'e', true, 5 + 30 + 36 + 42, 0,
     [](CEngine*) { Governs('n'); }},
    // 39 with 34 (the star government).
    {"for39_34_adjective_participle_before_preposition",
     {One(kFiller), Two(kPart, Of('a', {SgM})), One(kPrepA), One(kNoun)}, 2, 'e', true, 35 + 40, 2},
    {"for39_without_star_government", {One(kFiller), Two(kPart, Of('a', {SgM})), One(kPrepA), One(kNoun)}, 2, 'e',
     true, 0},
    // 49 with 27, 34 (after auxiliary 1) and 2 (the governed preposition).
    {"for49_participle_after_auxiliary_governs_preposition", {One(Aux('1')), One(kPart), One(kPrepA), One(kNoun)}, 2,
     'e', true, 3 + 28 + 35 + 50, 0, [](CEngine* e) { GovernsPrepA(e, 2); }},
    {"for49_auxiliary_of_another_kind", {One(Aux('x')), One(kPart), One(kPrepA), One(kNoun)}, 2, 'e', true, 3, 0,
     [](CEngine* e) { GovernsPrepA(e, 2); }},
    // 51 with 11 (the subject) and 0 (the clitic after a star verb).
    {"for51_subject_star_verb_clitic", {One(kNoun), One(kFinite), One(Of('m', {}, {{4, 'b'}}))}, 2, 'v', true,
     12 + 1 + 52, 2},
    {"for51_subject_disagrees", {One(Of('n', {PlM})), One(kFinite), One(Of('m', {}, {{4, 'b'}}))}, 2, 'v', true, 1, 2},
    {"for58_complement_after", {One(kFinite)}, 1, 'v', true, 59, 0, [](CEngine*) { g_fakes.complementAfter = true; }},
    // 63 after 11: a verb with a personal noun reading, alone in its clause.
    {"for63_11_lone_verb_with_personal_noun_reading", {One(kNoun), Two(kFinite, Of('n', {SgM}, {{8, 'p'}}))}, 2, 'v',
     true, 12 + 64},
    {"for63_noun_reading_not_personal", {One(kNoun), Two(kFinite, Of('n', {SgM}, {{8, 'l'}}))}, 2, 'v', true, 12},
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
    // Rule 22: U (noun left) can be subject and V (noun right) is animate.
    {"against22_animate_noun_after_subject_and_verb",
     {One(Of('n', {SgM})), One(Of('v', {Finite})), One(Of('n', {SgM}, {{8, 'p'}}))}, 2, 'v', false, 23},
    {"against22_no_subject_left",
     {One(Of('n', {PlM})), One(Of('v', {Finite})), One(Of('n', {SgM}, {{8, 'p'}}))}, 2, 'v', false, 0},
    // Rule 45: a noun of code 65 'f' between a noun group and a "de" group.
    {"against45_noun_f_between_groups",
     {One(Of('n', {SgM})), Two(Of('v', {Finite}), Of('n', {SgM}, {{65, 'f'}})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}))},
     2, 'v', false, 46},
    {"against45_no_noun_group_before",
     {One(Of('c')), Two(Of('v', {Finite}), Of('n', {SgM}, {{65, 'f'}})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}))},
     2, 'v', false, 0},
    // Rule 46: a first-person verb-or-preposition word between a nominal and
    // the verb the nominal is subject of ("Los paquetes, como apache, se instalan.").
    {"against46_between_nominal_and_its_verb",
     {One(Of('n', {PlM})), One(Of(',')), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})), One(Of(',')),
      One(Of('v', {kThirdPl}))},
     3, 'v', false, 47},
    {"against46_coordinated_names_without_commas",
     {One(Of('n', {PlM})), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {SgM})),
      One(Of('v', {kThirdPl}))},
     2, 'v', false, 47},
    {"against46_conjunction_before_a_determiner_starts_a_clause",
     {One(Of('n', {PlM})), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})), One(Of('c')), One(Of('s', {PlM})),
      One(Of('n', {PlM})), One(Of('v', {kThirdPl}))},
     2, 'v', false, 0},
    // Rule 11 alone (the later plain verb) in these two near misses.
    {"against46_nominal_after_a_preposition",
     {One(Of('p')), One(Of('n', {PlM})), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})),
      One(Of('v', {kThirdPl}))},
     3, 'v', false, 12},
    {"against46_later_verb_of_the_same_person",
     {One(Of('n', {SgM})), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})), One(Of('c')),
      One(Of('v', {kFirstSg}))},
     2, 'v', false, 0},
    {"against46_nominal_disagrees_with_the_verb",
     {One(Of('n', {SgM})), Two(Of('v', {kFirstSg}), Of('p')), One(Of('n', {SgM})), One(Of('v', {kThirdPl}))},
     2, 'v', false, 12},
    // Rule 47: right after a participle or an infinitive without a finite
    // reading, or an opening bracket.
    {"against47_after_participle", {One(kPart), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 2, 'v', false, 48},
    {"against47_after_infinitive", {One(Of('v', {Infinitive})), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 2, 'v',
     false, 48},
    {"against47_after_opening_bracket", {One(Of('(')), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 2, 'v', false,
     48},
    // Rule 1 alone (a plain finite verb before).
    {"against47_participle_that_is_also_finite",
     {One(Of('v', {Participle, Finite})), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 2, 'v', false, 2},
    // Rule 48: after a finite verb (or its clitic), before clitics and a finite
    // verb of another person ("Lo hice como me dijiste."); the near misses
    // keep the other rules' sum (25, 12) without its 49.
    {"against48_after_verb_before_clitic_and_verb",
     {One(kFinite), Two(Of('v', {kFirstSg}), Of('p')), One(kIndirectClitic), One(Of('v', {kSecondSg}))}, 2, 'v',
     false, 25 + 49},
    {"against48_after_the_verbs_clitic_before_verb",
     {One(kFinite), One(kDirectClitic), Two(Of('v', {kFirstSg}), Of('p')), One(Of('v', {kSecondSg}))}, 3, 'v', false,
     75 + 49},
    {"against48_later_verb_of_the_same_person",
     {One(kFinite), Two(Of('v', {kFirstSg}), Of('p')), One(kIndirectClitic), One(Of('v', {kFirstSg}))}, 2, 'v', false,
     25},
    {"against48_no_finite_verb_before",
     {One(kNoun), Two(Of('v', {kFirstSg}), Of('p')), One(kIndirectClitic), One(Of('v', {kSecondSg}))}, 2, 'v', false,
     12},
    // Rule 49: a noun-or-verb word before "como" and a noun group, the verb
    // after agreeing with the noun and not of the word's person ("Programas
    // como Apache y Samba se instalan."); the near misses: another
    // preposition, a verb of the word's own person, a verb that disagrees.
    {"against49_noun_before_como_and_its_verb",
     {Two(Of('v', {kSecondSg}), Of('n', {PlM})), One(kComo), One(kNoun), One(Of('c')), One(kNoun),
      One(Of('v', {kThirdPl}))},
     1, 'v', false, 50},
    {"against49_preposition_other_than_como",
     {Two(Of('v', {kSecondSg}), Of('n', {PlM})), One(Of('p', {}, {{3, 'd'}})), One(kNoun), One(Of('c')), One(kNoun),
      One(Of('v', {kThirdPl}))},
     1, 'v', false, 0},
    {"against49_verb_of_the_words_person",
     {Two(Of('v', {kThirdPl}), Of('n', {PlM})), One(kComo), One(kNoun), One(Of('c')), One(kNoun),
      One(Of('v', {kThirdPl}))},
     1, 'v', false, 0},
    {"against49_verb_disagrees_with_the_noun",
     {Two(Of('v', {kSecondSg}), Of('n', {PlM})), One(kComo), One(kNoun), One(Of('c')), One(kNoun),
      One(Of('v', {Row{4, 1, 0, 1}}))},
     1, 'v', false, 0},
    // Rule 50: after a noun group (and a comma) of a clause part whose plain
    // finite verb, of another person, came first ("Usa herramientas, como Gtk+
    // y Qt."; without the comma rule 10 holds as well); the near misses: a
    // subordinator before that verb, a verb of the word's person.
    {"against50_after_the_noun_group_of_a_main_clause",
     {One(kFinite), One(Of('n', {PlF})), One(Of(',')), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 4, 'v', false,
     51},
    {"against50_10_group_with_a_preposition_without_comma",
     {One(kFinite), One(Of('n', {PlM})), One(Of('p')), One(kNoun), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 5,
     'v', false, 51 + 11},
    {"against50_subordinator_before_the_verb",
     {One(Of('j')), One(kFinite), One(Of('n', {PlF})), One(Of(',')), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)},
     5, 'v', false, 0},
    {"against50_verb_of_the_words_person",
     {One(Of('v', {kFirstSg})), One(Of('n', {PlF})), One(Of(',')), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 4,
     'v', false, 0},
    // Rule 51: opening the sentence before a noun group (with its "de esto"),
    // a comma and a clause whose finite verb is of another person ("Como
    // ejemplo, veamos el archivo."); the near misses: a verb of the word's
    // person ("Como pan, bebo agua."), a word before it.
    {"against51_opening_group_before_a_clause",
     {Two(Of('v', {kFirstSg}), Of('p')), One(kNoun), One(Of(',')), One(Of('s', {PlM})), One(Of('v', {kThirdPl}))}, 1,
     'v', false, 52},
    {"against51_group_with_a_prepositional_pronoun",
     {Two(Of('v', {kFirstSg}), Of('p')), One(kNoun), One(kPrepA), One(Of('m')), One(Of(',')), One(Of('s', {PlM})),
      One(Of('v', {kThirdPl}))},
     1, 'v', false, 52},
    {"against51_verb_of_the_words_person",
     {Two(Of('v', {kFirstSg}), Of('p')), One(kNoun), One(Of(',')), One(Of('v', {kFirstSg})), One(kNoun)}, 1, 'v',
     false, 0},
    {"against51_not_the_opening_word",
     {One(Of('d')), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun), One(Of(',')), One(Of('s', {PlM})),
      One(Of('v', {kThirdPl}))},
     2, 'v', false, 0},
    // Rule 52: after "tanto" (adverb code 3 'T' or determiner code 7 'j') in
    // its clause part ("tanto en Linux como en Windows"); a finite verb
    // between ends the look.
    {"against52_after_tanto",
     {One(Of('d', {}, {{3, 'T'}})), One(kPrepA), One(kNoun), Two(Of('v', {kFirstSg}), Of('p')), One(kPrepA),
      One(kNoun)},
     4, 'v', false, 53},
    {"against52_after_the_determiner_tanto",
     {One(Of('s', {SgM}, {{7, 'j'}})), One(kNoun), Two(Of('v', {kFirstSg}), Of('p')), One(kNoun)}, 3, 'v', false,
     53},
    {"against52_finite_verb_between",
     {One(Of('d', {}, {{3, 'T'}})), One(Of('v', {Row{4, 1, 0, 1}})), One(kNoun), Two(Of('v', {kFirstSg}), Of('p')),
      One(kNoun)},
     4, 'v', false, 11 + 51},
    // Rule 38: a noun before "de" and a noun group, after a noun that cannot be its subject.
    {"against38_noun_before_de_group_after_other_noun",
     {One(Of('c')), One(Of('n', {PlM})), Two(Of('v', {Finite}), Of('n', {SgM})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}))},
     3, 'v', false, 39},
    {"against38_noun_before_can_be_subject",
     {One(Of('c')), One(Of('n', {SgM})), Two(Of('v', {Finite}), Of('n', {SgM})), One(Of('p', {}, {{3, 'd'}})),
      One(Of('n', {SgM}))},
     3, 'v', false, 0},
    {"against4_before_single_pronoun_a", {One(Of('v', {Finite})), One(Of('m', {}, {{4, 'a'}}))}, 1, 'v', false, 5},
    {"against7_pronoun_after_only_preposition",
     {One(Of('p')), One(Of('m')), One(Of('v', {Finite}))}, 3, 'v', false, 8},
    // 8, and the leftward walk finds a plain verb at the start (10).
    {"against8_10_pronoun_after_only_verb", {One(Of('v', {Finite})), One(Of('m')), One(Of('v', {Finite}))},
     3, 'v', false,
     9 + 11},
    {"against13_before_only_gerund", {One(Of('v', {Finite})), One(Of('v', {Gerund}))}, 1, 'v', false, 14},
    {"against13_auxiliary_of_set_2", {One(Aux('Q')), One(Of('v', {Gerund}))}, 1, 'v', false, 0},
    {"against24_accent_variant_D", {Two(Of('v', {Finite}, {{406, 'D'}}), Of('n', {SgM}))}, 1, 'v', false, 25},
    {"against35_42_11_adverb_reading_before_only_verb",
     {Two(Of('d'), Of('v', {Finite})), One(Of('v', {Finite}))}, 1, 'v', false, 36 + 43 + 12},
    {"against9_before_que", {One(Of('v', {Finite})), One(Of('j', {}, {{3, 'e'}}))}, 1, 'v', false, 10},
    {"against14_11_clitic_before_star_verb",
     {One(Of('v', {Finite})), One(Of('m', {}, {{4, 'b'}})), One(Of('v', {Finite}))}, 1, 'v', false, 15 + 12, 3},
    // 16, 3 and 27: a participle with a noun reading after an article.
    {"against16_3_27_participle_noun_after_article", {One(Of('t', {SgM})), Two(Of('v', {Participle}),
     Of('n', {SgM}))}, 2,
     'e', false, 17 + 4 + 28},
    {"against17_41_noun_between_agreeing_adjectives",
     {One(Of('t', {SgM})), One(Of('a', {SgM}, {{6, 'a'}})), Two(Of('v', {Finite}), Of('n', {SgM})),
     One(Of('a', {SgM}))},
     3, 'v', false, 18 + 42},
    {"against25_6_clitic_o_before_noun",
     {One(Of('m', {}, {{4, 'b'}, {5, 'o'}})), One(Of('v', {Finite})), One(Of('n', {SgM}))}, 2, 'v', false, 26 + 7},
    {"against32_participle_noun_before_adjective", {Two(Of('v', {Participle}), Of('n', {SgM})), One(Of('a', {SgM}))}, 1,
     'e', false, 33},
    {"against36_adjective_reading_between_noun_and_adjective",
     {One(Of('n', {SgM})), Two(Of('v', {Finite}), Of('a', {SgM})), One(Of('a', {SgM}))}, 2, 'v', false, 37},
    {"against37_participle_adjective_after_neuter_article",
     {One(Of('t', {SgM}, {{4, 'o'}})), Two(Of('v', {Participle}), Of('a', {SgM}))}, 2, 'e', false, 38},
    // 44 (with 2, 42 and 11): a determiner before a noun that is subject of the verb after it.
    {"against44_2_42_11_noun_subject_of_next_verb",
     {One(Of('s', {SgM}, {{4, 'b'}})), Two(Of('v', {Finite}), Of('n', {SgM})), One(Of('v', {Finite}))}, 2, 'v', false,
     45 + 3 + 43 + 12},
    {"against42_11_two_finite_verbs", {One(Of('v', {Finite})), One(Of('v', {Finite}))}, 1, 'v', false, 43 + 12},
    {"against42_not_after_relative_who", {One(Of('m', {}, {{3, '9'}})), One(kFinite), One(kFinite)}, 2, 'v', false, 0},
    // 11 after an opener: a noun reading right before the next verb is its
    // subject, but not right after a relative pronoun ("el que vino es"),
    // where 42 does not count the next verb either.
    {"against11_noun_subject_after_subordinator", {One(kQue), Two(kFinite, kNoun), One(kFinite)}, 2, 'v', false,
     43 + 12},
    {"against11_42_no_subject_after_relative", {One(Of('m', {}, {{3, 'q'}})), Two(kFinite, kNoun), One(kFinite)}, 2,
     'v', false, 0},
    // 42, graded by the agreement of the adjective before P as its subject.
    {"for42_article_adjective_verb", {One(Of('t', {SgM})), One(Of('a', {SgM})), One(kFinite)}, 3, 'v', true, 43},
    {"for42_adjective_disagrees", {One(Of('t', {SgM})), One(Of('a', {PlM})), One(kFinite)}, 3, 'v', true, 0},
    // The valency-frame rules: 6 (the infinitive fills a frame to its left),
    // 7 (P's frame fits), 48 (a participle's frame, with 7, 27 and 34).
    {"for6_infinitive_fills_the_frame_before", {One(kFinite), One(Of('v', {Infinitive}))}, 2, 'v', true, 7, 0,
     [](CEngine* e) { InfinitiveFrame(e, 1, '*'); }},
    {"for6_verb_without_frame", {One(kFinite), One(Of('v', {Infinitive}))}, 2, 'v', true, 0},
    {"for7_frame_a_infinitive", {One(kFinite), One(kPrepA), One(Of('v', {Infinitive}))}, 1, 'v', true, 8, 0,
     [](CEngine* e) { InfinitiveFrame(e, 1, 'a'); }},
    {"for7_frame_of_another_preposition", {One(kFinite), One(kPrepA), One(Of('v', {Infinitive}))}, 1, 'v', true, 0, 0,
     [](CEngine* e) { InfinitiveFrame(e, 1, 'd'); }},
    {"for48_7_participle_frame_after_auxiliary",
     {One(Aux('1')), One(kPart), One(kPrepA), One(Of('v', {Infinitive}))}, 2, 'e', true, 8 + 28 + 35 + 49, 0,
     [](CEngine* e) { InfinitiveFrame(e, 2, 'a'); }},
    // Against 40 (with 21): a governed adjective reading whose frame fits.
    {"against40_21_governed_adjective_reading_with_frame",
     {One(kFinite), Two(Of('a', {SgM}), kPart), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Infinitive}))}, 2, 'e',
     false, 41 + 22, 0, [](CEngine* e) { InfinitiveFrame(e, 2, 'd'), g_fakes.governingPos = 1; }},
    {"against40_ungoverned_adjective_reading",
     {One(kFinite), Two(Of('a', {SgM}), kPart), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Infinitive}))}, 2, 'e',
     false, 22, 0, [](CEngine* e) { InfinitiveFrame(e, 2, 'd'); }},
    // 16: the clitic before P is the object its frame takes.
    {"for16_clitic_object_before_verb_with_object_frame", {One(Of('m', {}, {{4, 'e'}})), One(kFinite)}, 2, 'v', true,
     17, 0, [](CEngine* e) { ObjectFrame(e, 2); }},
    {"for16_verb_without_object_frame", {One(Of('m', {}, {{4, 'e'}})), One(kFinite)}, 2, 'v', true, 0},
    {"for16_pronoun_of_another_kind", {One(Of('m', {}, {{4, 'b'}})), One(kFinite)}, 2, 'v', true, 0, 0,
     [](CEngine* e) { ObjectFrame(e, 2); }},
    // 10: P governs the clause "que" opens after it, by its verb's form group.
    {"for10_governs_the_clause_after", {One(kFinite), One(kQue), One(kFinite)}, 1, 'v', true, 11, 0,
     [](CEngine* e) { GovernsClause(e, 1, true); }},
    {"for10_clause_verb_of_the_other_form_group", {One(kFinite), One(kQue), One(kFinite)}, 1, 'v', true, 0, 0,
     [](CEngine* e) { GovernsClause(e, 1, false); }},
    // ScoreAgainstVerb, one rule a row.
    // 26: an infinitive with a noun reading fills the frame of the adjective
    // that pre-modifies it (code 6 'a' lets it stand before the noun).
    {"against26_infinitive_noun_in_the_frame_of_its_adjective",
     {One(kFiller), One(Of('a', {SgM}, {{6, 'a'}})), Two(Of('v', {Infinitive}), kNoun)}, 3, 'v', false, 27, 0,
     [](CEngine* e) { InfinitiveFrame(e, 2, '*'); }},
    {"against26_adjective_without_frame",
     {One(kFiller), One(Of('a', {SgM}, {{6, 'a'}})), Two(Of('v', {Infinitive}), kNoun)}, 3, 'v', false, 0},
    {"against26_adjective_does_not_pre_modify",
     {One(kFiller), One(Of('a', {SgM})), Two(Of('v', {Infinitive}), kNoun)}, 3, 'v', false, 0, 0,
     [](CEngine* e) { InfinitiveFrame(e, 2, '*'); }},
    {"against18_adjective_3_after_time_measure_noun",
     {One(Of('n', {SgM}, {{32, 'q'}})), Two(kPart, Of('a', {SgM}, {{32, '3'}}))}, 2, 'e', false, 19},
    {"against18_adjective_of_another_kind", {One(Of('n', {SgM}, {{32, 'q'}})), Two(kPart, Of('a', {SgM}, {{32, '2'}}))},
     2, 'e', false, 0},
    // 20 (a noun left the adjective reading agrees with) comes with 21.
    {"against20_21_adjective_reading_governs_preposition",
     {One(kNoun), Two(Of('a', {SgM}), kPart), One(kPrepA), One(kNoun)}, 2, 'e', false, 21 + 22, 0,
     [](CEngine* e) { GovernsPrepA(e, 2); }},
    {"against21_no_noun_left", {One(Of('k')), Two(Of('a', {SgM}), kPart), One(kPrepA), One(kNoun)}, 2, 'e', false, 22,
     0, [](CEngine* e) { GovernsPrepA(e, 2); }},
    {"against20_21_preposition_not_governed", {One(kNoun), Two(Of('a', {SgM}), kPart), One(kPrepA), One(kNoun)}, 2, 'e',
     false, 0},
    {"against23_governed_adjective_reading_at_clause_end", {One(kFinite), Two(Of('a', {SgM}), kPart), One(Of('.'))}, 2,
     'e', false, 24, 0, [](CEngine*) { g_fakes.governingPos = 1; }},
    {"against23_clause_goes_on", {One(kFinite), Two(Of('a', {SgM}), kPart), One(Of('k'))}, 2, 'e', false, 0, 0,
     [](CEngine*) { g_fakes.governingPos = 1; }},
    // 31 with 10 and 1 (the plain verb before, as in against10_1).
    {"against31_10_1_object_noun_reading_before_adjective", {One(kFinite), Two(kFinite, kNoun), One(Of('a', {SgM}))},
     2, 'v', false, 32 + 11 + 2, 0, [](CEngine*) { Governs('n'); }},
    {"against31_noun_not_governed", {One(kFinite), Two(kFinite, kNoun), One(Of('a', {SgM}))}, 2, 'v', false, 11 + 2},
    {"against39_capitalised_noun_lemma", {One(Of('k')), Two(kFinite, kNoun)}, 2, 'v', false, 40, 0,
     [](CEngine* e) { Lemma(e, 2, 'n', "Rosa"), Lemma(e, 2, 'v', "rosar"); }},
    {"against39_at_position_1", {Two(kFinite, kNoun)}, 1, 'v', false, 0, 0,
     [](CEngine* e) { Lemma(e, 1, 'n', "Rosa"), Lemma(e, 1, 'v', "rosar"); }},
    {"against43_coordinated_noun_governs_preposition",
     {One(kNoun), One(Of('c')), Two(kNoun, kFinite), One(kPrepA), One(kNoun)}, 3, 'v', false, 44, 0,
     [](CEngine* e) { GovernsPrepA(e, 3); }},
    {"against43_preposition_not_governed", {One(kNoun), One(Of('c')), Two(kNoun, kFinite), One(kPrepA), One(kNoun)}, 3,
     'v', false, 0},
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

class VerbScoreTest : public PosTest, public ::testing::WithParamInterface<VerbCase> {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g_fakes = Pos22Fakes{};
  }
};

TEST_P(VerbScoreTest, FiresOnItsSmallestList) {
  const VerbCase& c = GetParam();
  List({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  if (c.star > 0) GiveStarGovernment(At(c.star));
  if (c.setup) c.setup(e());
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

}  // namespace es_en
