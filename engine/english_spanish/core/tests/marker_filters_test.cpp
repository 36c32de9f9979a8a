/*
 * Checks the functions that look for marker characters in front of a TAB in a translation group
 * and that keep, drop or clear groups by them. A translation is a row of groups ended by '#', each
 * with parts separated by '&', and the record's arrays hold one value per part. A table of cases
 * runs each filter on a fresh entry and compares the return value and the text, and a separate
 * test follows the arrays. All tests share one engine, which is created on first use.
 */
#include "engine/english_spanish/core/marker_filters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// The filters keep their lists in an engine's pools.
CEngine* Engine() {
  // Created at the first call, not at program start. The table of filters below calls Engine()
  // only inside its lambdas, so building the table does not create it.
  static EnginePtr engine = MakeTestEngine();
  return engine.get();
}

// Builds an entry whose paradigms run from 600 and whose group numbers run from 1, so a test can
// tell which parts survived. The caller gives the number of parts, counting those after '&' as
// well: "a#b&c#" has three.
DictEntryRecord Entry(const char* translation, int parts) {
  DictEntryRecord entry;
  std::memset(entry.code, ' ', kCodeSize - 1);
  entry.code[0] = 'a';
  std::snprintf(entry.translation, sizeof entry.translation, "%s", translation);
  for (int k = 0; k < parts; ++k) {
    entry.paradigms[k] = int16_t(600 + k);
    entry.groupNumbers[k] = int16_t(k + 1);
  }
  return entry;
}

TEST(MarkerTests, a_marker_counts_only_before_the_tab_of_its_group) {
  struct Case {
    const char* text;
    char mark;
    int expected;
  };
  const Case cases[] = {
      {"C\tgrande#T\tmayor#", 'C', 1},
      {"C\tgrande#T\tmayor#", 'T', 1},
      {"C\tgrande#T\tmayor#", 'S', 0},
      {"x\tCasa#T\tmayor#", 'C', 0},   // behind the TAB
      {"Casa#T\tmayor#", 'C', 0},      // group without TAB
      {"la&C\tcasa#", 'C', 0},         // TAB in a later part
      {"C\tgrande", 'C', 0},           // no complete group
  };
  for (const Case& c : cases) EXPECT_EQ(HasVariantMarker(Engine(), c.text, c.mark), c.expected) << c.text;
  // One character of the set in front of a TAB is enough. In the next check the '}' stands behind
  // the TAB and does not count.
  EXPECT_EQ(HasVariantMarkerInSet("a\tb#}\tc#", "}_"), 1);
  EXPECT_EQ(HasVariantMarkerInSet("a\t}b#", "}_"), 0);
  EXPECT_EQ(HasVariantMarkerInSetOf(Engine(), "casa", "C"), 0);  // no '#'
  // Here both groups carry the mark and the answer is 0. With one marked and one plain group, as
  // in the next check, it is 1.
  EXPECT_EQ(HasVariantMarkerInSetOf(Engine(), "C\ta#C\tb#", "C"), 0);
  EXPECT_EQ(HasVariantMarkerInSetOf(Engine(), "C\ta#b#", "C"), 1);
  const DictEntryRecord entry = Entry("X\tcasa#", 1);
  EXPECT_EQ(HasEntryVariantMarker(Engine(), &entry, 'X'), 1);
}

// One run of a filter. The lambda fixes the engine and the marks, so filters with different
// parameters fit one function type; expected is the return value.
struct FilterCase {
  const char* name;
  int (*filter)(DictEntryRecord*);
  const char* before;
  int parts;
  int expected;
  const char* after;
};

