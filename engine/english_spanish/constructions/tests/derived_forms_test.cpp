// Derived forms of a looked-up word: the "like" adjective of a noun and the
// -ly adverb of an adjective, with the built dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class DerivedFormsTest : public WindowTest {};

TEST_F(DerivedFormsTest, WordsDerivedFromTheirReadings) {
  const struct {
    const char* word;
    int kind;
    const char* translation;
    const char* head;
  } cases[] = {
      // The article follows the gender of the noun's reading.
      {"light", 2, "parecid&a&una&luz#", "a0000000a"},
      {"child", 2, "parecid&a&un&ni\xA4o#", "a0000000a"},
      // An adjective paradigm without form 5: the feminine singular and "mente".
      {"quick", 0, "r\xA0pidamente#", "d0000D00"},
  };
  for (const auto& c : cases) {
    Cut(std::string(c.word) + " .");
    ASSERT_GE(Count(), 1) << c.word;
    EXPECT_EQ(DeriveMenteAdverb(engine_, 1, c.kind), 1) << c.word;
    EXPECT_EQ(Translation(1), c.translation) << c.word;
    EXPECT_EQ(std::string(Token(1)->code, std::strlen(c.head)), c.head) << c.word;
  }
}

}  // namespace
}  // namespace en_es
