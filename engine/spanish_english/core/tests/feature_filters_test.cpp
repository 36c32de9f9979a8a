#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/tests/feature_fixtures.h"

namespace es_en {

namespace {

using namespace feature_fixtures;
using word_fixtures::EngineWithWords;

// Gender-number values at code position 2.
constexpr char kMascBoth = 5, kFemBoth = 6, kMascSg = 1, kFemSg = 2;

// --- Collecting and comparing rows ----------------------------------------------------

TEST(CollectFeaturesTest, compact_keeps_first_of_equal_rows) {
  // The third row repeats the first and goes; the survivors keep their order and the count of 2 is
  // returned.
  FeatureMatrix m = Matrix({SgM, PlM, SgM});
  EXPECT_EQ(CompactFeatureMatrix(nullptr, &m), 2);
  EXPECT_EQ(RowsText(m), "4.1.1.0 4.2.1.0");
}

TEST(CollectFeaturesTest, collects_distinct_rows_of_the_class_and_participle_takes_verbs) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM, PlM}}, {'a', {SgF}}, {'n', {SgM, {0, 0, 0, 512}}}, {'v', {{0, 1, 1, 2048}}}}));
  FeatureMatrix nouns{};
  // The two noun readings hold four rows, but SgM occurs twice, so 3 remain.
  EXPECT_EQ(CollectFeatures(nullptr, w.get(), &nouns, 'n'), 3);
  EXPECT_EQ(RowsText(nouns), "4.1.1.0 4.2.1.0 0.0.0.512");
  FeatureMatrix participles{};
  // No reading has class 'e'; asking for it yields the row of the verb reading.
  CollectFeatures(nullptr, w.get(), &participles, 'e');
  EXPECT_EQ(RowsText(participles), "0.1.1.2048");
  FeatureMatrix all{};
  // Class 0 takes every reading: the three noun rows, the adjective's and the verb's make 5.
  EXPECT_EQ(CollectFeatures(nullptr, w.get(), &all, 0), 5);
}

TEST(CollectFeaturesTest, filter_matrix_compares_by_equality) {
  const FeatureMatrix source = Matrix({{4, 3, 1, 0}, {4, 1, 0, 0}, {4, 2, 2, 0}});
  const FeatureMatrix filter = Matrix({{0, 1, 1, 0}});
  FeatureMatrix out;
  EXPECT_EQ(FilterMatrixByMatrix(nullptr, &source, &filter, &out), 1);
  EXPECT_EQ(RowsText(out), "4.1.0.0");  // 3 is not 1; a 0 matches
  // Each source row fails on one column: number 3 and number 1 are not 2, and gender 2 is not 1.
  const FeatureMatrix none = Matrix({{4, 2, 1, 0}});
  EXPECT_EQ(FilterMatrixByMatrix(nullptr, &source, &none, &out), 0);
  EXPECT_EQ(RowsText(out), "");
}

// --- Filtering readings by a matrix ---------------------------------------------------

struct FilterCase {
  const char* name;
  std::vector<ReadingSketch> readings;
  FeatureMatrix filter;
  std::string after;
};

