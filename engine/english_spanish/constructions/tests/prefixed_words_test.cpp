// Words of an English prefix and a dictionary stem, through the lexical
// stage with the built dictionary and prefix table.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/lexical/lexical_stand_ins.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class PrefixedWordsTest : public WindowTest {};

TEST_F(PrefixedWordsTest, prefixed_words_take_the_translation_of_the_whole_word) {
  const struct {
    const char* text;
    int at;
    const char* translation;
  } kCases[] = {
      // "re": a verb takes "de nuevo" after it, a noun "nuevo" before it.
      {"They repaint the house .", 2, "nuev&pintura#pint&de nuevo#"},
      {"It was a rematch .", 4, "nuev&partido#emparej&de nuevo#"},
      // "non" written together keeps its blank; "ex-" joins with its hyphen
      // (the output puts the parts together: "ex-profesor").
      {"He is a nonsmoker .", 4, "no fumador#"},
      {"He is an ex-teacher .", 4, "ex -profesor#"},
  };
  for (const auto& c : kCases) {
    Construct(c.text);
    ASSERT_GE(Count(), c.at) << c.text;
    EXPECT_EQ(Translation(c.at), c.translation) << c.text;
  }
}

TEST_F(PrefixedWordsTest, prefix_without_a_row_leaves_the_token) {
  Construct("They paint the house .");
  const std::string before = Translation(2);
  EXPECT_FALSE(TranslatePrefixedWord(engine_, "zz", 2));
  EXPECT_EQ(Translation(2), before);
  EXPECT_TRUE(TranslatePrefixedWord(engine_, "re", 2));
  EXPECT_NE(Translation(2).find("de nuevo"), std::string::npos) << Translation(2);
}

}  // namespace
}  // namespace en_es
