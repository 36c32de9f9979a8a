// The adverb, determiner and pronoun rules, each on its smallest word list
// and on a near miss; the fixture weights are index + 1, so a score names the
// rules that fired. The adjective-to-noun and government searches are the
// doubles of pos22_fakes.h; the group-noun searches are the real ones.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

namespace {

using namespace pos_fixture;

// Packs a class letter, the form rows and the position/letter pairs in that fixed order; rows and
// letters default to empty, so a call names just what a rule looks at. A pair such as {4, 'x'} on
// an adverb is what the table comments call d[4]. Punctuation goes through the same path: ','
// stands for a comma word, and '"' with {2, '('} or {2, ')'} for an opening or closing quote.
R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
// A word with a single reading. Many rules ask for a word of one class, so replacing One by Two is
// itself a near miss: a lone noun before the conjunction scores 44 + 50 in
// pron_for43_49_coordinated_with_animate_noun, but with a verb reading added the row expects 50,
// rule 43 being lost.
W One(R r) { return W{{r}}; }
// A word with two competing readings, a first. Keep the order when editing a row: the setup
// helpers below address a reading by its index, so in det_against25 the pair (kVerb, kNoun) lists
// the verb first for a frame that is put on reading 0.
W Two(R a, R b) { return W{{a, b}}; }
// A neutral neighbour of class 'k' that has neither rows nor letters, so the particle rules that
// ask for k[3] 'x' or 'i' do not hold on it. It does change the length of the list: a determiner
// followed by one filler scores 16 for being last but one, while two fillers open the rules that
// need two words after P. Inside Two it gives a word a second class.
const R kFiller = Of('k');
// An adverb has no form rows, since none of the adverb rows needs gender or number on it; the
// letters therefore go into the third argument and the second stays empty.
R Adv(std::vector<Letter> letters) { return Of('d', {}, letters); }
// A determiner gets one form row, singular masculine unless the caller says otherwise, so by
// default it agrees with a SgM noun. Passing SgF or PlM is how a row breaks or changes agreement:
// in pron_for53 the SgF determiner takes the score from 54 to 0.
R Det(std::vector<Letter> letters, Row row = SgM) { return Of('s', {row}, letters); }
// Same layout as Det but with class 'm'. The two classes are scored by different functions, and a
// word that can be either is written Two(Pron(...), Det(...)), with the letters given separately
// for each reading because the same index means something else in another class.
R Pron(std::vector<Letter> letters, Row row = SgM) { return Of('m', {row}, letters); }

using Score = int (*)(CEngine*, int16_t);

// The verb readings at q get a '*' government of flag 2.
void Star(CEngine* e, int q) {
  // Positions in the word list start from 1, as p does in the table, so Star(e, 1) marks the first
  // word of the row. The result is used unchecked: q has to be a position that the row fills.
  CWord* w = e->wordList->Get(q);
  // Readings are counted from 0, unlike the words. The loop does not stop at the first match, so a
  // word with several verb readings gets the government on each of them.
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    CHomonym* h = w->homonyms.GetAt(i);
    // Other readings keep their governments. A word without a verb reading passes through
    // unchanged and nothing reports it, so a wrong q shows up only as a missing weight in the
    // score.
    if (h->partOfSpeech != 'v') continue;
    // Entry 0 is overwritten and the other entries stay as they were built. The effect shows in
    // the pairs with the same words: a verb followed by a pronoun of m[4] 'b' scores 6 + 17 after
    // Star and 0 without it.
    h->governments[0].govCode = '*';
    h->governments[0].govFlags = 2;
  }
}

// One row of the table, filled by position. The order of the members is therefore part of the
// format: a member added in the middle would shift the values of the rows, while one added at the
// end with a default leaves them valid, as setup does.
struct Case {
  // Names the function, the indexes of the rules and the situation. The numbers are rule indexes,
  // not weights: det_for4_5_numeral_then_noun expects 5 + 6. In a near miss the number is usually
  // that of the rule that must not hold, so such a row expects 0 or the weights of the remaining
  // rules.
  const char* name;
  // The element at index 0 becomes the word at position 1. A rule that looks to the left or right
  // of P sees just these words, so the length of the list matters too: a missing word is a
  // condition of its own, as in det_for4_numeral_last, where nothing stands at P+2.
  std::vector<W> words;
  // Position of the scored word, from 1 to the number of words. That word need not have a reading
  // of the class in question: adv_against17_preposition_before_pronoun scores the preposition at 1
  // and still expects 18.
  int p;
  // The function under test, one of six that share this signature. Rule indexes start again from 0
  // in each of them, so index 0 gives 1 in both adv_for0_first_word and
  // det_for0_agreeing_noun_after though the conditions differ. The for and against functions are
  // separate, and one word list can go to both: the counting determiner rows expect 0 for and 13
  // against.
  Score score;
  // The sum of index + 1 over the rules that must hold. Write it as a sum, not as its total,
  // because a total can be reached in several ways: 3 + 4 + 15 for rules 2, 3 and 14 is 22, which
  // is also what rule 21 gives alone in det_against21_noun_left.
  int expected;
  // Runs after the words are in the list and before the score. It either changes a word by
  // position, as Star does, or sets what the doubles in g_fakes answer. The default lets a row
  // that needs neither end at the expected score.
  std::function<void(CEngine*)> setup = nullptr;
};

