// Coordinated modifiers and prepositional phrases: adjectives and
// participles, phrases under one preposition, appositions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/clause/tests/coordination_fixtures.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

// Positions handed to the hook in the running case. ClearBorn empties the list before the scans,
// RecordBorn fills it during them, and the check compares it afterwards.
std::vector<int16_t> g_born;

// Records which positions the coordination hands to the "born" rendering.
void RecordBorn(CEngine*, int16_t pos, int16_t) { g_born.push_back(pos); }


using namespace coordination_fixtures;

// The verb form that turns a reading of class 'v' into a participle.
constexpr int16_t kParticiple = 2048;

R Participle() { return R{'v', {}, nullptr, "", 2, 1, kParticiple}; }
// Runs as a setup, so the hook is in place before the scans start. The hook stays set after the
// case, which is why the list is emptied each time.
std::function<void(CEngine*)> ClearBorn() {
  return [](CEngine*) {
    g_born.clear();
    g_stageHooks.translateBorn = RecordBorn;
  };
}

TEST(CoordinationModifiers, AdjectivesJoinOntoTheSecondAndMayBePlural) {
  RunCoordinationCases({
      {"adjective 'y' adjective, both singular",
       {Word(1, Adj()), Word(2, Conj('y')), Word(3, Adj()), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine* e) {
         EXPECT_NE(CanBePluralAt(e, 0, 'a'), 0);
         // The word w1 is asked as well as the position, because it is not the current word after
         // the join and must be widened too.
         EXPECT_NE(CanBePlural(e, WordWithId(e, 1), 'a'), 0);
       }},
      {"adjective, comma, conjunction, adjective",
       {Word(1, Adj()), Punct(2, ','), Word(3, Conj('y')), Word(4, Adj()), Punct(5, '.')},
       "w1 w2 w3 [w4] | w5"},
      {"a comparison word does not coordinate",
       {Word(1, Adj()), Word(2, Conj('2')), Word(3, Adj()), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
  });
}

// The expected 2 is the position of w3 in the sentence as built. After the join w3 lies in
// position 0, so the number shows the numbering before the fold. With two participles the hook
// must not be called.
TEST(CoordinationModifiers, ParticipleNextToAnAdjectiveGoesThroughBorn) {
  RunCoordinationCases({
      {"adjective 'y' participle",
       {Word(1, Adj()), Word(2, Conj('y')), Word(3, Participle()), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine*) { EXPECT_EQ(g_born, (std::vector<int16_t>{2})); },
       ClearBorn()},
      {"two participles",
       {Word(1, Participle()), Word(2, Conj('y')), Word(3, Participle()), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine*) { EXPECT_TRUE(g_born.empty()); },
       ClearBorn()},
  });
}

// The first preposition keeps its own position, while the second is folded in between the nouns.
// Positions 1 to 4 become position 1, which holds the comma under code 17.
TEST(CoordinationModifiers, TwoPhrasesWithOnePrepositionFoldOntoTheSecondNoun) {
  RunCoordinationCases({
      {"'en' noun, 'en' noun",
       {Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Prep('e')), Word(5, Noun()), Punct(6, '.')},
       "w1 | w2 w3 w4 [w5] | w6",
       [](CEngine* e) {
         EXPECT_EQ(GetCodeAt(e, 1, 17), ',');
         EXPECT_EQ(HeadOf(e, 1), 5);
       }},
      {"different prepositions stay apart",
       {Word(1, Prep('e')), Word(2, Noun()), Punct(3, ','), Word(4, Prep('c')), Word(5, Noun()), Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6"},
  });
}

// The closing comma w4 goes into the joined position too, so five positions become two with the
// first noun as the current word.
TEST(CoordinationModifiers, AppositionJoinsItsNounWithTheClosingComma) {
  RunCoordinationCases({
      {"person, comma, title of names, comma",
       {Word(1, Noun({{8, 'a'}})), Punct(2, ','), Word(3, Noun({{32, 'h'}})), Punct(4, ','), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5"},
  });
}

}  // namespace

}  // namespace es_en
