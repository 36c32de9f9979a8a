/*
 * Checks the editable list form of a word's translation, which is text plus parallel arrays of
 * paradigms and forms. In the text '#' ends an alternative, '&' joins its parts, and up to five
 * marks may stand before a tab. Most tests parse a text into the list, edit it by part index and
 * write it back, so the written text shows whether ends and marks moved correctly. The last tests
 * carry lists to and from an engine's words and watch how lists are borrowed from and returned to
 * its pool.
 */
#include "engine/english_spanish/core/alternatives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/variant_pools.h"

namespace en_es {
namespace {

// Entry k of each array belongs to part k of the text, counted across alternatives.
struct Arrays {
  int16_t paradigms[kAltParts] = {};
  int16_t forms[kAltParts] = {};
  int16_t third[kAltParts] = {};
};

// Two copies of the arrays are kept, one passed to the parser and one filled by the writer, so a
// test can compare them. The list is freed in TearDown, while the pools it was set up with still
// exist.
class AlternativesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitAlternativesList(&pools, &list); }
  void TearDown() override { FreeAlternativesList(&list); }
  // Unused entries stay zero and the third array is numbered from 1, so a shifted entry shows up.
  // No more than kAltParts values may be given, since they are copied into fixed arrays.
  int Parse(const char* text, std::vector<int16_t> paradigms, std::vector<int16_t> forms = {}) {
    in = Arrays{};
    for (size_t k = 0; k < paradigms.size(); ++k) in.paradigms[k] = paradigms[k];
    for (size_t k = 0; k < forms.size(); ++k) in.forms[k] = forms[k];
    for (int k = 0; k < kAltParts; ++k) in.third[k] = int16_t(k + 1);
    return ParseAlternatives(&list, text, in.paradigms, in.forms, in.third);
  }
  CAlternativePools pools;
  std::string Write(int* result = nullptr) {
    char text[kAltTextMax + 1] = {};
    // Cleared before writing, so that values from an earlier Write cannot satisfy a check.
    out = Arrays{};
    const int r = WriteAlternatives(&list, text, out.paradigms, out.forms, out.third);
    if (result != nullptr) *result = r;
    return text;
  }

  AlternativesList list;
  Arrays in;
  Arrays out;
};

TEST_F(AlternativesTest, parses_and_writes_back_the_same_text_and_arrays) {
  // The literal is split because a hex escape takes in following hex digits, and 'C' is one:
  // "\x10C" would be read as a single escape.
  const char* text = "\x10" "C\tla&casa#el&hogar#";
  ASSERT_EQ(Parse(text, {501, 502, 503, 504}, {1, 2, 3, 4}), 1);
  EXPECT_EQ(CountAlternatives(&list), 2);
  EXPECT_EQ(CountParts(&list), 4);
  EXPECT_STREQ(GetPartText(&list, 0), "la");
  EXPECT_STREQ(GetAlternativeMarks(&list, 0), "\x10" "C\t");
  // Marks are asked for by part index. Part 1, "casa", shares the marks of the alternative that
  // "la" opens; part 2, "el", opens the next one, which has none.
  EXPECT_TRUE(AlternativeHasMark(&list, 1, 'C'));
  EXPECT_FALSE(AlternativeHasMark(&list, 2, 'C'));
  EXPECT_EQ(GetAlternativeStart(&list, 1), 2);
  EXPECT_EQ(GetAlternativeEnd(&list, 2), 3);
  EXPECT_EQ(Write(), text);
  for (int k = 0; k < kAltParts; ++k) {
    EXPECT_EQ(out.paradigms[k], in.paradigms[k]) << k;
    EXPECT_EQ(out.forms[k], in.forms[k]) << k;
  }
  EXPECT_EQ(out.third[3], 4);
}