// The first reading at q governs the preposition class 'a' (a frame of
// kind 'a' with feature '0').
void GovernsPrepA(CEngine* e, int q) {
  // Takes reading 0 whatever its class, unlike Star, which looks for verbs. The row that uses it
  // puts the frame on an adverb: adv_for4 has the adverb at 1, the preposition at 2 and a noun at
  // 3.
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  // This code has to agree with the letter 3 of kPrepA, 'a'. With the frame in place
  // adv_for4_governed_preposition_after expects 5; the same three words without this call expect
  // 0, so the preposition alone is not enough.
  h->governments[0].govCode = 'a';
  h->governments[0].subCode = 'x';
  h->governments[0].featureLetter = '0';
  // The next entry gets a code as well, so both leading entries are set here and do not depend on
  // how the word was built.
  h->governments[1].govCode = '0';
}
// The first reading at q has an object frame for a clitic before it.
void ObjectFrame(CEngine* e, int q) {
  // The word at q is the verb, not the clitic: in the pron_for2 rows the pronoun stands at 1 and
  // is scored, and the frame goes to position 2. Reading 0 is taken without a look at its class,
  // so the verb has to be the first reading.
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  // Both pron_for2 rows set this same frame and differ in the pronoun. With m[3] '0' and m[4] 'e'
  // the score is 3, with m[4] 'a' it is 0, which shows that the frame without a fitting clitic
  // adds nothing.
  h->governments[0].govCode = 'A';
  h->governments[0].govFlags = 2;
  h->governments[0].subCode = 'o';
  h->governments[0].featureLetter = '0';
}
// Prepares the answer of the doubles for the rule about a governed adjective and its complement,
// without touching the words. Both pron_against15 rows call it with 2; the first also sets
// complementAfter and expects 16, the second leaves that flag alone and expects 0, so the slot by
// itself is not sufficient.
void Slot(int governor) {
  // The kind letter 'd' is also what adv_for25_26 sets directly, without a governor; there it
  // accounts for 26 + 27 on top of the 7 that the degree adverb gets from the adjective after it.
  g_fakes.slot.kindLetter = 'd';
  // The governor given by the row is stored as it is. Like the rest of g_fakes it lives outside
  // the fixture object and lasts until SetUp assigns a fresh value before the next row.
  g_fakes.governor = governor;
}
// Letter 3 is the class that GovernsPrepA puts into its frame; change one and the other has to
// follow, or the adv_for4 row loses its weight of 5.
const R kPrepA = Of('p', {}, {{3, 'a'}});
// Singular masculine, so it agrees with the default row of Det and Pron. Rows about disagreement
// or about a noun letter build their own noun instead. Combined with kVerb or kFiller in a Two it
// becomes a noun reading that is not certain, which several rules treat differently from a lone
// noun.
const R kNoun = Of('n', {SgM});
// A finite verb with no letters and no government that the '*' rules accept. It serves as the near
// miss of its own rule: the rows with a star or a frame add it through setup, and the partner rows
// use the bare constant and expect that weight to be gone.
const R kVerb = Of('v', {Finite});
// The finite verb with v[130] '2', which the rules about the subject of a modal look for. The
// letter is not enough: pron_for7 expects 8 when the double answers subject = 1 and 0 when it is
// left at its default, with the same two words.
const R kModal = Of('v', {Finite}, {{130, '2'}});
// Reading j at q takes an infinitive as its valency frame: after a
// preposition of class kind, or directly ('*').
void InfinitiveFrame(CEngine* e, int q, char kind, int j = 0) {
  // Adds one entry of the given kind to reading j. The rows pass '*' and keep j at 0, which is why
  // the verb comes first in the verb/noun word of det_against25. In adv_for20 the frame is worth
  // 21: verb, adverb and infinitive give 9 + 21 with it and 9 without, because rule 8 needs just
  // the verb before the adverb.
  valency_frame_fixtures::WithEntries(e->wordList->Get(q), {{kind}}, j);
}
// A personal noun reading: the group searches find it, and the singular-noun
// branch of the modal-subject rules passes it over for its pronoun reading.
const R kPersonalNoun = Of('n', {SgM}, {{8, 'n'}});

