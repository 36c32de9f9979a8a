// Time complements through the built module: the Spanish preposition before
// a daytime or weekday noun takes the English one the noun asks for, and a
// weekday without a preposition gets "on".
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class TimePrepositionsTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;
  const char* english;
};
constexpr Case kTimes[] = {
    {"Trabajo por la ma\xA4" "ana.", "I work in the morning."},
    {"Trabajo por la tarde.", "I work in the afternoon."},
    {"Trabajo hasta el lunes.", "I work until Monday."},
    {"Lleg\xA2 el lunes.", "He arrived on Monday."},
};

TEST_F(TimePrepositionsTranslateTest, DayPartsAndWeekdays) {
  for (const Case& c : kTimes) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
