/*
 * Checks the engine's byte-string helpers on small inputs worked out by hand: bounded copies and
 * joins, edits in place, length-prefixed strings, searches, comparisons and the conversion between
 * engine bytes and UTF-16. The tests share no state, but inside a test the calls often build on
 * one another: a buffer left by one call is the input of the next, or proves that the next wrote
 * nothing. The limits of the string copies and joins do not count the terminator, so a destination
 * needs one byte more than its limit.
 */
#include "engine/core/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/cstr.h"

namespace zelvo {

namespace {

TEST(TextUtils, copy_substring_bounds) {
  char dst[16];
  const char* src = "abcdef";
  // The start counts from 0, and the result points just behind the last character copied: 2 + 3 =
  // 5. Below, the limit 2 cuts a count of 9, and a negative count copies nothing.
  EXPECT_EQ(CopySubstring(src, 2, 3, dst, 10), src + 5);
  EXPECT_STREQ(dst, "cde");
  CopySubstring(src, 1, 9, dst, 2);
  EXPECT_STREQ(dst, "bc");
  CopySubstring(src, 1, 0, dst, 10);
  EXPECT_STREQ(dst, "");
  CopySubstring(src, 4, -2, dst, 10);
  EXPECT_STREQ(dst, "");
  // A start past the end copies nothing instead of reading past the text.
  EXPECT_EQ(CopySubstring(src, 9, 3, dst, 10), src + 6);
  EXPECT_STREQ(dst, "");
  CopySubstring(src, 4, 10, dst, 10);
  EXPECT_STREQ(dst, "ef");
  // A text without a terminator is read only as far as the copy goes.
  const char unterminated[4] = {'w', 'x', 'y', 'z'};
  // Starting at x, the count 3 would run up to z and the limit 2 stops after y, so measuring the
  // source first would read beyond the array.
  CopySubstring(unterminated, 1, 3, dst, 2);
  EXPECT_STREQ(dst, "xy");
  CopyString("abcdef", dst, 4);
  EXPECT_STREQ(dst, "abcd");
}

TEST(TextUtils, byte_copies) {
  std::string src(2000, 'a');
  std::string dst(2000, 'b');
  CopyBytes(src.data(), dst.data(), 2000);
  // One call copies at most 1024 bytes; the remaining 976 keep their old content.
  EXPECT_EQ(dst, std::string(1024, 'a') + std::string(976, 'b'));
  CopyBytes(src.data(), dst.data() + 1500, 0);
  EXPECT_EQ(dst[1500], 'b');

  char field[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(CopyIfAvailable("wxyz", 4, field, 4), 4);
  EXPECT_EQ(std::string(field, 4), "wxyz");
  // All or nothing: with 3 bytes available and 4 wanted, nothing is copied and the result is 0.
  // The last check shows the field still holding "wxyz".
  EXPECT_EQ(CopyIfAvailable("abcd", 3, field, 4), 0);
  EXPECT_EQ(CopyIfAvailable("abcd", 3, field, 0), 0);
  EXPECT_EQ(std::string(field, 4), "wxyz");
}

TEST(TextUtils, concat_strings_in_place_and_cut) {
  char buf[16] = "abc";
  ConcatStrings(buf, "de", buf, 15);  // appending in place
  EXPECT_STREQ(buf, "abcde");
  char tail[16] = "xyz";
  ConcatStrings("uv", tail, tail, 15);  // prepending
  EXPECT_STREQ(tail, "uvxyz");
  char cut[16];
  ConcatStrings("abcdef", "gh", cut, 4);
  EXPECT_STREQ(cut, "abcd");
  ConcatStrings("ab", "cdef", cut, 4);
  EXPECT_STREQ(cut, "abcd");
  // A negative limit leaves the destination alone, so the result of the call before is still
  // there.
  ConcatStrings("zz", "zz", cut, -1);
  EXPECT_STREQ(cut, "abcd");

  std::string a(1500, 'a');
  std::string big(2101, '\0');
  std::strcpy(big.data(), a.c_str());
  // 1500 characters are present and the limit is 2000, so 500 of the 700 fit.
  ConcatStrings(big.c_str(), std::string(700, 'b').c_str(), big.data(), 2000);
  EXPECT_EQ(std::string(big.c_str()), a + std::string(500, 'b'));
  // Prepending to a long text in place sets the text aside on the heap.
  std::strcpy(big.data(), a.c_str());
  ConcatStrings("xy", big.c_str(), big.data(), 1200);
  EXPECT_EQ(std::string(big.c_str()), "xy" + std::string(1198, 'a'));
  // A b that starts inside the bytes a's copy writes is taken before them.
  char shifted[16] = "abcdef";
  ConcatStrings("123", shifted + 2, shifted, 15);
  EXPECT_STREQ(shifted, "123cdef");
}

TEST(TextUtils, edits_in_place) {
  char dst[16] = "ab";
  // The piece is "de", but with "ab" in place the limit 3 leaves room for one character.
  AppendSubstring("cdef", 1, 2, dst, 3);
  EXPECT_STREQ(dst, "abd");
  AppendSubstring("cdef", 0, 2, dst, 2);  // already longer than the bound
  EXPECT_STREQ(dst, "abd");

  struct Case { int pos; int n; const char* result; };
  // Positions count from 0. A count that runs past the end deletes up to the end, and position 6,
  // the terminator, deletes nothing.
  constexpr Case kDeletes[] = {{1, 2, "adef"}, {4, 10, "abcd"}, {0, 6, ""}, {6, 1, "abcdef"},
                               {2, 0, "abcdef"}};
  for (const Case& c : kDeletes) {
    char s[8] = "abcdef";
    DeleteChars(s, c.pos, c.n);
    EXPECT_STREQ(s, c.result) << c.pos << "," << c.n;
  }

  char blanks[16] = "ab \t  ";
  TrimRight(blanks);
  // Only blanks are trimmed; the tab stops it, and the blank before the tab stays.
  EXPECT_STREQ(blanks, "ab \t");
  char all[4] = "   ";
  TrimRight(all);
  EXPECT_STREQ(all, "");
}

TEST(TextUtils, pascal_strings) {
  // The length byte 3 rules, so the X behind the text is dropped. Both forms of "abc" take four
  // bytes, as the length byte and the terminator trade places, and so the conversion works in
  // place.
  char buf[8] = "\x03" "abcX";
  PascalToCString(buf);
  EXPECT_STREQ(buf, "abc");
  CToPascalString(buf);
  EXPECT_EQ(std::string(buf, 4), "\x03" "abc");
  char empty[2] = "";
  CToPascalString(empty);
  EXPECT_EQ(empty[0], 0);
}

// The length byte cannot hold 300; the text is cut to 255 characters instead
// of being stored with the length 300 modulo 256.
TEST(TextUtils, cuts_long_text_to_255_in_pascal_form) {
  std::string text(300, 'p');
  text.push_back('\0');
  CToPascalString(text.data());
  // The cast matters where char is signed: the byte would otherwise compare as -1.
  EXPECT_EQ(uint8_t(text[0]), 255);
  PascalToCString(text.data());
  EXPECT_EQ(std::string(text.c_str()), std::string(255, 'p'));
}

// The integer results are positions from 1, with 0 for not found, and the terminator is not found
// either. FindLastCharPtr differs: like strrchr, it does find the terminator, at s + 4.
TEST(TextUtils, character_searches) {
  EXPECT_EQ(FindChar('c', "abcc"), 3);
  EXPECT_EQ(FindChar('x', "abc"), 0);
  EXPECT_EQ(FindChar('\0', "abc"), 0);
  EXPECT_EQ(FindLastChar('c', "abcc"), 4);
  EXPECT_EQ(FindLastChar('x', "abc"), 0);
  const char* s = "abca";
  EXPECT_EQ(FindLastCharPtr(s, 'a'), s + 3);
  EXPECT_EQ(FindLastCharPtr(s, 'x'), nullptr);
  EXPECT_EQ(FindLastCharPtr(s, '\0'), s + 4);
  EXPECT_EQ(CountChar('a', "banana"), 3);
  // The result is the first character of the text that is in the set; the order within the set
  // does not matter.
  EXPECT_EQ(FindCharOfSet("yx", "abyx"), 3);
  EXPECT_EQ(FindCharOfSet("q", "abc"), 0);
  EXPECT_EQ(FindCharOfSet(nullptr, "abc"), 0);
  EXPECT_EQ(FindCharOfSet("a", nullptr), 0);
  EXPECT_EQ(FindCharOfSet("", "abc"), 0);
}

// Both searches must give the same position, counted from 1. "aab" in "aaab" fails at the third
// character and has to start again at the second, so a search that skips all it has matched would
// miss it.
TEST(TextUtils, substring_searches_agree) {
  struct Case { const char* pattern; const char* text; int position; };
  constexpr Case kCases[] = {
      {"aab", "aaab", 2}, {" ", "ab c", 3}, {"abc", "ab", 0}, {"xy", "axaxya", 4},
      {"q", "abc", 0},    {"abc", "abc", 1}, {"bd", "abcabd", 5},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FindSubstring(c.pattern, c.text), c.position) << c.pattern << " in " << c.text;
    EXPECT_EQ(FindString(c.pattern, c.text), c.position) << c.pattern << " in " << c.text;
  }
}

TEST(TextUtils, comparisons) {
  EXPECT_EQ(CompareStrings("abc", "abc"), 0);
  EXPECT_EQ(CompareStrings("ab", "abc"), -1);
  EXPECT_EQ(CompareStrings("\xA0", "a"), 1);  // bytes compare unsigned
  EXPECT_EQ(EqualStrings("abc", "abc"), 1);
  EXPECT_EQ(EqualStrings("abc", "abd"), 0);
  // Only ASCII letters are folded here, so accented capitals and small letters remain different
  // keys.
  EXPECT_EQ(CompareNameKeys("ABC", "abc"), 0);
  EXPECT_NE(CompareNameKeys("\xB5", "\xA0"), 0);  // A acute capital vs small: no folding
  EXPECT_LT(CompareNameKeys("abc", "ABD"), 0);
  EXPECT_GT(CompareNameKeys("abcd", "ABC"), 0);
  EXPECT_EQ(CompareNoCaseAsciiN("abcX", "ABCy", 3), 0);
  EXPECT_NE(CompareNoCaseAsciiN("abcX", "ABCy", 4), 0);
  EXPECT_EQ(CompareNoCaseAsciiN("a", "b", 0), 0);
  // The comparison ends at the terminators, although the count 9 goes beyond them.
  EXPECT_EQ(CompareNoCaseAsciiN("ab", "AB", 9), 0);
}

TEST(TextUtils, engine_text_to_wide_and_back) {
  std::u16string wide = u"keep";
  // Empty input returns 0 and keeps the old wide text, whereas WideToAnsiString at the end of this
  // test empties its output.
  EXPECT_EQ(AnsiToWideString(wide, "", 32), 0);
  EXPECT_EQ(wide, u"keep");
  // The result counts the characters without a terminator. The literal is split because the a
  // after \xA5 is a hex digit.
  EXPECT_EQ(AnsiToWideString(wide, "\xA5" "and\xA3", 32), 5);
  EXPECT_EQ(wide, u"\u00D1and\u00FA");
  EXPECT_EQ(AnsiToWideString(wide, "\x84\xA0", 2), 2);  // code page 866
  EXPECT_EQ(wide, u"\u0414\u0430");

  CStr out("stale");
  WideToAnsiString(u"\u00BFAh\u00ED?", out, 32);
  EXPECT_TRUE(out.Equals("\xA8" "Ah\xA1?"));
  WideToAnsiString(u"\u0414\u0430", out, 2);
  EXPECT_TRUE(out.Equals("\x84\xA0"));
  WideToAnsiString(u"\u20AC\u4E2D", out, 1);  // no engine byte for either
  EXPECT_TRUE(out.Equals("??"));
  WideToAnsiString(u"", out, 1);
  EXPECT_TRUE(out.Equals(""));
}

// The preset values, 5 in the number and the address in out, show that the calls leave their
// arguments untouched.
TEST(TextUtils, automation_functions_do_no_work) {
  WCHAR text[] = u"abc";
  EXPECT_EQ(StubGetHostString(text), nullptr);
  EXPECT_EQ(StubAllocHostString("abc", 3), nullptr);
  EXPECT_EQ(StubHostStringFrom(text, 3), nullptr);
  EXPECT_EQ(StubZero(text), 0u);
  EXPECT_EQ(StubHostStringLength(text), 0u);
  StubFreeHostString(text);
  HostValue value;
  value.number = 5;
  StubInitHostValue(&value);
  StubClearHostValue(&value);
  EXPECT_EQ(value.number, 5);
  void* out = &value;
  EXPECT_EQ(StubCreateHostObject(IID_IUnknown, nullptr, 0, IID_IUnknown, &out), E_NOTIMPL);
  EXPECT_EQ(out, &value);
}

}  // namespace

}  // namespace zelvo
