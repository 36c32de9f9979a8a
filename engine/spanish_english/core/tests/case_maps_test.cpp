#include "engine/spanish_english/core/case_maps.h"

#include <gtest/gtest.h>

namespace es_en {

namespace {

char B(int byte) { return char(byte); }

TEST(CaseMaps, lexical_maps_follow_their_own_pairs) {
  struct Case { int byte; int upper; int lower; };
  constexpr Case kCases[] = {
      {'a', 'A', 'a'},    {'Z', 'Z', 'z'},    {0xA0, 0xB5, 0xA0}, {0xB5, 0xB5, 0xA0},
      {0x91, 0x92, 0x91}, {0x92, 0x92, 0x91}, {0xB3, 0xB4, 0xB3}, {0xB4, 0xB4, 0xB3},
      {0xC4, 0xC4, 0x84}, {0x84, 0x8E, 0x84}, {0x94, 0x94, 0x94}, {0x99, 0x99, 0x99},
      {0x86, 0x86, 0x86}, {0x8F, 0x8F, 0x8F}, {'?', '?', '?'},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ToUpperCp850(nullptr, B(c.byte)), B(c.upper)) << std::hex << c.byte;
    EXPECT_EQ(ToLowerCp850(nullptr, B(c.byte)), B(c.lower)) << std::hex << c.byte;
  }
}

// The ordinal indicators have no capital; upper-casing "1a" with the
// feminine indicator must not turn it into a-ring.
TEST(CaseMaps, keeps_ordinal_indicators_when_upper_casing) {
  EXPECT_EQ(ToUpperCp850(nullptr, B(0xA6)), B(0xA6));
  EXPECT_EQ(ToUpperCp850(nullptr, B(0xA7)), B(0xA7));
}

}  // namespace

}  // namespace es_en
