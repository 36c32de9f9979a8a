// Which tokens are kept as written, where a kept token lies inside a run of
// marks, tags, quote runs and the blank before a minus sign or a path.
#include "engine/core/kept_tokens.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zelvo {
namespace {

struct KeptCase {
  const char* text;
  bool kept;
};

// Many entries are near misses of each other, so a loosened rule shows up at once: "C#" and "#1"
// are kept but "#" is not, "GTK+" is kept but "2+" and "a+b" are not, and an address with two @
// signs is refused.
constexpr KeptCase kKept[] = {
    {"https://x.com", true},           {"http://x.com/p?id=5&x=1#top", true},
    {"www.example.org", true},         {"www.", false},
    {"ana@x.com", true},               {"ana.b-c@mail.x.es", true},
    {"@ana", false},                   {"ana@x", false},
    {"a@b@c.com", false},              {"/home/juan", true},
    {"~/notas.txt", true},             {"./run", true},
    {"C:\\dir\\f.txt", true},          {"/a", false},  // a mark-led word, not a path
    {"y/o", false},                    {"C++", true},
    {"C#", true},                      {"#1", true},
    {"a&b", true},                     {"R&D", true},
    {"&", false},                      {"#", false},
    {"++", false},                     {"<p>", true},
    {"</b>", true},                    {"<br/>", true},
    {"<>", false},                     {"casa", false},
    {"casa-blanca", false},            {"3,5", false},
    {"e.g.", false},                   {"://x", false},
    {"GTK+", true},                    {"2+", false},
    {"+", false},                      {"a+b", false},
};

TEST(KeptTokensTest, KeptTokens) {
  for (const KeptCase& c : kKept)
    EXPECT_EQ(IsKeptToken(c.text, int(std::strlen(c.text))), c.kept) << c.text;
}

TEST(KeptTokensTest, MarksAroundAKeptTokenAreSetAside) {
  struct Case {
    const char* run;
    int start, end;  // -1: none
  } const cases[] = {
      {"<ana@x.com>,", 1, 10}, {"(https://x.com).", 1, 14}, {"\"C#\"", 1, 3},
      {"/home/juan.", 0, 10},  {"casa.", -1, -1},           {"\xA8" "C++?", 1, 4},
  };
  for (const Case& c : cases) {
    int start = -1, end = -1;
    const bool found = FindKeptToken(c.run, 0, int(std::strlen(c.run)), &start, &end);
    EXPECT_EQ(found, c.start >= 0) << c.run;
    // With nothing found there are no offsets to compare; only the result itself is checked for
    // "casa.".
    if (!found) continue;
    EXPECT_EQ(start, c.start) << c.run;
    EXPECT_EQ(end, c.end) << c.run;
  }
}

// The length includes both angle brackets, and a blank after the opening one or a missing closing
// one gives 0. A single quote mark is not yet a run.
TEST(KeptTokensTest, TagsAndQuoteRuns) {
  EXPECT_EQ(TagLengthAt("<b>come", 7), 3);
  EXPECT_EQ(TagLengthAt("</p>", 4), 4);
  EXPECT_EQ(TagLengthAt("< b>", 4), 0);
  EXPECT_EQ(TagLengthAt("<b", 2), 0);
  EXPECT_TRUE(IsQuoteRun("\"\"\"", 3));
  EXPECT_FALSE(IsQuoteRun("\"", 1));
  EXPECT_FALSE(IsQuoteRun("\"a\"", 3));
}

TEST(KeptTokensTest, BlankBeforeMinusSignPathOrRun) {
  // k is the index of the character behind the blank: in "have -5 euros" the blank is at 4 and the
  // minus at 5. The second minus of "--", at 6, is answered like the first.
  struct Case {
    const char* text;
    int k;
    bool keeps;
  } const cases[] = {
      {"have -5 euros", 5, true},   {"and /home/john", 4, true}, {"said -- no", 5, true},
      {"said -- no", 6, true},      {"so -called", 3, false},    {"a /b", 2, false},
      {"x - y", 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeepsBlankBefore(c.text, int(std::strlen(c.text)), c.k), c.keeps) << c.text << " at " << c.k;
}

TEST(KeptTokensTest, ControlCharactersBecomeBlanks) {
  // An array, not a pointer to a literal, because the text is changed in place. Each control
  // character turns into one blank, so the length stays the same. The literal is split because the
  // c after \x01 is a hex digit.
  char text[] = "bien\t!N\x01" "conocido";
  BlankControlCharacters(text, int(std::strlen(text)));
  EXPECT_STREQ(text, "bien !N conocido");
}

}  // namespace
}  // namespace zelvo
