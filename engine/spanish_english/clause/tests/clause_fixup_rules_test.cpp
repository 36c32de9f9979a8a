// The special clause rules: the subject/object overlap, the tense harmony of
// a joined verb, the pronoun renderings (one table in the order of the
// rules), the carried preposition and the "hace ... que" adverbials.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/flex_table.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/tests/subject_search_fixtures.h"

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
    EXPECT_EQ(t->code, g_adjectiveParadigmBase + c.offset) << c.name;
    EXPECT_EQ(t->form, c.form) << c.name;
    const CHomonym* h = GetWordAt(e.get(), 0)->homonyms.GetAt(0);
    EXPECT_EQ(h->partOfSpeech, 's') << c.name;
    EXPECT_EQ(h->features[0][0], 4) << c.name;
    EXPECT_EQ(h->features[0][1], 1) << c.name;
  }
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
    g_focus = FocusCall{};
    EXPECT_EQ(DetectFocusConstruction(e.get(), 0), c.expected) << c.name;
    if (c.expected == 1) {
      EXPECT_EQ(g_focus.p, c.call.p) << c.name;
      EXPECT_EQ(g_focus.a, c.call.a) << c.name;
      EXPECT_EQ(g_focus.q, c.call.q) << c.name;
    }
    EXPECT_EQ(e->sentence->Count(), c.count) << c.name;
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
