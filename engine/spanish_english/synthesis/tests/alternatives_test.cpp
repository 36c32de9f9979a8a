// Alternatives lists: template round trips, part edits, and the block pool.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/lexical/template_parse.h"
#include "engine/spanish_english/synthesis/output/alternatives.h"

namespace es_en {

namespace spanish_english {
namespace {

// Runs template strings through ParseAlternatives, edits the parsed list part by part, and writes
// it back to compare text and codes. The fixture owns one list and the pool its block comes from,
// set up before each test and freed after it. Make fills the code and value arrays, Parse resets
// the list's flags and reads them in, and Write returns the text that comes out. The last tests
// leave the fixture aside and work on a bare pool, or on a list that never got a block.
struct Template {
  std::string text;
  int16_t codes[kAlternativePartsMax] = {};
  int16_t forms[kAlternativePartsMax] = {};
  int16_t values[2 * kAlternativePartsMax] = {};
};

class AlternativesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitAlternativesList(&pool_, &list_); }
  void TearDown() override { FreeAlternativesList(&pool_, &list_); }
  // Sets the three flags before each parse, so that a second Parse in the same test does not start
  // from what the first one left in the list. The default enclosure is the character '0', not a
  // null byte; the cases without an enclosure use it.
  int Parse(const Template& t, char enclosure = '0') {
    list_.enclosureMark = enclosure;
    list_.keepLeadingMarks = 0;
    list_.atPlaceholder = 0;
    return ParseAlternatives(&list_, t.text.c_str(), t.codes, t.values);
  }
  // Each listed code gets the same form in values at its own index, and the entries behind stay
  // zero: Make("go&", {5}) gives codes[0] = 5 and values[0] = 1. The list must not hold more than
  // kAlternativePartsMax codes.
  static Template Make(const std::string& text, std::initializer_list<int16_t> codes, int16_t form = 1) {
    Template t;
    t.text = text;
    int i = 0;
    for (int16_t c : codes) t.codes[i] = c, t.values[i] = form, ++i;
    return t;
  }
  // The buffer starts as "unchanged", so a refused write shows up as that word and not as an empty
  // text.
  std::string Write(int16_t* codes, int16_t* forms) {
    char out[1024] = "unchanged";
    WriteAlternatives(&list_, out, codes, forms, nullptr);
    return out;
  }
  CBlockPool pool_;
  AlternativesList list_;  // after its pool, so it goes first
};

// '&' joins parts within one alternative and '#' closes it: "is&not#" has 2 parts in 1
// alternative, "walk#go#" 2 parts in 2. With form 0 neither "#" nor "@#" makes a part, and
// atPlaceholder is what tells the two apart when they are written back.
TEST_F(AlternativesTest, TemplatesRoundTrip) {
  struct Case {
    const char* text;
    std::vector<int16_t> codes;
    int16_t form;
    int parts;
    int alternatives;
    int placeholder;
  };
  const Case cases[] = {
      {"#", {32000}, 0, 0, 0, 0},       {"@#", {32000}, 0, 0, 0, 1},
      {"#", {32000}, 1, 1, 1, 0},       {"@#", {32000}, 1, 1, 1, 0},
      {"is&not#", {5, 32000}, 1, 2, 1, 0}, {"walk#go#", {5, 6}, 1, 2, 2, 0},
  };
  for (const Case& c : cases) {
    Template t = Make(c.text, {});
    for (size_t i = 0; i < c.codes.size(); ++i) t.codes[i] = c.codes[i], t.values[i] = c.form;
    ASSERT_EQ(Parse(t), 1) << c.text;
    int parts = 0;
    while (HasPart(&list_, parts)) ++parts;
    EXPECT_EQ(parts, c.parts) << c.text;
    EXPECT_EQ(CountAlternatives(&list_), c.alternatives) << c.text;
    EXPECT_EQ(list_.atPlaceholder, c.placeholder) << c.text;
    int16_t codes[kAlternativePartsMax] = {}, forms[kAlternativePartsMax] = {};
    EXPECT_EQ(Write(codes, forms), c.text);
    // The rows with form 0 must give back their 32000 as well, although no part of the list stands
    // for it.
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(codes[i], c.codes[i]) << c.text;
  }
}

TEST_F(AlternativesTest, ATemplateEndingInsideAnAlternativeIsInvalidAndNotWritten) {
  EXPECT_EQ(Parse(Make("go&", {5})), 0);
  EXPECT_EQ(list_.invalid, 1);
  // The 7 is a marker: a refused write must leave the caller's codes alone as well as the text.
  int16_t codes[kAlternativePartsMax] = {7}, forms[kAlternativePartsMax] = {};
  EXPECT_EQ(Write(codes, forms), "unchanged");
  EXPECT_EQ(codes[0], 7);
  EXPECT_EQ(DeletePart(&list_, 0), 0);
  EXPECT_EQ(CountAlternatives(&list_), 0);
}

// Marks, part text and the closing '#' add up to the template again: for "**x#" the marks are "*"
// and the text "*x". Behind an opening quote '%' gives an openMarkCount of 1 and '*' one of 2.
TEST_F(AlternativesTest, LeadingMarksAreTakenOffAndPutBack) {
  struct Case {
    const char* text;
    char enclosure;
    int16_t firstCode;
    const char* partText;
    const char* marks;
    int openMarks;
  };
  const Case cases[] = {
      {"\"%walk#", '"', 5, "walk", "\"%", 1},
      {"\"*walk#", '"', 5, "walk", "\"*", 2},
      {"\"walk#", '0', 5, "\"walk", "", 0},   // not an opening mark without an enclosure
      {"%#", '0', 32000, "%", "", 0},         // a single fixed character keeps its mark
      {"**x#", '0', 5, "*x", "*", 0},         // a repeated mark is taken once
      {"-5#", '0', 32000, "-5", "", 0},       // no letter behind: a number keeps its sign
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(Make(c.text, {c.firstCode}), c.enclosure), 1) << c.text;
    EXPECT_STREQ(list_.parts[0].text, c.partText) << c.text;
    EXPECT_STREQ(GetAlternativeMarks(&list_, 0, true), c.marks) << c.text;
    EXPECT_EQ(list_.openMarkCount, c.openMarks) << c.text;
    int16_t codes[kAlternativePartsMax] = {}, forms[kAlternativePartsMax] = {};
    EXPECT_EQ(Write(codes, forms), c.text);
  }
}

