// Nominal and adverbial word tests, table-driven where they read one word.
#include "engine/spanish_english/core/nominal_tests.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace valency_fixtures;
using word_fixtures::EngineWithWords;

// Each letter is a pair of code position and character, so a test sets just the positions its rule
// reads.
CWord* Noun(std::vector<Letter> letters) { return MakeWord({{'n', letters, {PN(4, 1)}}}, "n"); }
CWord* Verb(std::vector<Letter> letters = {}) { return MakeWord({{'v', letters, {PN(4, 1, 1)}}}, "v"); }

TEST(IsAnimateNominal, the_inanimate_position_32_set_wins_over_the_class) {
  EngineWithWords words;
  for (char c32 : std::string("gjo\xA1\xAF\xA2\xA3\xA9")) {
    CWord* w = Noun({{8, 'p'}, {32, c32}});
    // Going through unsigned char prints a code such as \xA1 as 161, even where char is signed and
    // would give -95.
    EXPECT_EQ(IsAnimateNominal(words.engine(), w), 0) << static_cast<int>(static_cast<unsigned char>(c32));
    EXPECT_EQ(IsInanimateNominal(words.engine(), w), 1);
    delete w;
  }
  // Without a letter at position 32, class 'p' at position 8 is enough to make the noun animate,
  // so the zeros above come from position 32 alone.
  CWord* person = Noun({{8, 'p'}});
  EXPECT_EQ(IsAnimateNominal(words.engine(), person), 1);
  delete person;
  // The noun reading with 'g' at position 32 would be inanimate by itself; the pronoun reading
  // beside it decides.
  CWord* pronoun = MakeWord({{'m', {{4, 'a'}, {7, 'a'}}}, {'n', {{32, 'g'}}}});
  EXPECT_EQ(IsAnimateNominal(words.engine(), pronoun), 1) << "an animate pronoun always is";
  delete pronoun;
}

TEST(IsClassedNominal, a_noun_of_position_32_0_counts_only_capitalised) {
  EngineWithWords words;
  CWord* w = Noun({{32, '0'}});
  w->caseMark = 'L';
  EXPECT_EQ(IsClassedNominal(words.engine(), w), 1);
  w->caseMark = ' ';
  EXPECT_EQ(IsClassedNominal(words.engine(), w), 0);
  delete w;
}

TEST(IsNominalAt, rejects_position_32_A2_only_after_a_predicate_of_position_13_m) {
  for (char c13 : {'m', '0'}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    words.UseSentence({{Verb({{13, c13}})}, {Noun({{32, '\xA2'}})}});
    // predicate[0] holds the sentence slot of the predicate of level 0, here the verb in slot 0;
    // -1 means that the level has none. Without a predicate the noun is accepted whatever the
    // verb's code says.
    e->predicate[0] = 0;
    EXPECT_EQ(IsNominalAt(e, 1, 0), c13 == 'm' ? 0 : 1) << c13;
    e->predicate[0] = -1;
    EXPECT_EQ(IsNominalAt(e, 1, 0), 1);
  }
}

TEST(IsNominalAtEx, without_a_level_every_noun_of_class_n_g_b_y_is_nominal) {
  for (char c8 : std::string("ngby")) {
    EngineWithWords words;
    // With level -1 the position refers to the word list, which counts from 1, so position 1 is
    // its first and only word.
    words.UseWordList({Noun({{8, c8}})});
    EXPECT_EQ(IsNominalAtEx(words.engine(), 1, -1), 1) << c8;
  }
  EngineWithWords words;
  words.UseWordList({Noun({{8, 'l'}})});
  EXPECT_EQ(IsNominalAtEx(words.engine(), 1, -1), 0);
}

TEST(TestAdverbialWord, a_time_noun_is_adverbial_while_the_level_has_no_type_2_predicate) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Verb({{130, '2'}})}, {Noun({{32, 'q'}})}});
  e->predicate[0] = -1;
  EXPECT_EQ(TestAdverbialWord(e, 1, 0), 1);
  e->predicate[0] = 0;
  EXPECT_EQ(TestAdverbialWord(e, 1, 0), 0);
  words.UseSentence({{Verb()}, {Noun({{32, 'q'}, {65, 'q'}})}});
  // The predicate is taken away again, so that position 65 is the only thing left that can turn
  // the answer to 0.
  e->predicate[0] = -1;
  EXPECT_EQ(TestAdverbialWord(e, 1, 0), 0) << "position 65 'q' is never adverbial";
}