TEST_F(AlternativesTest, empty_translations_and_word_ids) {
  // An empty translation has no parts, yet the paradigm in entry 0 must survive the round trip.
  ASSERT_EQ(Parse("#", {32000}), 1);
  EXPECT_EQ(CountParts(&list), 0);
  EXPECT_EQ(Write(), "#");
  EXPECT_EQ(out.paradigms[0], 32000);
  ASSERT_EQ(Parse("@#", {32000}), 1);
  EXPECT_EQ(IsEmptyWordMark(&list), 1);
  EXPECT_EQ(Write(), "@#");

  std::vector<int16_t> withId(kAltParts, 0);
  withId[0] = 32000;
  // With a short text the last array entry is free and carries the word id, which the list keeps
  // apart from its parts and writes back to entry 31.
  withId[31] = 10007;
  ASSERT_EQ(Parse("casa#", withId), 1);
  EXPECT_EQ(list.wordId, 10007);
  Write();
  EXPECT_EQ(out.paradigms[31], 10007);
}

TEST_F(AlternativesTest, bad_texts_leave_the_list_plain) {
  EXPECT_EQ(Parse("abcdef\tcasa#", {32000}), 0);  // six marks
  EXPECT_EQ(list.plain, 1);
  EXPECT_EQ(CountAlternatives(&list), 0);
  // A refused parse leaves nothing to edit or write, so both calls answer 0 instead of working on
  // half-read parts.
  EXPECT_EQ(SetPartText(&list, 0, "x", -1), 0);
  int result = 1;
  Write(&result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Parse("casa#hogar", {32000, 32000}), 0);  // no '#' at the end
  EXPECT_EQ(list.plain, 1);
  EXPECT_EQ(Parse("abcde\tcasa#", {32000}), 1);  // five are fine
}

// The list's buffer is reused: a later parse of a shorter text, after a
// good or a refused one, shows nothing of the earlier parts or marks.
TEST_F(AlternativesTest, a_parse_after_a_longer_one_keeps_nothing_of_it) {
  struct Case {
    const char* earlier;
    const char* later;
    int parts;
  };
  const Case cases[] = {
      {"ab\tcasa#cd\tel&hogar#e\tsitio&grande#", "x\tcasa#", 1},
      {"ab\tcasa#cd\tel&hogar#", "casa#", 1},
      {"ab\tla&casa#abcdef\thogar#", "casa&grande#", 2},  // refused: six marks
      {"ab\tla&casa#el&hogar", "casa#", 1},                // refused: no '#' at the end
      {"ab\tla&casa#el&hogar#", "#", 0},
  };
  for (const Case& c : cases) {
    Parse(c.earlier, {32000, 32000, 32000, 32000, 32000, 32000});
    // Two paradigms are passed even when the text has one part or none. The surplus one must not
    // land in the list, so entry 1 has to come out as 0 for "casa#".
    ASSERT_EQ(Parse(c.later, {32000, 32000}), 1) << c.later;
    EXPECT_EQ(CountParts(&list), c.parts) << c.later;
    for (int k = c.parts; k < kAltParts; ++k) {
      EXPECT_EQ(GetPartParadigm(&list, k), 0) << c.later << " " << k;
      EXPECT_STREQ(GetPartText(&list, k), "") << c.later << " " << k;
      const AlternativePart& part = list.parts[k];  // cleared in full, not only ended
      EXPECT_TRUE(part.paradigm == 0 && part.form == 0 && part.endFlag == 0 && part.marks[0] == '\0' &&
                  part.text[0] == '\0')
          << c.later << " " << k;
    }
    EXPECT_EQ(Write(), c.later);
    // For "#" the check starts at entry 1, because entry 0 still holds the paradigm of the empty
    // translation.
    for (int k = c.parts > 0 ? c.parts : 1; k < kAltParts; ++k) EXPECT_EQ(out.paradigms[k], 0) << c.later << " " << k;
    if (c.parts > 0) {
      EXPECT_FALSE(AlternativeHasMark(&list, 0, 'a')) << c.later;
    }
  }
}