TEST_F(AlternativesTest, WordIdLivesInTheLastCodeOnlyWhileTheOneBeforeIsFree) {
  Template t = Make("a#", {32000});
  t.codes[49] = 10000;
  ASSERT_EQ(Parse(t), 1);
  EXPECT_EQ(list_.wordId, 10000);
  int16_t codes[kAlternativePartsMax] = {}, forms[kAlternativePartsMax] = {};
  Write(codes, forms);
  EXPECT_EQ(codes[49], 10000);
  // The last code is still 10000, but with the one before it in use it no longer counts as a word
  // id. The parse must also clear the id left by the round before.
  t.codes[48] = 3;
  ASSERT_EQ(Parse(t), 1);
  EXPECT_EQ(list_.wordId, 0);
  // The slot before the last is free again, so here it is the value 32000 itself that is not taken
  // as an id.
  t.codes[48] = 0;
  t.codes[49] = 32000;
  ASSERT_EQ(Parse(t), 1);
  EXPECT_EQ(list_.wordId, 0);
}

// The parts are walk, fast and go, with ends behind fast and go. Deleting fast must hand its end
// to walk, or walk would run on into go and the count would fall to 1. Dropping the first
// alternative then moves go down to index 0.
TEST_F(AlternativesTest, DeletingTheLastPartMovesTheEndAndMarksBack) {
  ASSERT_EQ(Parse(Make("\"%walk&fast#go#", {5, 32000, 6}), '"'), 1);
  ASSERT_EQ(DeletePart(&list_, 1), 1);
  EXPECT_EQ(list_.parts[0].endsAlternative, 1);
  EXPECT_STREQ(GetAlternativeMarks(&list_, 0, true), "\"%");
  EXPECT_EQ(CountAlternatives(&list_), 2);
  ASSERT_EQ(DropListAlternative(&list_, 0), 1);
  EXPECT_STREQ(list_.parts[0].text, "go");
  EXPECT_EQ(DropListAlternative(&list_, 0), 0);  // the last one stays
}

// Every store into a part is cut to 86 characters; a template part that is
// longer leaves the record as it was.
TEST_F(AlternativesTest, PartTextsNeverPassEightySixCharacters) {
  const std::string longPart(120, 'a');
  EXPECT_EQ(Parse(Make(longPart + "#", {5})), 0);
  // A short template parses again right after the refused one, so the failure does not stick to
  // the list.
  ASSERT_EQ(Parse(Make("x#", {5})), 1);
  SetPartText(&list_, 0, longPart.c_str(), -1);
  EXPECT_EQ(std::strlen(list_.parts[0].text), 86u);
  // The part is already full with 86 characters, so inserting 120 more at the front must cut the
  // result and not lengthen it.
  InsertPartText(&list_, 0, longPart.c_str(), 0);
  EXPECT_EQ(std::strlen(list_.parts[0].text), 86u);
}