// Most rules have a row that fires them, and many a near miss with a single change. In
// adv_for16_17_noun_left_agrees the adverb has d[3] 'm' and d[4] 'x' and expects 7 + 17 + 18;
// dropping the 'm' leaves 7 + 17, so rule 17 depends on that letter. When a rule changes, look at
// rows of other rules too, since one word list often satisfies several. The constants used in the
// rows have to be defined above the table: objects at namespace scope are initialized in the order
// of their definitions, and the rows copy them.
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
    // Rules 11 and 12: an adverb of code 2 'e' before "de" and a noun group.
    {"adv_for11_before_adverb_e_de_noun",
     {One(Adv({})), One(Adv({{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))}, 1, ScoreForAdverb, 12},
    {"adv_for11_no_noun_group_after_de",
     {One(Adv({})), One(Adv({{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Finite}))}, 1, ScoreForAdverb, 0},
    {"adv_for12_de_numeral_noun",
     {One(Adv({{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('h', {SgM})), One(Of('n', {SgM}))}, 1,
     ScoreForAdverb, 13},
    {"adv_for12_no_numeral_after_de",
     {One(Adv({{2, 'e'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('a', {SgM})), One(Of('n', {SgM}))}, 1,
     ScoreForAdverb, 0},
    // Rules 16 and 17 (with rule 6): the adjective after the degree adverb
    // agrees with the noun to the left, also over a coordinated noun group.
    {"adv_for16_17_noun_left_agrees",
     {One(Of('n', {SgF})), One(Adv({{3, 'm'}, {4, 'x'}})), One(Of('a', {SgF}))}, 2, ScoreForAdverb, 7 + 17 + 18},
    {"adv_for16_without_degree_m", {One(Of('n', {SgF})), One(Adv({{4, 'x'}})), One(Of('a', {SgF}))}, 2,
     ScoreForAdverb, 7 + 17},
    {"adv_for16_17_over_coordinated_noun",
     {One(Of('n', {SgF})), One(Of('c')), One(Of('n', {SgM})), One(Adv({{3, 'm'}, {4, 'x'}})), One(Of('a', {SgF}))}, 4,
     ScoreForAdverb, 7 + 17 + 18},
    {"adv_for16_walk_stops_at_a_preposition",
     {One(Of('n', {SgF})), One(Of('p')), One(Of('n', {SgM})), One(Adv({{3, 'm'}, {4, 'x'}})), One(Of('a', {SgF}))}, 4,
     ScoreForAdverb, 7},
    {"adv_for10_after_degree_y_adverb", {One(Adv({{4, 'y'}})), One(Adv({{5, 'q'}}))}, 2, ScoreForAdverb, 11 + 8},
    {"adv_for13_6_adjective_reading_before_free_modifier",
     {One(kFiller), Two(Adv({{4, 'x'}}), Of('a', {SgM})), One(Of('a', {SgM}))}, 2, ScoreForAdverb, 14 + 7},
    {"adv_for14_lone_noun_reading", {Two(Adv({}), Of('n', {SgM}))}, 1, ScoreForAdverb, 15},
    {"adv_for14_noun_after_article", {One(Of('t', {SgM})), Two(Adv({}), Of('n', {SgM}))}, 2, ScoreForAdverb, 0},
    {"adv_for15_14_measure_adverb_3_with_noun_reading", {Two(Adv({{3, '3'}}), Of('n', {SgM}))}, 1, ScoreForAdverb,
     16 + 15},
    {"adv_for18_i_before_marked_adjective", {One(Adv({{3, 'i'}})), One(Of('a', {SgM}, {{31, 'q'}}))}, 1, ScoreForAdverb,
     19},
    {"adv_for19_degree_after_article_a", {One(Of('t', {SgM}, {{3, 'a'}})), One(Adv({{3, 'm'}})),
     One(Of('a', {SgM}))}, 2,
     ScoreForAdverb, 20},
    {"adv_for21_after_particle_x_before_verb", {One(Of('k', {}, {{3, 'x'}})), One(Adv({})), One(Of('v', {Finite}))}, 2,
     ScoreForAdverb, 22},
    {"adv_for23_6_8_degree_after_auxiliary_before_participle",
     {One(Of('v', {Finite}, {{130, '1'}})), One(Adv({{4, 'x'}})), One(Of('v', {Participle}))}, 2, ScoreForAdverb,
     24 + 7 + 9},
    {"adv_for27_adjective_after_separator_before_verb", {One(Of('c')), Two(Adv({}), Of('a', {SgM})),
     One(Of('v', {Finite}))},
     2, ScoreForAdverb, 28},
    {"adv_for29_after_relative_pronoun", {One(Pron({{3, 'q'}})), One(Adv({{5, 'q'}}))}, 2, ScoreForAdverb, 30},
    {"adv_for30_degree_after_determiner_e", {One(Det({{5, 'e'}})), One(Adv({{3, 'h'}})), One(Of('a', {SgM}))}, 2,
     ScoreForAdverb, 31},
    {"adv_for31_p_between_separator_and_comma", {One(Of('c')), One(Adv({{3, 'p'}})), One(Of(','))},
     2, ScoreForAdverb, 32},
    {"adv_for32_p_at_the_start_without_noun_group", {One(Adv({{3, 'p'}})), One(kFiller)}, 1, ScoreForAdverb, 33},
    {"adv_for32_noun_group_after", {One(Adv({{3, 'p'}})), One(Of('n', {SgM}))}, 1, ScoreForAdverb, 0},
    {"adv_for33_G_adjective_modifying_nothing", {One(kFiller), Two(Adv({{3, 'G'}}), Of('a', {SgM}))}, 2, ScoreForAdverb,
     34},
    {"adv_for34_before_participle", {One(kFiller), One(Adv({{4, 'e'}, {5, 'q'}})), One(Of('v', {Participle}))}, 2,
     ScoreForAdverb, 35},
    {"adv_for35_before_verb_13_a", {One(kFiller), One(Adv({{2, 'a'}})), One(Of('v', {Finite}, {{13, 'a'}}))}, 2,
     ScoreForAdverb, 36},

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
    {"adv_against1_2_after_clitic_article_before_verb",
     {Two(Of('t'), Pron({{4, 'b'}})), One(Adv({})), One(Of('v', {Finite}))}, 2, ScoreAgainstAdverb, 2 + 3},
    // 3: a pronoun reading of m[3] 'A' that can be subject of the modal before it.
    {"adv_against3_subject_of_modal_before", {One(Of('v', {Finite}, {{130, '2'}})), Two(Adv({}), Pron({{3, 'A'}}))}, 2,
     ScoreAgainstAdverb, 4, [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_against3_not_subject", {One(Of('v', {Finite}, {{130, '2'}})), Two(Adv({}), Pron({{3, 'A'}}))}, 2,
     ScoreAgainstAdverb, 0},
    {"adv_against6_noun_reading_after_determiner", {One(Det({})), Two(Adv({}), Of('n', {SgM}))},
     2, ScoreAgainstAdverb, 7},
    {"adv_against7_determiner_before_noun", {Two(Adv({}), Det({})), One(Of('n', {SgM}))}, 1, ScoreAgainstAdverb, 8},
    // A noun of two classes counts right after the determiner only.
    {"adv_against7_next_word_noun_of_two_classes", {Two(Adv({}), Det({})), Two(Of('n', {SgM}), kFiller)},
     1, ScoreAgainstAdverb, 8},
    {"adv_against7_later_noun_of_two_classes",
     {Two(Adv({}), Det({})), One(Of('a', {SgM})), Two(Of('n', {SgM}), kFiller)}, 1, ScoreAgainstAdverb, 0},
    {"adv_against13_degree_x_before_marked_adverb", {One(Adv({{4, 'x'}})), One(Adv({{5, 'q'}}))}, 1, ScoreAgainstAdverb,
     14},
    {"adv_against14_measure_noun_before_de_group",
     {Two(Adv({}), Of('n', {SgM}, {{65, 'a'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{31, 'c'}}))}, 1,
     ScoreAgainstAdverb, 15},
    {"adv_against15_time_noun_after_only_preposition", {One(Of('p')), Two(Adv({}), Of('n', {SgM}, {{32, 'q'}}))}, 2,
     ScoreAgainstAdverb, 16},
    {"adv_against20_7_determiner_after_star_verb",
     {One(Of('v', {Finite})), Two(Adv({}), Det({})), One(Of('n', {SgM}))}, 2, ScoreAgainstAdverb, 21 + 8,
     [](CEngine* e) { Star(e, 1); }},
    {"adv_against22_participle_after_auxiliary_1", {One(Of('v', {Finite}, {{130, '1'}})), Two(Adv({}),
     Of('v', {Participle}))},
     2, ScoreAgainstAdverb, 23},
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
    {"det_for1_before_agreeing_adjective_a", {One(Det({{4, 'b'}})), One(Of('a', {SgM}, {{6, 'a'}}))}, 1,
     ScoreForPronAdjective, 2},
    {"det_for2_before_agreeing_participle", {One(Det({{4, 'b'}})), One(Of('v', {Participle}))},
     1, ScoreForPronAdjective, 3},
    {"det_for3_before_determiner_c", {One(Det({{4, 'b'}})), One(Det({{4, 'c'}}))}, 1, ScoreForPronAdjective, 4},
    {"det_for4_6_numeral_then_adjective", {One(Det({{4, 'b'}})), One(Of('h', {SgM})), One(Of('a', {SgM}))}, 1,
     ScoreForPronAdjective, 5 + 7},
    {"det_for4_7_numeral_then_participle", {One(Det({{4, 'b'}})), One(Of('h', {SgM})), One(Of('v', {Participle}))}, 1,
     ScoreForPronAdjective, 5 + 8},
    {"det_for9_de_head_of_kind_e", {One(Det({{6, 'd'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM},
     {{32, 'e'}}))},
     1, ScoreForPronAdjective, 10},
    {"det_for9_head_of_another_kind", {One(Det({{6, 'd'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM},
     {{32, 'x'}}))},
     1, ScoreForPronAdjective, 0},
    {"det_for13_U_before_numeral", {One(Det({{8, 'U'}})), One(Of('h'))}, 1, ScoreForPronAdjective, 14},
    {"det_for15_before_neuter_article", {One(Det({{4, 'a'}})), One(Of('t', {SgF}, {{4, 'o'}}))},
     1, ScoreForPronAdjective, 16},
    {"det_for17_opening_quote_then_adjective",
     {One(Det({{4, 'b'}})), One(Of('"', {}, {{2, '('}})), One(Of('a', {SgM}, {{6, 'a'}}))},
     1, ScoreForPronAdjective, 18},
    {"det_for18_1_adjective_then_noun", {One(Det({{4, 'b'}})), One(Of('a', {SgM}, {{6, 'a'}})), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 19 + 2},
    {"det_for20_before_agreeing_pronoun", {One(Det({{4, 'b'}})), One(Pron({}))}, 1, ScoreForPronAdjective, 21},
    {"det_for20_pronoun_o", {One(Det({{4, 'b'}})), One(Pron({{5, 'o'}}))}, 1, ScoreForPronAdjective, 0},
    {"det_for21_adverb_1_then_noun", {One(Det({{4, 'b'}})), One(Adv({{3, '1'}})), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 22},
    {"det_for22_b_before_pronoun_p", {One(Det({{5, 'b'}})), One(Pron({{3, 'p'}}))}, 1, ScoreForPronAdjective, 23},
    {"det_for23_coordinated_determiner_then_noun", {One(Det({})), One(Of('c')), One(Det({})), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 24},
    // Weights 10 and 11: a "b" determiner before a noun of n[35] "bd" (singular) or "0d" (plural).
    {"det_for10_before_singular_noun_b", {One(Det({{5, 'b'}})), One(Of('n', {SgM}, {{35, 'b'}}))}, 1,
     ScoreForPronAdjective, 11},
    {"det_for11_before_plural_noun_0", {One(Det({{5, 'b'}}, PlM)), One(Of('n', {PlM}, {{35, '0'}}))}, 1,
     ScoreForPronAdjective, 12},
    {"det_for10_else_11_plural_noun_d", {One(Det({{5, 'b'}}, PlM)), One(Of('n', {PlM}, {{35, 'd'}}))}, 1,
     ScoreForPronAdjective, 12},
    {"det_for10_noun_of_class_n", {One(Det({{5, 'b'}})), One(Of('n', {SgM}, {{35, 'b'}, {8, 'n'}}))}, 1,
     ScoreForPronAdjective, 0},
    {"det_for10_noun_disagrees", {One(Det({{5, 'b'}})), One(Of('n', {SgF}, {{35, 'b'}}))}, 1, ScoreForPronAdjective, 0},
    // Weight 12: "de" and a noun group of n[35] "bd" after a 'p' determiner.
    {"det_for12_de_noun_b", {One(Det({{8, 'p'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{35, 'b'}}))}, 1,
     ScoreForPronAdjective, 13},
    {"det_for12_noun_of_another_kind",
     {One(Det({{8, 'p'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{35, 'x'}}))}, 1, ScoreForPronAdjective,
     0},
    // Weight 19: a plural determiner before two coordinated singular noun groups.
    {"det_for19_before_coordinated_singulars",
     {One(Det({{4, 'b'}, {5, 'd'}}, PlM)), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {SgM}))}, 1,
     ScoreForPronAdjective, 20},
    {"det_for19_second_noun_can_be_plural",
     {One(Det({{4, 'b'}, {5, 'd'}}, PlM)), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {PlM}))}, 1,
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
    {"det_against1_a_determiner_without_article_after", {One(Det({{4, 'a'}})), One(kFiller), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 2},
    // Rules 3 to 14 with the gate open (s[4] 'c', two words after P); 13 when
    // no noun group follows.
    {"det_against4_13_adjective_disagrees", {One(Det({{4, 'c'}})), One(Of('a', {SgF})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 5 + 14},
    {"det_against5_13_determiner_disagrees", {One(Det({{4, 'c'}})), One(Det({{4, 'b'}}, SgF)), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 6 + 14},
    {"det_against6_13_determiner_of_no_kind", {One(Det({{4, 'c'}})), One(Det({{4, 'x'}})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 7 + 14},
    // The participle is only a verb reading: 0 as well.
    {"det_against7_13_0_participle_disagrees", {One(Det({{4, 'c'}})), One(Of('v', {{0, 1, 2, 2048}})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 8 + 14 + 1},
    {"det_against8_13_numeral_disagrees", {One(Det({{4, 'c'}})), One(Of('h', {PlF})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 9 + 14},
    {"det_against9_numeral_then_noun_disagrees", {One(Det({{4, 'c'}})), One(Of('h', {SgM})), One(Of('n', {PlF}))}, 1,
     ScoreAgainstPronAdjective, 10},
    {"det_against10_numeral_then_adjective_disagrees", {One(Det({{4, 'c'}})), One(Of('h', {SgM})), One(Of('a', {PlF}))},
     1, ScoreAgainstPronAdjective, 11},
    {"det_against11_numeral_then_participle_disagrees",
     {One(Det({{4, 'c'}})), One(Of('h', {SgM})), One(Of('v', {{0, 2, 2, 2048}}))}, 1, ScoreAgainstPronAdjective, 12},
    {"det_against30_numeral_with_article_reading", {One(Det({{4, 'c'}})), Two(Of('h', {SgM}), Of('t', {SgM})),
     One(kFiller)},
     1, ScoreAgainstPronAdjective, 31},
    {"det_against12_13_nothing_to_determine", {One(Det({{4, 'c'}})), One(kFiller), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 13 + 14},
    {"det_against18_b_before_singular_only_noun", {One(Det({{5, 'b'}})), One(Of('n', {SgM})), One(kFiller)}, 1,
     ScoreAgainstPronAdjective, 19},
    {"det_against21_noun_left", {One(Of('n', {SgM})), One(Det({})), One(kFiller), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 22},
    {"det_against22_before_only_article", {One(Det({})), One(Of('t')), One(kFiller)}, 1, ScoreAgainstPronAdjective, 23},
    {"det_against23_21_degree_adverb_after_noun",
     {One(Of('n', {SgM})), Two(Det({}), Adv({{4, 'x'}})), One(Of('a', {SgM})), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 24 + 22},
    {"det_against26_m_adverb_after_verb_n",
     {One(Of('v', {Finite}, {{24, 'n'}})), Two(Det({}), Adv({{3, 'm'}})), One(kFiller), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 27},
    {"det_against27_degree_between_pronoun_and_adjective",
     {One(Pron({})), Two(Det({}), Adv({{4, 'x'}})), One(Of('a', {SgM})), One(kFiller)},
     2, ScoreAgainstPronAdjective, 28},
    {"det_against28_degree_after_determiner_e",
     {One(Det({{5, 'e'}})), Two(Det({}), Adv({{3, 'm'}})), One(Of('a', {SgM})), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 29},
    {"det_against32_Q_pronoun_after_preposition_p",
     {One(Of('p', {}, {{3, 'p'}})), Two(Det({{8, 'Q'}}), Pron({})), One(kFiller), One(kFiller)}, 2,
     ScoreAgainstPronAdjective, 33},
    // F (weight 19 for) holds rules 3 to 14 back: only 2 is left.
    {"det_against_gate_closed_before_coordinated_singulars",
     {One(Det({{4, 'b'}, {5, 'd'}}, PlM)), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {SgM}))}, 1,
     ScoreAgainstPronAdjective, 3},
    {"det_against_gate_open_second_noun_plural",
     {One(Det({{4, 'b'}, {5, 'd'}}, PlM)), One(Of('n', {SgM})), One(Of('c')), One(Of('n', {PlM}))}, 1,
     ScoreAgainstPronAdjective, 3 + 4 + 15},
    // With s[8] 'p' and "de" after P, O is the noun after "de" (31, with 19);
    // without 'p' there is no noun right of P.
    {"det_against31_19_noun_after_de",
     {One(Det({{5, 'b'}, {8, 'p'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{8, 'n'}}))}, 1,
     ScoreAgainstPronAdjective, 20 + 32},
    {"det_against31_without_p_no_noun_right",
     {One(Det({{5, 'b'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{8, 'n'}}))}, 1,
     ScoreAgainstPronAdjective, 0},
    // Weight 20 (with 17): the article before P pre-modifies the noun after P.
    {"det_against20_17_article_premodifies_noun",
     {One(Of('t', {SgM})), One(Det({{4, 'c'}})), One(Of('n', {SgM})), One(kFiller)}, 2, ScoreAgainstPronAdjective,
     18 + 21},
    {"det_against20_article_disagrees",
     {One(Of('t', {SgF})), One(Det({{4, 'c'}})), One(Of('n', {SgM})), One(kFiller)}, 2, ScoreAgainstPronAdjective, 18},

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
    {"pron_for0_subject_of_the_next_verb", {One(Pron({{4, 'a'}})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 1,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for0_not_subject", {One(Pron({{4, 'a'}})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 0},
    // Right after a preposition the pronoun is its complement: no subject
    // weight for the verb after it, only 3 and 17.
    {"pron_for0_not_after_a_preposition", {One(Of('p')), One(Pron({{4, 'h'}})), One(Of('v', {Finite}))}, 2,
     ScoreForPronoun, 4 + 18, [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for1_clitic_before_star_verb", {One(Pron({{4, 'b'}})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 2,
     [](CEngine* e) { Star(e, 2); }},
    // 5 and 16: a clitic after a star verb (the verb before P).
    {"pron_for5_16_clitic_after_star_verb", {One(Of('v', {Finite})), One(Pron({{4, 'b'}}))}, 2, ScoreForPronoun, 6 + 17,
     [](CEngine* e) { Star(e, 1); }},
    {"pron_for5_16_verb_without_star", {One(Of('v', {Finite})), One(Pron({{4, 'b'}}))}, 2, ScoreForPronoun, 0},
    {"pron_for12_before_adjective_modifying_nothing", {One(Pron({})), One(Of('a', {SgM}))}, 1, ScoreForPronoun, 13},
    // A counting pronoun that is also a determiner of the noun reading after
    // it: the adjective reading there is no evidence (12), but the noun is
    // evidence against it (against 12).
    {"pron_for12_counting_determiner_before_noun_or_adjective",
     {Two(Pron({{3, 'a'}}), Det({})), Two(Of('n', {SgM}), Of('a', {SgM}))}, 1, ScoreForPronoun, 0},
    {"pron_for12_other_determiner_before_noun_or_adjective",
     {Two(Pron({}), Det({})), Two(Of('n', {SgM}), Of('a', {SgM}))}, 1, ScoreForPronoun, 13},
    {"pron_against12_counting_determiner_before_noun_or_adjective",
     {Two(Pron({{3, 'a'}}), Det({})), Two(Of('n', {SgM}), Of('a', {SgM}))}, 1, ScoreAgainstPronoun, 13},
    {"pron_against12_other_determiner_before_noun_or_adjective",
     {Two(Pron({}), Det({})), Two(Of('n', {SgM}), Of('a', {SgM}))}, 1, ScoreAgainstPronoun, 0},
    {"pron_for15_subject_after_verb_i", {One(Of('v', {Finite}, {{134, 'i'}})), One(Pron({{4, 'a'}}))},
     2, ScoreForPronoun,
     16, [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for42_degree_que_noun", {One(Pron({})), One(Adv({{3, 'm'}})), One(Of('j', {}, {{3, 'e'}})),
     One(Of('n', {SgM}))},
     1, ScoreForPronoun, 43},
    {"pron_for44_A_degree_de_noun",
     {One(Pron({{3, 'A'}})), One(Adv({{3, 'm'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))},
     1, ScoreForPronoun,
     45},
    {"pron_for48_noun_conjunction_adverb", {One(Of('n', {SgM})), One(Of('c')), One(Adv({})), One(Pron({}))}, 4,
     ScoreForPronoun, 49},
    {"pron_for51_before_preposition_p", {One(Pron({})), One(Of('p', {}, {{3, 'p'}}))}, 1, ScoreForPronoun, 52},
    {"pron_for52_t_before_participle_after_auxiliary_3",
     {One(Of('v', {Finite}, {{130, '3'}})), One(Pron({{3, 't'}})), One(Of('v', {Participle}))}, 2, ScoreForPronoun, 53},
    {"pron_for55_p_pronoun_after_b_determiner", {One(Det({{5, 'b'}})), One(Pron({{3, 'p'}}))}, 2, ScoreForPronoun, 56},
    {"pron_for56_e_after_noun_and_comparing_conjunction",
     {One(Of('n', {SgM})), One(Of('c', {}, {{3, '2'}})), One(Pron({{3, 'e'}}))}, 3, ScoreForPronoun, 57},
    {"pron_for59_Q_after_preposition_p", {One(Of('p', {}, {{3, 'p'}})), One(Pron({{3, 'Q'}}))}, 2, ScoreForPronoun, 60},
    // Weight 10: "de" and a noun group after a pronoun of m[6] "de".
    {"pron_for10_de_noun_group", {One(Pron({{6, 'd'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}))}, 1,
     ScoreForPronoun, 11},
    {"pron_for10_no_noun_group_after_de",
     {One(Pron({{6, 'd'}})), One(Of('p', {}, {{3, 'd'}})), One(Of('v', {Finite}))}, 1, ScoreForPronoun, 0},
    // Weight 43 (with 49): a pronoun coordinated with a noun of its animacy.
    {"pron_for43_49_coordinated_with_animate_noun",
     {One(Of('n', {SgM}, {{8, 'p'}})), One(Of('c')), One(Pron({{5, 'a'}, {7, 'a'}}))}, 3, ScoreForPronoun, 44 + 50},
    {"pron_for43_inanimate_noun", {One(Of('n', {SgM}, {{8, 'l'}})), One(Of('c')), One(Pron({{5, 'a'}, {7, 'a'}}))}, 3,
     ScoreForPronoun, 50},
    {"pron_for43_noun_of_two_classes",
     {Two(Of('n', {SgM}, {{8, 'p'}}), Of('v', {Finite})), One(Of('c')), One(Pron({{5, 'a'}, {7, 'a'}}))}, 3,
     ScoreForPronoun, 50},
    // Weight 46: after a noun and a particle of k[3] 'i'.
    {"pron_for46_after_noun_and_particle_i",
     {One(Of('n', {SgM})), One(Of('k', {}, {{3, 'i'}})), One(Pron({}))}, 3, ScoreForPronoun, 47},
    {"pron_for46_determiner_before_its_noun",
     {One(Of('n', {SgM})), One(Of('k', {}, {{3, 'i'}})), Two(Pron({}), Det({})), One(Of('n', {SgM}))}, 3,
     ScoreForPronoun, 0},

    // ScoreAgainstPronoun
    {"pron_against0_after_single_article", {One(Of('t', {}, {{3, 'a'}})), One(Pron({}))}, 2, ScoreAgainstPronoun, 1},
    {"pron_against0_pronoun_be", {One(Of('t', {}, {{3, 'a'}})), One(Pron({{6, 'e'}}))}, 2, ScoreAgainstPronoun, 0},
    {"pron_against11_only_numeral_after", {One(Pron({})), One(Of('h'))}, 1, ScoreAgainstPronoun, 12},
    {"pron_against1_after_single_determiner", {One(Det({})), One(Pron({}))}, 2, ScoreAgainstPronoun, 2},
    {"pron_against1_b_determiner_before_agreeing_p_pronoun", {One(Det({{5, 'b'}})), One(Pron({{3, 'p'}}))}, 2,
     ScoreAgainstPronoun, 0},
    {"pron_against2_subject_pronoun_after_only_preposition", {One(Of('p')), One(Pron({{4, 'a'}}))}, 2,
     ScoreAgainstPronoun, 3},
    // A noun group right after P: 3 and 12.
    {"pron_against3_12_before_noun_group", {One(Pron({})), One(Of('n', {SgM}))}, 1, ScoreAgainstPronoun, 4 + 13},
    {"pron_against12_not_after_preposition_for_f", {One(Of('p')), One(Pron({{4, 'f'}})), Two(Of('n', {SgM}), kFiller)},
     2, ScoreAgainstPronoun, 0},
    {"pron_against6_before_only_pronoun", {One(Pron({{5, 'o'}})), One(Pron({}))}, 1, ScoreAgainstPronoun, 7},
    // Noun groups on both sides (9, with 3 and 12), or a noun left and a pronoun after (10).
    {"pron_against9_between_noun_groups", {One(Of('n', {SgM})), One(Pron({})), One(Of('n', {SgM}))}, 2,
     ScoreAgainstPronoun, 10 + 4 + 13},
    {"pron_against10_noun_left_pronoun_after", {One(Of('n', {SgM})), One(Pron({})), Two(Pron({}), kFiller)}, 2,
     ScoreAgainstPronoun, 11},
    // Weight 13 (with 3 and 12): an article before and P determines the noun after it.
    {"pron_against13_article_determiner_noun", {One(Of('t')), Two(Pron({}), Det({})), One(Of('n', {SgM}))}, 2,
     ScoreAgainstPronoun, 14 + 4 + 13},
    // One rule a row, with its near miss.
    // The valency-frame rules: an infinitive after the word fills the frame of
    // the verb before it.
    {"adv_for20_8_between_verb_and_its_infinitive", {One(kVerb), One(Adv({})), One(Of('v', {{0, 0, 0, 512}}))}, 2,
     ScoreForAdverb, 9 + 21, [](CEngine* e) { InfinitiveFrame(e, 1, '*'); }},
    {"adv_for20_verb_without_frame", {One(kVerb), One(Adv({})), One(Of('v', {{0, 0, 0, 512}}))}, 2, ScoreForAdverb, 9},
    {"pron_against14_adverb_reading_before_the_infinitive",
     {One(kVerb), Two(Pron({}), Adv({})), One(Of('v', {{0, 0, 0, 512}}))}, 2, ScoreAgainstPronoun, 15,
     [](CEngine* e) { InfinitiveFrame(e, 1, '*'); }},
    {"pron_against14_verb_without_frame", {One(kVerb), Two(Pron({}), Adv({})), One(Of('v', {{0, 0, 0, 512}}))}, 2,
     ScoreAgainstPronoun, 0},
    {"det_against25_subject_of_verb_noun_before_infinitive",
     {Two(Det({}), Pron({{4, 'a'}})), Two(kVerb, kNoun), One(Of('v', {{0, 0, 0, 512}}))}, 1, ScoreAgainstPronAdjective,
     26, [](CEngine* e) { InfinitiveFrame(e, 2, '*'), g_fakes.subject = 1; }},
    {"det_against25_verb_without_frame",
     {Two(Det({}), Pron({{4, 'a'}})), Two(kVerb, kNoun), One(Of('v', {{0, 0, 0, 512}}))}, 1, ScoreAgainstPronAdjective,
     0, [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_for4_governed_preposition_after", {One(Adv({})), One(kPrepA), One(kNoun)}, 1, ScoreForAdverb, 5,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"adv_for4_preposition_not_governed", {One(Adv({})), One(kPrepA), One(kNoun)}, 1, ScoreForAdverb, 0},
    {"adv_against4_subject_of_modal_after_singular_noun",
     {One(Of('n', {SgM}, {{8, 'g'}})), One(kModal), Two(Adv({}), Pron({{3, 'A'}}))}, 3, ScoreAgainstAdverb, 5,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_against4_personal_noun_before_the_modal",
     {One(Of('n', {SgM}, {{8, 'n'}})), One(kModal), Two(Adv({}), Pron({{3, 'A'}}))}, 3, ScoreAgainstAdverb, 0,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_against5_subject_of_modal_after_animate_pronoun",
     {Two(kPersonalNoun, Pron({{7, 'i'}})), One(kModal), Two(Adv({}), Pron({{3, 'A'}}))}, 3, ScoreAgainstAdverb, 6,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_against5_pronoun_not_animate", {Two(kPersonalNoun, Pron({{7, 'x'}})), One(kModal), Two(Adv({}), Pron({{3, 'A'}}))}, 3,
     ScoreAgainstAdverb, 0, [](CEngine*) { g_fakes.subject = 1; }},
    // 16 (a comma after) comes with 19 (the clitic after a star verb).
    {"adv_against16_19_clitic_after_star_verb_before_comma", {One(kVerb), Two(Adv({}), Pron({{4, 'b'}})), One(Of(','))},
     2, ScoreAgainstAdverb, 17 + 20, [](CEngine* e) { Star(e, 1); }},
    {"adv_against16_pronoun_o", {One(kVerb), Two(Adv({}), Pron({{4, 'b'}, {5, 'o'}})), One(Of(','))}, 2,
     ScoreAgainstAdverb, 20, [](CEngine* e) { Star(e, 1); }},
    {"adv_against19_clitic_after_star_verb", {One(kVerb), Two(Adv({}), Pron({{4, 'b'}}))}, 2, ScoreAgainstAdverb, 20,
     [](CEngine* e) { Star(e, 1); }},
    {"adv_against19_noun_group_after", {One(kVerb), Two(Adv({}), Pron({{4, 'b'}})), One(kNoun)}, 2, ScoreAgainstAdverb,
     0, [](CEngine* e) { Star(e, 1); }},
    {"adv_against18_pronoun_governed_by_verb_before", {One(kVerb), Two(Adv({}), Pron({{3, 'A'}}))}, 2,
     ScoreAgainstAdverb, 19, [](CEngine*) { g_fakes.governs = true; }},
    {"adv_against18_not_governed", {One(kVerb), Two(Adv({}), Pron({{3, 'A'}}))}, 2, ScoreAgainstAdverb, 0},
    {"adv_against21_subordinator_between_verbs", {One(kVerb), Two(Adv({}), Of('j')), One(kVerb)}, 2,
     ScoreAgainstAdverb, 22},
    {"adv_against21_no_verb_before", {One(kFiller), Two(Adv({}), Of('j')), One(kVerb)}, 2, ScoreAgainstAdverb, 0},
    {"adv_against23_animate_subject_of_verb_before",
     {One(Of('v', {Finite}, {{134, 'i'}, {30, '2'}})), Two(Adv({}), Pron({{3, 'A'}, {4, 'a'}, {7, 'i'}}))}, 2,
     ScoreAgainstAdverb, 24, [](CEngine*) { g_fakes.subject = 1; }},
    {"adv_against23_verb_30_of_another_kind",
     {One(Of('v', {Finite}, {{134, 'i'}, {30, '5'}})), Two(Adv({}), Pron({{3, 'A'}, {4, 'a'}, {7, 'i'}}))}, 2,
     ScoreAgainstAdverb, 0, [](CEngine*) { g_fakes.subject = 1; }},
    {"det_against24_pronoun_subject_of_verb_noun",
     {Two(Det({}), Pron({{4, 'a'}})), Two(kVerb, kNoun), One(kNoun)}, 1, ScoreAgainstPronAdjective, 25,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"det_against24_not_subject", {Two(Det({}), Pron({{4, 'a'}})), Two(kVerb, kNoun), One(kNoun)}, 1,
     ScoreAgainstPronAdjective, 0},
    {"pron_for2_clitic_object_of_the_verb", {One(Pron({{3, '0'}, {4, 'e'}})), One(kVerb)}, 1, ScoreForPronoun, 3,
     [](CEngine* e) { ObjectFrame(e, 2); }},
    {"pron_for2_no_clitic", {One(Pron({{3, '0'}, {4, 'a'}})), One(kVerb)}, 1, ScoreForPronoun, 0,
     [](CEngine* e) { ObjectFrame(e, 2); }},
    // 6 with 16 (the star verb before, one class).
    {"pron_for6_16_clitic_after_star_verb_and_adverb", {One(kVerb), One(Adv({})), One(Pron({{4, 'b'}}))}, 3,
     ScoreForPronoun, 7 + 17, [](CEngine* e) { Star(e, 1); }},
    {"pron_for6_verb_without_star", {One(kVerb), One(Adv({})), One(Pron({{4, 'b'}}))}, 3, ScoreForPronoun, 0},
    {"pron_for7_subject_of_modal_first", {One(kModal), One(Pron({{3, 'A'}}))}, 2, ScoreForPronoun, 8,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for7_not_subject", {One(kModal), One(Pron({{3, 'A'}}))}, 2, ScoreForPronoun, 0},
    {"pron_for8_subject_of_modal_after_singular_noun",
     {One(Of('n', {SgM}, {{8, 'g'}})), One(kModal), One(Pron({{3, 'A'}}))}, 3, ScoreForPronoun, 9,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for9_subject_of_modal_after_animate_pronoun", {Two(kPersonalNoun, Pron({{7, 'i'}})), One(kModal), One(Pron({{3, 'A'}}))},
     3, ScoreForPronoun, 10, [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for11_before_relative_and_verb", {One(Pron({{4, 'a'}})), One(Pron({{3, 'q'}})), One(kVerb)}, 1,
     ScoreForPronoun, 12},
    {"pron_for11_clitic_after_relative", {One(Pron({{4, 'a'}})), One(Pron({{3, 'q'}})), One(Pron({{4, 'b'}})),
     One(kVerb)}, 1, ScoreForPronoun, 0},
    {"pron_for41_clitic_after_star_verb_and_commas",
     {One(kVerb), One(Of(',')), One(Adv({})), One(Of(',')), One(Pron({{4, 'b'}}))}, 5, ScoreForPronoun, 42,
     [](CEngine* e) { Star(e, 1); }},
    {"pron_for41_verb_without_star", {One(kVerb), One(Of(',')), One(Adv({})), One(Of(',')), One(Pron({{4, 'b'}}))}, 5,
     ScoreForPronoun, 0},
    {"pron_for45_governed_by_verb_before", {One(kVerb), One(Pron({{3, 'A'}}))}, 2, ScoreForPronoun, 46,
     [](CEngine*) { g_fakes.governs = true; }},
    {"pron_for45_not_governed", {One(kVerb), One(Pron({{3, 'A'}}))}, 2, ScoreForPronoun, 0},
    {"pron_for50_x_subject_of_the_verb_after", {One(Pron({{3, 'x'}})), One(kVerb)}, 1, ScoreForPronoun, 51},
    {"pron_for50_verb_of_other_number", {One(Pron({{3, 'x'}})), One(Of('v', {{4, 2, 0, 1}}))}, 1, ScoreForPronoun, 0},
    {"pron_for53_preposition_determiner_pronoun", {One(Of('p')), One(Det({{4, 'b'}})), One(Pron({{4, 'f'}}))}, 3,
     ScoreForPronoun, 54},
    {"pron_for53_determiner_of_other_gender", {One(Of('p')), One(Det({{4, 'b'}}, SgF)), One(Pron({{4, 'f'}}))}, 3,
     ScoreForPronoun, 0},
    {"pron_for54_e_between_verb_and_governed_adjective", {One(kVerb), One(Pron({{3, 'e'}})), One(Of('a', {SgF}))}, 2,
     ScoreForPronoun, 55, [](CEngine*) { g_fakes.governs = true, g_fakes.subject = 1; }},
    {"pron_for54_not_subject", {One(kVerb), One(Pron({{3, 'e'}})), One(Of('a', {SgF}))}, 2, ScoreForPronoun, 0,
     [](CEngine*) { g_fakes.governs = true; }},
    {"pron_for57_animate_subject_of_verb_before",
     {One(Of('v', {Finite}, {{134, 'i'}, {30, '2'}})), One(Adv({})), One(Pron({{4, 'a'}, {7, 'i'}}))}, 3,
     ScoreForPronoun, 58, [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for57_pronoun_7_of_another_kind",
     {One(Of('v', {Finite}, {{134, 'i'}, {30, '2'}})), One(Adv({})), One(Pron({{4, 'a'}, {7, 'a'}}))}, 3,
     ScoreForPronoun, 0, [](CEngine*) { g_fakes.subject = 1; }},
    {"pron_for58_alone_before_agreeing_adjective", {Two(Pron({{3, 'A'}}), Adv({})), One(Of('a', {SgM}))}, 1,
     ScoreForPronoun, 59},
    {"pron_for58_adjective_disagrees", {Two(Pron({{3, 'A'}}), Adv({})), One(Of('a', {SgF}))}, 1, ScoreForPronoun, 0},
    {"pron_against4_clitic_after_verb", {One(kVerb), One(Pron({{4, 'b'}}))}, 2, ScoreAgainstPronoun, 5},
    {"pron_against4_verb_with_star", {One(kVerb), One(Pron({{4, 'b'}}))}, 2, ScoreAgainstPronoun, 0,
     [](CEngine* e) { Star(e, 1); }},
    {"pron_against5_between_verb_and_verb_noun", {One(kVerb), One(Pron({})), Two(kVerb, kNoun)}, 2,
     ScoreAgainstPronoun, 6},
    {"pron_against17_after_verb_and_adverb_before_verb_noun", {One(kVerb), One(Adv({})), One(Pron({})),
     Two(kVerb, kNoun)}, 3, ScoreAgainstPronoun, 18},
    {"pron_against5_17_verb_without_noun_reading", {One(kVerb), One(Pron({})), One(kVerb)}, 2, ScoreAgainstPronoun, 0},
    {"pron_against7_between_pronouns", {One(Pron({{4, 'b'}})), One(Pron({})), One(Pron({}))}, 2, ScoreAgainstPronoun,
     8},
    {"pron_against7_preposition_two_before", {One(Of('p')), One(Pron({{4, 'b'}})), One(Pron({})), One(Pron({}))}, 3,
     ScoreAgainstPronoun, 0},
    {"pron_against8_pronoun_before_noun_group", {One(Pron({{4, 'b'}})), One(Pron({})), Two(kNoun, kFiller)}, 2,
     ScoreAgainstPronoun, 9},
    {"pron_against15_governed_adjective_with_complement", {Two(Pron({}), Of('a', {SgM})), One(kFiller)}, 1,
     ScoreAgainstPronoun, 16, [](CEngine*) { Slot(2), g_fakes.complementAfter = true; }},
    {"pron_against15_no_complement", {Two(Pron({}), Of('a', {SgM})), One(kFiller)}, 1, ScoreAgainstPronoun, 0,
     [](CEngine*) { Slot(2); }},
    {"pron_against16_adjective_g_governed_before_noun", {Two(Pron({}), Of('a', {SgM}, {{6, 'g'}})), One(Of('p')),
     One(kNoun)}, 1, ScoreAgainstPronoun, 17, [](CEngine*) { g_fakes.governs = true; }},
    {"pron_against16_noun_of_other_gender", {Two(Pron({}), Of('a', {SgM}, {{6, 'g'}})), One(Of('p')),
     One(Of('n', {SgF}))}, 1, ScoreAgainstPronoun, 0, [](CEngine*) { g_fakes.governs = true; }},
    // 18 with 3 (a one-class word before the noun group right of P).
    {"pron_against18_3_determiner_before_determiner_and_noun", {Two(Pron({}), Det({})), One(Det({})),
     Two(kNoun, kFiller)}, 1, ScoreAgainstPronoun, 19 + 4},
    {"pron_against18_determiners_disagree", {Two(Pron({}), Det({})), One(Det({}, SgF)), Two(kNoun, kFiller)}, 1,
     ScoreAgainstPronoun, 0},
    {"pron_against19_after_non_clitic_pronoun", {One(Pron({})), One(Pron({}))}, 2, ScoreAgainstPronoun, 20},
    {"pron_against19_after_clitic", {One(Pron({{4, 'b'}})), One(Pron({}))}, 2, ScoreAgainstPronoun, 0},
    {"pron_against20_A_determiner_before_de_noun",
     {Two(Pron({{3, 'A'}}), Det({})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{35, 'b'}}))}, 1,
     ScoreAgainstPronoun, 21},
    {"pron_against20_noun_of_kind_x",
     {Two(Pron({{3, 'A'}}), Det({})), One(Of('p', {}, {{3, 'd'}})), One(Of('n', {SgM}, {{35, 'x'}}))}, 1,
     ScoreAgainstPronoun, 0},
    {"pron_against41_adverb_a_before_verb_131_a", {Two(Pron({}), Adv({{2, 'a'}})), One(Of('v', {Finite}, {{131, 'a'}}))},
     1, ScoreAgainstPronoun, 42},
    {"pron_against41_verb_131_of_another_kind",
     {Two(Pron({}), Adv({{2, 'a'}})), One(Of('v', {Finite}, {{131, 'b'}}))}, 1, ScoreAgainstPronoun, 0},
};

// PosTest supplies the engine and the word helpers, and WithParamInterface adds GetParam to that
// existing fixture. GoogleTest creates a new fixture object for each row, so state held in the
// object does not pass between rows; state outside it needs the reset in SetUp.
class AdverbPronounScores : public PosTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Replaces the inherited SetUp, which GoogleTest would otherwise call itself, so the base
  // version has to be called explicitly.
  void SetUp() override {
    // Comes first, so that the engine fixture is prepared before anything specific to these rows
    // is set.
    PosTest::SetUp();
    // g_fakes is a global that the setup functions write to. Without the reset an answer such as
    // subject = 1 or governs = true would carry over into the next row, and a near miss such as
    // pron_for7_not_subject, which relies on the default answer, would depend on which row ran
    // before it.
    g_fakes = Pos22Fakes{};
  }
};

// Builds the words of the row, applies its setup and compares one score. The three steps depend on
// each other: setup finds words by position, so the list has to be complete, and the function
// reads both the words and the doubles, so it is called last.
TEST_P(AdverbPronounScores, AddsTheWeightsOfTheRulesThatHold) {
  const Case& c = GetParam();
  // Starts from an empty list, so that the first word appended below gets position 1, the
  // numbering that p and the setup helpers use.
  words_.UseWordList({});
  // Appends in the order of the row, so the word at index i of c.words ends up at position i + 1.
  // Rules about neighbours depend on this order as much as on the words themselves.
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  // Calling an empty std::function throws std::bad_function_call, so rows without a setup have to
  // be skipped here.
  if (c.setup) c.setup(e());
  // The table holds p as an int to keep the rows plain, while the scoring functions take a 16-bit
  // position; the values are small word positions, so the cast loses nothing.
  EXPECT_EQ(c.score(e(), static_cast<int16_t>(c.p)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, AdverbPronounScores, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A relative pronoun reading leaves both pronoun functions at 0, and with
// training on no weight moves.
class RelativePronoun : public PosTest {};

// Covers both results of the early exit for a relative pronoun: the returned score and the absence
// of side effects on the weight table. The checks are EXPECT, so a wrong score does not hide a
// changed weight.
TEST_F(RelativePronoun, ScoresZeroWithoutTouchingAWeight) {
  // The words are chosen so that a rule would otherwise have a reason to fire: an article of t[3]
  // 'a' before a pronoun of m[6] 'b' is the pair that gives 5 + 14 in
  // pron_for4_13_after_article_a. Here m[3] 'q' is added, and the zero below has to come from that
  // letter and not from a list in which nothing matches.
  List({One(Of('t', {SgM}, {{3, 'a'}})), Two(Pron({{3, 'q'}, {6, 'b'}}), Of('t', {SgM}))});
  // Training has to be on before the calls. With it off, an unchanged table would say nothing
  // about whether the relative pronoun is kept out of training.
  e()->posTraining = 1;
  // The word has a pronoun and an article reading, so its class is set by hand to 'm', the class
  // that the two pronoun functions score.
  At(2)->wordClass = 'm';
  // One byte for each weight, with the dimensions of the whole table, so sizeof before is the size
  // in bytes used for both the copy and the comparison. If the element type of the table changes,
  // this array has to change with it.
  uint8_t before[kWeightRows][kWeightColumns];
  // Taken after the list and the training flag are set and right before the first call, so a
  // difference found later can come only from the two scoring calls.
  std::memcpy(before, g_homonymFactors, sizeof before);
  // Zero is the score of no rule at all: the fixture weights start at 1, so a single rule that
  // held would already make the result positive.
  EXPECT_EQ(ScoreForPronoun(e(), 2), 0);
  EXPECT_EQ(ScoreAgainstPronoun(e(), 2), 0);
  // Compares the whole table, not just the weights of the two pronoun functions, so a write to the
  // row of another function is noticed as well. It runs once after both calls; when it fails, it
  // does not tell which of them moved a weight.
  EXPECT_EQ(std::memcmp(before, g_homonymFactors, sizeof before), 0);
}

}  // namespace

}  // namespace es_en
