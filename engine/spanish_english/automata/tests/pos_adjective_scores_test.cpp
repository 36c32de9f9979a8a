// The adjective rules, each on its smallest word list and on a near miss; the
// fixture weights are index + 1, so a score names the rules that fired. The
// adjective-to-noun searches and most government searches are the doubles of
// pos22_fakes.h; the group-noun searches and the government frames of a
// reading (GetGovernmentAt, GetGovernmentForNextPrep) are the real ones.
// Rule 5 of the against-rules (an adjective that modifies nothing) fires on
// most short lists and is part of many expected sums (+6).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/tests/pos22_fakes.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

namespace {

using namespace pos_fixture;

// Builds one reading of class cls. Each pair in letters is an index and the letter stored there,
// so {{3, 'a'}} gives letter 3 the value 'a'. Rows and letters left out stay empty. A row should
// therefore spell out each feature its rule reads, and its near miss should change just one of
// them.
R Of(char cls, std::vector<Row> rows = {}, std::vector<Letter> letters = {}) { return R{cls, rows, letters}; }
// A word with a single reading, which several rules require of a neighbour. In against2 a lone
// Noun(SgF) before the adjective brings weight 3, while the same noun with a kFiller reading
// beside it brings nothing.
W One(R r) { return W{{r}}; }
// Reading order matters here: a becomes reading 0 and b reading 1. Star and GovernsPrepA write to
// reading 0 only, so a word they are applied to must list the reading they are meant for first.
W Two(R a, R b) { return W{{a, b}}; }
// Class 'k' with no features or letters. It has two uses: as a word it moves the adjective away
// from position 1 or gives Slot a governor position, and as a second reading it makes a noun a
// word of two classes. The constants from here to kAdverbG are used by kCases and are initialised
// in the order of definition, so they must stay above it.
const R kFiller = Of('k');
// A noun whose semantic class keeps rule 32 of the for-rules quiet.
R Noun(Row row = SgM) { return Of('n', {row}, {{8, 'n'}}); }
// Without letters the adjective has no letter 6, which keeps the rules that ask for a certain kind
// there quiet. After its noun a bare Adj() scores 5 for rule 4 alone. With letter 6 'a' the same
// list scores 5 + 31 = 36, because rule 30 joins in.
R Adj(Row row = SgM, std::vector<Letter> letters = {}) { return Of('a', {row}, letters); }

// One row of the table: a word list, the position to score, which of the two scoring functions to
// call and the exact sum it must return. The sum leaves no room for extra rules. The row
// against1_single_article_disagrees expects 2 + 6 = 8, which is rule 1 plus rule 5, so a third
// rule firing on those two words would fail it.
struct AdjCase {
  // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // The words in sentence order. The first one gets position 1, and p, the positions in setup and
  // the keys of the g_fakes maps all count that way.
  std::vector<W> words;
  // The position whose adjective reading is scored. It must lie within words.
  int p;
  // True calls ScoreForAdjective, false ScoreAgainstAdjective. Both number their rules from 0, so
  // a weight of 1 means rule 0 of whichever function this selects.
  bool forRules;
  // Written as a sum with one term for each rule expected to fire, which keeps the rules readable.
  // Different sets can give the same total: for15_25 expects 16 + 26 = 42, and rule 41 alone also
  // weighs 42. The near-miss rows are what tie a total to its rule.
  int score;
  // Runs after the words are in the engine's list, because helpers such as Enclose and Star look
  // words up by position. A row without it keeps the default answers of the doubles: -1 for the
  // searches that return a position, and 0 or false for the rest.
  std::function<void(CEngine*)> setup = nullptr;  // fakes and word marks
};

// Gives the word at q an enclosure mark while its neighbours keep theirs, so that an adjective and
// a noun can be put in different enclosures. The word must already be in the list.
void Enclose(CEngine* e, int q, char mark) { e->wordList->Get(q)->enclosureMark = mark; }
// Sets what the FindGoverningWord double reports, which opens the government block of the
// for-rules. The words relative pronoun, finite verb, adjective score 0 without this call and 9
// after Slot(2, 0), where rule 8 fires.
void Slot(int governor, int32_t value, char kind = 'd', uint8_t final = 0) {
  g_fakes.slot.kindLetter = kind;
  // This value chooses the branch of the block. With 0 the rows expect rule 8 or rule 53, with 1
  // they expect rule 46 or rule 49.
  g_fakes.slot.flagK = value;
  // A nonzero mark closes the block for a word that also has an adverb reading. The list of
  // block53_adverb_before_adjective scores 54 with 0 here, and 0 with 1.
  g_fakes.slot.optionMark = final;
  // The governor's position is returned through a separate output argument, not inside the slot.
  // The slot's own position field is not touched here; the rows for rule 25 of the against-rules
  // set it directly.
  g_fakes.governor = governor;
}
// Gives reading 0 at q the '*' government that rules 12, 13 and 17 of the against-rules look for.
// In the rows for 12 and 13 the participle is therefore listed before the adjective. Without this
// call the list of against12 drops from 13 + 6 = 19 to 6.
void Star(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  // Entry 0 is also the one GovernsPrepA fills, so the two helpers can't be combined on the same
  // reading: the later call would overwrite the earlier one.
  h->governments[0].govCode = '*';
  h->governments[0].govFlags = 2;
}

// The first adjective reading at q governs the preposition class 'a'.
const R kPrepA = Of('p', {}, {{3, 'a'}});
// Works on reading 0 whatever its class; the row for rule 34 applies it to the finite verb at
// position 1. The real government search then pairs the reading with kPrepA. For adjective,
// kPrepA, noun this alone gives 10 (rule 9), and with governingPos set as well 10 + 27 + 28 = 65.
void GovernsPrepA(CEngine* e, int q) {
  CHomonym* h = e->wordList->Get(q)->homonyms.GetAt(0);
  // The same letter that kPrepA carries as its letter 3. The two must change together, or the
  // preposition no longer counts as governed and the rows built on the pair lose their weights.
  h->governments[0].govCode = 'a';
  h->governments[0].subCode = 'x';
  h->governments[0].featureLetter = '0';
  h->governments[1].govCode = '0';
}

// The noun readings at q carry the short-code mark 'n' (all of them).
void NounMarkedN(CEngine* e, int q) {
  // Only the noun readings are changed, so the adjective reading of Two(Adj(), Noun()) keeps its
  // short code. In the government block this adds rule 59 to rule 8: the marked word scores 9 + 60
  // = 69, the unmarked one 9.
  CWord* w = e->wordList->Get(q);
  for (int i = 0; i < w->homonyms.Count(); ++i)
    if (w->homonyms.GetAt(i)->partOfSpeech == 'n') std::strcpy(w->homonyms.GetAt(i)->shortCode, "n");
}

// The lemma of the first reading of class cls at q.
void Lemma(CEngine* e, int q, char cls, const char* text) {
  // The class selects the reading, so two calls can give one word different lemmas. Rule 27 of the
  // against-rules is tested with "Rosa" on the noun and "rosa" on the adjective, which differ only
  // in the capital. At position 2 that scores 28 + 6 = 34, at position 1 just the 6 of rule 5.
  CWord* w = e->wordList->Get(q);
  // If no reading has the class, the loop ends without changing anything, and the mistake shows
  // only as a wrong score.
  for (int i = 0; i < w->homonyms.Count(); ++i)
    if (w->homonyms.GetAt(i)->partOfSpeech == cls) {
      std::strcpy(w->homonyms.GetAt(i)->lemma, text);
      // Stops at the first match, so later readings of the same class keep their lemma, unlike in
      // NounMarkedN, which goes through them all.
      return;
    }
}
// Mostly the second reading of the scored word, in Two(Adj(), kParticiple), for rules that weigh a
// participle against the adjective. Such a rule also needs its context: after an agreeing noun
// this pair scores only the 6 of rule 5 until the governs double is switched on, which adds the 19
// of rule 18.
const R kParticiple = Of('v', {Participle});
// Differs from kPrepA only in letter 3, 'd' instead of 'a'. Rules that ask for this one
// preposition can thus use kPrepA as a near miss, as the row against18_preposition_not_de does.
const R kDe = Of('p', {}, {{3, 'd'}});
// The word that must follow kDe for rule 13. With a noun in its place the same frame scores 0
// instead of 14.
const R kInfinitive = Of('v', {{0, 0, 0, 512}});
// Reading j at q takes "de" + infinitive as its valency frame.
void DeInfinitiveFrame(CEngine* e, int q, int j = 0) {
  // Attaches a frame with the single entry 'd' to reading j, by default the first one, which is
  // the adjective in the rows that call this. The frame is not enough by itself: kDe and an
  // infinitive must follow. Inside the government block it counts twice, for rules 52 and 13, so
  // block8_52_13_valency_frame expects 9 + 53 + 14 = 76.
  valency_frame_fixtures::WithEntries(e->wordList->Get(q), {{'d'}}, j);
}
// Used in two places: as a second reading of the scored word for rules 30 and 31, and as the word
// after a participle for rule 32. As a second reading after a filler it scores 32 + 6 = 38. Once a
// noun to the left is reported, only the 6 remains.
const R kAdverbG = Of('d', {}, {{3, 'G'}});
// A noun whose letter 8 is chosen by the row; Noun(row) equals NounSem('n', row). Near misses
// often change just this letter: against19 scores 20 + 6 when the noun after the title has 'n'
// there, and 6 when it has 'g'.
R NounSem(char sem, Row row = SgM) { return Of('n', {row}, {{8, sem}}); }

// The for-rules come first, then the against-rules. A rule's row is often followed by a near miss
// that changes one word, letter or double, and what is left in that row's sum comes from rules
// that don't depend on the change. Rows are independent of each other because words and doubles
// are rebuilt for each one. When a scoring condition is changed, look at every row whose sum holds
// its weight, not only at the row named after it.
const std::vector<AdjCase> kCases = {
    // ScoreForAdjective
    {"for0_agreeing_article_before", {One(Of('t', {SgM})), One(Adj())}, 2, true, 1},
    {"for0_article_of_other_gender", {One(Of('t', {SgF})), One(Adj())}, 2, true, 0},
    {"for2_agreeing_adjective_before", {One(Adj()), One(Adj())}, 2, true, 3},
    {"for1_determiner_before_adjective_a", {One(Of('s', {SgM})), One(Adj(SgM, {{6, 'a'}}))}, 2, true, 2},
    {"for1_adjective_of_another_kind", {One(Of('s', {SgM})), One(Adj(SgM, {{6, 'b'}}))}, 2, true, 0},
    // Rule 14 (with 0): the neuter article before an adjective heading no noun group.
    {"for14_0_neuter_article_before_adjective", {One(Of('t', {SgM}, {{4, 'o'}})), One(Adj())}, 2, true, 15 + 1},
    {"for14_noun_group_after", {One(Of('t', {SgM}, {{4, 'o'}})), One(Adj()), One(Noun())}, 2, true, 1},
    {"for16_agreeing_pronoun_before", {One(Of('m', {SgM})), One(Adj())}, 2, true, 17},
    {"for16_relative_pronoun_before", {One(Of('m', {SgM}, {{3, 'q'}})), One(Adj())}, 2, true, 0},
    {"for16_relative_who_before", {One(Of('m', {SgM}, {{3, '9'}})), One(Adj())}, 2, true, 0},
    {"for17_adjective_noun_adjective", {One(Adj()), One(Noun()), One(Adj())}, 3, true, 18},
    {"for17_noun_disagrees", {One(Adj()), One(Noun(PlM)), One(Adj())}, 3, true, 0},
    {"for23_adjective_comma_conjunction", {One(Adj()), One(Of(',')), One(Of('c')), One(Adj())}, 4, true, 24},
    {"for35_neuter_article_particle_adjective", {One(Of('t', {SgM}, {{4, 'o'}})), One(Of('k')), One(Adj())}, 3, true,
     36},
    {"for3_noun_modified_right", {One(Adj()), One(Noun())}, 1, true, 4,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for3_noun_right_of_other_gender", {One(Adj()), One(Noun(SgF))}, 1, true, 0,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    // The noun right in quotes is no noun of the adjective: only rule 4 (L).
    {"for3_noun_right_in_other_quotes", {One(Noun()), One(Adj()), One(Noun())}, 2, true, 5,
     [](CEngine* e) {
       // Reports the noun at 1 as the one the adjective at 2 belongs to. The row expects rule 4
       // although agreeingLeft stays at -1, so this answer alone is enough for that rule.
       g_fakes.nounOfAdjLeft[2] = 1;
       // Rule 3 would fire on this agreeing noun to the right if it were not for the quotes set
       // next.
       g_fakes.modifiedRight[2] = 3;
       // Only the noun at 3 is marked, so it no longer shares the adjective's enclosure while the
       // noun at 1 still does. Rule 3 loses its 4 and the 5 of rule 4 is left.
       Enclose(e, 3, '"');
     }},
    {"for3_noun_left_in_other_brackets_keeps_it", {One(Noun()), One(Adj()), One(Noun())}, 2, true, 4 + 5,
     [](CEngine* e) {
       // The same two answers as in the row above, so the marks set below are the only difference
       // between the two expected sums.
       g_fakes.nounOfAdjLeft[2] = 1;
       g_fakes.modifiedRight[2] = 3;
       Enclose(e, 3, '"');
       // Now the noun on the left is in a different enclosure from the adjective too, so it no
       // longer displaces the noun on the right. Rule 3 counts again and the sum rises from 5 to 4
       // + 5 = 9.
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
    {"for18_0_article_adjective_f_noun", {One(Of('t', {SgM})), One(Adj(SgM, {{6, 'f'}})), One(Noun())},
     2, true, 19 + 1},
    {"for19_4_before_relative_pronoun", {One(Noun()), One(Adj()), One(Of('m', {}, {{3, 'q'}}))}, 2, true, 20 + 5,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for20_3_adjective_x_before_its_noun", {One(Adj(SgM, {{30, 'x'}})), One(Noun())}, 1, true, 21 + 4,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for22_0_adjective_x_after_article_a", {One(Of('t', {SgM}, {{3, 'a'}})), One(Adj(SgM, {{30, 'x'}}))},
     2, true, 23 + 1},
    {"for29_3_adjective_f_before_its_noun", {One(Adj(SgM, {{6, 'f'}})), One(Noun())}, 1, true, 30 + 4,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for33_marked_singular_after_only_noun", {One(Noun()), One(Adj(SgM, {{31, 'q'}}))}, 2, true, 34},
    {"for36_governed_by_the_verb_before", {One(Of('v', {Finite})), One(Adj())}, 2, true, 37,
     [](CEngine*) { g_fakes.governs = true; }},
    {"for37_after_auxiliary_1", {One(Of('v', {Finite}, {{130, '1'}})), One(Adj())}, 2, true, 38},
    {"for42_tan_adjective_como_particle",
     {One(Of('d', {}, {{3, 'T'}})), One(Adj()), One(Of('c', {}, {{3, '2'}})), One(Of('k', {}, {{3, 'x'}})),
     One(Adj())}, 5,
     true, 43},
    {"for48_plural_after_coordinated_singular_nouns", {One(Noun()), One(Of('c')), One(Noun()), One(Adj(PlM))},
     4, true, 49},
    {"for50_marked_adjective_relative_adjective",
     {One(Adj(SgM, {{31, 'q'}})), One(Of('m', {}, {{3, 'q'}})), One(Adj())}, 3, true, 51},
    {"for58_marked_adjective_que_adjective", {One(Adj(SgM, {{31, 'q'}})), One(Of('j', {}, {{3, 'e'}})), One(Adj())}, 3,
     true, 59},
    // Rules 26 and 27 (with 9, the same frame): a governed adjective that
    // governs the preposition after it, before the preposition's noun group.
    {"for26_27_governed_before_preposition_and_noun", {One(Adj()), One(kPrepA), One(Noun())}, 1, true, 10 + 27 + 28,
     [](CEngine* e) { GovernsPrepA(e, 1), g_fakes.governingPos = 3; }},
    {"for26_27_no_noun_group_after_the_preposition", {One(Adj()), One(kPrepA), One(Of('v', {Finite}))}, 1, true, 0,
     [](CEngine* e) { GovernsPrepA(e, 1), g_fakes.governingPos = 3; }},
    {"for26_27_without_governing_word", {One(Adj()), One(kPrepA), One(Noun())}, 1, true, 10,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for26_27_preposition_not_governed", {One(Adj()), One(kPrepA), One(Noun())}, 1, true, 0,
     [](CEngine*) { g_fakes.governingPos = 3; }},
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

    // ScoreForAdjective, one rule a row. Rules that share a condition with an
    // earlier one carry its weight too (7 with 10, 11 with its noun, 28 with 1 and 3).
    {"for7_adjective_separator_degree_adverb", {One(Adj()), One(Of('c')), One(Of('d', {}, {{4, 'x'}})), One(Adj())},
     4, true, 8 + 11},
    {"for7_adverb_of_no_degree", {One(Adj()), One(Of('c')), One(Of('d', {}, {{4, 'y'}})), One(Adj())}, 4, true, 0},
    {"for11_time_measure_noun_left", {One(Of('n', {SgM}, {{8, 'n'}, {32, 'q'}})), One(Adj(SgM, {{32, '3'}, {30, 'e'}}))},
     2, true, 12, [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for11_12_preposition_before_the_group",
     {One(kPrepA), One(Of('n', {SgM}, {{8, 'n'}, {32, 'q'}})), One(Adj(SgM, {{32, '3'}, {30, 'e'}}))}, 3, true, 12 + 13,
     [](CEngine*) { g_fakes.agreeingLeft[3] = 2; }},
    {"for11_noun_of_no_time_measure", {One(Noun()), One(Adj(SgM, {{32, '3'}, {30, 'e'}}))}, 2, true, 0,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for28_determiner_adjective_noun", {One(Of('s', {SgM})), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 2, true,
     2 + 4 + 29, [](CEngine*) { g_fakes.modifiedRight[2] = 3; }},
    {"for28_noun_with_adjective_reading", {One(Of('s', {SgM})), One(Adj(SgM, {{6, 'a'}})), Two(Noun(), Adj())}, 2,
     true, 2 + 4, [](CEngine*) { g_fakes.modifiedRight[2] = 3; }},
    // Rule 30 comes with rule 4 (its first half), 59 with 30 before a name-like noun.
    {"for30_free_adjective_after_its_noun", {One(Noun()), One(Adj(SgM, {{6, 'a'}}))}, 2, true, 5 + 31,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for30_59_adjective_a_after_personal_noun", {One(Noun()), One(Adj(SgM, {{6, 'a'}, {49, 'a'}}))}, 2, true,
     5 + 31 + 60, [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for30_adjective_of_kind_f", {One(Noun()), One(Adj(SgM, {{6, 'f'}}))}, 2, true, 5,
     [](CEngine*) { g_fakes.agreeingLeft[2] = 1; }},
    {"for31_coordinated_adjectives_before_noun",
     {One(Adj(SgM, {{6, 'a'}})), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 3, true, 4 + 6 + 32,
     [](CEngine*) { g_fakes.modifiedRight[3] = 4; }},
    {"for31_first_adjective_of_kind_b",
     {One(Adj(SgM, {{6, 'b'}})), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 3, true, 4 + 6,
     [](CEngine*) { g_fakes.modifiedRight[3] = 4; }},
    {"for32_single_class_noun_right", {One(Adj()), One(Of('n', {SgF}, {{8, 'x'}}))}, 1, true, 33,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for32_date_noun_right", {One(Adj()), One(Of('n', {SgF}, {{8, 'x'}, {9, 'D'}}))}, 1, true, 0,
     [](CEngine*) { g_fakes.modifiedRight[1] = 2; }},
    {"for38_subject_of_the_verb_after", {One(Adj()), One(Of('v', {Finite}))}, 1, true, 39,
     [](CEngine*) { g_fakes.subject = 1; }},
    {"for38_not_subject", {One(Adj()), One(Of('v', {Finite}))}, 1, true, 0},
    {"for38_gerund_after", {One(Adj()), One(Of('g', {Finite}))}, 1, true, 0, [](CEngine*) { g_fakes.subject = 1; }},
    {"for39_40_both_clause_government_entries", {One(Adj())}, 1, true, 40 + 41,
     [](CEngine*) { g_fakes.clauseMask = 1, g_fakes.clauseResult = 1; }},
    {"for39_first_entry_only", {One(Adj())}, 1, true, 40, [](CEngine*) { g_fakes.clauseMask = 1; }},
    {"for43_coordinated_personal_nouns", {One(Noun()), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 3, true,
     4 + 44, [](CEngine*) { g_fakes.modifiedRight[3] = 4; }},
    {"for43_first_noun_not_personal",
     {One(Of('n', {SgM}, {{8, 'g'}})), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 3, true, 4,
     [](CEngine*) { g_fakes.modifiedRight[3] = 4; }},
    // Rule 45 comes with rule 10 (the degree adverb before P).
    {"for45_degree_adverb_de_relative_lo",
     {One(Of('d', {}, {{3, 'm'}})), One(Adj()), One(Of('p', {}, {{3, 'd'}})), One(Of('m', {}, {{3, 'q'}, {19, 'L'}}))},
     2, true, 11 + 46},
    {"for45_relative_without_l",
     {One(Of('d', {}, {{3, 'm'}})), One(Adj()), One(Of('p', {}, {{3, 'd'}})), One(Of('m', {}, {{3, 'q'}, {19, 'T'}}))},
     2, true, 11},
    {"for47_numeral_adjective_noun", {One(Of('h', {SgM})), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 2, true, 4 + 48,
     [](CEngine*) { g_fakes.modifiedRight[2] = 3; }},
    {"for47_numeral_of_other_gender", {One(Of('h', {SgF})), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 2, true, 4,
     [](CEngine*) { g_fakes.modifiedRight[2] = 3; }},
    {"for55_governed_by_preposition_before_noun", {One(Adj(SgM, {{6, 'g'}})), One(Of('p')), One(Noun())}, 1, true, 56,
     [](CEngine*) { g_fakes.governs = true; }},
    {"for55_noun_of_other_gender", {One(Adj(SgM, {{6, 'g'}})), One(Of('p')), One(Noun(SgF))}, 1, true, 0,
     [](CEngine*) { g_fakes.governs = true; }},
    {"for56_participle_in_brackets_after_noun", {One(Noun()), One(Of('(')), Two(Adj(), Of('v', {Participle}))}, 3, true, 57},
    {"for56_noun_of_other_gender", {One(Noun(SgF)), One(Of('(')), Two(Adj(), Of('v', {Participle}))}, 3, true, 0},
    {"for57_adverb_then_governed_preposition", {One(Adj()), One(Of('d')), One(kPrepA), One(Noun())}, 1, true, 58,
     [](CEngine* e) { GovernsPrepA(e, 1); }},
    {"for57_preposition_not_governed", {One(Adj()), One(Of('d')), One(kPrepA), One(Noun())}, 1, true, 0},
    // Government block: 51 (a complement after P), and 59 for a noun reading
    // whose readings all carry the short code 'n'.
    {"block8_51_complement_after", {One(kFiller), One(Adj()), One(kFiller)}, 2, true, 9 + 52,
     [](CEngine*) { Slot(1, 0), g_fakes.complementAfter = true; }},
    {"block8_59_marked_noun_reading", {One(kFiller), Two(Adj(), Noun()), One(kFiller)}, 2, true, 9 + 60,
     [](CEngine* e) { Slot(1, 0), NounMarkedN(e, 2); }},
    {"block8_59_unmarked_noun_reading", {One(kFiller), Two(Adj(), Noun()), One(kFiller)}, 2, true, 9,
     [](CEngine*) { Slot(1, 0); }},

    // 34 (with 0 and 3): the article's group after a preposition that the
    // verb before it governs; an adjective of a[6] 'a' joins the article's group.
    {"for34_article_group_after_governing_verb",
     {One(Of('v', {Finite})), One(kPrepA), One(Of('t', {SgM})), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 4, true,
     1 + 4 + 35, [](CEngine* e) { GovernsPrepA(e, 1), g_fakes.modifiedRight[4] = 5; }},
    {"for34_verb_does_not_govern",
     {One(Of('v', {Finite})), One(kPrepA), One(Of('t', {SgM})), One(Adj(SgM, {{6, 'a'}})), One(Noun())}, 4, true, 1 + 4,
     [](CEngine*) { g_fakes.modifiedRight[4] = 5; }},
    // Rule 13 (a valency frame fits the infinitive after "de"), and 52 in the
    // government block.
    {"for13_valency_frame_de_infinitive", {One(Adj()), One(kDe), One(kInfinitive)}, 1, true, 14,
     [](CEngine* e) { DeInfinitiveFrame(e, 1); }},
    {"for13_no_infinitive", {One(Adj()), One(kDe), One(Noun())}, 1, true, 0,
     [](CEngine* e) { DeInfinitiveFrame(e, 1); }},
    {"block8_52_13_valency_frame", {One(kFiller), One(Adj()), One(kDe), One(kInfinitive)}, 2, true, 9 + 53 + 14,
     [](CEngine* e) { Slot(1, 0), DeInfinitiveFrame(e, 2); }},
    // ScoreAgainstAdjective
    {"against0_noun_right_disagrees", {One(Adj()), One(Noun(SgF))}, 1, false, 1 + 6},
    {"against0_noun_right_agrees", {One(Adj()), One(Noun())}, 1, false, 6},
    {"against1_single_article_disagrees", {One(Of('t', {SgF})), One(Adj())}, 2, false, 2 + 6},
    {"against1_neuter_article_before_masculine", {One(Of('t', {SgF}, {{4, 'o'}})), One(Adj())}, 2, false, 0},
    {"against2_single_noun_disagrees", {One(Noun(SgF)), One(Adj())}, 2, false, 3 + 6},
    {"against2_noun_of_two_classes", {Two(Noun(SgF), kFiller), One(Adj())}, 2, false, 6},
    {"against3_single_adjective_disagrees", {One(Adj(SgF)), One(Adj())}, 2, false, 4 + 6},
    // CS: a plural-only adjective after "N A c N" of singular-only nouns of its
    // gender holds back rules 2 and 5; with a plural-capable first group both fire.
    {"against2_5_not_after_coordinated_singulars",
     {One(Noun()), One(Adj()), One(Of('c')), One(Noun()), One(Adj(PlM))}, 5, false, 0},
    {"against2_5_first_group_can_be_plural",
     {One(Noun(PlM)), One(Adj(PlM)), One(Of('c')), One(Noun()), One(Adj(PlM))}, 5, false, 3 + 6},
    {"against2_5_nouns_of_the_other_gender",
     {One(Noun(SgF)), One(Adj(SgF)), One(Of('c')), One(Noun(SgF)), One(Adj(PlM))}, 5, false, 3 + 6},
    // With rule 5 (+6).
    {"against6_before_only_article", {One(Adj()), One(Of('t'))}, 1, false, 7 + 6},
    {"against7_adjective_e_without_governor", {One(Adj(SgM, {{30, 'e'}}))}, 1, false, 8 + 6},
    {"against11_title_noun_before_name", {Two(Adj(), Of('n', {SgM}, {{8, 'p'}, {32, 'a'}})), One(Of('k', {},
     {{1, 'U'}}))},
     1, false, 12 + 6},
    {"against15_adjective_b_accent_variant", {One(Adj(SgM, {{35, 'b'}}))}, 1, false, 16 + 6},
    {"against26_adverb_reading_between_separator_and_verb",
     {One(Of(',')), Two(Adj(), Of('d')), One(Of('v', {Finite}))}, 2, false, 27 + 6},
    {"against34_verb_reading_after_pronoun_o", {One(Of('m', {}, {{5, 'o'}})), Two(Adj(), Of('v', {Finite}))}, 2, false,
     35 + 6},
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
    // ScoreAgainstAdjective, one rule a row, most with rule 5 (+6).
    {"against4_separator_after_no_noun", {One(kFiller), One(Of('c')), One(Adj())}, 3, false, 5 + 6},
    {"against4_noun_before_the_separator", {One(Noun()), One(Of('c')), One(Adj())}, 3, false, 6},
    {"against8_determiner_reading_before_its_group",
     {Two(Adj(SgM, {{6, 'a'}}), Of('s', {SgM})), One(Adj()), One(Noun())}, 1, false, 9 + 6},
    {"against8_9_determiner_reading_before_noun", {Two(Adj(SgM, {{6, 'a'}}), Of('s', {SgM})), One(Noun())}, 1, false,
     9 + 10 + 6},
    {"against8_9_noun_of_other_gender", {Two(Adj(SgM, {{6, 'a'}}), Of('s', {SgM})), One(Noun(SgF))}, 1, false, 1 + 6},
    {"against10_noun_between_agreeing_adjectives", {One(Adj()), Two(Adj(), Noun()), One(Adj())}, 2, false, 11 + 6},
    {"against10_adjective_after_disagrees", {One(Adj()), Two(Adj(), Noun()), One(Adj(SgF))}, 2, false, 6},
    {"against14_participle_adverb_preposition",
     {One(Noun()), Two(Adj(), kParticiple), One(Of('d')), One(kPrepA), One(Noun())}, 2, false, 15 + 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against14_no_adverb_between", {One(Noun()), Two(Adj(), kParticiple), One(kPrepA), One(Noun())}, 2, false, 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against16_participle_before_adverb_b", {One(Noun()), Two(Adj(), kParticiple), One(Of('d', {}, {{2, 'b'}}))}, 2,
     false, 17 + 6, [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against16_adverb_x", {One(Noun()), Two(Adj(), kParticiple), One(Of('d', {}, {{2, 'x'}}))}, 2, false, 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against17_personal_noun_after_verb_a", {One(Of('v', {Finite})), One(kPrepA), Two(Adj(), NounSem('a'))}, 3, false,
     18 + 6, [](CEngine* e) { Star(e, 1); }},
    {"against17_verb_without_star_flag", {One(Of('v', {Finite})), One(kPrepA), Two(Adj(), NounSem('a'))}, 3, false, 6},
    {"against18_pronoun_de_noun_group", {Two(Adj(), Of('m', {SgM}, {{6, 'd'}})), One(Of('p', {}, {{3, 'd'}})),
     One(Noun())}, 1, false, 19 + 6},
    {"against18_preposition_not_de", {Two(Adj(), Of('m', {SgM}, {{6, 'd'}})), One(kPrepA), One(Noun())}, 1, false, 6},
    {"against18_participle_governed_after_its_noun", {One(Noun()), Two(Adj(), kParticiple)}, 2, false, 19 + 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1, g_fakes.governs = true; }},
    {"against18_participle_not_governed", {One(Noun()), Two(Adj(), kParticiple)}, 2, false, 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against19_title_before_name_like_noun", {One(Of('t', {SgM})), Two(Adj(), NounSem('p')), One(Noun())}, 2, false,
     20 + 6},
    {"against19_second_noun_of_kind_g", {One(Of('t', {SgM})), Two(Adj(), NounSem('p')), One(NounSem('g'))}, 2, false,
     6},
    {"against20_only_determiner_before_noun_reading", {One(Of('s', {SgM})), Two(Adj(), Noun())}, 2, false, 21 + 6},
    {"against20_determiner_of_other_gender", {One(Of('s', {SgF})), Two(Adj(), Noun())}, 2, false, 6},
    {"against21_coordinated_noun_reading", {Two(Adj(), Noun()), One(Of('c')), One(Noun())}, 1, false, 22 + 6},
    {"against21_no_noun_after_the_separator", {Two(Adj(), Noun()), One(Of('c')), One(kFiller)}, 1, false, 6},
    {"against22_participle_after_auxiliary", {One(Of('v', {Finite}, {{130, 'a'}})), Two(Adj(), kParticiple)}, 2, false,
     23 + 6},
    {"against22_auxiliary_of_kind_2", {One(Of('v', {Finite}, {{130, '2'}})), Two(Adj(), kParticiple)}, 2, false, 6},
    {"against24_coordinated_personal_nouns",
     {One(Noun()), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), Two(Adj(), Noun())}, 4, false, 25 + 6},
    {"against24_first_noun_not_personal",
     {One(NounSem('g')), One(Of('c')), One(Adj(SgM, {{6, 'a'}})), Two(Adj(), Noun())}, 4, false, 6},
    {"against25_noun_reading_in_the_slot_after_x", {One(Of('p', {}, {{3, 'x'}})), Two(Adj(), Noun())}, 2, false,
     26 + 6, [](CEngine*) { g_fakes.slot.position = 2; }},
    {"against25_slot_holds_another_word", {One(Of('p', {}, {{3, 'x'}})), Two(Adj(), Noun())}, 2, false, 6,
     [](CEngine*) { g_fakes.slot.position = 1; }},
    {"against27_capitalised_noun_lemma", {One(kFiller), Two(Adj(), Noun())}, 2, false, 28 + 6,
     [](CEngine* e) { Lemma(e, 2, 'n', "Rosa"), Lemma(e, 2, 'a', "rosa"); }},
    {"against27_at_position_1", {Two(Adj(), Noun())}, 1, false, 6,
     [](CEngine* e) { Lemma(e, 1, 'n', "Rosa"), Lemma(e, 1, 'a', "rosa"); }},
    {"against28_coordinated_nouns_of_kind_g", {One(NounSem('g')), One(Of('c')), Two(Adj(), NounSem('g'))}, 3, false,
     29 + 6},
    {"against28_first_noun_of_two_classes", {Two(NounSem('g'), kFiller), One(Of('c')), Two(Adj(), NounSem('g'))}, 3,
     false, 6},
    // Rules 30 and 31 share "adverb G, no noun right"; 31 also needs no noun left.
    {"against30_31_adverb_g_after_participle", {One(kParticiple), Two(Adj(), kAdverbG)}, 2, false, 31 + 32 + 6},
    {"against31_adverb_g_alone", {One(kFiller), Two(Adj(), kAdverbG)}, 2, false, 32 + 6},
    {"against31_noun_left", {One(Noun()), Two(Adj(), kAdverbG)}, 2, false, 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against32_participle_before_adverb_g", {One(Noun()), Two(Adj(), kParticiple), One(kAdverbG)}, 2, false, 33 + 6,
     [](CEngine*) { g_fakes.nounOfAdjLeft[2] = 1; }},
    {"against32_no_noun_left", {One(kFiller), Two(Adj(), kParticiple), One(kAdverbG)}, 2, false, 6},
    // Rule 33 (and item 16 of rule 5 keeps rule 5 out).
    {"against33_noun_in_second_coordinated_group",
     {One(Noun()), One(Adj(SgM, {{6, 'a'}})), One(Of('c')), Two(Adj(), Noun()), One(Adj(SgM, {{6, 'a'}}))}, 4, false,
     34},
    {"against33_first_noun_of_two_classes",
     {Two(Noun(), kFiller), One(Adj(SgM, {{6, 'a'}})), One(Of('c')), Two(Adj(), Noun()), One(Adj(SgM, {{6, 'a'}}))}, 4,
     false, 0},
};

// PosTest is already a GoogleTest fixture, so the parameter comes in through WithParamInterface.
// Deriving from TestWithParam as well would bring in a second Test base and make its members
// ambiguous.
class AdjectiveScores : public PosTest, public ::testing::WithParamInterface<AdjCase> {
 protected:
  // Runs before each row, ahead of the test body and so ahead of the row's own setup.
  void SetUp() override {
    // The override hides the base version, so the fixture's own preparation has to be called
    // explicitly.
    PosTest::SetUp();
    // g_fakes is a global shared by the whole test program. Without this reset a row would inherit
    // the answers of the one before it: a leftover modifiedRight[1] = 2 could add the 4 of rule 3
    // to a later row with an adjective at 1 and an agreeing noun at 2.
    g_fakes = Pos22Fakes{};
  }
};

// Runs one row of kCases: build the word list, apply the setup, call one scoring function, compare
// the sum.
TEST_P(AdjectiveScores, AddsTheWeightsOfTheRulesThatHold) {
  const AdjCase& c = GetParam();
  // Starts from an empty list, so that the first word appended below gets position 1, as the rows
  // assume.
  words_.UseWordList({});
  for (const W& w : c.words) e()->wordList->Append(MakeWord(w));
  // Must come after the loop above, because the setups change words that have to exist, and before
  // the scoring, which reads both the words and the doubles. The test for an empty function is
  // needed because calling one throws.
  if (c.setup) c.setup(e());
  // Only one direction is scored in a row, so a list that also sets off rules of the other
  // function doesn't disturb the expected sum.
  const int score = c.forRules ? ScoreForAdjective(e(), static_cast<int16_t>(c.p))
                               : ScoreAgainstAdjective(e(), static_cast<int16_t>(c.p));
  // An exact comparison, so a missing rule and an unwanted one both fail. The difference between
  // the two numbers often points to the rule: a result that is 6 too high in an against-row
  // suggests that rule 5 was not held back.
  EXPECT_EQ(score, c.score);
}

// Names each instance after its row instead of its index, for example
// Rules/AdjectiveScores.AddsTheWeightsOfTheRulesThatHold/for2_agreeing_adjective_before. A filter
// such as *against12* then runs the rows of one rule, and inserting a row doesn't rename the
// others.
INSTANTIATE_TEST_SUITE_P(Rules, AdjectiveScores, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace es_en
