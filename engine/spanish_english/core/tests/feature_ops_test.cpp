/*
 * Checks the operators that test, filter and set feature rows, first on one word, then between two
 * or three words. A table of cases feeds ApplyFeatureOp: each case builds a word from sketches,
 * applies one operator to the readings of one class, and compares the answer and the text form of
 * the word afterwards. Further tests cover the verb shortcut, a bare matrix and the alternatives
 * of a slot. The unification tests compare chosen columns across words and check which rows and
 * readings survive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/tests/feature_fixtures.h"

namespace es_en {

namespace {

using namespace feature_fixtures;

// --- Row operations over the readings of one class ------------------------------------

struct OpCase {
  const char* name;
  char cls;
  // '?' tests without changing anything, '&' keeps the matching rows, '-' takes the value out of
  // the rows, and 'x' writes the value into them.
  char op;
  // Each pair is (column, value), with columns 0 to 3 for person, number, gender and verb form.
  // Column -1 switches a pair off whatever its value, as {-1, 9} shows. Two active pairs must both
  // hold in the same row.
  std::pair<int16_t, int16_t> pair1, pair2;
  std::vector<ReadingSketch> readings;
  // For '&' an answer of 0 means that no row of the class matched, and then the word stays as it
  // was instead of losing its readings.
  int16_t answer;
  std::string after;  // Describe() of the word afterwards
};

// Values are compared as bits, and 0 in a row matches anything. So '-' with {3, 2048} turns form
// 3072 (2048 | 1024) into 1024, while a row with form 2048 has nothing left and goes; a row of
// form 0 goes too. A reading of the class that ends without rows is removed, but readings of other
// classes stay even when they have no rows.
const std::vector<OpCase> kOpCases = {
    {"test_finds_no_plural_row", 'n', '?', {1, 2}, {-1, 0}, {{'n', {SgM, SgF}}}, 0, "n:4.1.1.0 4.1.2.0"},
    {"test_row_without_number_matches", 'v', '?', {1, 2}, {-1, 0}, {{'v', {{0, 0, 0, 512}}}}, 1, "v:0.0.0.512"},
    {"test_changes_nothing", 'n', '?', {2, 2}, {-1, 0}, {{'n', {SgM, SgF}}}, 1, "n:4.1.1.0 4.1.2.0"},
    {"test_finds_the_row_in_a_later_reading_of_the_class", 'v', '?', {0, 4}, {3, 8},
     {{'v', {{1, 1, 0, 2}}}, {'n', {{4, 1, 1, 0}}}, {'v', {{2, 1, 0, 8}, {4, 1, 0, 8}}}}, 1,
     "v:1.1.0.2 | n:4.1.1.0 | v:2.1.0.8 4.1.0.8"},
    {"test_passes_over_a_matching_reading_of_another_class", 'v', '?', {0, 4}, {-1, 0},
     {{'n', {{4, 1, 1, 0}}}, {'v', {{1, 1, 0, 2}}}}, 0, "n:4.1.1.0 | v:1.1.0.2"},
    {"minus_deletes_plain_and_keeps_the_rest", 'v', '-', {3, 2048}, {-1, 0},
     {{'v', {{4, 1, 1, 2048}, {4, 1, 1, 2048 | 1024}}}}, 1, "v:4.1.1.1024"},
    {"minus_takes_only_the_shared_bits", 'v', '-', {3, 2047}, {-1, 0}, {{'v', {{4, 1, 1, 2048 | 1}}}}, 1,
     "v:4.1.1.2048"},
    {"minus_deletes_row_with_zero_in_the_pair", 'v', '-', {3, 256}, {-1, 0},
     {{'v', {{4, 1, 0, 0}, {2, 1, 0, 256}, {2, 1, 0, 2}}}}, 1, "v:2.1.0.2"},
    {"keep_third_person_drops_first_person_reading", 'v', '&', {0, 4}, {-1, 0},
     {{'v', {{1, 1, 0, 2}, {1, 2, 0, 2}}}, {'v', {{1, 1, 0, 8}, {4, 1, 0, 8}}}, {'n', {{1, 1, 1, 0}}}}, 1,
     "v:4.1.0.8 | n:1.1.1.0"},
    {"keep_without_any_third_person_changes_nothing", 'v', '&', {0, 4}, {-1, 0},
     {{'v', {{1, 1, 0, 2}}}, {'v', {{2, 1, 0, 8}}}}, 0, "v:1.1.0.2 | v:2.1.0.8"},
    {"keep_removes_reading_of_the_class_without_rows", 'v', '&', {1, 1}, {-1, 0},
     {{'v', {}}, {'v', {{4, 1, 0, 2}}}, {'p', {}}}, 1, "v:4.1.0.2 | p:"},
    {"minus_removes_reading_of_the_class_without_rows", 'v', '-', {3, 256}, {-1, 0},
     {{'v', {{4, 1, 0, 256}}}, {'v', {}}, {'v', {{4, 1, 0, 2}}}}, 1, "v:4.1.0.2"},
    {"keep_with_two_pairs_needs_both", 'm', '&', {0, 4}, {1, 2},
     {{'m', {{4, 1, 1, 0}, {4, 2, 1, 0}, {1, 2, 1, 0}}}}, 1, "m:4.2.1.0"},
    {"unused_pair_before_a_used_one", 'm', '&', {-1, 9}, {1, 2}, {{'m', {{4, 1, 1, 0}, {4, 2, 1, 0}}}}, 1,
     "m:4.2.1.0"},
    {"set_merges_rows_that_became_equal", 'v', 'x', {3, 2}, {-1, 0}, {{'v', {{4, 1, 0, 2}, {4, 1, 0, 8}}}}, 1,
     "v:4.1.0.2"},
    {"other_classes_are_never_touched", 'a', '&', {1, 2}, {-1, 0}, {{'n', {SgM}}}, 0, "n:4.1.1.0"},
};

// GoogleTest finds this overload through the namespace of OpCase and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class ApplyFeatureOpTest : public ::testing::TestWithParam<OpCase> {};

TEST_P(ApplyFeatureOpTest, answers_and_leaves_the_readings) {
  const OpCase& c = GetParam();
  // Word() returns a new object that the test must free. The operators edit it in place, so each
  // case builds its own.
  std::unique_ptr<CWord> word(Word(c.readings));
  const int16_t answer = ApplyFeatureOp(nullptr, word.get(), c.cls, c.op, c.pair1.first, c.pair1.second,
                                        c.pair2.first, c.pair2.second, -1, 0, -1, 0);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(Describe(word.get()), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyFeatureOpTest, ::testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeatureOpTest, set_through_verb_op_writes_every_present_row_and_no_new_one) {
  // The three readings have two finite rows, no rows, and one row in which the form alone is set.
  // The last still counts as present. Column 8 does not appear in Describe(), so the cells are
  // read directly.
  std::unique_ptr<CWord> word(Word({{'v', {{1, 1, 0, 2}, {4, 1, 0, 2}}}, {'v', {}}, {'v', {{0, 0, 0, 1024}}}}));
  EXPECT_EQ(ApplyVerbFeatureOp(nullptr, word.get(), 'x', 8, 512, -1, 0, -1, 0, -1, 0), 1);
  ASSERT_EQ(word->homonyms.Count(), 3);
  const FeatureMatrix& finite = word->homonyms.GetAt(0)->features;
  EXPECT_EQ(finite[0][8], 512);
  EXPECT_EQ(finite[1][8], 512);
  EXPECT_EQ(finite[2][8], 0);
  EXPECT_EQ(word->homonyms.GetAt(2)->features[0][8], 512);
  EXPECT_EQ(word->homonyms.GetAt(1)->features[0][8], 0);  // no rows, none made
}

TEST(FeatureOpTest, matrix_op_answers_by_operator) {
  // The calls share one matrix and their order matters. Neither row is feminine, so '&' empties
  // the matrix and answers 0, unlike ApplyFeatureOp, which leaves a word alone when nothing
  // matches. The 'x' call then needs that empty matrix.
  FeatureMatrix m = Matrix({SgM, PlM});
  EXPECT_EQ(FeatureMatrixOp(nullptr, &m, '?', 1, 2, -1, 0, -1, 0, -1, 0), 1);
  EXPECT_EQ(FeatureMatrixOp(nullptr, &m, '&', 2, 2, -1, 0, -1, 0, -1, 0), 0);  // empties it
  EXPECT_EQ(RowsText(m), "");
  EXPECT_EQ(FeatureMatrixOp(nullptr, &m, 'x', 2, 1, -1, 0, -1, 0, -1, 0), 1);  // nothing to set, still 1
  EXPECT_EQ(FeatureMatrixOp(nullptr, nullptr, '?', 1, 2, -1, 0, -1, 0, -1, 0), 0);
}

TEST(FeatureOpTest, op_to_all_counts_the_words_that_kept_rows) {
  std::unique_ptr<CWordSlot> slot;
  {
    // The block frees this word before the slot is used, so the slot must not depend on it after
    // construction. Its singular row does not match number 2, which leaves the two plural words to
    // be counted.
    std::unique_ptr<CWord> first(Word({{'n', {SgM}}}));
    slot = std::make_unique<CWordSlot>(*first, 0);
  }
  slot->InsertAt(1, Word({{'n', {PlM}}}));
  slot->InsertAt(2, Word({{'n', {PlF}}}));
  EXPECT_EQ(ApplyFeatureOpToAll(nullptr, slot.get(), 'n', '?', 1, 2, -1, 0, -1, 0, -1, 0), 2);
}

// --- Unification --------------------------------------------------------------------------

TEST(UnifyFeaturesTest, equality_operator_refuses_shared_bits) {
  std::unique_ptr<CWord> noun(Word({{'n', {PlF}}}));
  std::unique_ptr<CWord> adjective(Word({{'a', {{4, 3, 2, 0}}}}));
  // After the operator come the columns to compare, with -1 for unused places. Number 2 against 3
  // shares the plural bit, which satisfies '?' but not '=', where the values must be the same.
  EXPECT_EQ(UnifyFeatures(nullptr, noun.get(), 'n', adjective.get(), 'a', '=', 1, 2, -1, -1), 0);
  EXPECT_EQ(UnifyFeatures(nullptr, noun.get(), 'n', adjective.get(), 'a', '?', 1, 2, -1, -1), 1);
  EXPECT_EQ(Describe(noun.get()), "n:4.2.2.0");
  EXPECT_EQ(Describe(adjective.get()), "a:4.3.2.0");
}

TEST(UnifyFeaturesTest, keep_narrows_verb_to_the_subject) {
  std::unique_ptr<CWord> subject(Word({{'m', {{4, 1, 1, 0}}}}));
  std::vector<Row> persons;
  for (int16_t n : {1, 2})
    for (int16_t p : {1, 2, 4}) persons.push_back({p, n, 0, 2});
  std::unique_ptr<CWord> verb(Word({{'v', persons}, {'n', {SgM}}}));
  EXPECT_EQ(UnifyFeatures(nullptr, subject.get(), 'm', verb.get(), 'v', '&', 0, 1, -1, -1), 1);
  EXPECT_EQ(Describe(verb.get()), "v:4.1.0.2 | n:4.1.1.0");
  EXPECT_EQ(Describe(subject.get()), "m:4.1.1.0");
}

TEST(UnifyFeaturesTest, keep_fills_zero_values_and_removes_emptied_readings) {
  // Person 0 takes the 4 of the adjective, and number 3 & 2 becomes 2, so the first reading ends
  // as 4.2.1. The second has number 1 against 2, loses its row and is removed. Class -1 lets
  // readings of any class of the first word take part.
  std::unique_ptr<CWord> first(Word({{'n', {{0, 3, 1, 0}}}, {'n', {{4, 1, 2, 0}}}}));
  std::unique_ptr<CWord> second(Word({{'a', {{4, 2, 1, 0}}}}));
  EXPECT_EQ(UnifyFeatures(nullptr, first.get(), -1, second.get(), 'a', '&', 0, 1, 2, -1), 1);
  EXPECT_EQ(Describe(first.get()), "n:4.2.1.0");
  EXPECT_EQ(Describe(second.get()), "a:4.2.1.0");
}

TEST(UnifyFeaturesTest, second_class_must_be_a_letter) {
  std::unique_ptr<CWord> a(Word({{'n', {SgM}}}));
  std::unique_ptr<CWord> b(Word({{'a', {SgM}}}));
  // The numbers agree, so the 0 comes from the missing class of the second word.
  EXPECT_EQ(UnifyFeatures(nullptr, a.get(), -1, b.get(), -1, '?', 1, -1, -1, -1), 0);
}

TEST(UnifyFeaturesTest, three_words_want_equal_values) {
  std::unique_ptr<CWord> a(Word({{'n', {{4, 3, 1, 0}}}}));
  std::unique_ptr<CWord> b(Word({{'a', {{4, 1, 1, 0}}}}));
  std::unique_ptr<CWord> c(Word({{'s', {{4, 1, 0, 0}}}}));
  // Number 3 shares a bit with 1, yet three words need equal values, so this fails where the
  // two-word '&' would narrow 3 to 1. The words b and c are used again below and must come through
  // this call with their rows.
  EXPECT_EQ(UnifyFeatures3(nullptr, a.get(), -1, b.get(), 'a', c.get(), -1, '&', 1, -1, -1, -1), 0);
  std::unique_ptr<CWord> a1(Word({{'n', {{4, 1, 1, 0}, {4, 2, 1, 0}}}}));
  EXPECT_EQ(UnifyFeatures3(nullptr, a1.get(), -1, b.get(), 'a', c.get(), -1, '&', 1, -1, -1, -1), 1);
  EXPECT_EQ(Describe(a1.get()), "n:4.1.1.0");
  EXPECT_EQ(Describe(c.get()), "s:4.1.0.0");  // a staying row keeps its values
}

}  // namespace

}  // namespace es_en
