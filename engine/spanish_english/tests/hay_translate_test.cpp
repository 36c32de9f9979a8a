// The impersonal "hay" through the module over the direction's dictionary
// (BUILD/data/SE): its noun is the verb's object, so it keeps no subject and
// English opens the clause with "there".
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class HayTranslateTest : public CBuiltDirectionTest {};

TEST_F(HayTranslateTest, HayGivesThereIs) {
  EXPECT_EQ(Translate("Hay un libro en la caja."), "There is a book in the box.");
}

// The noun after "hay" or a plainly transitive verb is the object the
// government search finds, never the subject placed before the verb.
TEST_F(HayTranslateTest, NounAfterTheVerbStaysItsObject) {
  struct Case {
    const char* source;
    const char* opening;  // what the English starts with
  };
  const Case cases[] = {
      {"Hay un libro en la caja.", "There is"},
      {"Compro una manzana.", "I buy"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_EQ(english.rfind(c.opening, 0), 0u) << c.source << " gave " << english;
  }
}

#else

TEST(HayTranslateTest, HayGivesThereIs) { GTEST_SKIP() << "the dictionary component is not part of this build"; }

#endif

}  // namespace

}  // namespace es_en
