// The word information table: records and their spans, the position maps,
// property slots and output spans.
#include "engine/spanish_english/core/word_info_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

using Span = std::pair<int32_t, int32_t>;

// Works on a table small enough to fill within a test. Window positions map to numbers from 100
// up, so a result shows at once whether it is a window or a caller position.
class WordInfoTableTest : public ::testing::Test {
 protected:
  // Window position p maps to caller position 100 + p, except the listed ones.
  void MapAll(std::initializer_list<int> unmapped = {}) {
    // Both maps get the same value, so each mapped window position stands for exactly one caller
    // position; -1 marks a position without one.
    for (int p = 0; p < table_.positionCapacity; ++p) table_.startMap[p] = table_.endMap[p] = 100 + p;
    for (int p : unmapped) table_.startMap[p] = table_.endMap[p] = -1;
    table_.mappedCount = table_.positionCapacity - 1;
    table_.writtenEnd = table_.positionCapacity;
  }
  // AddSpan takes the last position inclusively, hence the -1: start 5 and length 3 cover 5..7.
  int32_t Record(int32_t start, int32_t length) {
    int32_t id = 0;
    table_.AddSpan(start, start + length - 1, &id);
    return id;
  }
  Span SpanOf(int32_t id) {
    const WordInfo* r = table_.Record(id);
    return r ? Span{r->start, r->length} : Span{-1, -1};
  }

  // The table has room for four records, a limit that RefusedOperationsLeaveTheTableAsItWas
  // reaches on purpose.
  CWordInfoTable table_{40, 4, 4};
};

TEST_F(WordInfoTableTest, MergeInheritAndSplitReshapeSpans) {
  MapAll();
  const int32_t a = Record(5, 3);
  const int32_t b = Record(10, 4);
  // The second record survives and takes the whole stretch, gap included: 5..7 and 10..13 become
  // 5..13, length 9. InheritSpan below gives the same span with the roles reversed, the first
  // record surviving.
  table_.MergeSpans(a, b);
  EXPECT_EQ(table_.Record(a)->state, kWordInfoMerged);
  EXPECT_EQ(SpanOf(b), Span(5, 9));

  // Setting the count back frees the records for the next part; without it the four places would
  // run out before the test ends.
  table_.recordCount = 0;
  const int32_t c = Record(5, 3);
  const int32_t d = Record(10, 4);
  table_.InheritSpan(c, d);
  EXPECT_EQ(table_.Record(d)->state, kWordInfoMerged);
  EXPECT_EQ(SpanOf(c), Span(5, 9));

  // An invalid partner still marks the valid record merged and moves nothing.
  table_.recordCount = 0;
  const int32_t e = Record(5, 3);
  table_.MergeSpans(e, 12345);
  EXPECT_EQ(table_.Record(e)->state, kWordInfoMerged);
  EXPECT_EQ(SpanOf(e), Span(5, 3));

  table_.recordCount = 0;
  const int32_t f = Record(20, 6);
  int32_t g = -1;
  // A rest of -1 means whatever is left: 6 - 2 = 4 positions, starting at 20 + 2.
  table_.SplitWord(f, &g, 2, -1);
  EXPECT_EQ(SpanOf(f), Span(20, 2));
  EXPECT_EQ(SpanOf(g), Span(22, 4));
}

TEST_F(WordInfoTableTest, RefusedOperationsLeaveTheTableAsItWas) {
  MapAll();
  const int32_t a = Record(20, 6);
  int32_t newId = 7;
  // Refused because 4 + 3 exceeds the length of 6, because keep is negative, and because -2 is not
  // the special rest value -1. The new id is set to 0, overwriting the 7.
  for (auto [keep, rest] : {std::pair{4, 3}, std::pair{-1, 2}, std::pair{2, -2}}) {
    table_.SplitWord(a, &newId, keep, rest);
    EXPECT_EQ(newId, 0);
    EXPECT_EQ(SpanOf(a), Span(20, 6));
  }
  int32_t id = 0;
  // Fills the remaining places until AddWord answers 0.
  while (table_.AddWord(&id)) {
  }
  EXPECT_EQ(table_.recordCount, 4);
  // A full table is reported differently by each call: AddWord answers 0 and leaves the id alone,
  // AddSpan writes -1, and SplitWord writes 0. A caller has to test for the right one.
  id = 42;
  EXPECT_EQ(table_.AddWord(&id), 0);
  EXPECT_EQ(id, 42);
  table_.AddSpan(1, 2, &id);
  EXPECT_EQ(id, -1);
  table_.SplitWord(a, &newId, 2, -1);
  EXPECT_EQ(newId, 0);
}

