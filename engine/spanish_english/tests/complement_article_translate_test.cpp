// The article of a bare complement noun through the module over the
// direction's dictionary (BUILD/data/SE): an uncountable English noun after a
// verb that governs a bare noun gets no "a"/"an".
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class ComplementArticleTranslateTest : public CBuiltDirectionTest {};

TEST_F(ComplementArticleTranslateTest, UncountableNounTakesNoArticle) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"Bebo agua.", "I drink water."},
      {"Bebo leche.", "I drink milk."},
      {"Compro pan.", "I buy bread."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#else

TEST(ComplementArticleTranslateTest, UncountableNounTakesNoArticle) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

}  // namespace es_en