// A joined slot: a noun and n - 1 adjectives, current alternative c.
CWordSlot* JoinedSlot(EngineWithWords& words, int n, int16_t c) {
  CWord* noun = Noun({});
  words.UseSentence({{noun}});
  CWordSlot* slot = words.Slot(0);
  // Starts at 1 because the slot already holds the first noun; inserting at the count appends.
  for (int i = 1; i < n; ++i) slot->InsertAt(slot->Count(), Noun({}));
  slot->current = c;
  return slot;
}

TEST(TestFreeNominal, seven_alternatives_are_never_a_compact_noun_group) {
  EngineWithWords words;
  // The current alternative is the last one in both slots, 5 of 6 and 6 of 7, so only the number
  // of alternatives differs.
  JoinedSlot(words, 6, 5);
  EXPECT_EQ(TestFreeNominal(words.engine(), 0), 1);
  JoinedSlot(words, 7, 6);
  EXPECT_EQ(TestFreeNominal(words.engine(), 0), 0);
  // An adverb of one or two alternatives is free through step 4.
  words.UseSentence({{MakeWord({{'d'}})}, {Noun({})}});
  EXPECT_EQ(TestFreeNominal(words.engine(), 0), 1);
}

// "se lava las manos": the group right after the verb, past a clitic that
// stands there, owns the part when it has the definite article.
TEST(OwnedPartAfterVerb, the_definite_part_right_after_the_verb_and_its_clitic) {
  // Found is the sentence slot of the group, or -1. The first case is the plain match in slot 1,
  // and a clitic pushes the group to slot 2. The others each break one condition: an article that
  // is not 'a', a noun without the part mark, and a clause that ends at the verb, before the
  // group.
  struct Case {
    char article;
    char part;
    bool clitic;
    int16_t end;
    int16_t found;
  };
  constexpr Case cases[] = {{'a', 'b', false, 1, 1}, {'a', 'b', true, 2, 2}, {'b', 'b', false, 1, -1},
                            {'a', '0', false, 1, -1}, {'a', 'b', false, 0, -1}};
  for (const Case& c : cases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    CWord* article = MakeWord({{'t', {{3, c.article}}}}, "t");
    CWord* noun = Noun({{kPosPartOfPossessor, c.part}});
    if (c.clitic)
      words.UseSentence({{Verb()}, {MakeWord({{'m', {{3, 'x'}}}}, "m")}, {article, noun}});
    else
      words.UseSentence({{Verb()}, {article, noun}});
    // The clause of level 0 starts at the verb, and its end is the last slot the search may use.
    e->clauseStart[0] = 0;
    e->clauseEnd[0] = c.end;
    EXPECT_EQ(OwnedPartAfterVerb(e, 0, 0, c.clitic ? 1 : -1), c.found)
        << "article " << c.article << ", part " << c.part << ", clitic " << c.clitic << ", end " << c.end;
  }
}

TEST(PredicateHasGovernmentSlots, reads_all_sixteen_entries) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Verb()}, {Noun({})}});
  // The records hang on the verb's homonym, and edits reach the engine only through Commit, which
  // is why each list is committed before the predicate is asked again.
  CHomonym* h = GetHomonymAt(e, 0, 0);
  EXPECT_EQ(PredicateHasGovernmentSlots(e, 0), 0);
  CComplementSlots list(h->valencyList);
  list.Create();
  for (int i = 0; i < kValencyListEntries; ++i) list[i].position = -1;
  // Entry 9 is the only one with a position other than -1, so a scan that stopped at an earlier
  // entry would answer 0.
  list[9].position = 1;  // after entries of kind 0
  list[9].flagK = 1;     // the subject link
  ASSERT_TRUE(list.Commit());
  EXPECT_EQ(PredicateHasGovernmentSlots(e, 0), 1);
  CComplementSlots unlinked(h->valencyList);
  unlinked.Create();
  // Now every entry has a position but none has the flag, which shows that a position alone is not
  // enough.
  for (int i = 0; i < kValencyListEntries; ++i) unlinked[i].position = 1, unlinked[i].flagK = 0;
  ASSERT_TRUE(unlinked.Commit());
  EXPECT_EQ(PredicateHasGovernmentSlots(e, 0), 0) << "no subject link";
}

}  // namespace

}  // namespace es_en