TEST_F(WordInfoTableTest, AssignWordIdsGivesMappedWordsRecordsAndSpansInCallerPositions) {
  MapAll({0, 1, 2, 5});  // "   ab cd": the word at 0..2 has no caller characters
  // The list is given the table so that removing a word can mark its record, which the end of this
  // test relies on.
  CWordList list(nullptr, &table_);
  // endPos is one past the word, and each word starts where the previous one ended: 0..2, 3..4,
  // 5..7 and an empty fourth.
  for (int16_t end : {3, 5, 8, 8}) {
    CWord* w = new CWord();
    w->endPos = end;
    list.Append(w);
  }
  table_.AssignWordIds(&list);
  // The id 0 stands for "no record". Real ids start at 10000, so the second word gets the first of
  // them.
  EXPECT_EQ(list.Get(1)->wordId, 0);
  EXPECT_EQ(list.Get(2)->wordId, 10000);
  EXPECT_EQ(list.Get(3)->wordId, 10001);
  EXPECT_EQ(list.Get(4)->wordId, 10001);  // empty span: the id of the word before
  int32_t start = -1, length = -1;
  table_.GetSourceSpan(0, &start, &length);
  EXPECT_EQ(Span(start, length), Span(0, 0));
  table_.GetSourceSpan(10001, &start, &length);  // window 5..7 less the unmapped 5
  EXPECT_EQ(Span(start, length), Span(106, 2));

  // Removing a word from the list marks its record.
  list.RemoveWord(2);
  EXPECT_EQ(table_.Record(10000)->state, kWordInfoMerged);
}

// The arguments are position, characters removed and characters inserted. Replacing 3 by 5 at
// position 10 stretches the span there from 3 to 5 and moves the next start from 14 to 16.
TEST_F(WordInfoTableTest, ShiftTargetSpansMovesOnlyBoundariesBehindThePosition) {
  MapAll();
  const int32_t id = Record(1, 1);
  auto spans = [&] {
    std::vector<Span> out;
    for (int i = 0; i < table_.outputCount; ++i) out.emplace_back(table_.targetSpans[i].start, table_.targetSpans[i].length);
    return out;
  };
  auto build = [&] {
    table_.outputCount = 0;
    // AddOutputSpan takes an exclusive end, so s + l is passed and stored as length l.
    for (auto [s, l] : {Span{0, 4}, Span{5, 4}, Span{10, 3}, Span{14, 2}}) table_.AddOutputSpan(s, s + l, id, 0, 0);
  };
  build();
  table_.ShiftTargetSpans(10, 3, 5);
  EXPECT_EQ(spans(), (std::vector<Span>{{0, 4}, {5, 4}, {10, 5}, {16, 2}}));

  build();
  // Boundaries behind 6 move back by 6 but stop at 6. The span 5..8 keeps its start and its end 9
  // becomes 6, length 1; the span at 10 has its start held at 6 and its end 13 becomes 7; the last
  // moves from 14 to 8 unchanged in length.
  table_.ShiftTargetSpans(6, 6, 0);  // deletes 6..11: nothing moves before 6
  EXPECT_EQ(spans(), (std::vector<Span>{{0, 4}, {5, 1}, {6, 1}, {8, 2}}));
}

TEST_F(WordInfoTableTest, keeps_last_span_when_text_is_inserted_at_its_end) {
  MapAll();
  const int32_t id = Record(1, 1);
  table_.AddOutputSpan(0, 4, id, 0, 0);
  table_.AddOutputSpan(5, 9, id, 0, 0);
  // A boundary equal to the insert position stays, so text added right behind the last span does
  // not become part of it.
  table_.ShiftTargetSpans(9, 0, 3);
  EXPECT_EQ(Span(table_.targetSpans[1].start, table_.targetSpans[1].length), Span(5, 4));
  table_.ShiftTargetSpans(4, 0, 2);  // the first span ends at 4 and stays; the second moves
  EXPECT_EQ(Span(table_.targetSpans[0].start, table_.targetSpans[0].length), Span(0, 4));
  EXPECT_EQ(Span(table_.targetSpans[1].start, table_.targetSpans[1].length), Span(7, 4));
}

