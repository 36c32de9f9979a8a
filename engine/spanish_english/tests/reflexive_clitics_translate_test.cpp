// Reflexive clitics through the module over the direction's dictionary: the
// clitic goes and English gets its reflexive pronoun.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class ReflexiveCliticsTranslateTest : public CBuiltDirectionTest {};

TEST_F(ReflexiveCliticsTranslateTest, ReflexivePronounAfterTheVerb) {
  struct Case {
    const char* source;  // code page 850
    const char* english;
  };
  const Case cases[] = {
      {"Juan se lava.", "Juan washes himself."},
      {"Mar\xA1" "a se lava.", "Mar\xA1" "a washes herself."},
      {"Ellos se abrazan.", "They hug each other."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
