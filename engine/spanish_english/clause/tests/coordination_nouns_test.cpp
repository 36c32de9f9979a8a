// Coordinated noun groups: pairs between commas, comma series, the general
// join with its head choice and links, and two nouns under one preposition.
#include <gtest/gtest.h>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

// One switch for both valency fakes. A case sets it through Coordinating before the scans, and the
// rules read it through the stage hooks while they run. It keeps its value from case to case until
// another setup changes it.
bool g_coordinated = false;

}  // namespace

// The valency answers, set per case.
int16_t FakeCanBeCoordinated(CEngine*, int16_t, int16_t) { return g_coordinated ? 1 : 0; }
// Even with the switch on, only x = 0 gets a yes: x = 0 gives 1, x = 2 gives 0.
int16_t FakeCanCoordinateAlternatives(CEngine*, int16_t, int16_t x, int16_t, int16_t) { return g_coordinated && x == 0 ? 1 : 0; }

namespace {

using namespace coordination_fixtures;

constexpr int16_t kPresent = 2;

R Thing() { return Noun({{8, 'l'}}); }
// Differs from Thing only in the letter under code 8, so a pair of cases can show what that letter
// changes.
R Animate() { return Noun({{8, 'a'}}); }
// The number is 1 for singular and 2 for plural. The verb counts as the predicate only when the
// setup Predicate names its position.
R Verb(int16_t number) { return R{'v', {}, nullptr, "", 0, number, kPresent}; }
// A case has room for one setup, so this one is combined with Predicate through Both where a case
// needs the two.
std::function<void(CEngine*)> Coordinating(bool on) {
  return [on](CEngine*) { g_coordinated = on; };
}

// The switch is off in all three cases, so these joins do not depend on a yes from the valency
// fakes. In the first case positions 2 to 4 become one and the commas on both sides stay outside.
// In the third, the added adjective reading of w3 is enough to stop the join.
TEST(CoordinationNouns, PairsBetweenCommasJoinOntoTheSecondNoun) {
  RunCoordinationCases({
      {"comma, noun, conjunction, noun, comma",
       {Word(1, Thing()), Punct(2, ','), Word(3, Thing()), Word(4, Conj('y')), Word(5, Thing()), Punct(6, ','),
        Punct(7, '.')},
       "w1 | w2 | w3 w4 [w5] | w6 | w7",
       [](CEngine* e) { EXPECT_EQ(HeadOf(e, 2), 5); },
       Coordinating(false)},
      {"the same after a comma and a preposition",
       {Word(1, Thing()), Punct(2, ','), Word(3, Prep('e')), Word(4, Thing()), Word(5, Conj('o')), Word(6, Thing()),
        Punct(7, ','), Punct(8, '.')},
       "w1 | w2 | w3 | w4 w5 [w6] | w7 | w8", {}, Coordinating(false)},
      {"a noun with a second class is no conjunct",
       {Word(1, Thing()), Punct(2, ','), One(PW{3, {Thing(), Adj()}}), Word(4, Conj('y')), Word(5, Thing()),
        Punct(6, ','), Punct(7, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6 | w7", {}, Coordinating(false)},
  });
}

// Seven positions end as two. The last noun w6 is the current word, but the link of the first pair
// stays on w3 and still names w1.
TEST(CoordinationNouns, CommaBeforeTheLastConjunctionIsAbsorbedThenTheFirstPairFolds) {
  RunCoordinationCases({
      {"noun, comma, noun, comma, 'y', noun",
       {Word(1, Thing()), Punct(2, ','), Word(3, Thing()), Punct(4, ','), Word(5, Conj('y')), Word(6, Thing()),
        Punct(7, '.')},
       "w1 w2 w3 w4 w5 [w6] | w7",
       [](CEngine* e) {
         EXPECT_EQ(LinkOf(e, 3), 1);
         // Code 17 is read from the word w3, since w6 is the current word of the joined position
         // by then.
         EXPECT_EQ(WordGetCode(e, WordWithId(e, 3), 17), ',');
       },
       Coordinating(true)},
  });
}

// The two cases with a predicate differ only in the number of the verb: Verb(1) agrees with the
// singular w4 and keeps all six positions, Verb(2) does not and lets positions 1 to 3 fold. In the
// case with a comma after the join the switch is on, so the refusal there does not come from the
// fakes.
TEST(CoordinationNouns, GeneralJoinChoosesItsHeadAndWidensTheNumber) {
  RunCoordinationCases({
      {"persons joined by 'y' fold onto the second, both may be plural",
       {Word(1, Animate()), Word(2, Conj('y')), Word(3, Animate()), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine* e) {
         // A join through a conjunction leaves 'c' under code 17, where a join through a comma
         // leaves ','.
         EXPECT_EQ(GetCodeAt(e, 0, 17), 'c');
         EXPECT_NE(CanBePluralAt(e, 0, 'n'), 0);
       },
       Coordinating(false)},
      {"things joined by 'y': the first links to nothing, the second to the first",
       {Word(1, Thing()), Word(2, Conj('y')), Word(3, Thing()), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 3), 1); },
       Coordinating(false)},
      {"a comma after a join through a conjunction is no further coordination",
       {Word(1, Thing()), Word(2, Conj('y')), Word(3, Thing()), Punct(4, ','), Word(5, Thing()), Punct(6, '.')},
       "w1 w2 [w3] | w4 | w5 | w6", {}, Coordinating(true)},
      {"a subject that agrees with the predicate after a preposition and a comma stays apart",
       {Word(1, Prep('e')), Word(2, Thing()), Punct(3, ','), Word(4, Thing()), Word(5, Verb(1)), Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6", {}, Both(Coordinating(true), Predicate(4))},
      {"under a plural predicate the second noun is no subject and the pair folds",
       {Word(1, Prep('e')), Word(2, Thing()), Punct(3, ','), Word(4, Thing()), Word(5, Verb(2)), Punct(6, '.')},
       "w1 | w2 w3 [w4] | w5 | w6", {}, Both(Coordinating(true), Predicate(4))},
      {"a quantity is no conjunct",
       {Word(1, Thing()), Word(2, Conj('y')), Word(3, Noun({{32, 'q'}})), Punct(4, '.')},
       "w1 | w2 | w3 | w4", {}, Coordinating(false)},
  });
}

// The first position is built with three words and w1 as current. The link must pass over w3,
// although that noun stands nearest to the conjunction.
TEST(CoordinationNouns, SecondConjunctLinksToTheHeadOfADeComplementGroup) {
  RunCoordinationCases({
      {"noun 'de' noun, 'y', noun: the link names the group's head, not the complement",
       {Pos{{PW{1, {Thing()}}, PW{2, {Prep('d')}}, PW{3, {Thing()}}}, 0, 0, 0}, Word(4, Conj('y')), Word(5, Thing()),
        Punct(6, '.')},
       "[w1] w2 w3 w4 w5 | w6",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 5), 1); },
       Coordinating(true)},
  });
}

// The pair around 'y' does not keep w5 as its head here: with the dash and the noun before it, all
// five words end in one position under w1.
TEST(CoordinationNouns, DashPullsTheNounIntoTheJoinedCoordination) {
  RunCoordinationCases({
      {"noun, dash, noun 'y' noun",
       {Word(1, Thing()), Punct(2, '-', {{2, '0'}}), Word(3, Thing()), Word(4, Conj('y')), Word(5, Thing()),
        Punct(6, '.')},
       "[w1] w2 w3 w4 w5 | w6", {}, Coordinating(false)},
  });
}

// The second case sets roles but no valency answer, so it runs with the false that the first case
// left in the switch. Keep that order, or set the answer there, when adding cases.
TEST(CoordinationNouns, NounsUnderOnePrepositionAndTwoSubjects) {
  RunCoordinationCases({
      {"'con', a complement pronoun, 'y', a noun: onto the noun, linked to the pronoun",
       {Word(1, Prep('c')), Word(2, Pron({{4, 'f'}})), Word(3, Conj('y')), Word(4, Thing()), Punct(5, '.')},
       "w1 | w2 w3 [w4] | w5",
       [](CEngine* e) { EXPECT_EQ(LinkOf(e, 4), 2); },
       Coordinating(false)},
      {"two subjects joined by a conjunction",
       {Word(1, Prep('d')), Word(2, Pron({{4, 'a'}})), Word(3, Conj('y')), Word(4, Pron({{4, 'a'}})), Punct(5, '.')},
       "w1 | [w2] w3 w4 | w5", {}, Both(Role(1, 'S'), Role(3, 'S'))},
  });
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.canBeCoordinated = FakeCanBeCoordinated;
    g_stageHooks.canCoordinateAlternatives = FakeCanCoordinateAlternatives;
  }
};
// The initializer registers the environment before main starts, and the variable exists only for
// that. GoogleTest takes ownership of the object, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