// The table fixes when an emptied reading is removed: only if another reading still has rows, and
// never for classes 'm' and 'p'. If all are emptied they all stay, so a word is not left without
// readings.
const std::vector<FilterCase> kFilterCases = {
    {"filter_gender_zero_keeps_any_gender", {{'n', {SgM, SgF, PlF}}}, Matrix({{0, 1, 0, 0}}),
     "n:4.1.1.0 4.1.2.0"},
    {"reading_gender_zero_matches_any_filter_gender", {{'n', {{4, 1, 0, 0}, PlM}}}, Matrix({SgF}), "n:4.1.0.0"},
    {"emptied_feminine_reading_goes", {{'n', {SgM, PlM}}, {'n', {SgF, PlF}}}, Matrix({SgM}), "n:4.1.1.0"},
    {"only_reading_stays_with_empty_matrix", {{'n', {PlF}}}, Matrix({SgM}), "n:"},
    {"removes_every_emptied_reading_while_one_keeps_rows",
     {{'n', {SgF}}, {'a', {SgF}}, {'n', {SgM}}}, Matrix({SgM}), "n:4.1.1.0"},
    {"nothing_removed_when_every_reading_was_emptied", {{'n', {SgF}}, {'a', {PlF}}}, Matrix({SgM}), "n: | a:"},
    {"emptied_pronoun_and_preposition_stay", {{'m', {SgF}}, {'p', {}}, {'n', {SgM}}}, Matrix({SgM}),
     "m: | p: | n:4.1.1.0"},
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FilterHomonymsTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterHomonymsTest, leaves_the_readings) {
  const FilterCase& c = GetParam();
  std::unique_ptr<CWord> w(Word(c.readings));
  // Four times -1 picks out no column; number and gender both decide then, as the table shows.
  FilterHomonymsByMatrix(nullptr, w.get(), &c.filter, -1, -1, -1, -1);
  EXPECT_EQ(Describe(w.get()), c.after);
}

// The name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, FilterHomonymsTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FilterHomonymsTest, chosen_columns_only) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM, PlF}}}));
  // Only number 2 is compared: the feminine plural stays although the filter's gender is 1.
  const FeatureMatrix filter = Matrix({{4, 2, 1, 0}});
  FilterHomonymsByMatrix(nullptr, w.get(), &filter, 1, 7, -1, -1);  // number; 7 takes no part
  EXPECT_EQ(Describe(w.get()), "n:4.2.2.0");
}

TEST(FilterHomonymsTest, dictionary_columns) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM}}, {'n', {PlM}}, {'d', {}}}));
  for (int i = 0; i < 2; ++i) {
    FeatureMatrix& m = w->homonyms.GetAt(i)->features;
    // Columns 5 to 9 are the dictionary's counterparts of 0 to 4, so the dictionary number is in
    // column 6. The adverb is left out of the loop on purpose to have none.
    for (int c = 0; c < 5; ++c) m[0][5 + c] = m[0][c];
  }
  FeatureMatrix filter{};
  filter[0][6] = 2;
  EXPECT_EQ(DictFeaturesMatch(nullptr, w.get(), &filter), 1);
  FilterHomonymsByDictFeatures(nullptr, w.get(), &filter, -1, -1, -1, -1);
  // The emptied singular goes, and so does the adverb without dictionary rows.
  EXPECT_EQ(Describe(w.get()), "n:4.2.1.0");
  // Only the plural reading is left by now, so a singular filter finds no match.
  filter[0][6] = 1;
  EXPECT_EQ(DictFeaturesMatch(nullptr, w.get(), &filter), 0);
}

// --- Restricting, unifying, copying -----------------------------------------------------

TEST(RestrictFeaturesTest, feminine_plural_keeps_the_marked_reading_and_its_plural_rows) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM, PlM}, "", {{2, kMascBoth}}},
                                 {'n', {SgF, PlF}, FEMININE_READING_MARK, {{2, kFemBoth}}}}));
  // The arguments are gender, then number. The unmarked masculine reading goes as a whole, and the
  // marked one loses its singular row.
  RestrictFeatures(nullptr, w.get(), 2, 2);
  EXPECT_EQ(Describe(w.get()), "n:4.2.2.0");
  EXPECT_STREQ(w->homonyms.GetAt(0)->shortCode, FEMININE_READING_MARK);
}

TEST(RestrictFeaturesTest, masculine_drops_marked_feminine_and_selects_by_code) {
  std::unique_ptr<CWord> w(Word({{'n', {SgF}, FEMININE_READING_MARK, {{2, kFemSg}}},
                                 {'n', {SgM, SgF}, "", {{2, 7}}},
                                 {'n', {SgF}, "", {{2, kFemSg}}}}));
  // The marked reading goes, and so does the unmarked one whose code is feminine singular. The
  // reading with code 7 stays but keeps only its masculine row.
  RestrictFeatures(nullptr, w.get(), 1, 1);
  EXPECT_EQ(Describe(w.get()), "n:4.1.1.0");
  EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[2], 7);
}

