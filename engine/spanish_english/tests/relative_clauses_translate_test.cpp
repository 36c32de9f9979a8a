// Relative clauses of the real dictionary through the built module.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class RelativeClausesTranslateTest : public CBuiltDirectionTest {};

TEST_F(RelativeClausesTranslateTest, relative_pronoun_after_its_antecedent) {
  struct Case {
    const char* source;
    const char* english;
  };
  // The object pronoun of the relative clause keeps "that"; the clause's
  // own subject comes out before its verb.
  const Case cases[] = {
      {"La casa que compr\x82 es grande.", "The house that I bought is big."},
      {"El libro que leo es bueno.", "The book that I read is good."},
      {"La mujer que vi es alta.", "The woman that I saw is tall."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
