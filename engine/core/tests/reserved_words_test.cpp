// Reserved words and placeholders: the table, the marks and the wide-text
// insertion.
#include "engine/core/reserved_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/placeholder_marks.h"

namespace zelvo {

namespace {


// Indexes count from 0, while Add returns 1 for success and not an index.
TEST(ReservedWordTableTest, KeepsThreeVectorsInStep) {
  ReservedWordTable table;
  EXPECT_EQ(table.Add(u"uno", kReservedKeepSource, u""), 1);
  EXPECT_EQ(table.Add(u"dos", kReservedReplace, u"two"), 1);
  EXPECT_EQ(table.Count(), 2);
  std::u16string out = u"x";
  int kind = -1;
  EXPECT_EQ(table.GetReplacement(1, &out), 1);
  EXPECT_EQ(out, u"two");
  EXPECT_EQ(table.GetNumber(1, &kind), 1);
  EXPECT_EQ(kind, kReservedReplace);
  // The index 2 is one past the end. The getter reports 0 and also empties the output, which still
  // held "two" from the call above, so a caller cannot go on with a stale value.
  EXPECT_EQ(table.GetSource(2, &out), 0);
  EXPECT_EQ(out, u"");
  EXPECT_EQ(table.GetNumber(-1, &kind), 0);
  EXPECT_EQ(kind, 0);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
}

TEST(PlaceholderMarksTest, PrefixFollowsTheFirstLetter) {
  struct Case {
    std::u16string text;
    const char16_t* prefix;
  };
  const Case cases[] = {{u"\u00C9xito", u"AZJQ"}, {u"7 d\u00EDas", u"ZAJQ"}, {u"\u00C7a", u"ZAJQ"},
                        {u"\u0178", u"AZJQ"},      {u"\u009F", u"ZAJQ"},     {u"", u"ZAJQ"},
                        {u"year", u"AZJQ"}};
  for (const Case& c : cases) EXPECT_EQ(std::u16string(PlaceholderPrefixFor(c.text)), c.prefix);
  EXPECT_EQ(MakePlaceholder(u"casa", 12), u"ZAJQ12X");
  // The check ignores case and needs the whole four-letter prefix.
  EXPECT_TRUE(IsPlaceholderMarker("azjq1X"));
  EXPECT_FALSE(IsPlaceholderMarker("AZJ"));
  EXPECT_EQ(FindPlaceholderMarkerW(u"la ZAJQ0X"), 3);
  EXPECT_EQ(FindPlaceholderMarkerW(u"la AZJQ"), -1);  // no room for a number
}

TEST(PlaceholderMarksTest, NumberedMarkers) {
  char out[16] = {};
  // The result is the number in the marker, not its length. The word behind the marker is copied
  // up to the blank, and the limit 15 leaves room for the terminator in 16 bytes.
  EXPECT_EQ(ParseNumberedMarker("ZQYW12Pabc def", out, 15), 12);
  EXPECT_STREQ(out, "abc");
  EXPECT_EQ(ParseNumberedMarker("ZQYW7P"), 7);
  // No digits, a wrong closing letter, lower case, a short prefix and empty text each give -1, so
  // 0 remains free as a number.
  for (const char* text : {"ZQYWP", "ZQYW3x", "zqyw1P", "ZQY1P", ""}) EXPECT_EQ(ParseNumberedMarker(text), -1) << text;
}

TEST(InsertPlaceholdersWTest, ProtectsRunsOfUntranslatableCharacters) {
  struct Case {
    std::u16string text;
    std::u16string protectedText;
    std::vector<std::u16string> pieces;
  };
  const Case cases[] = {
      {u"AZJQ1X casa", u"AZJO1X casa", {}},  // existing prefix letters are broken first
      {u"uno \u0416\u0416 \u0416\u0416\u0416", u"uno ZAJQ0X ZAJQ1X", {u"\u0416\u0416", u"\u0416\u0416\u0416"}},
      {u"x\u00D7", u"xZAJQ0X", {u"\u00D7"}},  // a run at the very end
      {u"\uE000a\uFF21", u"ZAJQ0XaZAJQ1X", {u"\uE000", u"\uFF21"}},
  };
  for (const Case& c : cases) {
    ReservedWordTable table;
    // An entry from earlier use must be gone afterwards: the numbers start at 0 again and the
    // sources equal the new pieces exactly, even when the text has no run to protect.
    table.Add(u"old", 0, u"");
    std::u16string text = c.text;
    InsertPlaceholdersW(&table, &text);
    EXPECT_EQ(text, c.protectedText);
    EXPECT_EQ(table.sources, c.pieces);
  }
}

}  // namespace

}  // namespace zelvo
