// Whole sentences through the module with the clause synthesis driver and the
// sentence finishing in the road of every sentence clause. Verb forms wait
// for the sub-clause table: until it is collected no clause reaches the
// driver with a predicate.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class ClauseSynthesisTranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(direction_.Open(ZELVOLDB_MODULE, ZELVO_SE_MODULE, ZELVO_SE_DATA_DIR, &error)) << error;
  }
  std::string Translate(const std::string& text) {
    zelvo::CRecordingSink sink;
    EXPECT_EQ(direction_.Translate(text, &sink), S_OK);
    return sink.Text();
  }
  CBuiltDirection direction_;
};

TEST_F(ClauseSynthesisTranslateTest, SentencesComeThroughTheClauseDriver) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"Una hora.", "An hour."},
      {"Una manzana y una casa.", "An apple and a house."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// Words the dictionary lacks, made of a PREFIX key and a known word: "re"
// before a verb gives "re-", other keys their English text.
TEST_F(ClauseSynthesisTranslateTest, PrefixedWordsTakeTheEnglishPrefix) {
  EXPECT_EQ(Translate("Ella recome pan."), "She re-eats bread.");
  EXPECT_EQ(Translate("El superperro come."), "The superdog eats.");
}

#endif

}  // namespace

}  // namespace es_en