// The keep filters by a single mark also remove that mark. In "a#CS\tb&c#C\td#" the first group
// goes, "CS" becomes "S" and keeps its TAB, and "C" alone disappears together with its TAB.
// KeepVariantsWithAnyMarker leaves the marks in place. When no group qualifies, or every group
// would be dropped, the result is 0 and the text stays as it was.
const FilterCase kFilters[] = {
    {"keep C", [](DictEntryRecord* e) { return FilterEntryVariantsByMarker(Engine(), e, 'C'); },
     "C\tgrande#big#", 2, 1, "grande#"},
    {"keep T absent", [](DictEntryRecord* e) { return FilterEntryVariantsByMarker(Engine(), e, 'T'); },
     "C\tgrande#big#", 2, 0, "C\tgrande#big#"},
    {"keep C with other marks", [](DictEntryRecord* e) { return FilterEntryVariantsByMarker(Engine(), e, 'C'); },
     "a#CS\tb&c#C\td#", 4, 1, "S\tb&c#d#"},
    {"drop F", [](DictEntryRecord* e) { return FilterDictEntryVariantsByMarker(Engine(), e, 'F'); },
     "F\ta#b#F\tc#", 3, 1, "b#"},
    {"drop F everywhere", [](DictEntryRecord* e) { return FilterDictEntryVariantsByMarker(Engine(), e, 'F'); },
     "F\ta#F\tb#", 2, 0, "F\ta#F\tb#"},
    {"keep any", [](DictEntryRecord* e) { return KeepVariantsWithAnyMarker(Engine(), e, "G\x1D"); },
     "a#\x1D\tb#G\tc#", 3, 1, "\x1D\tb#G\tc#"},
    {"keep any none", [](DictEntryRecord* e) { return KeepVariantsWithAnyMarker(Engine(), e, "G"); },
     "a#b#", 2, 0, "a#b#"},
    {"drop marked", [](DictEntryRecord* e) { return DropMarkedEntryGroups(Engine(), e); },
     "S\ta#b#=\tc#", 3, 1, "b#"},
    {"drop marked all", [](DictEntryRecord* e) { return DropMarkedEntryGroups(Engine(), e); },
     "S\ta#=\tc#", 2, 0, "S\ta#=\tc#"},
    {"clear", [](DictEntryRecord* e) { return ClearVariantMarks(Engine(), e); },
     "S=\ta#b#\x10\tc#", 3, 1, "a#b#c#"},
    {"clear none", [](DictEntryRecord* e) { return ClearVariantMarks(Engine(), e); },
     "Q\ta#b#", 2, 0, "Q\ta#b#"},
};

class MarkerFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(MarkerFilters, keep_or_drop_marked_groups) {
  const FilterCase& c = GetParam();
  DictEntryRecord entry = Entry(c.before, c.parts);
  // The filter works in place, so the entry is copied first for the comparison below.
  const DictEntryRecord original = entry;
  EXPECT_EQ(c.filter(&entry), c.expected);
  EXPECT_STREQ(entry.translation, c.after);
  // A result of 0 must leave the paradigms as they were, not only the text.
  if (c.expected == 0) {
    EXPECT_EQ(std::memcmp(entry.paradigms, original.paradigms, sizeof entry.paradigms), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkerFilters, ::testing::ValuesIn(kFilters),
                         [](const auto& info) {
                           // Test names may not contain blanks, so each becomes an underscore. The
                           // case names must stay distinct after that change.
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST(MarkerFilterArrays, the_arrays_follow_the_kept_groups) {
  // The four parts a, b, c and d hold 600 to 603. Dropping the middle group removes two parts, so
  // the value of d moves from slot 3 to slot 1, its group number 4 moves with it, and slot 2
  // becomes 0.
  DictEntryRecord entry = Entry("a#F\tb&c#d#", 4);  // paradigms 600..603
  ASSERT_EQ(FilterDictEntryVariantsByMarker(Engine(), &entry, 'F'), 1);
  EXPECT_STREQ(entry.translation, "a#d#");
  EXPECT_EQ(entry.paradigms[0], 600);
  EXPECT_EQ(entry.paradigms[1], 603);
  EXPECT_EQ(entry.paradigms[2], 0);
  EXPECT_EQ(entry.groupNumbers[1], 4);

  // The same rule on the other record type, which has its own filter function.
  LookupRecord phrase;
  std::memset(phrase.code, ' ', kCodeSize - 1);
  std::snprintf(phrase.translation, sizeof phrase.translation, "%s", "\xFD\tx#y#");
  phrase.paradigms[0] = phrase.paradigms[1] = 32000;
  ASSERT_EQ(FilterRawEntryVariantsByMarker(Engine(), &phrase, '\xFD'), 1);
  EXPECT_STREQ(phrase.translation, "y#");
}

}  // namespace
}  // namespace en_es
