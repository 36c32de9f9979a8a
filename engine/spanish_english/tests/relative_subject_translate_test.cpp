// A "que" right after a noun, followed by a verb and its object, is the
// relative clause's subject: the object stays after the verb.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class RelativeSubjectTranslateTest : public CBuiltDirectionTest {};

TEST_F(RelativeSubjectTranslateTest, relative_pronoun_is_the_subject_of_its_clause) {
  struct Case {
    const char* source;
    const char* clause;    // the relative clause's verb and object, in English order
    const char* inverted;  // the object taken as the clause's subject
  };
  const Case cases[] = {
      {"El perro que come pan duerme.", "eats bread", "bread eats"},
      {"El hombre que bebe agua duerme.", "drinks", "water drinks"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.clause), std::string::npos) << c.source << " -> " << english;
    EXPECT_EQ(english.find(c.inverted), std::string::npos) << c.source << " -> " << english;
  }
}

// A headless "quien"/"quienes" is its clause's subject: no subject pronoun
// is added before the verb ("Who it eats bread" was the fault).
TEST_F(RelativeSubjectTranslateTest, headless_relative_who_is_the_subject_of_its_clause) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"Quien come pan duerme.", "The one who eats bread sleeps."},
      {"Quienes comen pan duermen.", "Those who eat bread sleep."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