TEST_F(AlternativesTest, marks_are_limited_to_five_and_a_repeat_is_accepted) {
  ASSERT_EQ(Parse("ab\tcasa#", {32000}), 1);
  // Adding a mark that is already there succeeds without storing it twice, so 'a' uses up none of
  // the five places and 'c', 'd' and 'e' still fit.
  EXPECT_EQ(AddAlternativeMark(&list, 0, 'a', 0), 1);
  EXPECT_STREQ(GetAlternativeMarks(&list, 0), "ab\t");
  for (char m : {'c', 'd', 'e'}) EXPECT_EQ(AddAlternativeMark(&list, 0, m, 0), 1);
  EXPECT_EQ(AddAlternativeMark(&list, 0, 'f', 0), 0);
  EXPECT_STREQ(GetAlternativeMarks(&list, 0), "abcde\t");
  for (char m : {'a', 'b', 'c', 'd', 'e'}) EXPECT_EQ(RemoveAlternativeMark(&list, 0, m), 1);
  // The tab goes with the last mark; otherwise the text would be written with a lone tab in front.
  EXPECT_STREQ(GetAlternativeMarks(&list, 0), "");
  EXPECT_EQ(Write(), "casa#");
}

TEST_F(AlternativesTest, zero_after_tab_stays_behind_the_tab) {
  std::string code(kCodeSize, ' ');
  code[0] = 'n';
  code[27] = '\\';
  in = Arrays{};
  in.paradigms[0] = 32000;
  // The '0' behind the tab is neither a mark nor part of the word: the part reads "casa", but the
  // writer has to put the digit back in its place.
  ASSERT_EQ(LoadAlternatives(&list, "x\t0casa#", in.paradigms, in.forms, nullptr, code.c_str()), 1);
  EXPECT_STREQ(GetPartText(&list, 0), "casa");
  EXPECT_TRUE(AlternativeHasMark(&list, 0, 'x'));
  EXPECT_FALSE(AlternativeHasMark(&list, 0, '0'));
  EXPECT_EQ(Write(), "x\t0casa#");
}

TEST_F(AlternativesTest, part_texts_are_cut_at_127_characters) {
  ASSERT_EQ(Parse("casa#", {32000}), 1);
  const std::string longText(300, 'a');
  // A length of -1 takes the whole string. 500 is longer than the 300 characters there are, so the
  // string's own end counts too.
  for (int length : {-1, 200, 500}) {
    ASSERT_EQ(SetPartText(&list, 0, longText.c_str(), length), 1);
    EXPECT_EQ(std::strlen(GetPartText(&list, 0)), 127u) << length;
  }
  SetPartText(&list, 0, "casa", 2);
  EXPECT_STREQ(GetPartText(&list, 0), "ca");
  EXPECT_EQ(PartTextEquals(&list, 0, "cable", 2), 1);
  // The insertion goes in at offset 1, so 'c' stays in front and the overflow is cut from the end.
  ASSERT_EQ(InsertPartText(&list, 0, longText.c_str(), 1), 1);
  EXPECT_EQ(std::strlen(GetPartText(&list, 0)), 127u);
  EXPECT_EQ(GetPartText(&list, 0)[0], 'c');
  SetPartText(&list, 0, "casita", -1);
  // The count comes before the offset: two characters from offset 3, "it", leave "casita", which
  // gives "cas" + "a".
  CutPartText(&list, 0, 2, 3);
  EXPECT_STREQ(GetPartText(&list, 0), "casa");
}

