/*
 * Exercises CWordInfoTable on its own, with no engine behind it. MapWindow fills the position maps
 * by hand, Span or AssignWordIds then adds records, and the checks read them back through ids that
 * count up from 10000. The maps have to be filled first, because a span whose positions map to
 * nothing gets no record. The fixture's table is new for each test, so ids and counts start
 * afresh.
 */
#include "engine/english_spanish/core/word_info_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// A table whose window positions 0..n-1 map to caller positions offset + p;
// the positions in `blanks` map to nothing.
class WordInfoTableTest : public ::testing::Test {
 protected:
  void MapWindow(int32_t n, int32_t offset = 0, std::initializer_list<int32_t> blanks = {}) {
    for (int32_t p = 0; p < n; ++p) table.startMap[p] = table.endMap[p] = offset + p;
    for (int32_t p : blanks) table.startMap[p] = table.endMap[p] = -1;
    table.mappedCount = n;
    // mappedCount is replaced but writtenEnd only grows, so mapping a shorter window later does
    // not lower it.
    table.writtenEnd = std::max(table.writtenEnd, n);
  }
  // The ends are inclusive here: Span(4, 7) covers four characters. The result is -1 when no
  // record could be made; the initial 0 would show an id that AddSpan left unwritten.
  int32_t Span(int32_t start, int32_t end) {
    int32_t id = 0;
    table.AddSpan(start, end, &id);
    return id;
  }

  CWordInfoTable table{kWordInfoPositions, kWordInfoRecords, kWordInfoOutputs};
};

TEST_F(WordInfoTableTest, ids_start_at_10000_in_every_window) {
  MapWindow(20);
  WordListBuilder words;
  words.Word("the", 0, 3).Word("cat", 4, 7).Word(".", -1, 8);
  table.AssignWordIds(words.list.get());
  EXPECT_EQ(words.list->Get(1)->wordId, 10000);
  EXPECT_EQ(words.list->Get(2)->wordId, 10001);
  EXPECT_EQ(words.list->Get(3)->wordId, 10002);
  int32_t start = 0, length = 0;
  // A word's end is exclusive, unlike a span's: "cat" from 4 to 7 has length 3, not 4.
  ASSERT_TRUE(table.RecordSpan(10001, &start, &length));
  EXPECT_EQ(start, 4);
  EXPECT_EQ(length, 3);

  // Ids are 10000 plus the record's index, so resetting the count makes the next window reuse the
  // same numbers.
  table.recordCount = 0;  // the next window
  WordListBuilder next;
  next.Word("dog", 0, 3).Word("not", 3, 3);
  table.AssignWordIds(next.list.get());
  EXPECT_EQ(next.list->Get(1)->wordId, 10000);
  EXPECT_EQ(next.list->Get(2)->wordId, 0);  // an empty span: no record of its own, none shared
}

TEST_F(WordInfoTableTest, spans_move_to_mapped_positions_and_never_past_the_maps) {
  // With 0 and 5 blank, the span 0..5 shrinks from both sides to 1..4, hence start 1 and length 4.
  MapWindow(10, 0, {0, 5});
  int32_t start = 0, length = 0;
  ASSERT_TRUE(table.RecordSpan(Span(0, 5), &start, &length));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(Span(5, 5), -1);        // nothing mapped
  EXPECT_EQ(Span(1000, 1010), -1);  // a window grown past the map size
  EXPECT_EQ(Span(995, 1200), -1);
  int16_t link = 0;
  // 9999 and 10000 + recordCount lie just outside the valid ids on either side; both answer 0 with
  // kLinkNoToken.
  EXPECT_EQ(table.GetKind(9999, &link), 0);
  EXPECT_EQ(link, kLinkNoToken);
  EXPECT_EQ(table.GetKind(10000 + table.recordCount, &link), 0);
}

TEST_F(WordInfoTableTest, inherit_merge_and_split) {
  MapWindow(30);
  const int32_t a = Span(0, 3), b = Span(5, 9);
  // The first record survives and stretches over the second: 0..9 is 10 characters.
  table.InheritSpan(a, b);
  EXPECT_EQ(table.Record(b)->state, kWordInfoRemoved);
  EXPECT_EQ(table.Record(a)->state, 0);
  EXPECT_EQ(table.Record(a)->sourceLength, 10);

  const int32_t c = Span(12, 13), d = Span(15, 16);
  // Here the second record survives, the reverse of InheritSpan, and takes the earlier start:
  // 12..16 is 5 characters.
  table.MergeSpans(c, d);
  EXPECT_EQ(table.Record(c)->state, kWordInfoRemoved);
  EXPECT_EQ(table.Record(d)->sourceStart, 12);
  EXPECT_EQ(table.Record(d)->sourceLength, 5);

  const int32_t e = Span(20, 27);
  int32_t split = 0;
  // 20..27 has 8 characters: the first piece keeps 3 (20..22) and the new record gets the other 5
  // (23..27).
  table.SplitWord(e, &split, 3, -1);
  ASSERT_NE(split, 0);
  EXPECT_EQ(table.Record(e)->sourceLength, 3);
  EXPECT_EQ(table.Record(split)->sourceStart, 23);
  EXPECT_EQ(table.Record(split)->sourceLength, 5);
  // split still holds the id from the first call, so the 0 shows that a refused split overwrites
  // it.
  table.SplitWord(e, &split, 3, 1);  // 3 + 1 > 3 characters left
  EXPECT_EQ(split, 0);
}

