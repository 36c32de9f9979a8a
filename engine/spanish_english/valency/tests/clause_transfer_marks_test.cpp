// The mark rules, the merge of a nominal into its predicate and the clause
// word-class resolution.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/tests/clause_transfer_fixture.h"

namespace es_en {

namespace {

using namespace clause_transfer_fixture;

// The two readings differ in the mark and the text alone, so the text that survives tells which of
// them a rule dropped.
CWord* Marked(char cls, const char* marked, std::vector<Letter> letters = {}) {
  return MakeWord({{cls, letters, {PN(4, 1)}, marked, {}, "marked"}, {cls, letters, {PN(4, 1)}, "", {}, "plain"}});
}

// The choice works both ways. With a finite verb in the next slot the plain reading goes and the
// marked one stays; as the last word of the level, the same adverb loses its marked reading
// instead.
TEST(ApplyAdverbClauseRules, percent_readings_stay_only_before_a_verb) {
  CTransferTest between({{Finite()}, {Marked('d', "%")}, {Finite()}});
  between.Level(0, 0, 2, 0);
  ApplyAdverbClauseRules(between.e(), 1, 0);
  EXPECT_EQ(FirstTexts(between.At(1)), "marked");
  CTransferTest last({{Finite()}, {Marked('d', "%")}});
  last.Level(0, 0, 1, 0);
  ApplyAdverbClauseRules(last.e(), 1, 0);
  EXPECT_EQ(FirstTexts(last.At(1)), "plain");
}

// Both rounds use the same preposition; just the noun's code 8 changes. With 'p' the marked
// reading is kept and the plain one dropped, with 'l' the reverse.
TEST(ApplyPrepositionClauseRules, x16_readings_stay_only_before_a_human_noun) {
  for (char sem : {'p', 'l'}) {
    CTransferTest t({{Marked('p', "\x16", {{3, 'a'}})}, {SemNoun(sem)}});
    t.Level(0, 0, 1, -1);
    ApplyPrepositionClauseRules(t.e(), 0, 0);
    EXPECT_EQ(FirstTexts(t.At(0)), sem == 'p' ? "marked" : "plain") << sem;
  }
}

// Dropping the '+' readings of the first word would leave it with none, so both remain. The second
// word has an unmarked reading to fall back on and loses its '$' one, which shows that each
// alternative is judged by itself.
TEST(DropMarkedReadingsInSlot, a_mark_every_reading_carries_stays) {
  CWord* all = MakeWord({{'n', {}, {}, "+", {}, "a"}, {'n', {}, {}, "+", {}, "b"}});
  CTransferTest t({{all, Marked('n', "$")}});
  DropMarkedReadingsInSlot(t.e(), 0);
  EXPECT_EQ(t.At(0, 0)->homonyms.Count(), 2);
  EXPECT_EQ(FirstTexts(t.At(0, 1)), "plain");
}

// A predicate whose readings carry the translations given.
CWord* Predicate(std::initializer_list<std::initializer_list<const char*>> readings) {
  CWord* w = MakeWord({{'v', {}, {PN(4, 1, 2)}}}, "verb");
  int j = 0;
  for (auto texts : readings) {
    // Further readings are copies of reading 0, which already has its texts by now. WithTexts
    // empties the copied list before filling it, so each reading ends up with its own translations
    // and shares just the grammar.
    if (j > 0) w->homonyms.Append(new CHomonym(*w->homonyms.GetAt(0)));
    WithTexts(w, texts, j++);
  }
  return w;
}

// The \x0E marker shows where the nominal belongs. "part" goes in at index 1, ahead of "place",
// and the marker is stripped. The emptied slot 1 is removed, so n, passed by reference, steps back
// from 1 to 0 to keep the caller's position in line.
TEST(MergeNominalIntoPredicate, a_one_reading_nominal_goes_in_front_of_the_marked_translation) {
  CTransferTest t({{Predicate({{"take", "\x0Eplace"}})}, {WithTexts(Noun("parte"), {"part"})}});
  t.Level(0, 0, 1, 0);
  CTransferTest::Set(t.e()->subjects[0][0], 1, '0', '0');
  int16_t n = 1;
  MergeNominalIntoPredicate(t.e(), 0, n);
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Texts(t.At(0)), "take|part|place");
}

// One predicate reading times two times two gives four readings, each with one text from either
// noun ahead of the marked "x". The set ignores their order, and four readings filling a set of
// four rule out duplicates.
TEST(MergeNominalIntoPredicate, two_alternatives_of_two_readings_give_every_pairing) {
  CWord* first = MakeWord({{'n', {}, {}, "", {}, "a1"}, {'n', {}, {}, "", {}, "a2"}});
  CWord* second = MakeWord({{'n', {}, {}, "", {}, "b1"}, {'n', {}, {}, "", {}, "b2"}});
  CTransferTest t({{Predicate({{"\xFCx"}})}, {first, second}});
  t.Level(0, 0, 1, 0);
  CTransferTest::Set(t.e()->objects[0][0], 1, 'A', '0');
  int16_t n = 1;
  MergeNominalIntoPredicate(t.e(), 0, n);
  ASSERT_EQ(t.Count(), 1);
  CWord* pred = t.At(0);
  ASSERT_EQ(pred->homonyms.Count(), 4);
  std::set<std::string> pairs;
  for (int j = 0; j < 4; ++j) pairs.insert(Texts(pred, j));
  EXPECT_EQ(pairs, (std::set<std::string>{"a1|b1|x", "a1|b2|x", "a2|b1|x", "a2|b2|x"}));
}

// The marker is at index 0 in the first reading and at index 1 in the second, so there is no
// common insertion point. The merge is refused as a whole: slots and n are unchanged and the
// marker is still in the text.
TEST(MergeNominalIntoPredicate, a_marker_at_another_index_in_a_later_reading_blocks_it) {
  CTransferTest t({{Predicate({{"\x0Ex", "y"}, {"y", "\x0Ex"}})}, {Noun("n")}});
  t.Level(0, 0, 1, 0);
  CTransferTest::Set(t.e()->subjects[0][0], 1, '0', '0');
  int16_t n = 1;
  MergeNominalIntoPredicate(t.e(), 0, n);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Texts(t.At(0)), "\x0Ex|y");
}