TEST_F(AlternativesTest, inserting_and_deleting_parts_keeps_the_ends_and_marks) {
  ASSERT_EQ(Parse("M\tla#el#", {32000, 32000}), 1);
  // The last argument chooses the side: 1 inserts after the given part, 0 before it. Placed after
  // "la", which ended its alternative, the new part takes over the end, so "casa" does not become
  // an alternative of its own.
  ASSERT_EQ(InsertPart(&list, 0, "casa", 500, 1, 1), 1);  // after the end of the first
  EXPECT_EQ(Write(), "M\tla&casa#el#");
  ASSERT_EQ(InsertPart(&list, 2, "muy", 32000, 0, 0), 1);  // before "el"
  EXPECT_EQ(Write(), "M\tla&casa#muy&el#");
  // Part 2 is "muy", but the new part goes to the end of that part's alternative, behind "el".
  ASSERT_EQ(AddPartToAlternative(&list, 2, "grande", 32000, 0), 1);
  EXPECT_EQ(Write(), "M\tla&casa#muy&el&grande#");
  ASSERT_EQ(DeletePart(&list, 1), 1);  // the end goes: "la" ends and keeps the marks
  EXPECT_EQ(Write(), "M\tla#muy&el&grande#");
  // Five parts have become four, so the entry of the former fifth must be written as zero.
  EXPECT_EQ(out.paradigms[4], 0);
}

TEST_F(AlternativesTest, a_full_list_takes_no_further_part) {
  std::string text;
  for (int k = 0; k < kAltParts; ++k) text += "p#";
  ASSERT_EQ(Parse(text.c_str(), std::vector<int16_t>(kAltParts, 32000)), 1);
  EXPECT_EQ(CountParts(&list), 32);
  // The capacity is 32 parts; both ways of adding report 0 once it is reached.
  EXPECT_EQ(InsertPart(&list, 3, "x", 32000, 0, 0), 0);
  EXPECT_EQ(AddPartToAlternative(&list, 3, "x", 32000, 0), 0);
}

TEST_F(AlternativesTest, dropping_and_deduplicating_alternatives) {
  ASSERT_EQ(Parse("casa#", {32000}), 1);
  // The last remaining alternative cannot be dropped, so a list that had a translation keeps one.
  EXPECT_EQ(DropListAlternative(&list, 0), 0);
  EXPECT_EQ(Write(), "casa#");

  ASSERT_EQ(Parse("a\tla&casa#hogar#a\tla&casa#hogar#b\tla&casa#", {32000, 500, 32000, 32000, 500, 32000, 32000, 500}),
            1);
  // Two of the five alternatives repeat earlier ones and go. The one marked 'b' has the same parts
  // as the first but stays, because its marks differ.
  EXPECT_EQ(DedupeAlternatives(&list), 2);
  EXPECT_EQ(Write(), "a\tla&casa#hogar#b\tla&casa#");
  // The index is that of a part, not of an alternative: part 2 is "hogar", which forms the second
  // alternative.
  ASSERT_EQ(DropListAlternative(&list, 2), 1);
  EXPECT_EQ(Write(), "a\tla&casa#b\tla&casa#");
  ASSERT_EQ(DropAlternativesBefore(&list, 2), 1);
  EXPECT_EQ(Write(), "b\tla&casa#");
}

TEST_F(AlternativesTest, appending_another_lists_parts) {
  AlternativesList other;
  InitAlternativesList(&pools, &other);
  int16_t paradigms[kAltParts] = {32000, 32000}, forms[kAltParts] = {};
  ASSERT_EQ(ParseAlternatives(&other, "x\tuno#dos#", paradigms, forms, nullptr), 1);
  ASSERT_EQ(Parse("casa#", {32000}), 1);
  // The position -1 appends at the end, and the marks travel with the appended parts.
  ASSERT_EQ(AppendAlternatives(&list, &other, -1, 0), 1);
  EXPECT_EQ(Write(), "casa#x\tuno#dos#");
  // This list is local to the test and is not covered by TearDown, so it is given back by hand
  // while the pools are alive.
  FreeAlternativesList(&other);
}

