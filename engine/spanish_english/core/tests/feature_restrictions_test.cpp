// Verb restrictions, row agreement of two words, and the subject's features
// written into its verb.
#include "engine/spanish_english/core/feature_restrictions.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

namespace {

using namespace valency_fixtures;
using word_fixtures::EngineWithWords;

// Person, number, gender, form and the dictionary person, number, gender, form.
Row Full(int16_t p, int16_t n, int16_t g, int16_t f, int16_t dp, int16_t dn, int16_t dg, int16_t df = 0) {
  // A row here is a list of (column, value) pairs. Columns 0 to 3 are the working values and 5 to
  // 8 their dictionary copies, so a test can make the two halves differ.
  return {{0, p}, {1, n}, {2, g}, {3, f}, {5, dp}, {6, dn}, {7, dg}, {8, df}};
}
// A row that was removed reads as 0, which is how the tests below see that a row is gone.
int16_t Cell(CWord* w, int j, int r, int c) { return w->homonyms.GetAt(j)->features[r][c]; }

TEST(RestrictVerbForm, an_absent_form_keeps_everything_a_partial_one_drops_the_others) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // The texts "a" and "b" show which reading survives. No row has form 64, so that mask changes
  // nothing and answers 0; mask 2 is found in "b" alone, so "a" goes.
  CWord* w = MakeWord({{'v', {}, {PN(4, 1, 1)}, "", {}, "a"}, {'v', {}, {PN(4, 1, 2)}, "", {}, "b"}});
  EXPECT_EQ(RestrictVerbForm(e, w, 64), 0);
  EXPECT_EQ(FirstTexts(w), "a|b");
  EXPECT_EQ(RestrictVerbForm(e, w, 2), 1);
  EXPECT_EQ(FirstTexts(w), "b");
  delete w;
}

TEST(RemoveVerbForm, takes_out_the_imperative_and_a_row_of_form_0) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* w = MakeWord({{'v', {}, {PN(2, 1, 256), PN(4, 1, 1)}}});
  EXPECT_EQ(RemoveVerbForm(e, w, 256), 1);
  // The finite row stood second and has moved up to row 0: rows close up after a removal, with
  // empty ones behind them.
  EXPECT_EQ(Cell(w, 0, 0, kFeatureVerbForm), 1);
  EXPECT_EQ(Cell(w, 0, 1, kFeatureVerbForm), 0) << "only the finite row is left";
  delete w;

  // The fourth argument of PN lands in column 10 and marks the row of form 0, so it can be told
  // apart from the row of form 2 after the call.
  CWord* restricted = MakeWord({{'v', {}, {PN(4, 1, 0, 1), PN(4, 1, 2)}}});
  EXPECT_EQ(RestrictVerbForm(e, restricted, 1), 1);
  EXPECT_EQ(Cell(restricted, 0, 0, 10), 1) << "a row of form 0 matches every mask";
  delete restricted;
  CWord* removed = MakeWord({{'v', {}, {PN(4, 1, 0, 1), PN(4, 1, 2)}}});
  EXPECT_EQ(RemoveVerbForm(e, removed, 1), 1);
  EXPECT_EQ(Cell(removed, 0, 0, kFeatureVerbForm), 2) << "the row of form 0 went";
  EXPECT_EQ(Cell(removed, 0, 1, kFeatureNumber), 0);
  delete removed;
}

TEST(KeepNumberCompatibleRows, overlapping_numbers_are_not_identical) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* a = MakeWord({{'n', {}, {PN(4, 1)}}});
  CWord* b = MakeWord({{'a', {}, {PN(4, 3)}}});
  // Number 1 is contained in 3, but the values must be identical here. The answer is 0, and the
  // rows of b are left alone rather than emptied.
  EXPECT_EQ(KeepNumberCompatibleRows(e, a, b), 0);
  EXPECT_EQ(Cell(b, 0, 0, kFeatureNumber), 3) << "nothing changed";
  CWord* c = MakeWord({{'a', {}, {PN(4, 1), PN(4, 2)}}});
  EXPECT_EQ(KeepNumberCompatibleRows(e, a, c), 1);
  EXPECT_EQ(Cell(c, 0, 0, kFeatureNumber), 1);
  EXPECT_EQ(Cell(c, 0, 1, kFeatureNumber), 0) << "the plural row went";
  for (CWord* w : {a, b, c}) delete w;
}

