// The special clause rules: the subject/object overlap, the tense harmony of
// a joined verb, the pronoun renderings (one table in the order of the
// rules), the carried preposition and the "hace ... que" adverbials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

SUBJECT_FIXTURES_DEFINE_FAKES

// The focus renderings, recorded: (level, focus, alternative, second).
struct FocusCall {
  int k = -9, p = -9, a = -9, q = -9;
};
inline FocusCall g_focus;
int16_t TranslateFocusPhrases(CEngine* e, int16_t k, int16_t p, int16_t a, int16_t q) {
  g_focus = FocusCall{k, p, a, q};
  e->trackedPosition = p;
  return 0;
}

namespace {

// Runs the focus detection on level 0 and checks its answer, the rendering it
// asked for and the sentence length left.
void ExpectFocus(CEngine* e, const char* name, int expected, const FocusCall& call, int count) {
  g_focus = FocusCall{};
  EXPECT_EQ(DetectFocusConstruction(e, 0), expected) << name;
  if (expected == 1) {
    EXPECT_EQ(g_focus.p, call.p) << name;
    EXPECT_EQ(g_focus.a, call.a) << name;
    EXPECT_EQ(g_focus.q, call.q) << name;
  }
  EXPECT_EQ(e->sentence->Count(), count) << name;
}

using namespace subject_fixtures;

// --- Subject and object overlap ------------------------------------------------------

struct OverlapCase {
  const char* name;
  uint8_t flags;
  bool subjectLeft, objectLeft;
};
constexpr OverlapCase kOverlap[] = {
    {"flag_8_clears_the_subject", 8, false, true},
    {"without_flag_8_the_objects_go", 0, true, false},
};

TEST(SubjectObjectOverlap, one_word_as_subject_and_object_keeps_one_role) {
  for (const OverlapCase& c : kOverlap) {
    Engine e;
    BuildSentence(e.get(), Words({Noun(1), Verb(2), Noun(3)}));
    SetLevel(e.get(), 0, 0, 1, 2);
    Set(e->subjects[0][0], 2);
    Set(e->objects[0][0], 2);
    e->objects[0][0].mark = 'B';
    e->levelFlags[0] = c.flags;
    ResolveSubjectObjectOverlap(e.get(), 0);
    EXPECT_EQ(e->subjects[0][0].word == 2, c.subjectLeft) << c.name;
    EXPECT_EQ(e->objects[0][0].word == 2, c.objectLeft) << c.name;
  }
}

TEST(SubjectObjectOverlap, an_unmarked_object_or_a_bad_level_changes_nothing) {
  Engine e;
  BuildSentence(e.get(), Words({Noun(1), Verb(2), Noun(3)}));
  SetLevel(e.get(), 0, 0, 1, 2);
  Set(e->subjects[0][0], 2);
  Set(e->objects[0][0], 2);
  ResolveSubjectObjectOverlap(e.get(), 0);
  ResolveSubjectObjectOverlap(e.get(), 9);
  EXPECT_EQ(e->subjects[0][0].word, 2);
  EXPECT_EQ(e->objects[0][0].word, 2);
}

// --- Tense harmony -------------------------------------------------------------------

// A verb whose rows carry the forms given.
W TenseVerb(int32_t id, std::vector<int16_t> forms) {
  Rows rows;
  for (int16_t f : forms) rows.push_back({{0, 4}, {1, 1}, {3, f}});
  return W{id, 'v', {{1, 'v'}}, rows};
}
int16_t FormsOf(CEngine* e, int p) {
  int16_t all = 0;
  const CHomonym* h = GetWordAtAlt(e, static_cast<int16_t>(p), 0)->homonyms.GetAt(0);
  for (int r = 0; r < kFeatureRows && h->features[r][3] != 0; ++r) all = static_cast<int16_t>(all | h->features[r][3]);
  return all;
}

TEST(TenseHarmony, the_first_verb_after_alternative_0_narrows_the_predicate) {
  struct Case {
    const char* name;
    std::vector<W> alts;  // of the joined position
    int16_t forms;        // of the predicate afterwards
  };
  W grouped = Noun(11, 'a', {{407, '1'}});
  W closing = Noun(12, 'a', {{411, '1'}});
  const std::vector<Case> cases = {
      {"a_first_group_tense_removes_the_second_group", {Noun(10), TenseVerb(13, {2})}, 2},
      {"a_second_group_tense_removes_the_first_group", {Noun(10), TenseVerb(13, {32})}, 16},
      {"only_alternative_0_a_verb_changes_nothing", {TenseVerb(10, {2}), Noun(13)}, 2 | 16},
      {"a_translated_group_of_alternatives_is_passed_over",
       {Noun(10), grouped, TenseVerb(14, {32}), closing, TenseVerb(15, {2})}, 2},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildSentence(e.get(), {P{{TenseVerb(1, {2, 16})}}, P{c.alts}});
    SetLevel(e.get(), 0, 0, 0, 1);
    e->nestingDepth = 1;
    HarmonizeTenseWithPredicate(e.get(), 0, 1);
    EXPECT_EQ(FormsOf(e.get(), 0), c.forms) << c.name;
  }
}

// --- Pronoun renderings --------------------------------------------------------------

struct PronounCase {
  const char* name;
  char code3;
  const char* lemma;
  int16_t person, number, gender;
  const char* text;
  int16_t offset, form;
};
const PronounCase kPronouns[] = {
    {"code_1_first_singular", '1', "yo", 1, 1, 0, "", 81, 3},
    {"tu_by_lemma", 'u', "t\xA3", 0, 0, 0, "you", 82, 3},
    {"el_by_lemma", 'u', "\x82l", 0, 0, 0, "h", 83, 3},
    {"ella_by_its_unaccented_lemma", 'u', "ella", 0, 0, 0, "", 84, 3},
    {"ella_with_other_lemma_by_features", 'Z', "la", 4, 1, 2, "", 84, 3},
    {"code_4_polite_you", '4', "usted", 4, 1, 0, "you", 82, 3},
    {"nosotros_stands_as_our", 'u', "nosotros", 0, 0, 0, "our", 1, 1},
    {"vosotros_stands_as_your", 'u', "vosotros", 0, 0, 0, "your", 1, 1},
    {"ellos_gives_th", 'u', "ellos", 0, 0, 0, "th", 87, 3},
    {"ellas_gives_th", 'u', "ellas", 0, 0, 0, "th", 87, 3},
    {"code_8_plural_you", '8', "ustedes", 4, 2, 0, "your", 1, 1},
};

TEST(SubjectPronouns, each_pronoun_gets_its_paradigm_text_and_form) {
  // The English adjective start is header value 16, not the base the
  // framework keeps from value 13 (a Spanish range bound).
  const int16_t saved[2] = {g_flexHeader[16], g_adjectiveParadigmBase};
  g_flexHeader[16] = 600;
  g_adjectiveParadigmBase = 200;
  for (const PronounCase& c : kPronouns) {
    Engine e;
    // A dictionary pronoun always has a feature row; the lemma rows give one
    // that no feature rule of the table reads (code 3 'u').
    const int16_t person = c.person != 0 ? c.person : 4, number = c.number != 0 ? c.number : 1;
    Rows rows = {{{0, person}, {1, number}, {2, c.gender}}};
    BuildSentence(e.get(), {P{{W{1, 'm', {{1, 'm'}, {3, c.code3}}, rows}}}});
    std::strcpy(GetWordAt(e.get(), 0)->homonyms.GetAt(0)->lemma, c.lemma);
    ASSERT_EQ(TranslateSubjectPronouns(e.get(), 0), 1) << c.name;
    const TranslationVariant* t = GetTranslationAtAlt(e.get(), 0, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, c.text) << c.name;
    EXPECT_EQ(t->code, 600 + c.offset) << c.name;
    EXPECT_EQ(t->form, c.form) << c.name;
    const CHomonym* h = GetWordAt(e.get(), 0)->homonyms.GetAt(0);
    EXPECT_EQ(h->partOfSpeech, 's') << c.name;
    EXPECT_EQ(h->features[0][0], 4) << c.name;
    EXPECT_EQ(h->features[0][1], 1) << c.name;
  }
  g_flexHeader[16] = saved[0];
  g_adjectiveParadigmBase = saved[1];
}

TEST(SubjectPronouns, two_alternatives_or_an_unknown_pronoun_are_left_alone) {
  Engine e;
  BuildSentence(e.get(), {P{{Word(1, 'm', {{3, 'Z'}}), Noun(2)}}, P{{Word(3, 'm', {{3, 'q'}})}}});
  std::strcpy(GetWordAt(e.get(), 0)->homonyms.GetAt(0)->lemma, "ellos");
  EXPECT_EQ(TranslateSubjectPronouns(e.get(), 0), 0);
  EXPECT_EQ(TranslateSubjectPronouns(e.get(), 1), 0);
  EXPECT_EQ(TranslateSubjectPronouns(e.get(), 7), 0);
  EXPECT_EQ(GetWordAt(e.get(), 1)->homonyms.GetAt(0)->partOfSpeech, 'm');
}

// --- The carried preposition ---------------------------------------------------------

TEST(RelativePreposition, the_preposition_is_copied_before_a_q_pronoun) {
  Engine e;
  // "es en la casa que ...": P0, a preposition, a noun, the relative pronoun.
  BuildSentence(e.get(), Words({Verb(1, {{130, '2'}}), Word(2, 'p', {{3, 'e'}}), Noun(3), Word(4, 'm', {{3, 'q'}}),
                                Verb(5)}));
  SetLevel(e.get(), 0, 0, 0, 2);
  e->clauseStart[1] = 3;
  e->predicate[1] = 4;
  e->clauseEnd[1] = 4;
  ASSERT_EQ(CarryPrepositionToRelative(e.get(), 1), 1);
  EXPECT_EQ(e->sentence->Count(), 6);
  EXPECT_EQ(GetWordIdAt(e.get(), 3), 2);  // the copy opens level 1
  EXPECT_EQ(e->clauseStart[1], 3);
  EXPECT_EQ(GetCodeAt(e.get(), 2, 414), 'E');
  EXPECT_EQ(CarryPrepositionToRelative(e.get(), 0), 0);
}

// Rule 2: a 'J' pronoun opening level 1 ("donde") after a copula whose level
// holds a place phrase ("es en casa donde ..."): the place preposition goes
// to level 1, in front of the pronoun, and leaves level 0.
TEST(RelativePreposition, a_place_preposition_moves_in_front_of_a_j_pronoun) {
  struct Case {
    const char* name;
    std::vector<W> level1;  // the words from level 1's start
    char firstAdverbCode2;  // code 2 of an adverb opening level 0; 0: none
    int expected;
    std::vector<int32_t> ids;  // the sentence afterwards
    int16_t start1;
  };
  const W where = Word(4, 'm', {{3, 'J'}});
  const std::vector<Case> cases = {
      {"the_preposition_is_copied_and_leaves_level_0", {where, Verb(5)}, 0, 1, {1, 3, 2, 4, 5}, 2},
      {"a_preposition_of_the_same_code_already_there_stays", {Word(6, 'p', {{3, 'e'}}), where, Verb(5)}, 0, 1,
       {1, 2, 3, 6, 4, 5}, 3},
      {"a_preposition_of_another_code_refuses", {Word(6, 'p', {{3, 'd'}}), where, Verb(5)}, 0, 0, {1, 2, 3, 6, 4, 5},
       3},
      {"a_level_opened_by_a_c_adverb_refuses", {where, Verb(5)}, 'c', 0, {0, 1, 2, 3, 4, 5}, 4},
  };
  for (const Case& c : cases) {
    Engine e;
    std::vector<W> words = {Verb(1, {{130, '2'}}), Word(2, 'p', {{3, 'e'}}), Noun(3)};
    if (c.firstAdverbCode2 != 0) words.insert(words.begin(), Word(0, 'd', {{2, c.firstAdverbCode2}}));
    const int16_t s1 = static_cast<int16_t>(words.size());
    words.insert(words.end(), c.level1.begin(), c.level1.end());
    std::vector<P> positions;
    for (const W& w : words) positions.push_back(P{{w}});
    BuildSentence(e.get(), positions);
    const int16_t p0 = c.firstAdverbCode2 != 0 ? 1 : 0;
    SetLevel(e.get(), 0, 0, p0, s1 - 1);
    e->clauseStart[1] = s1;
    e->predicate[1] = static_cast<int16_t>(e->sentence->Count() - 1);
    e->clauseEnd[1] = e->predicate[1];
    EXPECT_EQ(CarryPrepositionToRelative(e.get(), 1), c.expected) << c.name;
    std::vector<int32_t> ids;
    for (int16_t i = 0; i < e->sentence->Count(); ++i) ids.push_back(GetWordIdAt(e.get(), i));
    EXPECT_EQ(ids, c.ids) << c.name;
    EXPECT_EQ(e->clauseStart[1], c.start1) << c.name;
    if (c.expected == 1) {
      const int16_t noun = static_cast<int16_t>(std::find(ids.begin(), ids.end(), 3) - ids.begin());
      EXPECT_EQ(GetCodeAt(e.get(), noun, 414), 'E') << c.name;
    }
  }
}

// --- Focus constructions ------------------------------------------------------------

TEST(FocusConstruction, the_focus_word_is_found_by_the_patterns_in_order) {
  struct Case {
    const char* name;
    W b;                 // the word after the copula, the level's B
    int expected;        // the answer
    FocusCall call;      // expected when the answer is 1
    int count;           // positions afterwards
  };
  const Case cases[] = {
      {"a_plain_noun_focus_is_left_to_the_synthesis", Noun(3), 0, {}, 3},
      {"an_l_relative_after_a_z_candidate_is_the_second_word", Word(3, 'm', {{3, 'q'}, {19, 'L'}}), 1, {0, 0, -1, 2},
       3},
      {"a_genitive_relative_focus_takes_its_alternative_and_drops_the_candidate",
       Word(3, 'm', {{3, '9'}, {407, '1'}}), 1, {0, 1, 0, -1}, 2},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildSentence(e.get(), Words({Word(1, 'm', {{3, 'Z'}}), Verb(2, {{130, '2'}}), c.b}));
    SetLevel(e.get(), 0, 0, 1, 2);
    e->candidateGroup[0].word = 0;
    e->selectedValencyB[0].argumentPos = 2;
    ExpectFocus(e.get(), c.name, c.expected, c.call, c.count);
  }
}

TEST(FocusConstruction, a_level_without_a_copula_or_out_of_range_answers_0) {
  Engine e;
  BuildSentence(e.get(), Words({Word(1, 'm', {{3, 'Z'}}), Verb(2), Noun(3)}));
  SetLevel(e.get(), 0, 0, 1, 2);
  e->candidateGroup[0].word = 0;
  EXPECT_EQ(DetectFocusConstruction(e.get(), 0), 0);
  EXPECT_EQ(DetectFocusConstruction(e.get(), 6), 0);
}

// A subject relative B before the candidate C: C goes before B and the two
// become one position; the predicate behind them stays a word of its own.
TEST(FocusConstruction, a_subject_relative_before_the_candidate_joins_only_the_two) {
  Engine e;
  BuildSentence(e.get(), {P{{Word(3, 'm', {{3, 'q'}})}, 0, 0, 0, 'S'}, P{{Word(1, 'm', {{3, 'Z'}})}},
                          P{{Verb(2, {{130, '2'}})}}});
  SetLevel(e.get(), 0, 0, 2, 2);
  e->candidateGroup[0].word = 1;
  e->selectedValencyB[0].argumentPos = 0;
  EXPECT_EQ(DetectFocusConstruction(e.get(), 0), 0);  // the joined focus stands before the verb
  ASSERT_EQ(e->sentence->Count(), 2);
  EXPECT_EQ(e->sentence->GetAt(0)->Count(), 2);
  EXPECT_EQ(e->sentence->GetAt(0)->GetAt(0)->wordId, 1);
  EXPECT_EQ(e->sentence->GetAt(1)->Count(), 1);
  EXPECT_EQ(e->sentence->GetAt(1)->GetAt(0)->wordId, 2);
}

// Level 0 without the copular gate: a verb of code 130 '1', an adverb of code
// 3 'q' after it and a subject clause opener behind that.
TEST(FocusConstruction, level_zero_patterns_when_the_gate_fails) {
  struct Case {
    const char* name;
    std::vector<P> words;
    int S, Pred, E, C;
    int expected;
    FocusCall call;
    int count;
  };
  auto subject = [](W w) { return P{{w}, 0, 0, 0, 'S'}; };
  auto one = [](W w) { return P{{w}}; };
  const W verb = Verb(2, {{130, '1'}}), adverb = Word(3, 'd', {{3, 'q'}});
  const std::vector<Case> cases = {
      {"verb_adverb_and_subject_opener_focus_the_adverb",
       {one(verb), one(adverb), subject(Word(4, 'j', {{3, 'e'}}))}, 0, 0, 2, 2, 1, {0, 1, -1, 2}, 3},
      {"a_personal_pronoun_before_the_verb_is_deleted",
       {one(Word(1, 'm', {{3, 'Z'}})), one(verb), one(adverb), subject(Word(4, 'm', {{3, 'q'}}))}, 0, 1, 3, 0, 1,
       {0, 1, -1, 2}, 3},
      {"after_a_leading_y_conjunction_nothing_is_handed_over",
       {one(Word(5, 'c', {{3, 'y'}})), one(Word(1, 'm', {{3, 'Z'}})), one(verb), one(adverb),
        subject(Word(4, 'm', {{3, 'q'}}))},
       1, 2, 4, 1, 0, {}, 5},
      {"an_adverb_of_another_code_is_no_focus",
       {one(verb), one(Word(3, 'd', {{3, 'a'}})), subject(Word(4, 'j', {{3, 'e'}}))}, 0, 0, 2, 2, 0, {}, 3},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildSentence(e.get(), c.words);
    SetLevel(e.get(), 0, c.S, c.Pred, c.E);
    e->candidateGroup[0].word = static_cast<int16_t>(c.C);
    ExpectFocus(e.get(), c.name, c.expected, c.call, c.count);
  }
}

// --- "hace ... que" ------------------------------------------------------------------

W LongTime(int32_t id, const char* text) {
  W w = Word(id, 'd', {{3, 'D'}, {8, 'b'}});
  w.translation = text;
  return w;
}

TEST(HaceQue, the_adverb_is_rendered_marked_and_moved_behind_the_predicate) {
  struct Case {
    const char* name;
    const char* first;
    bool laterSubject;
    const char* english;
    int16_t at;  // where the adverb ends up
  };
  const Case cases[] = {
      {"affirmative_moves_behind_the_predicate", "it is for a long time that", false, "for a long time", 3},
      {"negated_reading_says_not", "it is not for a long time that", false, "not for a long time", 3},
      {"a_later_subject_is_passed_too", "it is for a long time that", true, "for a long time", 4},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildSentence(e.get(), Words({Verb(1), LongTime(2, c.first), Noun(3), Verb(4), Noun(5)}));
    SetLevel(e.get(), 0, 0, 3, 4);
    if (c.laterSubject) Set(e->subjects[0][0], 4);
    TranslateHaceQue(e.get(), 0);
    const int16_t at = c.at;
    EXPECT_EQ(GetWordIdAt(e.get(), at), 2) << c.name;
    EXPECT_STREQ(GetTranslationAtAlt(e.get(), at, 0, 0, 0)->text, c.english) << c.name;
    EXPECT_EQ(GetWordAt(e.get(), at)->homonyms.GetAt(0)->grammarCode[8], 'd') << c.name;
  }
}

}  // namespace

}  // namespace es_en