// The same pair of calls serves two stores: tokens while the word list scope is open, and the
// engine's word records after it has closed. Each half drops a different alternative, so a result
// left over from the first half cannot pass in the second.
TEST(AlternativesWord, token_and_word_record_round_trip) {
  EnginePtr engine = MakeTestEngine();
  ASSERT_NE(engine, nullptr);
  const std::vector<Reading> readings = {{{"C\tla", 32000}, {"casa", 501, 1}}, {{"hogar", 502, 1}}};
  WordListBuilder words;
  words.Word("house", 0, 5, readings, "n0");
  AlternativesHolder holder;
  ASSERT_NE(AcquireAlternativesList(engine.get(), &holder), nullptr);
  AlternativesList* list = GetHeldAlternativesList(&holder);
  {
    ScopedWordList scope(engine.get(), words.list.get());
    ASSERT_EQ(WordToAlternatives(engine.get(), list, 1), 1);
    EXPECT_EQ(CountAlternatives(list), 2);
    ASSERT_EQ(DropListAlternative(list, 0), 1);
    ASSERT_EQ(AlternativesToWord(engine.get(), list, 1), 1);
    EXPECT_EQ(TokenText(words.list->Get(1)), "hogar#");
    EXPECT_EQ(words.list->Get(1)->dictNumber, -3);
    // The list holds one word, so number 2 is refused.
    EXPECT_EQ(WordToAlternatives(engine.get(), list, 2), 0);
  }
  SetWordRecord(&engine->words[1], readings, "n0");
  engine->wordCount = 1;
  ASSERT_EQ(WordToAlternatives(engine.get(), list, 1), 1);
  ASSERT_EQ(DropListAlternative(list, 2), 1);
  ASSERT_EQ(AlternativesToWord(engine.get(), list, 1), 1);
  EXPECT_STREQ(engine->words[1].translation, "C\tla&casa#");
  EXPECT_EQ(engine->words[1].paradigms[1], 501);
  EXPECT_EQ(engine->words[1].paradigms[2], 0);
}

// Each engine has pools of its own: a list comes from its engine's pool and
// goes back there, a free slot is taken again before the pool grows, and the
// pool grows by 10 slots.
TEST(AlternativePools, each_engine_keeps_its_own_lists) {
  EnginePtr one = MakeTestEngine();
  EnginePtr two = MakeTestEngine();
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  // Declared outside the block so that the address can be compared after the holders have returned
  // their lists.
  AlternativesList* first = nullptr;
  {
    AlternativesHolder a, b;
    first = AcquireAlternativesList(one.get(), &a);
    AlternativesList* other = AcquireAlternativesList(two.get(), &b);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(first, other);
    EXPECT_EQ(ListPoolCounts(&one->alternativePools).free, 9);
    EXPECT_EQ(ListPoolCounts(&two->alternativePools).free, 9);
    int16_t paradigms[kAltParts] = {32000}, forms[kAltParts] = {};
    ASSERT_EQ(ParseAlternatives(first, "casa#", paradigms, forms, nullptr), 1);
  }
  EXPECT_EQ(ListPoolCounts(&one->alternativePools).free, 10);
  EXPECT_EQ(ListPoolCounts(&two->alternativePools).free, 10);
  AlternativesHolder again;
  // The slot given back is handed out again, which is why the same address returns, but emptied of
  // the "casa#" parsed into it.
  EXPECT_EQ(AcquireAlternativesList(one.get(), &again), first);
  EXPECT_EQ(CountAlternatives(first), 0);  // reset when taken again
  // Eleven lists are one more than the first 10 slots can serve. The pool grows once to 20,
  // leaving 20 - 11 = 9 free, and the other engine's pool keeps its 10.
  std::vector<AlternativesHolder> held(11);
  for (AlternativesHolder& h : held) ASSERT_NE(AcquireAlternativesList(two.get(), &h), nullptr);
  EXPECT_EQ(ListPoolCounts(&two->alternativePools).capacity, 20);
  EXPECT_EQ(ListPoolCounts(&two->alternativePools).free, 9);
  EXPECT_EQ(ListPoolCounts(&one->alternativePools).capacity, 10);
}

}  // namespace
}  // namespace en_es
