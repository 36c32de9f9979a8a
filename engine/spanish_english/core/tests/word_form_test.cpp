/*
 * Builds English word forms from a stem, a paradigm code and a form number, and checks the lookup
 * of ending texts beneath it. The fixture replaces the global g_flexHeader with small paradigm
 * ranges and gives the engine a fake dictionary whose endings are keyed by code and form.
 * BuildWordForm depends on both, so they are set up before the engine is used. The saved header is
 * put back afterwards, because the global outlives the test.
 */
#include "engine/spanish_english/core/word_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/fake_dictionary.h"

namespace es_en {

namespace {

class WordFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    // Nouns 301..400 with 2 forms, adjectives and pronouns 401..600 with 3,
    // verbs 601..680 with 5.
    std::memset(g_flexHeader, 0, sizeof saved_);
    g_flexHeader[5] = 80;
    g_flexHeader[9] = 2;
    g_flexHeader[10] = 3;
    g_flexHeader[11] = 5;
    g_flexHeader[15] = 300;
    g_flexHeader[16] = 400;
    g_flexHeader[17] = 600;
    // An empty text, a missing entry and "&" are separate cases: 301 form 1 has an empty ending,
    // 601 form 5 has no entry, and "&" says that the paradigm lacks the form.
    db_.forms = {{{301, 1}, ""}, {{301, 2}, "s"}, {{601, 3}, "ed"}, {{601, 4}, "&"}, {{401, 2}, "er"}};
    engine_ = CreateEngine(&db_);
  }
  void TearDown() override {
    DestroyEngine(engine_);
    std::memcpy(g_flexHeader, saved_, sizeof saved_);
  }
  std::string Form(const char* stem, int16_t code, int16_t form, uint32_t flags = 0) {
    char out[1025];
    BuildWordForm(engine_, stem, code, form, out, flags);
    return out;
  }

  int16_t saved_[kFlexHeaderValues];
  fake_dictionary::CFakeDictionary db_;
  CEngine* engine_ = nullptr;
};

TEST_F(WordFormTest, BuildsFormsFromTheParadigms) {
  struct Case {
    const char* stem;
    int16_t code, form;
    uint32_t flags;
    const char* expected;
  };
  // Flag value 2 decides how a form that cannot be built is reported: without it the bare stem
  // comes back, with it "&". A range begins one above its header value, so 301 is the first noun
  // code and 300 belongs to none.
  const Case cases[] = {
      {"book", 301, 2, 0, "books"},      // noun plural
      {"work", 601, 3, 0, "worked"},     // verb past
      {"new", 401, 2, 0, "newer"},       // adjective comparative
      {"New York", 32000, 2, 2, "New York"},  // fixed text
      {"book", 301, 1002, 0, "books"},   // the flag range counts without 1000
      {"book", 301, 3, 0, "book"},       // beyond the noun forms
      {"book", 301, 3, 2, "&"},
      {"work", 601, 4, 0, "work"},       // the paradigm lacks the form
      {"work", 601, 4, 2, "&"},
      {"work", 601, 5, 0, "work"},       // no text: an empty ending
      {"casa", 250, 1, 2, "&"},          // no paradigm range
      {"x", 300, 1, 2, "&"},             // the lower bound is no code of the range
  };
  for (const Case& c : cases)
    EXPECT_EQ(Form(c.stem, c.code, c.form, c.flags), c.expected) << c.stem << " " << c.code << " " << c.form;
}

TEST_F(WordFormTest, form_of_the_2000_range_builds_its_form) {
  // The 2000 is taken off before the lookup: 2003 becomes form 3, whose ending for 601 is "ed".
  EXPECT_EQ(Form("work", 601, 2003), "worked");
}

TEST_F(WordFormTest, GetDictionaryTextFailsWithoutAskingForCodeOrIndexZero) {
  // The buffer is filled with junk before each failing call to prove that a failure clears it, so
  // a caller that ignores the status reads an empty string.
  char out[256] = "junk";
  EXPECT_NE(GetDictionaryText(engine_, out, 0, 1), S_OK);
  EXPECT_STREQ(out, "");
  std::strcpy(out, "junk");
  EXPECT_NE(GetDictionaryText(engine_, out, 301, 0), S_OK);
  EXPECT_STREQ(out, "");
  std::strcpy(out, "junk");
  EXPECT_NE(GetDictionaryText(engine_, out, 999, 1), S_OK);  // the database refuses
  EXPECT_STREQ(out, "");
  EXPECT_EQ(GetDictionaryText(engine_, out, 301, 2), S_OK);
  EXPECT_STREQ(out, "s");
}

}  // namespace

}  // namespace es_en
