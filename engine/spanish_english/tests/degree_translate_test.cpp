// Degree constructions through the whole road, as a host translates them:
// the adjective-group program grades the word after "mas"/"muy" (the
// dictionary has no phrase "muy pronto" that would hide the "muy").
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class DegreeTranslateTest : public CBuiltDirectionTest {};

TEST_F(DegreeTranslateTest, DegreeConstructionsGetTheirEnglishForm) {
  struct Case {
    const char* source;  // engine text
    const char* english;
  };
  const Case cases[] = {
      {"m\xA0s alto", "taller"},
      {"m\xA0s interesante", "more interesting"},
      {"lo m\xA0s r\xA0pido posible", "as fast as possible"},
      // "mas" keeps its adverb reading after the article before an adverb.
      {"lo m\xA0s pronto posible", "as soon as possible"},
      {"muy pronto", "very soon"},
      {"m\xA0s pronto", "sooner"},  // an adverb without letter 2 can be graded
      {"Lleg\xA2 m\xA0s tarde.", "He arrived later."},
      // "lo menos ... posible" has no construction of its own: "menos" grades
      // the word and the article goes ("as late as possible" would need the
      // word's opposite, which no rule reads).
      {"lo menos pronto posible", "less soon possible"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
