// CollectPredicateComplements: which prepositional groups around the
// predicate are recorded in the level's four complement slots.
#include <gtest/gtest.h>

#include "engine/spanish_english/transfer/predicate_complements.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// A verb governing the given preposition classes (flag 2, English code 'x').
A Governing(const char* classes) {
  // Each character becomes one frame, in string order: "dc" gives frame 0 kind 'd' and frame 1
  // kind 'c'.
  std::vector<Gov> govs;
  for (const char* c = classes; *c != 0; ++c) govs.push_back({*c, 2, 'x'});
  return Verb(govs);
}

// Builds a sentence by chained calls; a word's position is the number of words added before it.
struct Words {
  std::vector<Pos> positions;
  Words& Add(A a) {
    positions.push_back(One(std::move(a)));
    return *this;
  }
  // Adds two positions, preposition then noun. The expected slot values name the noun, so a group
  // added third and fourth shows up as 3.
  Words& Group(char prep) { return Add(Prep(prep)).Add(Noun()); }
};

// Level 0 over the words with the predicate at p and the subject at 0.
void Collect(Clause& c, int16_t p) {
  const int16_t end = static_cast<int16_t>(c.e()->sentence->Count() - 1);
  // Level leaves objects and selectedValencyA untouched, which lets a test fill them before
  // calling Collect. The subject is set here, so position 0 should hold a word meant as the
  // subject.
  c.Level(0, 0, end, p);
  c.e()->levelFlags[0] = 2;
  c.Subject(0, 0).word = 0;
  c.Subject(0, 0).predicateVariant = -1;
  CollectPredicateComplements(c.e(), 0);
}

// Lists all slots in order, with -1 for an empty one, so comparing the whole vector also catches
// an extra group in a later slot.
std::vector<int16_t> Words0(Clause& c) {
  std::vector<int16_t> out;
  for (const GroupSlot& s : c.e()->complements[0]) out.push_back(s.word);
  return out;
}

TEST(CollectPredicateComplements, governed_groups_right_of_the_predicate) {
  struct Case {
    const char* name;
    Words words;
    std::vector<int16_t> expected;
  };
  // In each case the noun is 0 and the verb 1. With two groups added directly after it, their
  // nouns are 3 and 5; a repeated 'd' leaves 5 out, while 'd' then 'c' records both.
  const A verb = Governing("dc");
  Case cases[] = {
      {"a governed group", Words().Add(Noun()).Add(verb).Group('d'), {3, -1, -1, -1}},
      {"an ungoverned preposition", Words().Add(Noun()).Add(verb).Group('e'), {-1, -1, -1, -1}},
      {"inside commas", Words().Add(Noun()).Add(verb).Add(Comma()).Group('d').Add(Comma()), {-1, -1, -1, -1}},
      {"after a conjunction", Words().Add(Noun()).Add(verb).Add(Conj()).Group('d'), {-1, -1, -1, -1}},
      {"a second group of the same letter", Words().Add(Noun()).Add(verb).Group('d').Group('d'), {3, -1, -1, -1}},
      {"two letters", Words().Add(Noun()).Add(verb).Group('d').Group('c'), {3, 5, -1, -1}},
  };
  for (Case& t : cases) {
    Clause c(t.words.positions);
    Collect(c, 1);
    EXPECT_EQ(Words0(c), t.expected) << t.name;
  }
}

TEST(CollectPredicateComplements, subjects_and_objects_before_the_predicate_are_never_taken) {
  Words w;
  w.Add(Noun()).Group('d').Group('c').Add(Governing("dc"));
  Clause c(w.positions);
  // Noun 4 is governed through 'c' but is already the object, so just noun 2 of the 'd' group may
  // be recorded.
  c.e()->objects[0][0].word = 4;
  c.e()->objects[0][0].predicateVariant = -1;
  Collect(c, 5);
  EXPECT_EQ(Words0(c), (std::vector<int16_t>{2, -1, -1, -1}));
}

TEST(CollectPredicateComplements, slots_get_the_government_mark_of_their_letter) {
  Words w;
  w.Add(Noun()).Add(Governing("xc")).Group('x').Group('c');
  Clause c(w.positions);
  Collect(c, 1);
  // The slots follow the order of the groups, so slot 0 belongs to 'x' and slot 1 to 'c'.
  EXPECT_EQ(ComplementGovernmentMark(c.e()->complements[0][0]), '\xBC');
  EXPECT_EQ(ComplementGovernmentMark(c.e()->complements[0][1]), '=');
}

TEST(CollectPredicateComplements, a_fifth_governed_group_finds_no_slot) {
  Words w;
  w.Add(Noun()).Add(Governing("cdeps"));
  // The five nouns land on 3, 5, 7, 9 and 11. The verb governs all five letters, so 11 is missing
  // for lack of a slot and not for lack of government.
  for (char prep : {'c', 'd', 'e', 'p', 's'}) w.Group(prep);
  Clause c(w.positions);
  Collect(c, 1);
  EXPECT_EQ(Words0(c), (std::vector<int16_t>{3, 5, 7, 9}));
  int16_t n = kComplementSlots;
  // Tries the refused noun directly with the counter already at the limit; the counter must not
  // move past it.
  AttachComplement(c.e(), 0, 11, n);
  EXPECT_EQ(n, kComplementSlots);
}

TEST(CollectPredicateComplements, a_predicative_entry_takes_the_place_of_the_predicate) {
  // Juan es capaz de ...: only the adjective's government is asked.
  for (bool adjectiveGoverns : {true, false}) {
    const A adjective = {{{'a', {}, {}, adjectiveGoverns ? std::vector<Gov>{{'d', 2, 'x'}} : std::vector<Gov>{}}}};
    Words w;
    // The verb governs 'd' in both runs. If it were still asked, the run with the silent adjective
    // would record noun 4, so the empty slot there proves that the verb is passed over.
    w.Add(Noun()).Add(Governing("d")).Add(adjective).Group('d');
    Clause c(w.positions);
    c.e()->selectedValencyA[0].argumentPos = 2;
    Collect(c, 1);
    const GroupSlot& slot = c.e()->complements[0][0];
    if (!adjectiveGoverns) {
      EXPECT_EQ(slot.word, -1);
      continue;
    }
    EXPECT_EQ(slot.word, 4);
    // The slot points to the adjective at 2, not to the verb at 1.
    EXPECT_EQ(slot.predicatePos, 2);
    EXPECT_EQ(slot.mark, 'X');
  }
}

TEST(CollectPredicateComplements, type_2_predicate_with_de_before_a_numeral) {
  Words w;
  w.Add(Noun()).Add(Verb({}, {{130, '2'}})).Add(Prep('d'));
  // The position has an 'h' word as alternative 0 and a noun as alternative 1. The noun is
  // current, while first and last both stay on the 'h' word.
  w.positions.push_back(Pos{{{{{'h'}}}, Noun()}, 1, 0, 0});
  Clause c(w.positions);
  Collect(c, 1);
  const GroupSlot& slot = c.e()->complements[0][0];
  EXPECT_EQ(slot.word, 3);
  // The verb has no frames at all, so kind, flags 4 and code '0' cannot be copied from it; this
  // case fills the slot by its own rule.
  EXPECT_EQ(slot.govCode, 'd');
  EXPECT_EQ(slot.govFlags, 4);
  EXPECT_EQ(slot.subCode, '0');
}

}  // namespace

}  // namespace es_en