TEST(RestrictFeaturesTest, plural_sense_replaces_its_twin_and_singular_drops_it) {
  auto twins = [] {
    CWord* w = Word({{'n', {PlM}}, {'n', {PlM}, PLURAL_READING_MARK}, {'n', {SgM}}});
    // The shared lemma makes the marked reading a twin of the unmarked plural one. Asking for
    // plural keeps the marked reading alone; asking for singular leaves only the singular row.
    for (int i = 0; i < 3; ++i) std::strcpy(w->homonyms.GetAt(i)->lemma, "padre");
    return std::unique_ptr<CWord>(w);
  };
  std::unique_ptr<CWord> plural = twins();
  RestrictFeatures(nullptr, plural.get(), 7, 2);
  EXPECT_EQ(word_fixtures::ShortCodes(*plural), PLURAL_READING_MARK);
  std::unique_ptr<CWord> singular = twins();
  RestrictFeatures(nullptr, singular.get(), 7, 1);
  EXPECT_EQ(Describe(singular.get()), "n:4.1.1.0");
}

TEST(RestrictFeaturesTest, person_counts_for_a_verb_not_for_a_pronoun_and_adjective) {
  EngineWithWords words;
  CWord* pronoun = Word({{'m', {{1, 1, 1, 0}}}});
  CWord* adjective = Word({{'a', {SgM}}});
  CWord* verb = Word({{'v', {{1, 1, 1, 2048}, {4, 1, 1, 2048}}}});
  CWord* noun = Word({{'n', {SgM}}});
  words.UseWordList({pronoun, adjective, verb, noun});
  // The pronoun has person 1 and the adjective 4, so comparing person would leave them no row in
  // common.
  RestrictFeaturesAt(words.engine(), 1, 2, 0);
  EXPECT_EQ(Describe(pronoun), "m:1.1.1.0");  // agreed without person
  // Here person does count: the noun's 4 removes the verb's row with person 1.
  RestrictFeaturesAt(words.engine(), 3, 4, 0);
  EXPECT_EQ(Describe(verb), "v:4.1.1.2048");
  EXPECT_EQ(Describe(noun), "n:4.1.1.0");
  RestrictFeaturesAt(words.engine(), 3, 9, 0);  // no word at 9: nothing changes
  EXPECT_EQ(Describe(verb), "v:4.1.1.2048");
}

TEST(RestrictFeaturesTest, unify_words_needs_equal_rows) {
  std::unique_ptr<CWord> a(Word({{'n', {SgM, PlM}}}));
  std::unique_ptr<CWord> b(Word({{'a', {{4, 3, 1, 0}, SgF}}}));
  // No row of one word equals a row of the other, since number 3 does not stand for 1 or 2.
  // Without a common row both words keep what they had.
  UnifyWordFeatures(nullptr, a.get(), b.get());
  EXPECT_EQ(Describe(a.get()), "n:4.1.1.0 4.2.1.0");
  EXPECT_EQ(Describe(b.get()), "a:4.3.1.0 4.1.2.0");
  std::unique_ptr<CWord> c(Word({{'a', {PlM, SgF}}}));
  UnifyWordFeatures(nullptr, a.get(), c.get());
  EXPECT_EQ(Describe(a.get()), "n:4.2.1.0");
  EXPECT_EQ(Describe(c.get()), "a:4.2.1.0");
}

TEST(RestrictFeaturesTest, copy_gives_every_reading_the_rows) {
  std::unique_ptr<CWord> from(Word({{'n', {SgM}}, {'n', {SgM, PlM}}}));
  std::unique_ptr<CWord> to(Word({{'a', {SgF}}, {'p', {}}}));
  // The source's rows are merged without duplicates and replace the old ones, even in the
  // preposition, which had none.
  CopyFeatures(nullptr, from.get(), to.get());
  EXPECT_EQ(Describe(to.get()), "a:4.1.1.0 4.2.1.0 | p:4.1.1.0 4.2.1.0");
}

