// The noun-group table's conditions and actions on small word lists.
#include <gtest/gtest.h>

#include "engine/spanish_english/automata/group_noun_walk.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"

namespace es_en {

namespace {

using namespace noun_group_test;

class NounGroupCodes : public NounGroupTest {};

TEST_F(NounGroupCodes, LetterConditionsByCodeRange) {
  Use({W("w", {{'v', {}, "", {{3, 'x'}}}, {'d', {}, "", {{3, 'm'}}}}),
       W("comido", {{'v', {{4, 1, 1, 2048}}, "", {{2, 'k'}}}}),
       W("otro", {{'n', {}}, {'s', {}, "", {{8, 'o'}}}})});
  const struct {
    int16_t position, code;
    char argument;
    int holds;
  } cases[] = {
      {1, 0, 'z', 1},  {9, 0, 'z', 1},   // code 0 holds even beyond the list
      {9, 1, 'v', 0},  {9, 4, 'x', 0},   // every other code fails there
      {1, 4, 'x', 1},  {1, 4, 'm', 0},   // 2..50: letter code-1 of the first reading
      {1, 54, 'm', 1}, {1, 51, 'd', 1},  // 51..60: the first adverb reading; letter 0 is 'd' itself
      {2, 51, 'd', 0}, {2, 63, 'k', 1},  // 61..70: a participle's verb letter
      {1, 63, 'x', 0}, {3, 79, 'o', 1},  // 71..: some determiner reading
      {3, 1, 'n', 1},  {3, 1, 's', 0},   // 1 with a class: the first reading only
  };
  for (const auto& c : cases)
    EXPECT_EQ(TestNounGroupCondition(e(), c.position, c.code, static_cast<uint8_t>(c.argument)), c.holds)
        << c.position << " " << c.code << " " << c.argument;
}

TEST_F(NounGroupCodes, StateArgumentsAtTheLastWordCompareLetterZero) {
  Use({W("y", {{'c', {}}}), W("m", {{'@', {}}})});
  Records({{1, 1, 1}});
  EXPECT_EQ(TestNounGroupCondition(e(), 1, 1, '@'), 1);  // a record exists and a word follows
  EXPECT_EQ(TestNounGroupCondition(e(), 2, 1, '@'), 1);  // last word: '@' is its letter 0
  s().tableFlag = 1;
  EXPECT_EQ(TestNounGroupCondition(e(), 2, 1, '~'), 1);
  EXPECT_EQ(TestNounGroupCondition(e(), 1, 1, 'c'), 1);
}

TEST_F(NounGroupCodes, AgreementWithAnOpenGroupNarrowsTheMasks) {
  Use({W("la", {{'t', {SgF}}}), W("casa", {{'n', {SgF}}}), W("de", {{'p', {}, "", {{3, 'd'}}}}),
       W("libro", {{'n', {SgM}}}), W("blanca", {{'a', {SgF}}}), W("blanco", {{'a', {PlM}}})});
  Records({{1, 2, 2}, {3, 3, 3}, {4, 4, 4}});
  // "blanca" passes over "de libro" to "casa".
  EXPECT_EQ(TestNounGroupCondition(e(), 5, 1, '&'), 1);
  EXPECT_EQ(s().genderMask, 2);
  EXPECT_EQ(s().numberMask, 1);
  EXPECT_EQ(TestNounGroupCondition(e(), 6, 1, '&'), 0);  // plural masculine agrees with neither
}

TEST_F(NounGroupCodes, CoordinatedSingularAdjectivesAgreeWithAPluralNoun) {
  Use({W("las", {{'t', {PlF}}}), W("lenguas", {{'n', {PlF}}}), W("alemana", {{'a', {SgF}}}), Mark(","),
       W("francesa", {{'a', {SgF}}})});
  Records({{1, 2, 2}});
  EXPECT_EQ(TestNounGroupCondition(e(), 3, 1, '&'), 1);
  EXPECT_EQ(s().numberMask, 2);
}

TEST_F(NounGroupCodes, ComparativeAndGovernmentProcedures) {
  Use({W("mayor", {{'a', {SgM}, "", {{31, 'q'}}}}), W("que", {{'j', {}, "", {{3, 'e'}}}}), W("x", {{'n', {}}}),
       W("capaz", {{'a', {SgM}, "", {{31, 'j'}}}}), W("y", {{'c', {}, "", {{3, '2'}}}}), W("z", {{'n', {}}})});
  EXPECT_EQ(TestNounGroupCondition(e(), 1, 1, '?'), 1);  // comparative before "que"
  EXPECT_EQ(TestNounGroupCondition(e(), 4, 1, '?'), 0);
  EXPECT_EQ(TestNounGroupCondition(e(), 4, 1, '#'), 1);  // letter 31 'j' before a conjunction of letter 3 '2'
  EXPECT_EQ(TestNounGroupCondition(e(), 1, 1, '#'), 0);
}

TEST_F(NounGroupCodes, MasksNarrowAndReset) {
  Use({W("las", {{'t', {PlF}}}), W("casas", {{'n', {PlF}}})});
  int16_t p = 1;
  DoNounGroupAction(e(), 14, p);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(s().genderMask, 2);
  EXPECT_EQ(s().numberMask, 2);
  DoNounGroupAction(e(), 9, p);
  EXPECT_EQ(s().genderMask, 7);
  EXPECT_EQ(s().numberMask, 3);
}

TEST_F(NounGroupCodes, FollowerCommaAndWordJoinIntoOneWord) {
  Use({W("X", {{'n', {}}}, "x"), Mark(","), W("Y", {{'n', {}}}, "y"), W("z", {{'v', {}}})});
  s().followerPosition = 1;
  int16_t p = 3;
  DoNounGroupAction(e(), 18, p);
  EXPECT_EQ(e()->wordList->Count(), 2);
  EXPECT_EQ(p, 2);  // continues after X
  EXPECT_EQ(s().followerPosition, 1);
  EXPECT_EQ(WordTexts(), "X , Y z");
}

TEST_F(NounGroupCodes, StackingWithoutAnAdjectiveBeforeOnlyAdvances) {
  Use({W("n", {{'n', {}}}), W("v", {{'v', {}}})});
  int16_t p = 2;
  DoNounGroupAction(e(), 50, p);
  EXPECT_EQ(p, 3);
  EXPECT_EQ(s().positionTop, -1);
  EXPECT_EQ(s().tableFlag, 1);
}

TEST_F(NounGroupCodes, EndWithoutGroupsHandlesOnlyTheStartWord) {
  Use({W("w1", {{'d', {}, "\x11", {{2, 'e'}}}, {'d', {}, "", {{2, 'e'}}}}, "a"), W("w2", {{'n', {}}}),
       W("w3", {{'n', {}}})});
  ClearGroupFlags();
  s().runStart = 1;
  int16_t p = 3;
  DoNounGroupAction(e(), 99, p);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(e()->wordList->Get(1)->homonyms.Count(), 1);  // the 0x11 reading dropped
  EXPECT_EQ(Flags(1), "111");
  EXPECT_EQ(Flags(2), "000");  // only word 1 was marked
}

TEST_F(NounGroupCodes, PushesKeepTheTopsAndRefuseAFullStack) {
  Use({W("a", {{'n', {}}}), W("b", {{'a', {}}}), W("c", {{'a', {}}})});
  int16_t p = 1;
  DoNounGroupAction(e(), 7, p);  // a record at 1
  EXPECT_EQ(s().groupTop, 0);
  EXPECT_EQ(p, 2);
  p = 3;
  DoNounGroupAction(e(), 50, p);  // an adjective before: 3 is pushed
  EXPECT_EQ(s().positionTop, 0);
  EXPECT_EQ(s().positionStack[0].position, 3);
  ClearPositionStack(e());
  EXPECT_EQ(s().keptPosition, 3);
  EXPECT_EQ(s().positionTop, -1);
  s().groupTop = kGroupRecordMax - 1;
  p = 1;
  DoNounGroupAction(e(), 7, p);
  EXPECT_EQ(s().groupTop, kGroupRecordMax - 1);  // refused, nothing written past the table
}

TEST_F(NounGroupCodes, EndOfRunClearsEveryRecord) {
  Use({W("a", {{'v', {}}}), W("b", {{'v', {}}})});
  Records({{1, 1, 1}});
  s().groupRecords[30] = {1, 2, 2};  // stale, above the top
  int16_t p = 1;
  DoNounGroupAction(e(), 3, p);
  EXPECT_EQ(s().groupTop, -1);
  EXPECT_EQ(s().groupRecords[30].open, 0);
  EXPECT_EQ(p, 3);  // advanced after the group work, and once more
}

}  // namespace

}  // namespace es_en
