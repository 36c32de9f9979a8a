// An object clitic before the verb doubling a personal-"a" object after it
// ("lo vi a Juan"): the clitic goes and the noun is the object, through the
// built module; a clitic with no doubled noun stays the object.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class PersonalATranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;
  const char* english;
};
constexpr Case kCases[] = {
    {"Lo vi a Juan.", "I saw Juan."},
    {"La vi a Mar\xA1" "a.", "I saw Mar\xA1" "a."},
    {"Lo vi a \x82l.", "I saw him."},
    {"Vi a Mar\xA1" "a.", "I saw Mar\xA1" "a."},
    {"Lo veo.", "I see it."},
    {"Juan lo ve.", "Juan sees it."},
};

TEST_F(PersonalATranslateTest, DoubledObjectIsRenderedOnce) {
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
