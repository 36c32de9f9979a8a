// "gustar" through the module over the direction's dictionary (BUILD/data/SE):
// its Spanish object clitic is the English subject and its Spanish subject
// the English object.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class GustarTranslateTest : public CBuiltDirectionTest {};

TEST_F(GustarTranslateTest, ObjectCliticBecomesTheSubject) {
  EXPECT_EQ(Translate("Me gusta el libro."), "I like the book.");
}

#else

TEST(GustarTranslateTest, ObjectCliticBecomesTheSubject) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

}  // namespace es_en
