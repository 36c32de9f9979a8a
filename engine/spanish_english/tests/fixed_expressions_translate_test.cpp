// Fixed expressions, time adverbials, sentence adverbs and "para qué" on
// sentences of the direction's real dictionary, through the module.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

// Translates short Spanish sentences and searches the English for a phrase that must, or must not,
// be there. The first test walks a table of sentence and expected fragment, so the rest of the
// translation may change freely; the second looks for fragments that must be absent.
class FixedExpressionsTranslateTest : public CBuiltDirectionTest {};

TEST_F(FixedExpressionsTranslateTest, ExpressionsComeOutAsOneEnglishUnit) {
  struct Case {
    const char* source;
    const char* english;  // must appear in the translation, lower case
  };
  const Case cases[] = {
      {"Debido a la lluvia, no salimos.", "due to the rain"},
      {"No hace mucho.", "not long ago"},
      {"Hace mucho.", "long ago"},
      {"A veces come pan.", "sometimes"},
      {"Come pan a veces.", "sometimes"},
      {"A los pocos segundos llega.", "in a few seconds"},
      {"De repente el perro come pan.", "suddenly the dog eats bread"},
      {"Por esto no come.", "that's why"},
      {"De esta manera come pan.", "thus"},
      {"Para qu\x82 come pan?", "why"},
  };
  for (const Case& c : cases) {
    std::string english = Translate(c.source);
    // Lowering the case lets one fragment match at the start of a sentence or inside it. The cast
    // to unsigned char is needed because tolower is undefined for negative values, which accented
    // bytes can be.
    for (char& ch : english) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " -> " << english;
  }
}

TEST_F(FixedExpressionsTranslateTest, NoWordByWordRenderingIsLeft) {
  EXPECT_EQ(Translate("Debido a la lluvia, no salimos.").find("owed"), std::string::npos);
  EXPECT_EQ(Translate("De repente el perro come pan.").find("sudden impulse"), std::string::npos);
}

#endif

}  // namespace

}  // namespace es_en
