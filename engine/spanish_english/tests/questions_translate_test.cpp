// Questions through the module over the direction's dictionary: the
// auxiliary goes before the subject ("does", "did" or the group's own).
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class QuestionsTranslateTest : public CBuiltDirectionTest {};

TEST_F(QuestionsTranslateTest, AuxiliaryGoesBeforeTheSubject) {
  struct Case {
    const char* source;  // code page 850
    const char* english;
  };
  const Case cases[] = {
      {"\xA8" "Come el perro pan?", "Does the dog eat bread?"},
      {"\xA8" "El perro come pan?", "Does the dog eat bread?"},
      {"\xA8" "D\xA2nde vive Juan?", "Where does Juan live?"},
      {"\xA8" "Comi\xA2 el perro pan?", "Did the dog eat bread?"},
      {"\xA8" "Puede el perro comer pan?", "Can the dog eat bread?"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

TEST_F(QuestionsTranslateTest, StatementsKeepTheirOrder) {
  EXPECT_EQ(Translate("El perro come pan."), "The dog eats bread.");
}

#endif

}  // namespace

}  // namespace es_en
