// Group position bookkeeping: the stored positions of a noun-group walk
// follow their words through deletions, insertions and moves.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;
using word_fixtures::Word;

// Checks that the positions kept in the engine's noun-group state stay with their words when the
// word list changes. The fixture loads ten words, at positions 1 to 10; a test then writes records
// and other stored positions by hand, calls the function under test and reads the same state back.
// The shift tests differ in whether emptied entries are closed up, and the move test also checks
// the list itself. The last two tests cover the flags set on a group's words and the predicates
// that look up a record's opening word.
class GroupPositions : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.UseWordList({Word({}, "w1"), Word({}, "w2"), Word({}, "w3"), Word({}, "w4"), Word({}, "w5"), Word({}, "w6"),
                      Word({}, "w7"), Word({}, "w8"), Word({}, "w9"), Word({}, "w10")});
  }
  NounGroupState& state() { return env_.engine()->nounGroupState; }
  EngineWithWords env_;
};

TEST_F(GroupPositions, DeletingTheOpeningWordOfARecordClosesItUp) {
  NounGroupState& s = state();
  s.groupRecords[0] = {1, 2, 2};
  s.groupRecords[1] = {3, 3, 3};
  s.groupRecords[2] = {4, 5, 6};
  s.groupRecords[3] = {7, 8, 9};
  s.groupTop = 3;
  // Position 5 is the open of record 2, so that record goes, record 3 takes its place with 7, 8, 9
  // lowered to 6, 7, 8, and the top falls from 3 to 2. Records 0 and 1 lie wholly below 5 and keep
  // their values.
  ShiftGroupPositions(env_.engine(), 5, '-', 1);
  EXPECT_EQ(s.groupTop, 2);
  EXPECT_EQ(s.groupRecords[0].open, 2);
  EXPECT_EQ(s.groupRecords[1].open, 3);
  EXPECT_EQ(s.groupRecords[2].start, 6);  // the former record 3, shifted
  EXPECT_EQ(s.groupRecords[2].open, 7);
  EXPECT_EQ(s.groupRecords[2].end, 8);
  // The slot freed at the old top is emptied, so no second copy of the moved record stays behind.
  EXPECT_EQ(s.groupRecords[3].open, 0);
}

TEST_F(GroupPositions, WithoutCompactionTheTopsStay) {
  NounGroupState& s = state();
  s.groupRecords[0] = {4, 5, 6};
  s.groupTop = 0;
  s.positionStack[0] = {5, 0};
  s.positionTop = 0;
  // With 0 as the last argument an emptied entry keeps its index: open 0 marks the emptied record
  // and group -1 the emptied stack entry, while both tops still count them.
  ShiftGroupPositions(env_.engine(), 5, '-', 0);
  EXPECT_EQ(s.groupTop, 0);
  EXPECT_EQ(s.positionTop, 0);
  EXPECT_EQ(s.groupRecords[0].open, 0);
  EXPECT_EQ(s.positionStack[0].group, -1);
}

TEST_F(GroupPositions, RecordFieldsFollowTheirWords) {
  NounGroupState& s = state();
  s.groupRecords[0] = {3, 5, 5};  // three-word group: its first word goes
  s.groupRecords[1] = {6, 6, 6};  // end == open loses its word
  s.groupRecords[2] = {7, 7, 9};  // end after open loses its word: back by one
  s.groupTop = 2;
  s.runStart = 2;
  s.keptPosition = 3;
  s.followerPosition = 8;
  // Deleting 3 turns the records into {3, 4, 4}, {5, 5, 5} and {6, 6, 8}; the next deletions use
  // this new numbering.
  ShiftGroupPositions(env_.engine(), 3, '-', 0);
  EXPECT_EQ(s.groupRecords[0].start, 3);  // now names the group's new first word
  EXPECT_EQ(s.groupRecords[0].open, 4);
  // keptPosition named the deleted word itself, so it becomes 0 instead of passing to the next
  // word as a record's start does.
  EXPECT_EQ(s.keptPosition, 0);
  EXPECT_EQ(s.followerPosition, 7);
  ShiftGroupPositions(env_.engine(), 5, '-', 0);
  EXPECT_EQ(s.groupRecords[1].end, 0);
  // The end of record 2 has gone from 9 to 8 to 7 by now, while its open is 5, so the group still
  // has a word at 6 to end on.
  ShiftGroupPositions(env_.engine(), 7, '-', 0);
  EXPECT_EQ(s.groupRecords[2].end, 6);
  // Position 1 lies below runStart, so an ordinary shift would have turned 2 into 1.
  ShiftGroupPositions(env_.engine(), 1, '-', 0);
  EXPECT_EQ(s.runStart, 2);  // never shifted
}