TEST_F(WordInfoTableTest, the_ordered_list_follows_source_starts) {
  MapWindow(30);
  Span(10, 12);
  Span(0, 2);
  Span(5, 6);
  std::vector<int32_t> starts;
  // Records keep their ids in order of creation; only the orderHead chain is sorted by start.
  for (const WordInfo* r = table.orderHead; r != nullptr; r = r->next) starts.push_back(r->sourceStart);
  EXPECT_EQ(starts, (std::vector<int32_t>{0, 5, 10}));
}

TEST_F(WordInfoTableTest, output_items_carry_mapped_source_and_target_spans) {
  MapWindow(20, 100);
  const int32_t id = Span(4, 7);
  table.Record(id)->link = 42;
  ASSERT_EQ(table.AddOutputSpan(0, 5, id, 1), 1);
  // The made record is the second one, so its id is 10001 and not the 77777 passed in.
  ASSERT_EQ(table.AddOutputSpan(7, 9, 77777, 2), 1);  // no record: one is made
  EXPECT_EQ(table.recordCount, 2);
  EXPECT_EQ(table.Record(10001)->flags & kWordInfoMadeHere, kWordInfoMadeHere);

  int32_t ss, sl, ts, tl;
  int16_t link;
  table.GetOutputSpan(0, &ss, &sl, &ts, &tl, &link);
  // Source positions go through the maps (4 becomes 104), while target positions come back as
  // given, 0..5 with length 6.
  EXPECT_EQ(ss, 104);
  EXPECT_EQ(sl, 4);
  EXPECT_EQ(ts, 0);
  EXPECT_EQ(tl, 6);
  EXPECT_EQ(link, 42);
  EXPECT_EQ(table.OutputItem(1)->wordIndex, 2);
  table.GetOutputSpan(2, &ss, &sl, &ts, &tl, &link);
  // The OR is zero only when all four values are, so an index past the last item answers an empty
  // span.
  EXPECT_EQ(ss | sl | ts | tl, 0);
  EXPECT_EQ(link, kLinkCleared);
}

TEST_F(WordInfoTableTest, shifting_target_spans_moves_only_what_follows) {
  MapWindow(20);
  const int32_t id = Span(0, 3);
  // "aa bbb cc": items at 0..1, 3..5, 7..8.
  table.AddOutputSpan(0, 1, id, 1);
  table.AddOutputSpan(3, 5, id, 2);
  table.AddOutputSpan(7, 8, id, 3);
  // The piece at 3 grows from 3 to 5 characters, so the item there gets length 5 and the next
  // moves from 7 to 9.
  table.ShiftTargetSpans(3, 3, 5);
  auto span = [&](int i) {
    return std::pair<int32_t, int32_t>(table.targetSpans[i].sourceStart, table.targetSpans[i].sourceLength);
  };
  EXPECT_EQ(span(0), std::make_pair(0, 2));
  EXPECT_EQ(span(1), std::make_pair(3, 5));
  EXPECT_EQ(span(2), std::make_pair(9, 2));
  // The change is 1 - 5 = -4, which brings the last item from 9 back to 5.
  table.ShiftTargetSpans(3, 5, 1);  // shrinking never moves a boundary before the position
  EXPECT_EQ(span(1), std::make_pair(3, 1));
  EXPECT_EQ(span(2), std::make_pair(5, 2));
  table.ShiftTargetSpans(50, 1, 9);  // past the last item
  EXPECT_EQ(span(2), std::make_pair(5, 2));
}

TEST_F(WordInfoTableTest, store_sentence_copies_texts_and_keeps_the_id_slot_free_words_only) {
  MapWindow(20);
  WordListBuilder words;
  words.Word("run", 0, 3).Word("fast", 4, 8).Word("now", 9, 12);
  words.list->Get(1)->dictNumber = 5;
  words.list->Get(1)->SetPart1("part", 3);
  table.AssignWordIds(words.list.get());
  WordRecordArray records;
  // The id goes into the last of the 32 paradigm slots, and only when that slot is unused and the
  // list before it leaves room. Of the three words just the first qualifies, so idWordCount is 1
  // while all three are stored.
  records.words[2].paradigms[30] = 7;  // 31 items: no room for the id
  records.words[3].paradigms[31] = 123;
  table.StoreSentence(words.list.get(), records.words.get(), 3);
  EXPECT_EQ(records.words[1].paradigms[31], 10000);
  EXPECT_EQ(records.words[2].paradigms[31], 0);
  EXPECT_EQ(records.words[3].paradigms[31], 123);
  EXPECT_EQ(table.storedWordCount, 3);
  EXPECT_EQ(table.idWordCount, 1);
  const WordInfo* first = table.Record(10000);
  EXPECT_STREQ(first->text, "run");
  EXPECT_EQ(first->link, 5);
  EXPECT_STREQ(first->partTexts[0], "part");
  EXPECT_EQ(first->partNumbers[0], 3);
  // Without a text the part number becomes 0 and the 9 is ignored.
  table.SetPart1(10000, nullptr, 9);
  EXPECT_EQ(first->partNumbers[0], 0);
}

// The cleared values are not all zero: link returns to kLinkCleared and listMark to -1.
TEST(WordInfoClear, clears_everything_but_the_span) {
  WordInfo record;
  record.sourceStart = 4;
  record.link = 3;
  record.state = 2;
  record.listMark = 7;
  record.slots[1].SetString("x");
  ClearWordInfo(&record);
  EXPECT_EQ(record.link, kLinkCleared);
  EXPECT_EQ(record.state, 0);
  EXPECT_EQ(record.listMark, -1);
  EXPECT_EQ(record.slots[1].string, nullptr);
  EXPECT_EQ(record.sourceStart, 4);
}

}  // namespace
}  // namespace en_es
