// The record lists of a reading: empty entries and where each list ends.
#include "engine/spanish_english/core/valency_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/frame_builders.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace es_en {

namespace {

TEST(ValencyFrame, a_reading_without_entries_gets_six_empty_ones) {
  CHomonym h;
  // A reading that has no frame yet counts as having no entries, so the length can be asked before
  // anything is created.
  EXPECT_EQ(ValencyFrameLength(&h), 0);
  ValencySlot* frame = EnsureReadingValencyFrame(nullptr, nullptr, &h);
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < kValencyFrameEntries; ++i) {
    ValencySlot& s = frame[i];
    EXPECT_TRUE(IsEmptyValencySlot(s)) << i;
    EXPECT_EQ(s.argumentPos, -1);
    EXPECT_EQ(ValencyKind(s), 0);
    // An unset code is the character '0' and not a zero byte, while an unset kind is a zero byte.
    // Emptiness therefore cannot be tested the same way on both fields.
    EXPECT_EQ(EnglishCode(s), '0');
    EXPECT_EQ(ArgumentCode(s), '0');
    EXPECT_EQ(EnglishForm(s), 512);
    EXPECT_EQ(SecondForm(s), 512);
  }
  // Setting the kind is enough to make an entry count: slots 0 and 1 now have one, slot 2 ends the
  // list, and the length is 2.
  ValencyKind(frame[0]) = 'a';
  ValencyKind(frame[1]) = '*';
  SetFrameValue(frame[1], -7);
  EXPECT_EQ(FrameValue(frame[1]), -7);
  EXPECT_FALSE(IsEmptyValencySlot(frame[0]));
  EXPECT_EQ(ValencyFrameLength(&h), 2);
  // NarrowGovernor asks for the frame of each reading and then writes into it, so a second call
  // must return the same storage with its contents.
  EXPECT_EQ(EnsureReadingValencyFrame(nullptr, nullptr, &h), frame) << "an existing frame is kept";
  EXPECT_EQ(ValencyKind(frame[0]), 'a');
}

TEST(ValencyFrame, a_decoded_reading_reads_back_through_the_clause_names) {
  // A noun pair: argument letter 'b' at 30, form letter 'a' at 39.
  lexical_test::CodedReading r('n', {{30, "b"}, {39, "a"}});
  BuildValencyFrame(nullptr, &r.h);
  ASSERT_EQ(ValencyFrameLength(&r.h), 1);
  ValencySlot& s = r.h.valencyFrame[0];
  // These are the same kind, forms and code that the governor search gives by default to a noun
  // without an entry before "a" and an infinitive.
  EXPECT_EQ(ValencyKind(s), 'a');
  EXPECT_EQ(ArgumentForm(s), 512);
  EXPECT_EQ(EnglishForm(s), 512);
  EXPECT_EQ(EnglishCode(s), '\xE9');
  EXPECT_EQ(SecondForm(s), 512);
  EXPECT_TRUE(IsEmptyValencySlot(r.h.valencyFrame[1]));
}

TEST(GovernmentList, searches_stop_at_kind_0_the_whole_list_reader_does_not) {
  CHomonym h;
  EXPECT_EQ(GovernmentListLength(&h), 0);
  CComplementSlots list(h.valencyList);
  list.Create();
  // Entry 2 is left at kind 0 as a gap. The length stops there and gives 2, while the whole-list
  // count goes on to entries 3 and 15 and gives 4.
  list[0].kindLetter = 'a';
  list[1].kindLetter = '*';
  list[3].kindLetter = 'd';
  list[15].kindLetter = 'o';
  ASSERT_TRUE(list.Commit());
  EXPECT_EQ(GovernmentListLength(&h), 2);
  EXPECT_EQ(GovernmentEntriesInUse(&h), 4);
  GovernmentEntry e;
  ASSERT_TRUE(ReadGovernmentEntry(&h, 15, &e));
  EXPECT_EQ(e.kindLetter, 'o');
  // Entry 15 is the last one, so 16 and -1 test both sides of the range; the reader refuses them
  // by its result.
  EXPECT_FALSE(ReadGovernmentEntry(&h, 16, &e));
  EXPECT_FALSE(ReadGovernmentEntry(&h, -1, &e));
}

TEST(GovernmentList, a_list_created_here_is_stored_zero_but_its_positions) {
  CHomonym h;
  CComplementSlots list(h.valencyList);
  list.Create();
  ASSERT_TRUE(list.Commit());
  ComplementSlot expected[kValencyListEntries];
  // The comparison below covers raw bytes, padding included, so the whole array is zeroed before
  // the positions are set.
  std::memset(static_cast<void*>(expected), 0, sizeof expected);
  for (ComplementSlot& s : expected) s.position = -1;
  EXPECT_EQ(std::memcmp(h.valencyList, expected, sizeof expected), 0);
}

TEST(VerbFrames, list_ends_at_present_0) {
  CHomonym h;
  CVerbPatterns frames(h.verbFrames);
  frames.Create();
  frames[0].patternKind = 1;
  frames[1].patternKind = 'T';
  // Entry 2 stays 0 and ends the list, so this entry is not counted although it is filled.
  frames[3].patternKind = 1;  // after the end
  frames[1].predicatePosition = 1;
  ASSERT_TRUE(frames.Commit());
  EXPECT_EQ(VerbFrameCount(&h), 2);
  VerbFrameEntry f;
  ASSERT_TRUE(ReadVerbFrame(&h, 1, &f));
  EXPECT_TRUE(IsPresentFrame(f));
  // The flag follows predicatePosition, which was set to 1 in entry 1 and left at 0 in entry 0.
  EXPECT_NE(LeadingFlag(f), 0);
  ASSERT_TRUE(ReadVerbFrame(&h, 0, &f));
  EXPECT_EQ(LeadingFlag(f), 0);
  EXPECT_EQ(VerbFrameCount(nullptr), 0);
}

TEST(ClauseGovernments, searches_skip_an_absent_entry_the_opener_match_stops) {
  CHomonym h;
  EXPECT_EQ(ClauseGovernmentsPresent(&h), 0);
  CPrepositionalFrames list(h.clauseGovernments);
  list.Create();
  // Presence depends on argumentMask, not on the letter. Entries 0 and 2 are present; 1 is wholly
  // empty, and 3 has a letter but mask 0. Counting across gaps gives 2, stopping at the first
  // absent entry gives 1.
  list[0].argumentMask = 1;
  list[0].prepLetter = 'a';
  list[2].argumentMask = 8;
  list[3].prepLetter = 'd';
  ASSERT_TRUE(list.Commit());
  EXPECT_EQ(ClauseGovernmentsPresent(&h), 2);
  EXPECT_EQ(ClauseGovernmentsBeforeAbsent(&h), 1);
  // This count goes by the letter instead, and stops at entry 1, which has none.
  EXPECT_EQ(PrepositionalFramesBeforeNoLetter(&h), 1);
  ClauseGovernmentEntry g;
  // An absent entry can still be read: the call succeeds and returns its letter, so a caller has
  // to check the present field itself.
  ASSERT_TRUE(ReadClauseGovernment(&h, 3, &g));
  EXPECT_EQ(PrepositionLetter(g), 'd');
  EXPECT_EQ(PresentField(g), 0);
}

}  // namespace

}  // namespace es_en
