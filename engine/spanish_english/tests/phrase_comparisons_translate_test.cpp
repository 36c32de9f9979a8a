// Noun complements, post-modifiers and comparisons on sentences of the
// direction's real dictionary, through the module: "than" after a
// comparative, "per" between measure nouns, "like" between two nouns and
// "by" for an ungoverned "por" after a participle.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PhraseComparisonsTranslateTest : public CBuiltDirectionTest {};

TEST_F(PhraseComparisonsTranslateTest, ComparisonsMeasuresAndAgentsComeOutInEnglish) {
  struct Case {
    const char* source;
    const char* english;  // must appear in the translation
  };
  const Case cases[] = {
      {"Juan es m\xA0s alto que Ana.", "taller than Ana"},
      {"Cuesta dos euros por litro.", "two euros per litre"},
      {"Corre cien kil\xA2metros por hora.", "one hundred kilometres per hour"},
      {"Un hombre como Juan come pan.", "A man like Juan"},
      {"Tengo un perro como Rex.", "a dog like Rex"},
      {"Vemos un puente construido por ingenieros.", "a bridge built by engineers"},
      {"Vemos un puente construido por ingenieros y arquitectos.", "built by engineers and architects"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " gave " << english;
  }
}

#endif

}  // namespace

}  // namespace es_en