TEST(RestrictFeaturesTest, select_gender_by_class_order) {
  std::unique_ptr<CWord> w(Word({{'n', {}, "", {{2, kFemSg}}}, {'a', {}, "", {{2, kMascSg}}},
                                 {'a', {}, "", {{2, 12}}}, {'a', {}, "", {{2, kFemSg}}}}));
  // Among the adjectives, codes 12 and 2 pass for gender 2 and the masculine singular one goes,
  // leaving two readings.
  SelectGenderReadings(nullptr, w.get(), 2);  // adjectives first: the noun goes
  ASSERT_EQ(w->homonyms.Count(), 2);
  EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[2], 12);
  SelectGenderReadings(nullptr, w.get(), 3);  // no such gender
  EXPECT_EQ(w->homonyms.Count(), 2);
}

// --- Number changes ---------------------------------------------------------------------

TEST(NumberChangeTest, allow_plural_adds_copies_while_there_is_room) {
  std::unique_ptr<CWord> one(Word({{'n', {SgM, {0, 0, 0, 512}}}}));
  // The singular row gets a plural copy at the end; the row with number 0 gets none.
  AllowPlural(nullptr, one.get());
  EXPECT_EQ(Describe(one.get()), "n:4.1.1.0 0.0.0.512 4.2.1.0");
  std::vector<Row> full;
  // Twenty rows fill the matrix, so no copy can be added and the last row must still be singular.
  for (int16_t p = 1; p <= 20; ++p) full.push_back({p, 1, 1, 0});
  std::unique_ptr<CWord> twenty(Word({{'a', full}}));
  AllowPlural(nullptr, twenty.get());
  EXPECT_EQ(twenty->homonyms.GetAt(0)->features[19][kFeatureNumber], 1);
  std::unique_ptr<CWord> both(Word({{'n', {PlM, SgM}}}));
  AllowSingular(nullptr, both.get());  // the copy equals the singular row and goes
  EXPECT_EQ(Describe(both.get()), "n:4.2.1.0 4.1.1.0");
}

TEST(NumberChangeTest, dictionary_number_widening) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM}}}));
  FeatureRow& row = w->homonyms.GetAt(0)->features[0];
  // Sets the dictionary number too, because the "Both" functions change columns 1 and 6 together
  // in the copy.
  row[6] = 1;
  AllowBothPlural(nullptr, w.get());
  const FeatureMatrix& m = w->homonyms.GetAt(0)->features;
  EXPECT_EQ(m[1][kFeatureNumber], 2);
  EXPECT_EQ(m[1][6], 2);
  AllowBothSingular(nullptr, w.get());  // the copy back equals row 0 and goes
  EXPECT_EQ(RowsText(m), "4.1.1.0 4.2.1.0");
}

TEST(NumberChangeTest, force_plural_leaves_one_plural_row_in_every_alternative) {
  EngineWithWords words;
  // The three words are alternatives in one slot, and a single call has to change each of them.
  words.UseSentence({{Word({{'n', {SgM}}}), Word({{'n', {SgF}}}), Word({{'n', {{4, 1, 0, 0}}}})}});
  ForcePluralAt(words.engine(), 0);
  CWordSlot* slot = words.Slot(0);
  EXPECT_EQ(Describe(slot->GetAt(0)), "n:4.2.1.0");
  EXPECT_EQ(Describe(slot->GetAt(1)), "n:4.2.2.0");
  EXPECT_EQ(Describe(slot->GetAt(2)), "n:4.1.0.0 4.2.0.0");  // no gender: left as widened
  ForceSingularAt(words.engine(), 0);
  EXPECT_EQ(Describe(slot->GetAt(0)), "n:4.1.1.0");
}

}  // namespace

}  // namespace es_en