// Too many parts are cut off while the parse still answers 1, unlike a part that is too long,
// which makes it answer 0.
TEST_F(AlternativesTest, ATemplateOfMoreThanFiftyPartsStopsAtFifty) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "w#";
  Template t = Make(text, {});
  for (int i = 0; i < kAlternativePartsMax; ++i) t.codes[i] = 5;
  ASSERT_EQ(Parse(t), 1);
  EXPECT_EQ(CountAlternatives(&list_), 50);
}

// A number's template keeps its sign; the enclosure mark comes from the
// record's grammar code.
TEST_F(AlternativesTest, TemplateParseReadsTheRecordsMarks) {
  Template t = Make("-5#", {5});
  char code[30] = {};
  std::memset(code, 'x', 28);
  // The enclosure mark is read from index 28. With 'x' in the first two places the minus is taken
  // off the text; with '0' in both, set further down, "-5" stays whole.
  code[28] = '"';
  ASSERT_EQ(BeginTemplateParse(&list_, t.text.c_str(), t.codes, t.values, code), 1);
  EXPECT_STREQ(list_.parts[0].text, "5");
  EXPECT_EQ(list_.enclosureMark, '"');
  code[0] = code[1] = '0';
  ASSERT_EQ(BeginTemplateParse(&list_, t.text.c_str(), t.codes, t.values, code), 1);
  EXPECT_STREQ(list_.parts[0].text, "-5");
  // Back to the codes that took the minus off: a '$' stays in the text even so.
  code[0] = code[1] = 'x';
  t = Make("$5#", {5});
  ASSERT_EQ(BeginTemplateParse(&list_, t.text.c_str(), t.codes, t.values, code), 1);
  EXPECT_STREQ(list_.parts[0].text, "$5");
}

TEST(BlockPoolTest, GrowsAtTheEleventhBlockAndReusesReleasedBlocks) {
  CBlockPool pool;
  void* first = pool.Acquire();
  EXPECT_EQ(pool.Release(first), 1);
  EXPECT_EQ(pool.Acquire(), first);  // the same memory again
  std::vector<void*> blocks = {first};
  for (int i = 1; i < 10; ++i) blocks.push_back(pool.Acquire());
  EXPECT_EQ(pool.Capacity(), 10);
  blocks.push_back(pool.Acquire());
  EXPECT_EQ(pool.Capacity(), 20);
  // Eleven of the 20 slots are out, which leaves 9.
  EXPECT_EQ(pool.FreeCount(), 9);
  for (void* b : blocks) EXPECT_EQ(pool.Release(b), 1);
  EXPECT_EQ(pool.FreeCount(), 20);
  // The second ten slots are blocks[10] and nine that were not handed out before. Ten calls use
  // them up, so the next one falls back to the first ten and returns blocks[0].
  for (size_t i = 0; i < 10; ++i) pool.Acquire();  // the new slots come first
  EXPECT_EQ(pool.Acquire(), blocks[0]);
}

TEST(BlockPoolTest, AForeignBlockIsRefusedAndNotFreed) {
  CBlockPool pool;
  // An array on the stack: passing it on to the heap would be an error, so the pool has to
  // recognise its own blocks before it takes one back.
  char own[16] = "kept";
  EXPECT_EQ(pool.Release(own), 0);
  EXPECT_STREQ(own, "kept");
  void* block = pool.Acquire();
  EXPECT_EQ(pool.Release(block), 1);
  EXPECT_EQ(pool.Release(block), 0);  // a second release does not count twice
  EXPECT_EQ(pool.FreeCount(), pool.Capacity());
}

// Each call has to notice the absent block by itself: the parse marks the list invalid,
// SetPartText stores nothing, PartAt gives null, and the free answers 0 because there is nothing
// to return to the pool.
TEST(AlternativesListTest, AListWithoutABlockStaysInvalid) {
  AlternativesList list;  // never initialised: no block
  int16_t codes[kAlternativePartsMax] = {5}, values[2 * kAlternativePartsMax] = {1};
  EXPECT_EQ(ParseAlternatives(&list, "go#", codes, values), 0);
  EXPECT_EQ(list.invalid, 1);
  SetPartText(&list, 0, "x", -1);
  EXPECT_EQ(PartAt(&list, 0), nullptr);
  CBlockPool pool;
  EXPECT_EQ(FreeAlternativesList(&pool, &list), 0);
}

}  // namespace
}  // namespace spanish_english

}  // namespace es_en
