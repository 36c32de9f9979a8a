// Coordination and comparisons on sentences of the direction's real
// dictionary, through the module: coordinated subjects and objects, and an
// inserted comparison with its pronoun in the object form.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class CoordinationTranslateTest : public CBuiltDirectionTest {};

TEST_F(CoordinationTranslateTest, CoordinatedNounsComeOutJoined) {
  struct Case {
    const char* source;
    const char* english;  // must appear in the translation
  };
  // Compared in lower case: where the clause puts the group is the subject
  // search's.
  const Case cases[] = {
      {"El perro y el gato comen.", "dog and the cat eat"},
      {"Compr\xA2 pan y leche.", "bread and milk"},
  };
  for (const Case& c : cases) {
    std::string english = Translate(c.source);
    for (char& ch : english) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " gave " << english;
  }
}

TEST_F(CoordinationTranslateTest, InsertedComparisonReadsLikeWithTheObjectPronoun) {
  const std::string english = Translate("Ella, como \x82l, come pan.");
  EXPECT_NE(english.find("like him"), std::string::npos) << english;
}

#endif

}  // namespace

}  // namespace es_en