// Seven predicate readings times seven nominal readings make 49, one over the limit. The refusal
// leaves the predicate with its seven readings and the nominal in its own slot.
TEST(MergeNominalIntoPredicate, a_merge_past_the_combined_limits_is_skipped) {
  CWord* many = Noun("n");
  for (int j = 1; j < 7; ++j) many->homonyms.Append(new CHomonym(*many->homonyms.GetAt(0)));
  CTransferTest t({{Predicate({{"\x0Ex"}, {"\x0Ey"}, {"\x0Ez"}, {"\x0Ev"}, {"\x0Ew"}, {"\x0Eu"}, {"\x0Et"}})}, {many}});
  t.Level(0, 0, 1, 0);
  CTransferTest::Set(t.e()->subjects[0][0], 1, '0', '0');
  int16_t n = 1;
  MergeNominalIntoPredicate(t.e(), 0, n);
  EXPECT_EQ(t.Count(), 2) << "7 x 7 readings would pass 48";
  EXPECT_EQ(t.At(0)->homonyms.Count(), 7);
}

// No marker is needed here. The object moves between the two verbs as alternative 1, giving
// "puede", "pan", "ver", and "hoy" slides from slot 2 to slot 1.
TEST(MergeNominalIntoPredicate, an_object_after_a_group_predicate_moves_into_its_slot) {
  CTransferTest t({{Finite({}, "puede"), Infinitive("ver")}, {Noun("pan")}, {Noun("hoy")}});
  t.Slot(0)->third = 1;
  t.Level(0, 0, 2, 0);
  CTransferTest::Set(t.e()->objects[0][0], 1, 'A', '0');
  // Has to come after Set, which resets predicateVariant to -1.
  t.e()->objects[0][0].predicateVariant = 0;
  int16_t n = 1;
  MergeNominalIntoPredicate(t.e(), 0, n);
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(t.Slot(0)->Count(), 3);
  EXPECT_EQ(std::string(t.At(0, 1)->text), "pan");
}