TEST_F(WordInfoTableTest, SlotsAnswerUnsetValuesAndTravelWithOutputCopies) {
  MapAll();
  const int32_t id = Record(3, 2);
  // Unset values differ by kind: the first character slot gives 0, the second the character '0',
  // the number 0 and the string null.
  EXPECT_EQ(table_.GetSlotChar(id, 0), 0);
  EXPECT_EQ(table_.GetSlotChar2(id, 0), '0');
  EXPECT_EQ(table_.GetSlotInt(id, 1), 0);
  EXPECT_EQ(table_.GetSlotString(id, 2), nullptr);
  EXPECT_EQ(table_.SetSlotChar(id, 3, 'x'), 0);  // no slot 3
  EXPECT_EQ(table_.SetSlotChar(99, 0, 'x'), 0);  // no such id
  EXPECT_EQ(table_.SetSlotChar(id, 0, 1), 1);
  EXPECT_EQ(table_.SetSlotChar2(id, 1, 'k'), 1);
  EXPECT_EQ(table_.SetSlotInt(id, 1, -7), 1);
  EXPECT_EQ(table_.SetSlotString(id, 0, "entry"), 1);
  EXPECT_EQ(table_.GetSlotChar2(id, 1), 'k');
  EXPECT_EQ(table_.GetSlotInt(id, 1), -7);

  // The output span takes a copy of the record with its slots as they are now, so slots have to be
  // filled before this call to appear in the output.
  ASSERT_TRUE(table_.AddOutputSpan(0, 2, id, 9, 1));
  table_.SetSlotString(id, 0, nullptr);  // the copy keeps its own string
  EXPECT_EQ(table_.GetSlotString(id, 0), nullptr);
  EXPECT_STREQ(table_.outputRecords[0].GetSlotString(0), "entry");
  EXPECT_EQ(table_.GetOutputSlotChar(0, 0), 1);
  OutputSpanInfo info;
  table_.GetOutputRecord(0, &info);
  // The source span is given in caller positions, 100 + 3, while the target span stays in output
  // positions.
  EXPECT_EQ(Span(info.sourceStart, info.sourceLength), Span(103, 2));
  EXPECT_EQ(Span(info.targetStart, info.targetLength), Span(0, 2));
  EXPECT_EQ(info.value, 9);
  EXPECT_EQ(info.variantIndex, 1);
}

// Id 0 has no record to copy, so one is added with dictNumber -3 and the kWordInfoMadeHere flag.
// Its source span is empty, which tells a reader that no input text belongs to it.
TEST_F(WordInfoTableTest, OutputSpanOfAWordWithoutRecordGetsARecordOfItsOwn) {
  MapAll();
  ASSERT_TRUE(table_.AddOutputSpan(0, 3, 0, 0, 2));
  ASSERT_EQ(table_.recordCount, 1);
  EXPECT_EQ(table_.records[0].dictNumber, -3);
  EXPECT_EQ(table_.records[0].flags & kWordInfoMadeHere, kWordInfoMadeHere);
  int32_t s = -1, l = -1, ts = -1, tl = -1;
  int16_t dict = 0;
  table_.GetOutputSpan(0, &s, &l, &ts, &tl, &dict);
  EXPECT_EQ(Span(s, l), Span(0, 0));
  EXPECT_EQ(Span(ts, tl), Span(0, 3));
  // There is just one output span, so index 5 is answered with dict -2 and empty spans, not with
  // values left from the call before.
  table_.GetOutputSpan(5, &s, &l, &ts, &tl, &dict);
  EXPECT_EQ(dict, -2);
  EXPECT_EQ(Span(ts, tl), Span(0, 0));
}

TEST_F(WordInfoTableTest, ResetPositionsKeepsTheCarriedEntriesAndFindSpanAtSkipsGaps) {
  MapAll({1, 3});
  table_.cutShift = 30;
  table_.carriedCount = 5;
  table_.ResetPositions();
  EXPECT_EQ(table_.mappedCount, 5);
  // The first five entries now hold what positions 30 to 34 held, 130 to 134. Even 1 and 3,
  // unmapped before, have values, and everything behind the carried part is -1.
  for (int p = 0; p < 5; ++p) EXPECT_EQ(table_.startMap[p], 130 + p);
  for (int p = 5; p < table_.positionCapacity; ++p) EXPECT_EQ(table_.startMap[p], -1);

  MapAll({1, 3, 4});
  int32_t first = -1, last = -1;
  // The answer is a window position. The unmapped 3 and 4 just before it are not drawn into the
  // span, so first and last are both 5.
  ASSERT_TRUE(table_.FindSpanAt(105, &first, &last));
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 5);
  EXPECT_FALSE(table_.FindSpanAt(103, &first, &last));
  EXPECT_FALSE(table_.FindSpanAt(99, &first, &last));
}

}  // namespace

}  // namespace es_en
