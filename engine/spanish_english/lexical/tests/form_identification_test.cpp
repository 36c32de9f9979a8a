// Form identification against the paradigms of the compiled fixture: the form
// code of a noun or adjective ending, the feature rows of a verb ending.
#include "engine/spanish_english/lexical/form_identification.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/lexical/tests/lookup_fixture.h"
#include "engine/spanish_english/lexical/token_lookup.h"

namespace es_en {

namespace {

using lookup_test::LookupTest;

constexpr int16_t kLibro = 1, kCasa = 101, kArtista = 103, kNuevo = 201, kGrande = 202, kHablar = 261;

class FormIdentificationTest : public LookupTest {
 protected:
  // The word of "hablar" at position 1, its rows to be rebuilt.
  void SetUp() override {
    LookupTest::SetUp();
    Window("hablar");
    const std::string key = NextToken();
    ASSERT_EQ(LookUp(key), 1);
    ASSERT_EQ(CreateTokenWord(e_, key.c_str(), "", 0, 0), 1);
  }
  const FeatureMatrix& Rows() { return Word(1)->homonyms.GetAt(0)->features; }
  int RowCount() {
    int n = 0;
    while (n < kFeatureRows && Rows()[n][kFeatureVerbForm] != 0) ++n;
    return n;
  }
};

TEST_F(FormIdentificationTest, NounAndAdjectiveEndingsGiveTheirCodes) {
  struct Case {
    int16_t paradigm;
    const char* ending;
    int16_t form;
    int16_t accent;
  } const cases[] = {
      {kLibro, "o", 1, 0},    {kLibro, "os", 3, 0},  {kCasa, "as", 4, 0},   {kArtista, "a", 'x', 0},
      {kCasa, "x", ' ', 0},   {kNuevo, "a", 2, 0},   {kNuevo, "os", 3, 0},  {kNuevo, "amente", 100, 0},
      {kNuevo, "\xA1sima", 15, 0}, {kNuevo, "isima", 15, 1},  // the accent taken off the form text
      {kGrande, "es", 11, 0},  // forms 3 and 4 alike: plural of either gender
      {kNuevo, "ote", ' ', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    int16_t accent = 0;
    EXPECT_EQ(IdentifyInflectedForm(e_, 1, c.paradigm, c.ending, &accent), c.form);
    EXPECT_EQ(accent, c.accent);
  }
}

TEST_F(FormIdentificationTest, VerbEndingsGiveOneRowPerMatchingForm) {
  struct Case {
    const char* ending;
    int rows;
    int16_t firstForm;   // column 3 of the first row
    int16_t secondForm;  // of the second row, 0 when none
    int16_t mark;        // verb mark (column 10) of the last row
  } const cases[] = {
      {"amos", 2, 1, 16, 1},     // present and preterite; both as written, so neither marked 2
      {"aba", 2, 2, 2, 1},       // imperfect, first and third person
      {"ando", 4, 1024, 1024, 1},
      {"ais", 1, 1, 0, 2},       // the form is written with an accent: matched ignoring it
      {"\xA0is", 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    EXPECT_EQ(IdentifyInflectedForm(e_, 1, kHablar, c.ending, nullptr), '*');
    ASSERT_EQ(RowCount(), c.rows);
    EXPECT_EQ(Rows()[0][kFeatureVerbForm], c.firstForm);
    if (c.rows > 1) {
      EXPECT_EQ(Rows()[1][kFeatureVerbForm], c.secondForm);
    }
    EXPECT_EQ(Rows()[c.rows - 1][10], c.mark);
  }
  // Person and number of the present plural, the gender of the gerund rows.
  IdentifyInflectedForm(e_, 1, kHablar, "amos", nullptr);
  EXPECT_EQ(Rows()[0][kFeaturePerson], 1);
  EXPECT_EQ(Rows()[0][kFeatureNumber], 2);
  IdentifyInflectedForm(e_, 1, kHablar, "ando", nullptr);
  EXPECT_EQ(Rows()[1][kFeatureGender], 2);
}

TEST_F(FormIdentificationTest, AnEndingNoFormFitsLeavesNoRows) {
  EXPECT_EQ(IdentifyInflectedForm(e_, 1, kHablar, "xyz", nullptr), ' ');
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(IdentifyInflectedForm(e_, 1, 0, "a", nullptr), ' ');  // no paradigm
}

TEST_F(FormIdentificationTest, UpperCaseTextDropsTheMarksOfLowerCaseVowels) {
  char text[] = "h\xA0\x62l\x82n";
  EXPECT_EQ(UpperCaseText(e_, text), 1);
  EXPECT_STREQ(text, "HABLEN");
  char plain[] = "amos";
  EXPECT_EQ(UpperCaseText(e_, plain), 0);
  EXPECT_STREQ(plain, "AMOS");
  EXPECT_EQ(FindFormIndex(e_, "AMOS", kHablar, 5, 0, 1), 29);
}

}  // namespace

}  // namespace es_en
