/*
 * Pins the byte-level character tables: class masks, case mapping in its modes, and CCharSet
 * membership. Fixed samples give the expected masks and case pairs, then loops over all 256 bytes
 * check that upper and lower case agree with each other and that a set answers like a plain search
 * of its list. The tests share no state and can run in any order.
 */
#include "engine/core/char_class.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zelvo {

namespace {

// Bytes above 0x7F can be negative as char, so both sides of a comparison are narrowed the same
// way.
char B(int byte) { return char(byte); }

TEST(CharClass, sample_bytes_carry_their_masks) {
  // byte is an int so that it can index the table without a sign problem.
  struct Case { int byte; uint8_t mask; };
  constexpr Case kCases[] = {
      {'a', 0x05}, {'z', 0x05}, {'A', 0x0A}, {'Z', 0x0A}, {'0', 0x20}, {'$', 0x20},
      {' ', 0x00}, {'\'', 0x40}, {'-', 0x40}, {'.', 0x40}, {',', 0x80}, {'?', 0x80},
      {0x00, 0x10}, {0x1F, 0x10}, {0x81, 0x01}, {0xA4, 0x01}, {0xA6, 0x01}, {0xA5, 0x02},
      {0xB5, 0x02}, {0x87, 0x00}, {0x9C, 0x20}, {0xC8, 0x20}, {0xDA, 0x20}, {0xC1, 0x80},
      {0xA8, 0x80}, {0xAD, 0x80}, {0xC2, 0x40}, {0xFC, 0x00}, {0xFF, 0x10},
  };
  for (const Case& c : kCases) EXPECT_EQ(g_charClass[c.byte], c.mask) << std::hex << c.byte;
}

struct CaseMapCase {
  int byte;
  int mode;
  int upper;
  int lower;
};

// ToUpperChar / ToLowerChar in both modes; other modes only lower A-Z.
constexpr CaseMapCase kCaseMaps[] = {
    {'a', 0, 'A', 'a'},   {'A', 0, 'A', 'a'},   {0x98, 0, 'Y', 0x98}, {'Y', 0, 'Y', 'y'},
    {0xA0, 0, 0xB5, 0xA0}, {0xB5, 0, 0xB5, 0xA0}, {0xA4, 0, 0xA5, 0xA4}, {0xA5, 0, 0xA5, 0xA4},
    {0x81, 0, 0x9A, 0x81}, {0x94, 0, 0x99, 0x94}, {0xEC, 0, 0xED, 0xEC}, {0x91, 0, 0x91, 0x91},
    {'1', 0, '1', '1'},
    {'a', 1, 'a', 'a'},   {'A', 1, 'A', 'a'},   {0xA0, 1, 0x80, 0xA0}, {0x80, 1, 0x80, 0xA0},
    {0xE0, 1, 0x90, 0xE0}, {0x90, 1, 0x90, 0xE0}, {0xF1, 1, 0xF0, 0xF1}, {0xF0, 1, 0xF0, 0xF1},
    {'a', 7, 'a', 'a'},   {'A', 7, 'A', 'a'},   {0xB5, 7, 0xB5, 0xB5},
};

class CaseMaps : public testing::TestWithParam<CaseMapCase> {};

TEST_P(CaseMaps, upper_and_lower) {
  // Mode 7 stands for the modes other than 0 and 1: 'A' still lowers, but 0xB5 stays as it is.
  const CaseMapCase& c = GetParam();
  EXPECT_EQ(ToUpperChar(B(c.byte), c.mode), B(c.upper));
  EXPECT_EQ(ToLowerChar(B(c.byte), c.mode), B(c.lower));
}

INSTANTIATE_TEST_SUITE_P(CharClass, CaseMaps, testing::ValuesIn(kCaseMaps));

// Every capital made by ToUpperChar lowers back, except y-diaeresis -> Y.
TEST(CharClass, upper_case_lowers_back_in_both_modes) {
  for (int mode : {0, 1}) {
    for (int b = 0; b < 256; ++b) {
      char upper = ToUpperChar(B(b), mode);
      // Bytes without a capital in this mode prove nothing here. 0x98 becomes 'Y', which lowers to
      // 'y'.
      if (upper == B(b) || b == 0x98) continue;
      EXPECT_EQ(ToLowerChar(upper, mode), B(b)) << "mode " << mode << " byte " << b;
      EXPECT_TRUE(IsUpperLetter(upper, mode));
      EXPECT_FALSE(IsUpperLetter(B(b), mode));
    }
  }
  EXPECT_FALSE(IsUpperLetter('5', 0));
}

// Every byte answers as the scan of the list would, the cp850 letters above
// 0x7F and the last bit of each word included; NUL is never a member.
TEST(CharClass, char_set_holds_the_bytes_of_its_list) {
  constexpr char kList[] = "a?\x7F\x80\xA4\xBF\xC0\xFF";
  constexpr CCharSet kSet(kList);
  // Requires the set to be built and queried at compile time.
  static_assert(kSet.Has('\xA4') && !kSet.Has('b'));
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(kSet.Has(B(b)), b != 0 && std::string_view(kList).find(B(b)) != std::string_view::npos) << b;
  // An empty list must give a set without members.
  EXPECT_FALSE(CCharSet("").Has('a'));
}

}  // namespace

}  // namespace zelvo
