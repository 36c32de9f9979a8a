/*
 * Runs the character predicates through one table, each with bytes it must accept and bytes it
 * must refuse.
 */
#include "engine/core/char_tests.h"

#include <gtest/gtest.h>

namespace zelvo {

namespace {

TEST(CharTests, character_sets) {
  using Test = int (*)(CEngineFrame*, char);
  // The predicates share one signature and are called with a null frame, so their answers must
  // depend on the character alone.
  struct Case { const char* name; Test test; const char* members; const char* others; };
  const Case kCases[] = {
      {"quote", IsQuoteChar, "\"'", "`a\xC2"},
      {"quote mark", IsQuoteMark, "\"'", "`a"},
      {"bracket", IsBracketChar, "()<>[]{}", "a/"},
      {"opening", IsOpeningBracket, "(<[{", ")>]}"},
      {"closing", IsClosingBracket, ")>]}", "(<[{"},
      {"apostrophe", IsApostrophe, "'\xC2", "\"`"},
      {"amp or hash", IsAmpOrHash, "&#", "%"},
      {"vowel aeio", IsVowelAEIO, "AEIOaeio", "Uu\xA0"},
      {"vowel", IsVowelChar, "AEIOUYaeiouy\x81\x82\xA0\xA1\xA2\xA3\xB5\x90\xD6\xE0\xE9\x9A\xB3\xB4\xC4\x91\x92",
       "bnx\xA4\xA5\x86\x8F\x94\x99\x98"},
  };
  for (const Case& c : kCases) {
    // Any nonzero answer counts as true.
    for (const char* p = c.members; *p; ++p) EXPECT_NE(c.test(nullptr, *p), 0) << c.name << " " << *p;
    for (const char* p = c.others; *p; ++p) EXPECT_EQ(c.test(nullptr, *p), 0) << c.name << " " << *p;
    // The loops stop at the terminator, so NUL needs its own check.
    EXPECT_EQ(c.test(nullptr, '\0'), 0) << c.name;
  }
}

}  // namespace

}  // namespace zelvo
