// "su" and "sus" take their possessor from the clause's subject: "her" for a
// woman, "their" for a plural verb, "its" for a thing; a masculine subject, no
// subject at all or a possessive inside the subject keep "his". The polite
// "usted", "ustedes" are "you": second-person verb and "your".
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"
#include "testing/lexicon.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class PossessiveDeterminersTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;
  const char* english;
};
constexpr Case kCases[] = {
    {"Ana llam\xA2 a su madre.", "Ana called her mother."},
    {"La mujer come su pan.", "The woman eats her bread."},
    {"Ana vive con su madre.", "Ana lives with her mother."},
    {"Ellos comen su pan.", "They eat their bread."},
    {"Comen su pan.", "They eat their bread."},
    {"La casa tiene su jard\xA1n.", "The house has its garden."},
    {"La casa tiene sus jardines.", "The house has its gardens."},
    {"Juan llam\xA2 a su madre.", "Juan called his mother."},
    {"Llam\xA2 a su madre.", "He called his mother."},
    {"Su madre llama.", "His mother calls."},
    {"Usted come su pan.", "You eat your bread."},
    {"Ustedes comen su pan.", "You eat your bread."},
    {"Usted tiene su libro.", "You have your book."},
    {"Usted es mi amigo.", "You are my friend."},
};

TEST_F(PossessiveDeterminersTranslateTest, PossessorIsTheSubject) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