TEST(ResolveClauseWordClasses, adjective_or_noun_of_the_predicative_entry) {
  struct Case {
    char sem;
    bool alsoB;
    char kept;
    bool aEmpty, bEmpty;
  };
  // The noun wins just in the last row, where its class is 'p' and entry B also points at slot 1.
  // Changing either condition, as the first two rows do, keeps the adjective. The entry of the
  // losing class is emptied to -1.
  for (Case c : {Case{'l', true, 'a', false, true}, Case{'p', false, 'a', false, true}, Case{'p', true, 'n', true, false}}) {
    CWord* w = MakeWord({{'a', {}, {PN(4, 1)}}, {'n', {{8, c.sem}}, {PN(4, 1)}}}, "rojo");
    CTransferTest t({{Finite()}, {w}});
    t.Level(0, 0, 1, 0);
    t.e()->selectedValencyA[0].argumentPos = 1;
    t.e()->selectedValencyB[0].argumentPos = c.alsoB ? 1 : 0;
    ResolveClauseWordClasses(t.e(), 0, 0);
    ASSERT_EQ(t.At(1)->homonyms.Count(), 1) << c.sem;
    EXPECT_EQ(t.At(1)->homonyms.GetAt(0)->partOfSpeech, c.kept) << c.sem;
    EXPECT_EQ(t.e()->selectedValencyA[0].argumentPos == -1, c.aEmpty) << c.sem;
    EXPECT_EQ(t.e()->selectedValencyB[0].argumentPos == -1, c.bEmpty) << c.sem;
  }
}

// The opener has a conjunction reading 'c' and a 'j' reading, and the word in the next slot
// decides: an infinitive keeps 'c', a finite verb keeps 'j'. The level number is 1 here, both in
// the setup and in the call.
TEST(ResolveClauseWordClasses, level_1_opener_is_a_conjunction_before_an_infinitive) {
  for (bool infinitive : {true, false}) {
    CWord* opener = MakeWord({{'c', {{3, 'y'}}}, {'j'}}, "que");
    CTransferTest t({{opener}, {infinitive ? Infinitive() : Finite()}});
    t.Level(1, 0, 1, 1);
    ResolveClauseWordClasses(t.e(), 1, 0);
    ASSERT_EQ(t.At(0)->homonyms.Count(), 1);
    EXPECT_EQ(t.At(0)->homonyms.GetAt(0)->partOfSpeech, infinitive ? 'c' : 'j');
  }
}

TEST(ResolveClauseWordClasses, pronoun_type_follows_the_question_mark_or_mode_Q) {
  struct Case {
    char closing;
    char mode;
    char kept;
  };
  for (Case c : {Case{'?', 0, 't'}, Case{'.', 0, 'k'}, Case{'.', 'Q', 't'}}) {
    CWord* pronoun = MakeWord({{'m', {{5, 't'}}, {}, "", {}, "what"}, {'m', {{5, 'k'}}, {}, "", {}, "that"}});
    CTransferTest t({{pronoun}, {Finite()}, {Mark(c.closing)}});
    t.Level(0, 0, 1, 1);
    // The fixture puts the clause end on the last slot; moving it back to 1 leaves the closing
    // mark in slot 2 just behind the clause. Mode 'Q' gives the 't' reading even with a full stop
    // there.
    t.e()->sentenceClauseEnd = 1;
    ResolveClauseWordClasses(t.e(), 0, c.mode);
    ASSERT_EQ(t.At(0)->homonyms.Count(), 1) << c.closing << c.mode;
    EXPECT_EQ(t.At(0)->homonyms.GetAt(0)->grammarCode[5], c.kept) << c.closing << c.mode;
  }
}

// The word in front of the noun can be an adjective or a preposition of class 'd'; the adjective
// reading is removed.
TEST(NormalizeClauseWords, adjective_or_preposition_becomes_a_preposition) {
  CTransferTest t({{MakeWord({{'a'}, {'p', {{3, 'd'}}}}, "bajo")}, {Noun()}});
  t.Level(0, 0, 1, -1);
  NormalizeClauseWords(t.e(), 0);
  ASSERT_EQ(t.At(0)->homonyms.Count(), 1);
  EXPECT_EQ(t.At(0)->homonyms.GetAt(0)->partOfSpeech, 'p');
}

}  // namespace

}  // namespace es_en