TEST(AgreeOnColumns, an_unset_dictionary_gender_takes_the_other_words) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* a = MakeWord({{'v', {}, {Full(4, 1, 0, 1, 4, 1, 0)}}});
  CWord* b = MakeWord({{'n', {}, {Full(4, 1, 2, 0, 4, 1, 2), Full(4, 2, 1, 0, 4, 2, 1)}}});
  // Columns 5, 6 and 7 are the dictionary person, number and gender. Gender 0 in the verb fits the
  // feminine 2 of the first noun row, while the second noun row fails on number, 2 against 1.
  EXPECT_EQ(AgreeOnColumns(e, a, b, 5, 6, 7, -1), 1);
  EXPECT_EQ(Cell(b, 0, 0, 7), 2);
  EXPECT_EQ(Cell(b, 0, 1, 6), 0) << "the plural row of b went";
  EXPECT_EQ(Cell(a, 0, 0, 5), 4) << "a keeps its row";
  CWord* plural = MakeWord({{'n', {}, {Full(4, 2, 1, 0, 4, 2, 1)}}});
  // The verb still has its singular row from the call before, and 1 against 2 leaves no pair of
  // rows that agrees.
  EXPECT_EQ(AgreeOnColumns(e, a, plural, 5, 6, 7, -1), 0);
  for (CWord* w : {a, b, plural}) delete w;
}

TEST(PersonsCompatible, a_noun_has_no_verb_form_to_share) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* verb = MakeWord({{'v', {}, {PN(4, 1, 1)}}});
  CWord* noun = MakeWord({{'n', {}, {PN(4, 1)}}});
  CWord* other = MakeWord({{'v', {}, {PN(4, 1, 1)}}});
  CWord* otherTense = MakeWord({{'v', {}, {PN(4, 1, 2)}}});
  // Person and number agree, but the noun has form 0. Here 0 does not match every form as it does
  // for RestrictVerbForm, so the answer is 0.
  EXPECT_EQ(PersonsCompatible(e, verb, noun), 0);
  EXPECT_EQ(PersonsCompatible(e, verb, other), 1);
  EXPECT_EQ(PersonsCompatible(e, verb, otherTense), 0);
  for (CWord* w : {verb, noun, other, otherTense}) delete w;
}

TEST(UnifyOnColumns, usted_turns_the_verbs_third_person_into_second) {
  for (char c3 : {'4', '8', 'a'}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    // The letter at position 3 of the pronoun decides: with '4' or '8' the dictionary person of
    // the verb changes from 4 to 2, while with 'a' it stays 4. The number is 1 either way.
    CWord* subject = MakeWord({{'m', {{3, c3}}, {Full(4, 1, 1, 0, 4, 1, 1)}}});
    CWord* verb = MakeWord({{'v', {}, {Full(4, 1, 0, 1, 4, 1, 0, 1)}}});
    UnifyOnColumns(e, subject, verb, 1, 3, -1);
    EXPECT_EQ(Cell(verb, 0, 0, 5), c3 == 'a' ? 4 : 2) << c3;
    EXPECT_EQ(Cell(verb, 0, 0, 6), 1);
    delete subject;
    delete verb;
  }
}

TEST(UnifyOnColumns, gender_7_takes_a_single_gender_and_leaves_a_double_one) {
  struct Case {
    std::vector<Row> subjectRows;
    int16_t expected;
  };
  // One feminine row gives the verb gender 2. With a masculine and a feminine row the gender is
  // not settled, and the verb keeps 0.
  const Case cases[] = {
      {{Full(4, 1, 2, 0, 4, 1, 2)}, 2},
      {{Full(4, 1, 1, 0, 4, 1, 1), Full(4, 1, 2, 0, 4, 1, 2)}, 0},
  };
  for (const Case& c : cases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    CWord* subject = MakeWord({{'n', {}, c.subjectRows}});
    CWord* verb = MakeWord({{'v', {}, {Full(4, 1, 0, 1, 4, 1, 0, 1)}}});
    UnifyOnColumns(e, subject, verb, 3, 7, -1);
    EXPECT_EQ(Cell(verb, 0, 0, 7), c.expected);
    delete subject;
    delete verb;
  }
}

TEST(UnifyAndCommitFeaturesAt, commits_the_dictionary_columns_but_not_the_forms) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // The noun stands in slot 0, where the call looks it up by position. This word is handed to the
  // fixture and not deleted below, unlike the verb.
  words.UseSentence({{MakeWord({{'n', {}, {Full(4, 2, 2, 0, 4, 2, 2)}}})}});
  // Working form 16 and dictionary form 8 differ on purpose: if the commit copied the form column
  // as well, the working form would turn into 8. Gender starts at 0 and has to come from the noun.
  CWord* verb = MakeWord({{'v', {}, {Full(4, 2, 0, 16, 4, 2, 0, 8)}}});
  UnifyAndCommitFeaturesAt(e, 0, verb, 2);
  EXPECT_EQ(Cell(verb, 0, 0, kFeatureGender), 2);
  EXPECT_EQ(Cell(verb, 0, 0, kFeatureNumber), 2);
  EXPECT_EQ(Cell(verb, 0, 0, kFeatureVerbForm), 16);
  EXPECT_EQ(Cell(verb, 0, 0, 8), 8);
  delete verb;
}

}  // namespace

}  // namespace es_en
