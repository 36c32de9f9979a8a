/*
 * Pins the UTF-8 and UTF-16 conversions to literal bytes and units, with a letter after some of
 * the faults to show where decoding picks up again.
 */
#include <gtest/gtest.h>

#include "platform/text/utf.h"

namespace {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

TEST(Utf, RoundTripsEveryPlane) {
  const std::string text = "a\xC3\xA1\xE2\x80\xA6\xD0\x96\xF0\x9F\x98\x80";  // a á … Ж 😀
  const std::u16string wide = Utf8ToUtf16(text);
  // The last character, U+1F600, is past 0xFFFF and needs two units; the other four fit in one.
  EXPECT_EQ(wide, (std::u16string{u'a', 0xE1, 0x2026, 0x416, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf, ReplacesMalformedInputWithoutDroppingTheRest) {
  struct Case {
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},             // stray continuation
      {"a\xC3", u"a\uFFFD"},               // cut sequence
      {"\xC0\xAFz", u"\uFFFDz"},           // overlong
      {"\xED\xA0\x80z", u"\uFFFDz"},       // encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out);
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800, u'y'}), "x\xEF\xBF\xBDy");
}

TEST(Utf, TellsWellFormedUtf8FromOtherBytes) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  // The last row decodes to 0x110000, one past the highest code point; "sof\xE1" ends on a lead
  // byte that still wants two more bytes.
  const Case cases[] = {
      {"", true},           {"sof\xC3\xA1", true},    {"\xEF\xBB\xBFhola", true}, {"\xF0\x9F\x90\x95", true},
      {"sof\xE1", false},  {"a\x80z", false},       {"a\xC3", false},           {"\xC0\xAF", false},
      {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
