/*
 * Exercises the small character and string helpers: case and accent handling for single bytes,
 * bracket and quote lookup, splitting, replacing and copying text, and comparing codes. Most of
 * the checks sit at an edge, such as a result that just fails to fit, a start past the end or a
 * letter without a partner. The last test counts bracket words in an engine's word records instead
 * of working on text.
 */
#include "engine/english_spanish/core/char_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/code_builders.h"

namespace en_es {
namespace {

// Code page 850 letters.
constexpr char kNTilde = '\xA4';
constexpr char kCapitalNTilde = '\xA5';
constexpr char kCCedilla = '\x87';
constexpr char kEAcute = '\x82';
constexpr char kAAcute = '\xA0';
constexpr char kCapitalAAcute = '\xB5';

TEST(CaseMapping, SpanishLettersOnly) {
  EXPECT_EQ(ToUpperCp850(nullptr, kNTilde), kCapitalNTilde);
  // The cedilla maps to itself in both directions, so neither call may turn it into the other
  // case.
  EXPECT_EQ(ToUpperCp850(nullptr, kCCedilla), kCCedilla);
  EXPECT_EQ(ToLowerCp850(nullptr, kCapitalNTilde), kNTilde);
  EXPECT_EQ(ToUpperCp850(nullptr, kAAcute), kCapitalAAcute);
  EXPECT_EQ(ToLowerCp850(nullptr, kCapitalAAcute), kAAcute);
  EXPECT_EQ(ToUpperCp850(nullptr, 'q'), 'Q');
  EXPECT_EQ(ToLowerCp850(nullptr, 'Q'), 'q');
  EXPECT_EQ(ToUpperCp850(nullptr, '7'), '7');
  EXPECT_EQ(ToLowerCp850(nullptr, '\x80'), '\x80');  // C-cedilla has no pair here
}

TEST(Punctuation, PlacesAndPartners) {
  EXPECT_EQ(GetMatchingPunct(nullptr, '('), ')');
  EXPECT_EQ(GetMatchingPunct(nullptr, ']'), '[');
  // Zero means that the character has no partner, whereas a character that is no punctuation at
  // all comes back as itself.
  EXPECT_EQ(GetMatchingPunct(nullptr, '`'), 0);
  EXPECT_EQ(GetMatchingPunct(nullptr, '"'), '"');
  EXPECT_EQ(GetMatchingPunct(nullptr, '<'), '>');
  EXPECT_EQ(GetMatchingPunct(nullptr, 'x'), 'x');
  // The answer is not limited to 0 and 1, so callers have to test for nonzero.
  EXPECT_EQ(IsOpeningBracket(nullptr, '{'), 4);
  EXPECT_EQ(IsClosingQuote(nullptr, '`'), 0);
  // The zero byte is no quote, although a strchr over a set of quotes would find its terminator.
  EXPECT_EQ(IsQuoteChar(nullptr, 0), 0);
  EXPECT_EQ(IsApostrophe(nullptr, '\xC2'), 1);
}

TEST(Vowels, AcuteCapitalsAreNotStripped) {
  EXPECT_EQ(IsVowelLetter(kEAcute, 0), 1);
  EXPECT_EQ(IsVowelLetter(kAAcute, 0), 0);
  EXPECT_EQ(IsVowelLetter('y', 0), 1);
  EXPECT_EQ(IsVowelLetter('b', 0), 0);
  EXPECT_EQ(IsVowelLetter('\xA0', 1), 1);  // code page 866 small a
  EXPECT_EQ(IsVowelLetter('a', 2), 0);
  EXPECT_EQ(StripAccent('\x8A'), 'e');
  // The tilde letter is a letter of its own in Spanish and is not reduced to 'n'.
  EXPECT_EQ(StripAccent(kNTilde), kNTilde);
}

struct SplitCase {
  const char* text;
  char separator;
  std::vector<std::string> words;
};

// A hyphen becomes a word of its own when splitting at spaces, but not at '/'. Runs of separators
// and one at the end add no empty words, while a leading hyphen leaves an empty word in front.
// Earlier content of the list is discarded.
TEST(SplitTextToList, HyphenStandsAlone) {
  const SplitCase kCases[] = {
      {"well-known", ' ', {"well", "-", "known"}},
      {"-known", ' ', {"", "-", "known"}},
      {"a  b\tc", ' ', {"a", "b", "c"}},
      {"a//b/", '/', {"a", "b"}},
      {"x-y", '/', {"x-y"}},
  };
  for (const SplitCase& c : kCases) {
    std::vector<std::string> list = {"stale"};
    SplitTextToList(c.text, list, c.separator);
    EXPECT_EQ(list, c.words) << c.text;
  }
}

TEST(ReplaceAllText, RefusesAResultThatReachesTheBuffer) {
  char text[16] = "a-b-c";
  // The replacement contains the searched text, so inserted hyphens must not be searched again.
  EXPECT_EQ(ReplaceAllText(text, "-", "--", 10), 1);
  EXPECT_STREQ(text, "a--b--c");
  // Three letters and four hyphens doubled make 3 + 4 * 2 = 11 characters, which leaves no room
  // for the terminator in 11, so the text stays as it was.
  EXPECT_EQ(ReplaceAllText(text, "-", "xx", 11), 0);  // 11 characters
  EXPECT_STREQ(text, "a--b--c");
  EXPECT_EQ(ReplaceAllText(text, "--", "", 16), 1);
  EXPECT_STREQ(text, "abc");
}

TEST(CopySubstring, KeepsTheTerminatorInsideTheBuffer) {
  char buffer[6];
  std::memset(buffer, 'z', sizeof buffer);
  // A size of 4 holds three characters and the terminator; the byte behind it must keep its 'z'.
  CopySubstring("abcdefghij", 2, 8, buffer, 4);
  EXPECT_STREQ(buffer, "cde");
  EXPECT_EQ(buffer[4], 'z');
  CopySubstring("abc", 1, 0, buffer, 4);
  EXPECT_STREQ(buffer, "");
  CopySubstring("abc", 5, 2, buffer, 4);
  EXPECT_STREQ(buffer, "");
}

TEST(Codes, HeadComparisonIsBounded) {
  std::vector<char> a(1600, '0');
  std::vector<char> b(1600, '0');
  b[1536] = 'x';  // past the code
  // The requested 2000 is cut to the code's 1536 characters, so index 1535 is the last that
  // counts. A length of 0 answers 0, not equal.
  EXPECT_EQ(CodeHeadEquals(a.data(), b.data(), 2000), 1);
  b[1535] = 'x';
  EXPECT_EQ(CodeHeadEquals(a.data(), b.data(), 2000), 0);
  EXPECT_EQ(CodeHeadEquals(a.data(), b.data(), 0), 0);
  // The position counts from 1: the tab at index 2 gives 3.
  EXPECT_EQ(FindTab(nullptr, "ab\tc"), 3);
  EXPECT_EQ(FindTab(nullptr, "abc"), -1);
  // Bytes have to compare as unsigned; as a signed char, A0 would be negative and sort before 'a'.
  EXPECT_EQ(CompareStrings("a", "\xA0"), -1);
}

TEST(Wide, EnglishConversion) {
  char16_t wide[4] = {u'x', u'x', u'x', u'x'};
  // The counted version writes no terminator, so the third unit stays; the other one ends its text
  // with 0.
  AnsiToWideN("ab", wide, 2);
  EXPECT_EQ(wide[0], u'a');
  EXPECT_EQ(wide[1], u'b');
  EXPECT_EQ(wide[2], u'x');
  AnsiToWide("c", wide);
  EXPECT_EQ(wide[0], u'c');
  EXPECT_EQ(wide[1], 0);
}

TEST(CountOpenBracketsBefore, CountsTheMarksDirectlyBefore) {
  auto engine = BuildCodeEngine();
  std::vector<WordRecord> records(kWordRecordCount);
  for (WordRecord& r : records) InitWordRecord(&r);
  const char* categories = "n(\"[v";
  for (int i = 1; i <= 5; ++i) records[size_t(i)].code[0] = categories[i - 1];
  engine->words = records.data();
  engine->wordCount = 5;
  // Counting runs backwards from word 5 over '[', '"' and '(' and stops at the noun, giving 3.
  // Word 2 has the noun directly before it and word 1 has nothing before it, so both give 0.
  EXPECT_EQ(CountOpenBracketsBefore(engine.get(), 5), 3);
  EXPECT_EQ(CountOpenBracketsBefore(engine.get(), 2), 0);
  EXPECT_EQ(CountOpenBracketsBefore(engine.get(), 1), 0);
}

}  // namespace
}  // namespace en_es
