// The rules over nested clause levels: one table of sentence fixtures per
// rule group, in the order the groups run. Each row gives the words, the
// level, the flag and the start expected (-1: the level is not opened).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/clause_level_rules.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

// Runs ApplyClauseLevelRules on hand-built sentences and checks whether level k is opened and at
// which position. Functions return the rows of one rule group each, and a single parameterised
// body runs them: it builds the sentence, sets the level and a one-entry predicate table, lets the
// row's set-up change that state, applies the rules and compares. Small word makers supply the
// letters and feature rows that a pattern needs. Further checks cover side effects such as folded
// particles, a shortened enclosing level, narrowed verb rows and an inserted word.
SUBJECT_FIXTURES_DEFINE_FAKES

namespace {

using namespace subject_fixtures;

// Positions are 0-based while word ids mostly count from 1, so in a plain row the word with id 3
// stands at position 2. An expected start refers to the sentence after the rules ran, which
// matters where words are folded or inserted.
struct Case {
  const char* name;
  std::vector<P> words;
  int k, start, predicate, end;
  int16_t expected;  // clauseStart[k] after an opening; -1: not opened
  // Passed on as the last argument of the rules; with 1, a bracket behind the predicate no longer
  // opens the level.
  int flag = 0;
  std::function<void(CEngine*)> setUp = nullptr;  // default: one entry, the predicate
  // Runs for rows that expect no opening too, since a rule may change the sentence and still
  // answer 0.
  std::function<void(CEngine*)> check = nullptr;  // further expectations
};

// Code 3 is appended behind the letters given, so a row can add another one, such as 19 'L', and
// still name the pronoun's kind by code3.
W Pronoun(int32_t id, char code3, std::vector<Letter> more = {}) {
  more.push_back({3, code3});
  return Word(id, 'm', more);
}
W Prep(int32_t id, char code3) { return Word(id, 'p', {{3, code3}}); }
// Letter 'o' at code 13 is one of the two that IsSayingVerb accepts.
W Saying(int32_t id) { return Verb(id, {{13, 'o'}}); }
// The form bit in feature column 3 is all that sets this verb apart; person and number stay unset.
// The participle below differs only in its bit, 2048.
W Gerund(int32_t id) { return W{id, 'v', {{1, 'v'}}, Rows{{{3, 1024}}}}; }
// Its class is that of every other quote mark; the translation ":" is what tells it apart, so a
// row that wants a plain quote uses Word with class '"' and no translation.
W ColonQuote(int32_t id) {
  W w = Word(id, '"');
  w.translation = ":";
  return w;
}
// A government frame (kind letter, a set second letter, flags) added to the
// first reading of the word at p: what the word governs.
void Govern(CEngine* e, int p, char kind, uint16_t flags = 0) {
  // The word must already be in the sentence, so this is called from a set-up and not while the
  // row is being built. The frame goes into the first free place (govCode 0), behind any the word
  // already has; if none is free, nothing is added.
  CHomonym* h = GetWordAt(e, static_cast<int16_t>(p))->homonyms.GetAt(0);
  for (GovernmentFrame& f : h->governments)
    if (f.govCode == 0) {
      f.govCode = kind;
      f.subCode = 'x';
      f.govFlags = flags;
      return;
    }
}
W Participle(int32_t id) { return W{id, 'v', {{1, 'v'}}, Rows{{{3, 2048}}}}; }
// A position whose alternatives are a clause opener and a verb (third person
// singular, or first person), in a subject group.
P OpenerOrVerb(int32_t id, int16_t person = 4) {
  // The verb takes id + 1, so the word after OpenerOrVerb(2) has id 4. The person is the only
  // thing a row varies: 4 by default, 1 for the opener that must not match.
  return P{{Pronoun(id, 'q'), W{id + 1, 'v', {{1, 'v'}}, Rows{{{0, person}, {1, 1}, {3, 2}}}}}, 0, 0, 0, 'S'};
}
// The table of a level with an enclosing level: verbs prev and predicate, cur 1.
std::function<void(CEngine*)> TwoEntries(int16_t prev, int16_t predicate, int outerStart = 0) {
  // The values are captured by copy because the function runs long after the row was built. It
  // replaces the default table set by the test body.
  return [=](CEngine* e) {
    // Entry 1 is the current one, which makes prev the previous verb for the rules.
    SetTable(e, {prev, predicate}, 1);
    e->clauseStart[0] = static_cast<int16_t>(outerStart);
    e->predicate[0] = prev;
    // Level 0 first reaches to the last word and so overlaps level 1. A rule that closes it
    // earlier shows up as a smaller end: in a seven-word sentence it goes from 6 to 3.
    e->clauseEnd[0] = static_cast<int16_t>(e->sentence->Count() - 1);
  };
}

// A word the dictionary has no reading for (class '0'), with its text.
W Readingless(int32_t id, const char* text) {
  W w = Word(id, '0');
  w.text = text;
  return w;
}
// The set-up, then alternative a at position p made a readingless word.
std::function<void(CEngine*)> Unread(std::function<void(CEngine*)> setUp, int p, int a) {
  // The given set-up runs first and must not be empty, since it is called without a test. After it
  // only the class byte of one alternative changes: with p = 1 and a = 1, the second alternative
  // of the second position.
  return [=](CEngine* e) {
    setUp(e);
    GetWordAtAlt(e, static_cast<int16_t>(p), static_cast<int16_t>(a))->wordClass = '0';
  };
}

// The pattern stands to the right of the predicate here. The bracket sentence comes three times:
// it opens at 2 by default, but not with the flag set, nor when the table has another entry after
// the current one. At the level's end a subordinator is refused while a 'q' pronoun is taken, so
// the two must not share one end test.
std::vector<Case> AfterPredicate() {
  return {
      {"a_bracket_after_the_predicate_opens_at_it",
       Words({Noun(1), Verb(2), Mark(3, '(', '('), Noun(4), Mark(5, ')', ')')}), 0, 0, 1, 4, 2},
      {"with_the_flag_set_the_words_after_the_predicate_are_passed",
       Words({Noun(1), Verb(2), Mark(3, '(', '('), Noun(4), Mark(5, ')', ')')}), 0, 0, 1, 4, -1, 1},
      {"while_further_entries_follow_the_words_after_the_predicate_are_passed",
       Words({Noun(1), Verb(2), Mark(3, '(', '('), Noun(4), Verb(5)}), 0, 0, 1, 4, -1, 0,
       [](CEngine* e) { SetTable(e, {1, 4}, 0); }},
      {"a_relative_pronoun_without_a_preposition_opens_at_itself",
       Words({Noun(1), Verb(2), Noun(3), Pronoun(4, 'q'), Verb(5)}), 0, 0, 1, 4, 3},
      {"the_colon_quote_opens_at_itself", Words({Noun(1), Verb(2), ColonQuote(3), Noun(4), Verb(5)}), 0, 0, 1, 4, 2},
      {"a_pronominal_adjective_of_code_8_u_opens", Words({Verb(1), Word(2, 's', {{8, 'u'}}), Noun(3), Verb(4)}), 0, 0,
       0, 3, 1},
      {"a_subordinator_opens_at_itself", Words({Verb(1), Word(2, 'j'), Noun(3), Verb(4)}), 0, 0, 0, 3, 1},
      {"a_subordinator_at_the_level_end_is_not_taken", Words({Noun(1), Verb(2), Word(3, 'j')}), 0, 0, 1, 2, -1},
      {"a_q_pronoun_at_the_level_end_is_taken", Words({Noun(1), Verb(2), Pronoun(3, 'q')}), 0, 0, 1, 2, 2},
      {"a_subject_subordinator_is_not_taken", Words({Verb(1), Word(2, 'j', {{405, 'S'}}), Noun(3), Verb(4)}), 0, 0, 0, 3,
       -1},
  };
}

// The relative word after the predicate with a preposition before it: the
// words that govern the preposition decide (verb, noun, participle, the
// previous verb's personal-a object).
std::vector<Case> RelativeAfterPredicate() {
  // The predicate is at 0, the antecedent at 1, the preposition at 2 and the relative word at 3.
  // An expected start of 2 therefore means that the preposition goes into the relative clause, and
  // 3 that it stays outside.
  auto sentence = [](W antecedent, char prep, W relative) {
    return Words({Verb(1), antecedent, Prep(3, prep), relative, Verb(5)});
  };
  // The first two share code 3 'q' and differ only in letter 19 'L', yet they follow different
  // rules. The third is the genitive relative of the row names, known by code 3 '9'.
  const W lo = Pronoun(4, 'q', {{19, 'L'}}), que = Pronoun(4, 'q'), quien = Pronoun(4, '9');
  return {
      {"an_l_relative_after_a_noun_leaves_de_outside", sentence(Noun(2), 'd', lo), 0, 0, 0, 4, 3},
      {"an_l_relative_takes_a_preposition_its_noun_does_not_govern", sentence(Noun(2), 'a', lo), 0, 0, 0, 4, 2},
      {"an_l_relative_leaves_a_preposition_its_noun_governs", sentence(Noun(2), 'a', lo), 0, 0, 0, 4, 3, 0,
       [](CEngine* e) { Govern(e, 1, 'a'); }},
      {"a_genitive_relative_after_de_starts_at_itself", sentence(Noun(2), 'd', quien), 0, 0, 0, 4, 3},
      {"a_genitive_relative_whose_verb_governs_de_takes_it", sentence(Noun(2), 'd', quien), 0, 0, 0, 4, 2, 0,
       [](CEngine* e) { Govern(e, 0, 'd'); }},
      {"the_predicate_governing_the_preposition_takes_it", sentence(Noun(2), 'a', que), 0, 0, 0, 4, 2, 0,
       [](CEngine* e) { Govern(e, 0, 'a'); }},
      {"a_participle_governing_the_preposition_leaves_it_outside", sentence(Participle(2), 'a', que), 0, 0, 0, 4, 3, 0,
       [](CEngine* e) { Govern(e, 1, 'a'); }},
      {"without_an_earlier_verb_the_preposition_joins_the_relative_clause", sentence(Noun(2), 'a', que), 0, 0, 0, 4, 2},
      {"a_personal_a_right_after_the_previous_verb_starts_at_the_relative",
       sentence(Verb(2, {{44, 'a'}}), 'a', que), 0, 0, 0, 4, 3, 0,
       [](CEngine* e) {
         // The '*' frame with flag 2 gives the word at 1 an object government. The table then
         // makes that word the previous entry and the predicate at 0 the current one, so the
         // previous verb stands right before the preposition at 2.
         Govern(e, 1, '*', 2);
         SetTable(e, {1, 0}, 1);  // the previous entry's verb is the word after the predicate
       }},
  };
}

// Level 1 is tested with the infinitive or gerund as both predicate and end, and its start
// initially at 0 or at the finite verb. The expected start shows which words before the verb are
// drawn in: clitics, a preposition, or an adverb when it opens the sentence. After a finite verb
// the same adverb stays out, so the start is 2 and not 1.
std::vector<Case> NonFinite() {
  return {
      {"a_clitic_before_an_infinitive_opens_at_the_clitic", Words({Verb(1), Pronoun(2, 'J'), Infinitive(3)}), 1, 0, 2,
       2, 1},
      {"a_separator_joined_clitic_row_opens_at_its_first_pronoun",
       Words({Verb(1), Pronoun(2, 'K'), Comma(3), Pronoun(4, 'L'), Infinitive(5)}), 1, 0, 4, 4, 1},
      {"a_preposition_before_an_infinitive_opens_at_it", Words({Verb(1), Prep(2, 'a'), Infinitive(3)}), 1, 0, 2, 2, 1},
      {"an_adverb_at_the_start_joins_the_preposition", Words({Word(1, 'd'), Prep(2, 'a'), Infinitive(3)}), 1, 0, 2, 2,
       0},
      {"an_adverb_before_the_preposition_stays_out_after_a_verb",
       Words({Verb(1), Word(2, 'd'), Prep(3, 'a'), Infinitive(4)}), 1, 0, 3, 3, 2},
      {"an_infinitive_after_a_comma_opens_after_the_comma", Words({Noun(1), Comma(2), Infinitive(3)}), 1, 0, 2, 2, 2},
      {"a_particle_before_the_preposition_is_folded_into_it",
       Words({Verb(1), Word(2, 'k', {{3, 'i'}}), Prep(3, 'a'), Infinitive(4)}), 1, 0, 3, 3, 1, 0, nullptr,
       [](CEngine* e) {
         // The particle at 1 has left the sentence: four words become three, the preposition (id
         // 3) moves from 2 to 1 and the infinitive from 3 to 2. The stored predicate must follow,
         // and the particle's letter 'i' survives as code 417 of the verb.
         EXPECT_EQ(e->sentence->Count(), 3);
         EXPECT_EQ(GetWordIdAt(e, 1), 3);
         EXPECT_EQ(e->predicate[1], 2);
         EXPECT_EQ(GetCodeOfClassAt(e, 2, 'v', 417), 'i');
       }},
      {"a_particle_before_the_infinitive_is_folded_and_opens",
       Words({Verb(1), Word(2, 'k', {{3, 'i'}}), Infinitive(3)}), 1, 0, 2, 2, 1, 0, nullptr,
       [](CEngine* e) {
         // With no preposition to open at, the level starts at the infinitive itself, which has
         // moved from 2 to 1. Code 417 is read at that new position.
         EXPECT_EQ(e->sentence->Count(), 2);
         EXPECT_EQ(GetCodeOfClassAt(e, 1, 'v', 417), 'i');
       }},
      {"a_gerund_after_a_comma_opens_at_itself", Words({Verb(1), Comma(2), Gerund(3)}), 1, 0, 2, 2, 2},
      {"a_gerund_after_a_preposition_opens_at_it", Words({Verb(1), Prep(2, 'e'), Gerund(3)}), 1, 0, 2, 2, 1},
      // A noun without an entry governs an infinitive after "a": the governed
      // infinitive starts at itself, behind the adverb, where the scan would
      // have taken the preposition.
      {"a_governed_infinitive_starts_behind_an_adverb", Words({Noun(1), Prep(2, 'a'), Word(3, 'd'), Infinitive(4)}),
       1, 0, 3, 3, 3},
      {"a_governed_infinitive_without_a_previous_verb_opens_at_its_preposition",
       Words({Noun(1), Pronoun(2, 'q'), Verb(3), Prep(4, 'a'), Infinitive(5)}), 1, 3, 4, 4, 3},
      {"an_infinitive_governed_before_the_previous_verb_is_not_opened",
       Words({Noun(1), Pronoun(2, 'q'), Verb(3), Prep(4, 'a'), Infinitive(5)}), 1, 3, 4, 4, -1, 0,
       [](CEngine* e) { SetTable(e, {2, 4}, 1); },
       [](CEngine* e) { EXPECT_EQ(e->sentence->Count(), 5); }},
  };
}

// The opening point lies to the left of the predicate here: an insertion's first mark, a relative
// word, the preposition before it, or the word behind a conjunction. Several rows differ from a
// neighbour in one detail, such as the noun's class letter, the opener's person or letter 417 of
// the predicate, and that detail alone decides between two starts or between opening and not
// opening.
std::vector<Case> BeforePredicate() {
  return {
      {"a_bracketed_insertion_opens_at_its_opening_mark",
       Words({Noun(1), Mark(2, '(', '('), Noun(3), Verb(4), Mark(5, ')', ')')}), 0, 0, 3, 4, 1},
      {"a_dash_framed_insertion_opens_at_its_first_dash",
       Words({Noun(1), Word(2, '-'), Noun(3), Verb(4), Word(5, '-')}), 0, 0, 3, 4, 1},
      {"a_relative_word_at_the_level_start_opens_at_itself", Words({Pronoun(1, 'q'), Verb(2)}), 1, 0, 1, 1, 0},
      {"a_relative_word_without_a_preposition_opens_at_itself", Words({Noun(1), Pronoun(2, 'q'), Verb(3)}), 1, 0, 2, 2,
       1},
      {"a_preposition_with_nothing_before_it_opens_the_level", Words({Prep(1, 'a'), Pronoun(2, 'q'), Verb(3)}), 1, 0, 2,
       2, 0},
      {"a_genitive_relative_after_an_apposition_opens_two_before_it",
       Words({Verb(1), Noun(2, 'a'), Comma(3), Noun(4), Prep(5, 'd'), Pronoun(6, '9'), Verb(7)}), 1, 1, 6, 6, 3, 0,
       TwoEntries(0, 6),
       [](CEngine* e) {
         // The relative word is at 5, which gives 3. Level 1 starts at 3 as well, so the noun
         // there belongs to both levels. In the row that follows, level 0 also ends at 3 but level
         // 1 starts at 5, and the preposition at 4 lies in neither.
         EXPECT_EQ(e->clauseEnd[0], 3);  // the enclosing level ends at r - 2
         EXPECT_EQ(e->predicate[0], 0);
       }},
      {"a_genitive_relative_without_the_apposition_opens_at_itself",
       Words({Verb(1), Noun(2, 'l'), Comma(3), Noun(4), Prep(5, 'd'), Pronoun(6, '9'), Verb(7)}), 1, 1, 6, 6, 5, 0,
       TwoEntries(0, 6), [](CEngine* e) { EXPECT_EQ(e->clauseEnd[0], 3); }},
      {"a_preposition_after_a_comma_belongs_to_the_relative_clause",
       Words({Verb(1), Noun(2), Comma(3), Prep(4, 'a'), Pronoun(5, 'q'), Verb(6)}), 1, 1, 5, 5, 3, 0, TwoEntries(0, 5)},
      // Level 0 has no enclosing level: the steps that read it do not fire.
      {"at_level_zero_the_rule_reads_no_enclosing_level",
       Words({Verb(1), Noun(2), Prep(3, 'a'), Pronoun(4, 'q'), Verb(5)}), 0, 1, 4, 4, 2, 0,
       [](CEngine* e) { SetTable(e, {0, 4}, 1); }},
      {"a_colon_quote_holding_a_417_i_verb_opens_after_it",
       {P{{Noun(1)}}, P{{ColonQuote(2), Verb(3, {{417, 'i'}})}}, P{{Noun(4)}}, P{{Verb(5, {{417, 'i'}})}}}, 0, 0, 3, 3,
       2},
      {"a_colon_quote_holding_a_verb_waits_for_a_417_i_predicate",
       {P{{Noun(1)}}, P{{ColonQuote(2), Verb(3, {{417, 'i'}})}}, P{{Noun(4)}}, P{{Verb(5)}}}, 0, 0, 3, 3, -1},
      {"a_conjunction_after_a_subject_opener_opens_after_it",
       {P{{Noun(1)}}, OpenerOrVerb(2), P{{Word(4, 'c')}}, P{{Noun(5)}}, P{{Verb(6)}}}, 0, 0, 4, 4, 3},
      {"a_conjunction_after_an_opener_of_another_person_opens_nothing",
       {P{{Noun(1)}}, OpenerOrVerb(2, 1), P{{Word(4, 'c')}}, P{{Noun(5)}}, P{{Verb(6)}}}, 0, 0, 4, 4, -1},
  };
}

// In the first row the subject group is a verb marked by letter 405 'S', and the level opens
// behind the conjunction, at the predicate itself. In the second the expected start equals the one
// set beforehand, so it is the answer 1 that shows the rule at work.
std::vector<Case> SubjectComma() {
  return {
      {"a_conjunction_after_a_subject_group_opens_after_it_for_a_compatible_verb",
       Words({Verb(1, {{405, 'S'}}), Word(2, 'c'), Verb(3)}), 0, 0, 2, 2, 2},
      {"an_opening_mark_before_the_subject_group_opens", Words({Mark(1, '(', '('), Noun(2), Verb(3)}), 0, 0, 2, 2, 0},
  };
}

// Three of these rules come in pairs: the second row repeats the sentence with one word or letter
// changed and expects no opening. For the coordinated level, code 3 '2' gives a start at the comma
// and an end of 2 for level 0, while '1' leaves that end at 5.
std::vector<Case> SingleRules() {
  return {
      {"a_subject_inverted_after_a_verb_of_saying_opens_at_the_verb",
       Words({Noun(1), Comma(2), Saying(3), Noun(4)}), 0, 0, 2, 3, 2},
      {"after_a_quote_the_inverted_subject_rule_stays_quiet",
       Words({Word(1, '"'), Comma(2), Saying(3), Noun(4)}), 0, 0, 2, 3, -1},
      // Level 0 opens with "y" (code 3 '2'): it is delimited anew, and level 1
      // begins at the comma that ends it.
      {"after_a_coordinated_first_level_the_level_opens_at_its_comma",
       Words({Word(1, 'c', {{3, '2'}}), Noun(2), Verb(3), Comma(4), Noun(5), Verb(6)}), 1, 4, 5, 5, 3, 0,
       TwoEntries(2, 5), [](CEngine* e) { EXPECT_EQ(e->clauseEnd[0], 2); }},
      {"a_first_level_without_the_conjunction_is_not_delimited",
       Words({Word(1, 'c', {{3, '1'}}), Noun(2), Verb(3), Comma(4), Noun(5), Verb(6)}), 1, 4, 5, 5, -1, 0,
       TwoEntries(2, 5), [](CEngine* e) { EXPECT_EQ(e->clauseEnd[0], 5); }},
      // A verb after a subject group and a comma: the previous verb keeps only
      // the rows that agree with it, even though the level is not opened.
      {"a_verb_after_a_subject_and_a_comma_narrows_the_previous_verb",
       {P{{W{1, 'v', {{1, 'v'}}, Rows{{{0, 4}, {1, 1}, {3, 2}}, {{0, 4}, {1, 2}, {3, 2}}}}}}, P{{Noun(2)}, 0, 0, 0, 'S'},
        P{{Comma(3)}}, P{{Verb(4)}}},
       1, 1, 3, 3, -1, 0, TwoEntries(0, 3),
       [](CEngine* e) {
         // The verb began with two rows that differ only in number, 1 and 2. The singular subject
         // keeps the first, and the place of the second must read 0, since a row left behind would
         // still offer the plural.
         const CHomonym* h = GetWordAt(e, 0)->homonyms.GetAt(0);
         EXPECT_EQ(h->features[0][1], 1);
         EXPECT_EQ(h->features[1][1], 0);
       }},
      {"a_417_i_verb_after_a_person_compatible_subject_opener_opens_at_itself",
       {P{{Noun(1)}}, OpenerOrVerb(2), P{{Verb(4, {{417, 'i'}})}}}, 0, 0, 2, 2, 2},
      {"a_verb_without_417_i_after_the_opener_opens_nothing", {P{{Noun(1)}}, OpenerOrVerb(2), P{{Verb(4)}}}, 0, 0, 2,
       2, -1},
  };
}

// The expected start is where the new word lands. With a prepositional phrase at 1 and 2 it goes
// to 3, before the noun that follows the phrase. The refusing rows put something between the two
// verbs, or use a first verb that is not one of saying; some of them also check that the word
// count stays the same.
std::vector<Case> InsertedThat() {
  return {
      {"a_verb_of_saying_before_a_finite_clause_gets_that", Words({Saying(1), Noun(2), Verb(3)}), 1, 1, 2, 2, 1, 0,
       TwoEntries(0, 2),
       [](CEngine* e) {
         // The count is asserted first because the lines below read fixed positions: the new word
         // at 1, the noun at 2 and the verb, moved by one, at 3.
         ASSERT_EQ(e->sentence->Count(), 4);
         CWord* that = GetWordAt(e, 1);
         CHomonym* h = that->homonyms.GetAt(0);
         EXPECT_STREQ(h->GetAt(0)->text, "that");
         EXPECT_EQ(that->wordClass, 'j');   // the class byte the word-class scorers read
         EXPECT_EQ(that->tokenClass, GetWordAt(e, 3)->tokenClass);  // the token mark is the verb's
         EXPECT_EQ(h->partOfSpeech, 'j');
         // Letters 2 to 8 are compared in one go: 'b' at 2, 'e' at 3 and '0' in the other five.
         EXPECT_EQ(std::string(h->grammarCode, 9).substr(2), "be00000");
         EXPECT_EQ(h->grammarCode[0], 'j');
         // Id 3 is the verb's; sharing it would make the slot entry read below the verb's entry
         // too.
         EXPECT_NE(that->wordId, 3);  // a record of its own
         EXPECT_EQ(e->wordInfo.GetSlotChar(that->wordId, 1), 1);
         // The insertion pushed the verb from 2 to 3, and the stored predicate has to move with it
         // or it would name the noun.
         EXPECT_EQ(e->predicate[1], 3);
       }},
      {"before_an_adjective_of_code_6_g_the_inserted_word_is_silent",
       Words({Saying(1), Word(2, 'a', {{6, 'g'}}), Verb(3)}), 1, 1, 2, 2, 1, 0, TwoEntries(0, 2),
       [](CEngine* e) { EXPECT_STREQ(GetWordAt(e, 1)->homonyms.GetAt(0)->GetAt(0)->text, "@"); }},
      {"the_insertion_passes_a_prepositional_phrase",
       Words({Saying(1), Prep(2, 'a'), Noun(3), Noun(4), Verb(5)}), 1, 1, 4, 4, 3, 0, TwoEntries(0, 4)},
      {"a_comma_between_the_verbs_inserts_nothing", Words({Saying(1), Comma(2), Noun(3), Verb(4)}), 1, 1, 3, 3, -1, 0,
       TwoEntries(0, 3), [](CEngine* e) { EXPECT_EQ(e->sentence->Count(), 4); }},
      {"another_verb_before_the_clause_inserts_nothing", Words({Verb(1), Noun(2), Verb(3)}), 1, 1, 2, 2, -1, 0,
       TwoEntries(0, 2)},
      {"an_interrogative_adverb_between_the_verbs_inserts_nothing",
       Words({Saying(1), Word(2, 'd', {{3, 'Q'}}), Verb(3)}), 1, 1, 2, 2, -1, 0, TwoEntries(0, 2)},
      {"a_guillemet_without_a_reading_inserts_nothing", Words({Saying(1), Readingless(2, "\xAE"), Noun(3), Verb(4)}),
       1, 1, 3, 3, -1, 0, Unread(TwoEntries(0, 3), 1, 0)},
      {"protected_text_a_noun_group_took_in_inserts_nothing",
       {P{{Noun(1)}}, P{{Noun(2), Readingless(3, "zajq0x")}}, P{{Saying(4)}}, P{{Noun(5)}}, P{{Verb(6)}}}, 1, 3, 4,
       4, -1, 0, Unread(TwoEntries(2, 4), 1, 1)},
  };
}

// Holds no state: each row builds its own engine and sentence, so rows cannot influence one
// another.
class ClauseLevelRules : public ::testing::TestWithParam<Case> {};

TEST_P(ClauseLevelRules, opens_the_level_at_the_expected_start) {
  const Case& c = GetParam();
  Engine e;
  BuildSentence(e.get(), c.words);
  SetLevel(e.get(), c.k, c.start, c.predicate, c.end);
  // The default table has the predicate as its only entry. It is set before the row's set-up so
  // that a set-up can replace it; in the other order, the rows with two entries would lose theirs.
  SetTable(e.get(), {static_cast<int16_t>(c.predicate)}, 0);
  if (c.setUp) c.setUp(e.get());
  const int16_t opened = ApplyClauseLevelRules(e.get(), static_cast<int16_t>(c.k), static_cast<int16_t>(c.flag));
  // The answer must be exactly 1 or 0. For a row with -1 only this answer is compared, because the
  // stored start then has no expected value.
  EXPECT_EQ(opened, c.expected >= 0 ? 1 : 0);
  if (c.expected >= 0) {
    EXPECT_EQ(e->clauseStart[c.k], c.expected);
  }
  // Stands outside the test for an opening on purpose: the narrowed verb and the unchanged word
  // counts are checked in rows that open nothing.
  if (c.check) c.check(e.get());
}

// The row's name becomes the test's name, so it may hold only letters, digits and underscores and
// must be unique within its group. CASES is a function called here, so a new group needs its
// function and a line below; without that line its rows never run.
#define LEVEL_GROUP(NAME, CASES)                                    \
  INSTANTIATE_TEST_SUITE_P(NAME, ClauseLevelRules, ::testing::ValuesIn(CASES()), \
                           [](const auto& info) { return std::string(info.param.name); })
LEVEL_GROUP(G1AfterPredicate, AfterPredicate);
LEVEL_GROUP(G1RelativeAfterPredicate, RelativeAfterPredicate);
LEVEL_GROUP(G2G3NonFinite, NonFinite);
LEVEL_GROUP(G4BeforePredicate, BeforePredicate);
LEVEL_GROUP(G5SubjectComma, SubjectComma);
LEVEL_GROUP(G6SingleRules, SingleRules);
LEVEL_GROUP(G7InsertedThat, InsertedThat);

TEST(ClauseLevelRulesInput, a_bad_level_or_no_sentence_opens_nothing) {
  Engine e;
  // The subordinator behind the predicate is a pattern that opens a level in the first group, so
  // each 0 below comes from the bad argument and not from a sentence with nothing to open.
  BuildSentence(e.get(), Words({Noun(1), Verb(2), Word(3, 'j'), Verb(4)}));
  SetLevel(e.get(), 0, 0, 1, 3);
  EXPECT_EQ(ApplyClauseLevelRules(e.get(), 5, 0), 0);
  EXPECT_EQ(ApplyClauseLevelRules(e.get(), -1, 0), 0);
  EXPECT_EQ(ApplyClauseLevelRules(nullptr, 0, 0), 0);
  // The level is valid again but has no predicate; -1 must end the rules before it is used as a
  // position.
  SetLevel(e.get(), 0, 0, -1, 3);
  EXPECT_EQ(ApplyClauseLevelRules(e.get(), 0, 0), 0);
}

}  // namespace

}  // namespace es_en
