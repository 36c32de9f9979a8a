/*
 * Fixes the behaviour of the CStr string class: how its buffer grows, how operations treat their
 * own text as input, and what happens at positions outside the text. Most tests run a table of
 * small cases on fresh strings and compare the contents through Str. Positions in the editing and
 * searching methods count from 1, while the substring constructor counts from 0.
 */
#include "engine/core/cstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zelvo {

namespace {

// Builds from Length and not from the terminator, so a wrong length shows up as a difference.
std::string Str(const CStr& s) { return std::string(s.Text(), size_t(s.Length())); }

// Room for the terminator is counted: 31 characters fill a block of 32, and 32 characters need 64.
TEST(CStr, capacity_grows_in_steps_of_32) {
  struct Case { int length; int capacity; };
  constexpr Case kCases[] = {{0, 32}, {1, 32}, {31, 32}, {32, 64}, {63, 64}, {64, 96}};
  for (const Case& c : kCases) {
    CStr s(std::string(size_t(c.length), 'x').c_str());
    EXPECT_EQ(s.Capacity(), c.capacity) << c.length;
    EXPECT_EQ(s.Length(), c.length);
  }
  CStr grown("1234567890123456789012345678901");  // 31: one more character grows it
  grown.AppendChar('!');
  EXPECT_EQ(grown.Capacity(), 64);
  EXPECT_EQ(Str(grown), "1234567890123456789012345678901!");
  EXPECT_EQ(CStr(grown).Capacity(), 64);
}

// A start outside the text or a count of 0 gives an empty string, while a count past the end is
// cut: 38 with 10 leaves "89".
TEST(CStr, substring_constructor_cuts_at_the_end_and_sizes_by_the_whole_text) {
  const char* text = "0123456789012345678901234567890123456789";  // 40
  EXPECT_EQ(Str(CStr(text, 2, 3)), "234");
  EXPECT_EQ(Str(CStr(text, 38, 10)), "89");
  EXPECT_EQ(Str(CStr(text, 40, 1)), "");
  EXPECT_EQ(Str(CStr(text, -1, 1)), "");
  EXPECT_EQ(Str(CStr(text, 3, 0)), "");
  // 40 characters and the terminator round up to 64, although only 3 are kept.
  EXPECT_EQ(CStr(text, 2, 3).Capacity(), 64);
}

TEST(CStr, assign_append_and_concat_survive_aliasing) {
  CStr s("abc");
  // Here the doubled text still fits the first 32 bytes. The 40-character case below needs 81
  // bytes and outgrows its 64 while its own buffer is the source.
  s.Append(s);
  EXPECT_EQ(Str(s), "abcabc");
  CStr longer(std::string(40, 'y').c_str());
  longer.Append(longer);
  EXPECT_EQ(Str(longer), std::string(80, 'y'));
  // The result is also the left operand, so it must not be cleared before it is read.
  CStr::Concat(s, s, CStr("!"));
  EXPECT_EQ(Str(s), "abcabc!");
  EXPECT_EQ(Str(CStr("x") + CStr("yz")), "xyz");
  // Appending NUL leaves text and length unchanged.
  s.AppendChar('\0');
  EXPECT_EQ(Str(s), "abcabc!");

  CStr wide(std::string(40, 'z').c_str());
  wide.Assign(CStr("q"));  // fits: the buffer is kept
  EXPECT_EQ(wide.Capacity(), 64);
  EXPECT_EQ(Str(wide), "q");
  s = s;
  EXPECT_EQ(Str(s), "abcabc!");
}

TEST(CStr, fill_format_and_from_int) {
  CStr s("old text");
  s.Fill(3, '-');
  EXPECT_EQ(Str(s), "---");
  // A negative count acts like 0 and empties the string.
  s.Fill(-2, '-');
  EXPECT_EQ(Str(s), "");
  s.Format("%s=%d%%", "n", 42);
  EXPECT_EQ(Str(s), "n=42%");
  s.Format("%0300d", 7);  // far past the first buffer
  EXPECT_EQ(s.Length(), 300);
  EXPECT_EQ(s.Text()[299], '7');
  EXPECT_EQ(Str(CStr::FromInt(-15)), "-15");
}

// Position 1 inserts in front and length + 1 appends, so 4 is the last valid one for "abc". 0 and
// 5 leave the text as it was.
TEST(CStr, insert_at_valid_and_invalid_positions) {
  struct Case { int position; const char* result; };
  constexpr Case kCases[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {0, "abc"}, {5, "abc"}};
  for (const Case& c : kCases) {
    CStr s("abc");
    s.InsertAt(c.position, CStr("XY"));
    EXPECT_EQ(Str(s), c.result) << c.position;
  }
  CStr self("ab");
  // Position 2 splits "ab" around its own copy: "a", "ab", "b".
  self.InsertAt(2, self);
  EXPECT_EQ(Str(self), "aabb");
}

// Both accessors count from 1, AtFromEnd starting at the last character. The first character
// answers for positions outside the text, as the pointer comparisons with Text show.
TEST(CStr, access_by_position_falls_back_to_the_first_character) {
  CStr s("abc");
  EXPECT_EQ(*s.At(2), 'b');
  EXPECT_EQ(s.At(0), s.Text());
  EXPECT_EQ(s.At(4), s.Text());
  EXPECT_EQ(s.AtFromEnd(1), 'c');
  EXPECT_EQ(s.AtFromEnd(3), 'a');
  EXPECT_EQ(s.AtFromEnd(4), 'a');
}

// Truncate takes the first position to drop, so 3 keeps two characters. DeleteLeft takes a count,
// and Delete a position and a count that is cut at the end. A start outside the text changes
// nothing.
TEST(CStr, cutting_operations) {
  struct Case { const char* name; void (*op)(CStr&); const char* result; };
  const Case kCases[] = {
      {"truncate", [](CStr& s) { s.Truncate(3); }, "ab"},
      {"truncate 1", [](CStr& s) { s.Truncate(1); }, ""},
      {"truncate out", [](CStr& s) { s.Truncate(6); }, "abcde"},
      {"delete left", [](CStr& s) { s.DeleteLeft(2); }, "cde"},
      {"delete left all", [](CStr& s) { s.DeleteLeft(5); }, ""},
      {"delete left out", [](CStr& s) { s.DeleteLeft(0); }, "abcde"},
      {"delete", [](CStr& s) { s.Delete(2, 2); }, "ade"},
      {"delete to end", [](CStr& s) { s.Delete(4, 9); }, "abc"},
      {"delete out", [](CStr& s) { s.Delete(6, 1); }, "abcde"},
  };
  for (const Case& c : kCases) {
    CStr s("abcde");
    c.op(s);
    EXPECT_EQ(Str(s), c.result) << c.name;
  }
}

// Left with more characters than the text has gives an empty result, whereas Mid cuts its count
// and returns what is left.
TEST(CStr, left_tail_and_mid) {
  CStr s("abcde");
  CStr out("stale");
  struct Case { const char* name; void (*op)(const CStr&, CStr&); const char* result; };
  const Case kCases[] = {
      {"left", [](const CStr& s, CStr& o) { s.Left(o, 2); }, "ab"},
      {"left all", [](const CStr& s, CStr& o) { s.Left(o, 5); }, "abcde"},
      {"left too many", [](const CStr& s, CStr& o) { s.Left(o, 6); }, ""},
      {"left none", [](const CStr& s, CStr& o) { s.Left(o, 0); }, ""},
      {"tail", [](const CStr& s, CStr& o) { s.Tail(o, 4); }, "de"},
      {"tail out", [](const CStr& s, CStr& o) { s.Tail(o, 6); }, ""},
      {"mid", [](const CStr& s, CStr& o) { s.Mid(o, 2, 2); }, "bc"},
      {"mid past end", [](const CStr& s, CStr& o) { s.Mid(o, 4, 10); }, "de"},
      {"mid out", [](const CStr& s, CStr& o) { s.Mid(o, 0, 2); }, ""},
  };
  for (const Case& c : kCases) {
    // The old content makes a case fail if the method leaves out untouched instead of emptying it.
    out = CStr("stale");
    c.op(s, out);
    EXPECT_EQ(Str(out), c.result) << c.name;
  }
  s.Left(s, 3);  // out may be the string itself
  EXPECT_EQ(Str(s), "abc");
}

// Find answers a position from 1, so 0 can mean no match. An empty pattern is not found, and it is
// neither a prefix nor a suffix.
TEST(CStr, searching_and_comparing) {
  CStr s("banana");
  EXPECT_EQ(s.Find(CStr("nan")), 3);
  EXPECT_EQ(s.Find(CStr("x")), 0);
  EXPECT_EQ(s.Find(CStr()), 0);
  EXPECT_TRUE(s.StartsWith(CStr("ban")));
  EXPECT_FALSE(s.StartsWith(CStr()));
  EXPECT_FALSE(s.StartsWith(CStr("bananas")));
  EXPECT_TRUE(s.EndsWith(CStr("ana")));
  EXPECT_FALSE(s.EndsWith(CStr()));
  EXPECT_TRUE(s.Equals("banana"));
  EXPECT_FALSE(s.Equals("banan"));
  EXPECT_TRUE(StrEqualsCStr("banana", s));
  EXPECT_FALSE(s.Equals(CStr("Banana")));
}

TEST(CStr, case_insensitive_equality_and_case_changes) {
  CStr capitals("CAMI\xE0N \xB5RBOL");   // with O acute and A acute capitals
  CStr small("cami\xA2n \xA0rbol");
  EXPECT_TRUE(capitals.EqualsNoCase(small, 0));
  // A matching beginning is not enough; the lengths must agree too.
  EXPECT_FALSE(capitals.EqualsNoCase(CStr("cami\xA2n"), 0));
  small.MakeUpper(0);
  EXPECT_TRUE(small.Equals(capitals));
  small.MakeLower(0);
  EXPECT_TRUE(small.Equals("cami\xA2n \xA0rbol"));
}

// ToInt keeps the leading digits of "12ab", but TryToInt answers 0 and reports failure. A number
// too large is held at 2147483647 and is not a failure.
TEST(CStr, integer_parsing) {
  struct Case { const char* text; int toInt; int tried; char failed; };
  constexpr Case kCases[] = {
      {"0x1F", 31, 31, 0}, {"0X10", 16, 16, 0}, {"-42", -42, -42, 0},
      {"12ab", 12, 0, 1},  {"", 0, 0, 1},       {"99999999999", 2147483647, 2147483647, 0},
  };
  for (const Case& c : kCases) {
    CStr s(c.text);
    EXPECT_EQ(s.ToInt(), c.toInt) << c.text;
    // Starts at neither 0 nor 1, so the flag must be written on success as well.
    char failed = 7;
    EXPECT_EQ(s.TryToInt(&failed), c.tried) << c.text;
    EXPECT_EQ(failed, c.failed) << c.text;
  }
}

TEST(CStr, read_from_stored_form) {
  // The stored form is a four-byte length, low byte first, then the text without a terminator. The
  // literal is split because "abc" would otherwise be read as part of the last hex escape.
  const char good[] = "\x03\x00\x00\x00" "abcZ";
  CStr s("keep");
  // The answer is the bytes used, 4 + 3, so the trailing 'Z' is left for the next reader.
  EXPECT_EQ(s.ReadFrom(good, 8), 7);
  EXPECT_EQ(Str(s), "abc");
  EXPECT_EQ(s.StoredSize(), 7);

  // The length claims 10 characters but only 8 follow. A failed read answers 0 and keeps the old
  // text.
  const char shortBuffer[12] = {10, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  CStr t("keep");
  EXPECT_EQ(t.ReadFrom(shortBuffer, 12), 0);
  EXPECT_EQ(Str(t), "keep");
  const char negative[] = "\xFF\xFF\xFF\xFF";
  EXPECT_EQ(t.ReadFrom(negative, 4), 0);
  // Three bytes cannot even hold the length.
  EXPECT_EQ(t.ReadFrom(good, 3), 0);
  EXPECT_EQ(Str(t), "keep");

  // The 100 characters exceed the block that "keep" needs, so a successful read must also grow the
  // buffer.
  std::string big(4 + 100, 'q');
  big[0] = 100;
  big[1] = big[2] = big[3] = 0;
  EXPECT_EQ(t.ReadFrom(big.data(), int(big.size())), 104);
  EXPECT_EQ(Str(t), std::string(100, 'q'));
}

}  // namespace

}  // namespace zelvo
