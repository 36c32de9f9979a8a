/*
 * Checks gender, number and person agreement between words, along with the number tests and the
 * narrowing of gender and number masks. Words are sketched as readings with feature rows and
 * tested directly, in a word list or in a sentence. One table drives the pair tests and expects
 * the same answer in all three settings. Separate tests cover what depends on the stage, such as
 * the article shortcut of the lexical phase. Word lists count from 1 and sentence slots from 0, so
 * the same pair is asked as 1 and 2, then as 0 and 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/tests/feature_fixtures.h"

namespace es_en {

namespace {

using namespace feature_fixtures;
using word_fixtures::EngineWithWords;

// The columns of a Row are person, number, gender and verb form. Number 1 is singular and 2
// plural; 0 in a column means the row gives no value there.
constexpr Row SgX{4, 1, 0, 0}, PlX{4, 2, 0, 0};  // no gender
constexpr Row Infinitive{0, 0, 0, 512};            // a form without number

// n distinct masculine singular rows; a collected matrix holds twenty.
std::vector<Row> MasculineRows(int16_t n) {
  // The person column runs from 0 to n - 1 merely to make the rows distinct, since repeated rows
  // are collected once. Twenty rows fill a matrix, nineteen leave one place free.
  std::vector<Row> rows;
  for (int16_t p = 0; p < n; ++p) rows.push_back({p, 1, 1, 0});
  return rows;
}

// --- Agreement of two words, in the lexical phase and in the sentence stage --------------

struct AgreeCase {
  // Also the name of the generated test, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<ReadingSketch> first;
  // The class whose rows are to be compared. It need not be the letter of the reading: 'e' is
  // asked of participle rows in a 'v' reading, and 0 names no class.
  char cls1;
  std::vector<ReadingSketch> second;
  char cls2;
  // Mode 1 compares gender, 2 number and 4 person, and they combine as bits, so 5 includes person.
  // Mode 0 asks for gender and number together and ignores person.
  int16_t mode;
  int16_t agrees;
};

// The order of the words matters: a first word without gender can agree by number alone, while a
// second word without gender never fits a first one that has it. The last two cases sit on the
// limit of twenty rows. After MasculineRows(20) the feminine row would be the 21st and is not
// seen, so the answer is 0. After MasculineRows(19) the row {0, 1, 1, 0} repeats the first one and
// takes no place, so the feminine row becomes the 20th and agrees.
const std::vector<AgreeCase> kAgreeCases = {
    {"gender_mode_first_gender_zero_numbers_share", {{'n', {SgX}}}, 'n', {{'a', {SgF}}}, 'a', 1, 1},
    {"gender_mode_first_gender_zero_numbers_differ", {{'n', {SgX}}}, 'n', {{'a', {PlF}}}, 'a', 1, 0},
    {"gender_mode_ignores_number", {{'n', {SgF}}}, 'n', {{'a', {PlF}}}, 'a', 1, 1},
    {"number_mode_ignores_gender", {{'n', {SgM}}}, 'n', {{'a', {SgF}}}, 'a', 2, 1},
    {"default_mode_wants_both", {{'n', {SgM}}}, 'n', {{'a', {SgF, PlM}}}, 'a', 0, 0},
    {"second_without_gender_never_fits_a_gender", {{'n', {SgM, PlM}}}, 'n', {{'a', {SgX, PlX}}}, 'a', 0, 0},
    {"first_without_gender_fits_when_numbers_match", {{'a', {SgX, PlX}}}, 'a', {{'n', {PlM}}}, 'n', 0, 1},
    {"first_without_gender_numbers_differ", {{'a', {SgX}}}, 'a', {{'n', {PlM}}}, 'n', 0, 0},
    {"person_mode_wants_person", {{'m', {{1, 1, 1, 0}}}}, 'm', {{'a', {SgM}}}, 'a', 4, 0},
    {"person_bit_in_mode_5", {{'m', {{1, 1, 1, 0}}}}, 'm', {{'a', {SgM}}}, 'a', 5, 0},
    {"first_person_zero_is_a_wildcard", {{'m', {{0, 1, 1, 0}}}}, 'm', {{'a', {SgM}}}, 'a', 4, 1},
    {"default_mode_ignores_person", {{'m', {{1, 1, 1, 0}}}}, 'm', {{'a', {SgM}}}, 'a', 0, 1},
    {"neuter_pronoun_first_agrees_as_masculine", {{'m', {SgN}}}, 'm', {{'a', {SgM}}}, 'a', 0, 1},
    {"neuter_pronoun_first_not_feminine", {{'m', {SgN}}}, 'm', {{'a', {SgF}}}, 'a', 0, 0},
    {"neuter_pronoun_second_agrees_as_masculine", {{'t', {SgM}}}, 't', {{'m', {SgN}}}, 'm', 0, 1},
    {"neuter_pronoun_second_not_feminine", {{'a', {SgF}}}, 'a', {{'m', {SgN}}}, 'm', 0, 0},
    {"neuter_pronoun_with_genderless_row_is_not_retried", {{'a', {SgM}}}, 'a', {{'m', {SgN, SgX}}}, 'm', 0, 0},
    {"neuter_pronoun_not_retried_against_a_noun", {{'m', {SgN}}}, 'm', {{'n', {SgM}}}, 'n', 0, 0},
    {"neuter_pronoun_against_participle", {{'m', {SgN}}}, 'm', {{'v', {{0, 1, 1, 2048}}}}, 'e', 0, 1},
    {"class_without_rows", {{'n', {SgM}}}, 'a', {{'a', {SgM}}}, 'a', 0, 0},
    {"rows_after_one_without_number_are_not_read", {{'v', {Infinitive, SgF}}}, 'e', {{'a', {SgF}}}, 'a', 0, 0},
    {"later_reading_after_one_without_number", {{'v', {Infinitive}}, {'a', {SgF}}}, 0, {{'a', {SgF}}}, 'a', 0, 0},
    {"repeated_rows_still_agree", {{'a', {SgM, SgM}}, {'a', {SgM, SgF}}}, 'a', {{'n', {SgF}}}, 'n', 0, 1},
    {"a_row_past_the_twenty_a_matrix_holds", {{'a', MasculineRows(20)}, {'a', {SgF}}}, 'a', {{'n', {SgF}}}, 'n', 0, 0},
    {"a_repeat_takes_no_place_of_the_twenty",
     {{'a', MasculineRows(19)}, {'a', {{0, 1, 1, 0}, SgF}}}, 'a', {{'n', {SgF}}}, 'n', 0, 1},
};

// GoogleTest finds this overload through the namespace of AgreeCase, so it must stay beside the
// struct. Without it a failure would print the raw bytes of the case.
void PrintTo(const AgreeCase& c, std::ostream* os) { *os << c.name; }

class AgreementTest : public ::testing::TestWithParam<AgreeCase> {};

TEST_P(AgreementTest, same_answer_in_every_stage) {
  const AgreeCase& c = GetParam();
  // These two words are owned here. The word list and the sentence below get freshly built ones,
  // so no word is shared between the settings.
  std::unique_ptr<CWord> a(Word(c.first)), b(Word(c.second));
  EXPECT_EQ(WordsAgree(nullptr, a.get(), c.cls1, b.get(), c.cls2, c.mode), c.agrees) << "words";
  EngineWithWords words;
  words.UseWordList({Word(c.first), Word(c.second)});
  EXPECT_EQ(AgreesAt(words.engine(), 1, c.cls1, 2, c.cls2, c.mode), c.agrees) << "word list";
  words.UseSentence({{Word(c.first)}, {Word(c.second)}});
  EXPECT_EQ(AgreesAt(words.engine(), 0, c.cls1, 1, c.cls2, c.mode), c.agrees) << "sentence";
}

INSTANTIATE_TEST_SUITE_P(Table, AgreementTest, ::testing::ValuesIn(kAgreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgreementTest, masks_stand_for_the_first_word) {
  // The masks are sums of bits: genders 1 masculine, 2 feminine, 4 neuter; numbers 1 singular, 2
  // plural. Genders 3 with numbers 1 therefore accept a feminine singular noun, genders 4 do not.
  // An empty mask fits nothing, and neither does a noun without gender.
  const struct { int16_t genders, numbers; Row row; int16_t agrees; } cases[] = {
      {3, 1, SgF, 1}, {4, 1, SgF, 0}, {0, 3, SgF, 0}, {7, 3, PlM, 1}, {1, 2, PlF, 0}, {2, 2, SgX, 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CWord> noun(Word({{'n', {c.row}}}));
    EXPECT_EQ(AgreesWithWord(nullptr, c.genders, c.numbers, noun.get(), 'n', 0), c.agrees)
        << c.genders << "/" << c.numbers;
  }
}

TEST(AgreementTest, any_class_pair) {
  std::unique_ptr<CWord> nounVerb(Word({{'n', {SgM}}, {'v', {{4, 1, 0, 2}}}}));
  std::unique_ptr<CWord> adjective(Word({{'a', {SgM}}}));
  std::unique_ptr<CWord> noun(Word({{'n', {SgM}}}));
  std::unique_ptr<CWord> preposition(Word({{'p', {}}}));
  // The same two words give different answers by order: 0 with the noun-verb word first, 1 with it
  // second.
  EXPECT_EQ(WordsAgreeAnyClass(nullptr, nounVerb.get(), adjective.get(), 0), 0);
  EXPECT_EQ(WordsAgreeAnyClass(nullptr, adjective.get(), nounVerb.get(), 0), 1);
  EXPECT_EQ(WordsAgreeAnyClass(nullptr, noun.get(), adjective.get(), 0), 1);
  // A word without rows agrees with nothing.
  EXPECT_EQ(WordsAgreeAnyClass(nullptr, noun.get(), preposition.get(), 0), 0);
  EngineWithWords words;
  words.UseWordList({Word({{'n', {SgM}}}), Word({{'a', {SgF}}})});
  EXPECT_EQ(AgreeAnyClassAt(words.engine(), 1, 2, 0), 0);
  // Mode 2 drops the gender, and both words are singular.
  EXPECT_EQ(AgreeAnyClassAt(words.engine(), 1, 2, 2), 1);
}

TEST(AgreementTest, noun_alternative_of_a_slot) {
  EngineWithWords words;
  // Slot 0 has the verb as its current alternative and the noun behind it, so the call has to find
  // the noun by itself.
  words.UseSentence({{Word({{'v', {{4, 2, 0, 2}}}}), Word({{'n', {PlF}}})}, {Word({{'a', {PlF}}})},
                     {Word({{'a', {SgM}}})}});
  EXPECT_EQ(NounAlternativeAgrees(words.engine(), 0, 1, 'a', 0), 1);
  EXPECT_EQ(NounAlternativeAgrees(words.engine(), 0, 2, 'a', 0), 0);
  // The search must leave the choice of the current alternative as it was.
  EXPECT_EQ(words.Slot(0)->current, 0);
  words.UseWordList({Word({{'n', {PlF}}}), Word({{'a', {PlF}}})});
  EXPECT_EQ(NounAlternativeAgrees(words.engine(), 1, 2, 'a', 0), 0);  // sentence stage only
}

// --- The lexical shortcut of an article before its noun -----------------------------------

// An article with code position 2, or a noun with code position 3 (its
// paradigm letter), and the rows of its reading.
CWord* Article(int value, std::vector<Row> rows = {}) { return Word({{'t', rows, "", {{2, static_cast<char>(value)}}}}); }
// The int parameter takes small numbers as well as characters: 2 and '0' are different codes, and
// the tests below depend on that difference.
CWord* Noun(int paradigmLetter, std::vector<Row> rows = {}) {
  return Word({{'n', rows, "", {{3, static_cast<char>(paradigmLetter)}}}});
}

// The rows are left empty on purpose: only the shortcut can answer 1.
TEST(ArticleShortcutTest, article_code_2_equal_to_noun_code_3_agrees_in_the_lexical_phase_only) {
  EngineWithWords words;
  // The noun stands twice with the same code, at 2 and 3, to show that only the word right after
  // the article can take the shortcut.
  words.UseWordList({Article(2), Noun(2), Noun(2)});
  EXPECT_EQ(AgreesAt(words.engine(), 1, 't', 2, 'n', 0), 1);
  EXPECT_EQ(AgreesAt(words.engine(), 1, 't', 3, 'n', 0), 0);  // not the next word
  // The codes still match, but the class asked for is not the article's.
  EXPECT_EQ(AgreesAt(words.engine(), 1, 'a', 2, 'n', 0), 0);
  // The same pair in a sentence has only its empty rows to go by, hence 0.
  words.UseSentence({{Article(2)}, {Noun(2)}});
  EXPECT_EQ(AgreesAt(words.engine(), 0, 't', 1, 'n', 0), 0);
}

// The noun's gender-number value (code position 2) is not what the
// shortcut reads: "la" before a masculine noun goes through the matrices.
TEST(ArticleShortcutTest, equal_gender_number_values_alone_go_through_the_matrices) {
  EngineWithWords words;
  // Both words hold 2 at code position 2, but the noun has ')' at position 3. Comparing the two
  // equal values would give 1; the rows, feminine against masculine, give 0.
  words.UseWordList({Word({{'t', {SgF}, "", {{2, 2}}}}), Word({{'n', {SgM}, "", {{2, 2}, {3, ')'}}}})});
  EXPECT_EQ(AgreesAt(words.engine(), 1, 't', 2, 'n', 0), 0);
}

// Codes that hold no gender-number value never take the shortcut: neither
// word has the class asked for (both read 0), or both codes are only filled.
TEST(ArticleShortcutTest, codes_without_a_gender_number_value_do_not_agree) {
  EngineWithWords words;
  words.UseWordList({Word({{'v', {SgM}}}), Word({{'v', {SgM}}})});
  EXPECT_EQ(AgreesAt(words.engine(), 1, 't', 2, 'n', 0), 0);
  // The rows differ in gender, so an answer of 1 could come only from the equal '0' codes.
  words.UseWordList({Article('0', {SgF}), Noun('0', {SgM})});
  EXPECT_EQ(AgreesAt(words.engine(), 1, 't', 2, 'n', 0), 0);
}

// --- Number tests -----------------------------------------------------------------------

TEST(NumberTestsTest, can_be_singular_or_plural) {
  std::unique_ptr<CWord> noun(Word({{'n', {SgX, PlX}}}));
  // Class 0 is not the same as naming the noun: it also wants a gender for the singular. The
  // plural test below has no such demand.
  EXPECT_EQ(CanBeSingular(nullptr, noun.get(), 0), 0);    // a noun needs a gender
  EXPECT_EQ(CanBeSingular(nullptr, noun.get(), 'n'), 1);  // a class given asks the number only
  EXPECT_EQ(CanBePlural(nullptr, noun.get(), 0), 1);
  // The noun row still lacks a gender; the singular adjective reading is what makes the answer 1.
  std::unique_ptr<CWord> withAdjective(Word({{'n', {SgX}}, {'a', {SgM}}}));
  EXPECT_EQ(CanBeSingular(nullptr, withAdjective.get(), 0), 1);
  EXPECT_EQ(CanBePlural(nullptr, withAdjective.get(), 0), 0);
  std::unique_ptr<CWord> finite(Word({{'v', {{4, 2, 0, 2}}}}));
  EXPECT_EQ(CanBePlural(nullptr, finite.get(), 0), 0);  // not a participle
  EXPECT_EQ(CanBePlural(nullptr, finite.get(), 'v'), 1);
  EngineWithWords words;
  words.UseWordList({Word({{'n', {PlM}}})});
  EXPECT_EQ(CanBePluralAt(words.engine(), 1, 0), 1);
  EXPECT_EQ(CanBeSingularAt(words.engine(), 1, 0), 0);
}

// The collected rows are read up to the first without a number, and only the
// first 20 distinct ones count; a repeated row is collected once.
TEST(NumberTestsTest, number_read_from_the_collected_rows_only) {
  constexpr Row kFormOnly{0, 0, 0, 2};
  // The row without a number comes first, so the plural row behind it is never reached.
  std::unique_ptr<CWord> formFirst(Word({{'v', {kFormOnly, {4, 2, 0, 2}}}}));
  EXPECT_EQ(CanBePlural(nullptr, formFirst.get(), 'v'), 0);
  // The stop also holds across readings: the singular row of the first one is collected, then the
  // second one ends the collection before its plural row.
  std::unique_ptr<CWord> formLater(Word({{'v', {{4, 1, 0, 2}}}, {'v', {kFormOnly, {4, 2, 0, 2}}}}));
  EXPECT_EQ(CanBePlural(nullptr, formLater.get(), 'v'), 0);
  EXPECT_EQ(CanBeSingular(nullptr, formLater.get(), 'v'), 1);
  std::vector<Row> singular;
  // Persons 1 to 20 only make twenty distinct rows, which puts the plural row of the second
  // reading in place 21.
  for (int16_t person = 1; person <= 20; ++person) singular.push_back({person, 1, 1, 0});
  std::vector<ReadingSketch> full = {{'n', singular}, {'n', {PlM}}};
  std::unique_ptr<CWord> twentyBefore(Word(full));
  EXPECT_EQ(CanBePlural(nullptr, twentyBefore.get(), 'n'), 0);
  singular.back() = singular.front();  // 19 distinct rows: the plural row is the 20th
  full[0].rows = singular;
  std::unique_ptr<CWord> repeated(Word(full));
  EXPECT_EQ(CanBePlural(nullptr, repeated.get(), 'n'), 1);
  EXPECT_EQ(CanBePlural(nullptr, repeated.get(), 0), 1);
  std::unique_ptr<CWord> genderless(Word({{'n', {SgX}}, {'a', {PlM}}}));
  EXPECT_EQ(CanBeSingular(nullptr, genderless.get(), 0), 0);  // a noun row without gender, no singular adjective
}

TEST(NumberTestsTest, dictionary_number_in_any_of_the_20_rows) {
  std::unique_ptr<CWord> w(Word({{'n', {SgM, SgM, SgM}}}));
  CHomonym* h = w->homonyms.GetAt(0);
  // Column 6 holds the dictionary number, 1 for singular and 2 for plural, apart from the number
  // column used by the tests above.
  for (int r = 0; r < 3; ++r) h->features[r][6] = 1;
  EXPECT_EQ(IsDictPlural(nullptr, h, 0), 0);
  // Row 15 lies well behind the three filled rows, so the search may not stop at the first empty
  // one. The singular marks stay, and both dictionary tests then answer 1.
  h->features[15][6] = 2;
  EXPECT_EQ(IsDictPlural(nullptr, h, 'n'), 1);
  EXPECT_EQ(IsDictPlural(nullptr, h, 'a'), 0);
  EXPECT_EQ(IsDictSingular(nullptr, h, 0), 1);
  EXPECT_EQ(HasDictPlural(nullptr, w.get(), 0), 1);
  EXPECT_EQ(HasDictSingular(nullptr, w.get(), 'a'), 0);
}

TEST(NumberTestsTest, narrow_gender_number_over_a_group) {
  CWord* las = Article(4);
  // The article was made without rows; decoding its code fills them, and the narrowing below
  // depends on them.
  DecodeFeatureMatrix(las, las->homonyms.GetAt(0));
  EngineWithWords words;
  words.UseWordList({las, Word({{'n', {SgM}}})});
  // All bits set: every gender (1 + 2 + 4) and both numbers (1 + 2) are still open.
  int16_t gender = 7, number = 3;
  // The feminine plural article cuts 7 to 2 and 3 to 2.
  EXPECT_EQ(NarrowGenderNumber(words.engine(), &gender, &number, 1, 't'), 1);
  EXPECT_EQ(gender, 2);
  EXPECT_EQ(number, 2);
  // A masculine singular noun has nothing in common with 2 and 2. The call answers 0 and leaves
  // both masks as they were, so a failed step does not lose what the group had.
  EXPECT_EQ(NarrowGenderNumber(words.engine(), &gender, &number, 2, 0), 0);
  EXPECT_EQ(gender, 2);
  EXPECT_EQ(number, 2);
}

}  // namespace

}  // namespace es_en