TEST_F(GroupPositions, StaleEntriesAboveTheTopAreLeftAlone) {
  NounGroupState& s = state();
  s.groupRecords[0] = {2, 2, 2};
  s.groupRecords[5] = {4, 4, 4};  // stale: above groupTop
  s.groupTop = 0;
  s.positionStack[0] = {4, 0};
  s.positionStack[1] = {4, 0};
  s.positionTop = 1;
  ShiftGroupPositions(env_.engine(), 4, '-', 1);
  EXPECT_EQ(s.groupTop, 0);
  EXPECT_EQ(s.groupRecords[5].open, 4);
  EXPECT_EQ(s.positionTop, -1);  // both emptied entries close up, the top never below -1
  ShiftGroupPositions(env_.engine(), 1, '+', 0);
  EXPECT_EQ(s.groupRecords[0].open, 3);
  EXPECT_EQ(s.groupRecords[5].open, 4);
}

TEST_F(GroupPositions, MoveRemapsEveryStoredPosition) {
  NounGroupState& s = state();
  s.groupRecords[0] = {2, 4, 6};
  s.groupTop = 0;
  s.markedPosition = 2;
  s.parenPosition = -1;
  CEngine* e = env_.engine();
  // The target 6 is counted before w2 is taken out: w3, w4 and w5 each drop by one, and w2 ends up
  // just in front of w6.
  ASSERT_EQ(MoveWordKeepGroups(e, 2, 6), 1);  // w2 lands at 5
  EXPECT_STREQ(GetWordTextAt(e, 5), "w2");
  EXPECT_EQ(s.markedPosition, 5);
  EXPECT_EQ(s.groupRecords[0].start, 5);
  // Open follows w4 from 4 to 3 while start follows w2 to 5, so a move can leave start greater
  // than open.
  EXPECT_EQ(s.groupRecords[0].open, 3);
  EXPECT_EQ(s.groupRecords[0].end, 6);
  EXPECT_EQ(s.parenPosition, -1);
  // The list has no word 40; the failed move answers 0 and leaves the stored positions as they
  // were.
  EXPECT_EQ(MoveWordKeepGroups(e, 40, 2), 0);
  EXPECT_EQ(s.markedPosition, 5);
}

TEST_F(GroupPositions, MarkGroupSpanClearsTheSpanAndSetsTheThreeFlags) {
  CEngine* e = env_.engine();
  // The arguments are start, head and end: the span is 5 to 6 and the head, 7, lies beyond it, yet
  // still gets its flag.
  MarkGroupSpan(e, 5, 7, 6);
  const CWord* w5 = GetWordAt(e, 5);
  const CWord* w6 = GetWordAt(e, 6);
  const CWord* w7 = GetWordAt(e, 7);
  EXPECT_EQ(w5->marks[kGroupStartMark], 1);
  EXPECT_EQ(w5->marks[kGroupHeadMark], 0);
  EXPECT_EQ(w5->marks[kGroupEndMark], 0);
  EXPECT_EQ(w6->marks[kGroupStartMark], 0);
  EXPECT_EQ(w6->marks[kGroupEndMark], 1);
  EXPECT_EQ(w7->marks[kGroupHeadMark], 1);
  EXPECT_EQ(w7->marks[kGroupStartMark], 1);  // outside the span: untouched
  EXPECT_EQ(w7->marks[kGroupEndMark], 1);
}

TEST_F(GroupPositions, GroupPredicatesTestTheOpeningWord) {
  env_.UseWordList({Word({CodedReading('n')}), Word({CodedReading('p', {{3, 'd'}})}), Word({CodedReading(',')}),
                    Word({CodedReading('c')})});
  NounGroupState& s = state();
  s.groupRecords[0].open = 1;
  s.groupRecords[1].open = 2;
  s.groupRecords[2].open = 3;
  s.groupRecords[3].open = 4;
  CEngine* e = env_.engine();
  // The argument is a record index, not a word position: record 0 leads through its open, 1, to
  // the noun.
  EXPECT_EQ(GroupOpensWithNoun(e, 0), 1);
  EXPECT_EQ(GroupOpensWithNoun(e, 1), 0);
  EXPECT_EQ(GroupOpensWithDe(e, 1), 1);
  EXPECT_EQ(GroupOpensWithConjunction(e, 2), 1);
  EXPECT_EQ(GroupOpensWithConjunction(e, 3), 1);
  EXPECT_EQ(GroupOpensWithConjunction(e, 0), 0);
  EXPECT_EQ(GroupOpensWithNoun(e, 200), 0);
  EXPECT_EQ(GroupOpensWithNoun(e, -1), 0);
}

}  // namespace

}  // namespace es_en
