/*
 * Checks how the letters of a reading's grammar code become valency frame slots and complement
 * slots. A test fills a CodedReading from a class letter and position and letter pairs, runs one
 * builder on its reading h, and compares the decoded fields. Frame slots are read in place through
 * accessors such as ArgumentLetter, while complement slots are first decoded from the stored
 * records by ReadFrameRecords. In both lists the first zero letter, argument or kind, marks the
 * end, and the builders run here with a null engine.
 */
#include <gtest/gtest.h>

#include "engine/spanish_english/lexical/frame_builders.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace es_en {

namespace {

using lexical_test::CodedReading;

// The frame pointer is indexed unchecked, so BuildValencyFrame has to leave a frame behind first;
// a verb that yields no slot keeps a null pointer.
ValencySlot& Slot(CodedReading& r, int i) { return r.h.valencyFrame[i]; }

// Counts up to the first zero argument letter. The bound matters for a full frame, which has no
// empty slot to stop at.
int CountedSlots(CodedReading& r) {
  int n = 0;
  while (n < kValencyFrameEntries && ArgumentLetter(Slot(r, n)) != 0) ++n;
  return n;
}

// For a noun, positions 30 and 39 make one pair: 'b' gives argument letter 'a', and form letter
// 'a' gives mask 512 with connector 0xE9.
TEST(ValencyFrameTest, noun_pair_gives_one_slot) {
  CodedReading r('n', {{30, "b"}, {39, "a"}});
  BuildValencyFrame(nullptr, &r.h);
  ASSERT_NE(r.h.valencyFrame, nullptr);
  EXPECT_EQ(ArgumentLetter(Slot(r, 0)), 'a');
  EXPECT_EQ(FormMask(Slot(r, 0)), 512);
  EXPECT_EQ(ObjectFormMask(Slot(r, 0)), 512);
  EXPECT_EQ(ConnectorLetter(Slot(r, 0)), '\xE9');
  EXPECT_EQ(Slot(r, 0).argumentPos, -1);
  EXPECT_EQ(CountedSlots(r), 1);
}

// A pair whose form letter is '0' is not counted: the next pair is written
// over it, and neither that pair nor a reader sees its letters.
TEST(ValencyFrameTest, uncounted_pair_leaves_no_letters) {
  // The pair 'h' and '0' at 30 and 39 is dropped, so 'c' and 'K' at 40 and 41 land in slot 0,
  // where 'c' reads as 'd'.
  CodedReading over('n', {{30, "h"}, {39, "0"}, {40, "c"}, {41, "K"}});
  BuildValencyFrame(nullptr, &over.h);
  EXPECT_EQ(ArgumentLetter(Slot(over, 0)), 'd');
  EXPECT_EQ(ValencyFlagA(Slot(over, 0)), 0);
  EXPECT_EQ(CountedSlots(over), 1);

  // A counted 'k' sets flag A, as the letter table below expects. Here no later pair overwrites
  // the slot, so a zero flag shows that the dropped pair was cleared away.
  CodedReading alone('a', {{7, "k"}, {36, "0"}});
  BuildValencyFrame(nullptr, &alone.h);
  EXPECT_EQ(CountedSlots(alone), 0);
  EXPECT_EQ(ValencyFlagA(Slot(alone, 0)), 0);
}

// A dictionary code leaves unused positions blank: a pair of blanks is no
// slot, so it cannot end the frame before a later pair's slot.
TEST(ValencyFrameTest, blank_pairs_do_not_end_the_frame_before_a_later_slot) {
  // Positions 43 and 54 are the first verb pair, 48 and 49 a later one. With the first pair blank,
  // the later slot moves up to index 0 but keeps group B.
  CodedReading verb('v', {{43, " "}, {54, " "}, {48, "b"}, {49, "l"}});
  BuildValencyFrame(nullptr, &verb.h);
  ASSERT_NE(verb.h.valencyFrame, nullptr);
  EXPECT_EQ(ArgumentLetter(Slot(verb, 0)), 'a');
  EXPECT_EQ(ConnectorLetter(Slot(verb, 0)), '\xE9');
  EXPECT_EQ(VerbGroupB(Slot(verb, 0)), 1) << "the plain use";
}

// The argument letter decides the slot's letter and flags A and B; the form letter decides the
// object mask, the connector and the form mark. Each row therefore checks two independent mappings
// at once.
TEST(ValencyFrameTest, argument_and_form_letters) {
  const struct {
    char argument, form;
    char argumentLetter;
    int32_t flagA, flagB, objectFormMask;
    char connector, formMark;
  } cases[] = {
      {'g', 'A', 'o', 0, 0, 1024, 'h', 0},   {'k', 'r', 'c', 1, 0, 1024, '\xA6', 0},
      {'q', 'J', '*', 0, 1, -1, '0', 'd'},   {'v', 'b', 's', 0, 0, 1024, '0', 0},
      {'u', 'x', 'p', 0, 1, 512, '\xE9', 0}, {'a', 'z', '*', 0, 0, 1024, '0', 0},
      {'e', 'w', 'e', 0, 0, 1024, '\xAB', 0},
  };
  for (const auto& c : cases) {
    // CodedReading takes strings, so each letter gets its own terminated one-character string.
    const char argument[2] = {c.argument, 0}, form[2] = {c.form, 0};
    CodedReading r('d', {{30, argument}, {31, form}});
    BuildValencyFrame(nullptr, &r.h);
    ValencySlot& s = Slot(r, 0);
    EXPECT_EQ(ArgumentLetter(s), c.argumentLetter) << c.argument << c.form;
    EXPECT_EQ(ValencyFlagA(s), c.flagA) << c.argument;
    EXPECT_EQ(ValencyFlagB(s), c.flagB) << c.argument;
    EXPECT_EQ(ObjectFormMask(s), c.objectFormMask) << c.form;
    EXPECT_EQ(ConnectorLetter(s), c.connector) << c.form;
    EXPECT_EQ(FormMark(s), c.formMark) << c.form;
  }
}

// Seven pairs compete for six slots: 'a' to 'f' become "*adcep" and the pair of 'g' is dropped.
// Slots follow the order of the pairs, not the position numbers, so the pair at 4 and 47 comes
// fourth and opens group B.
TEST(ValencyFrameTest, verb_groups_and_six_slot_limit) {
  CodedReading r('v', {{43, "a"}, {54, "K"}, {55, "b"}, {56, "K"}, {57, "c"}, {58, "K"},
                       {4, "d"}, {47, "K"}, {48, "e"}, {49, "K"}, {50, "f"}, {51, "K"},
                       {52, "g"}, {53, "K"}});
  BuildValencyFrame(nullptr, &r.h);
  const char want[] = "*adcep";
  for (int i = 0; i < kValencyFrameEntries; ++i) {
    EXPECT_EQ(ArgumentLetter(Slot(r, i)), want[i]) << i;
    EXPECT_EQ(VerbGroupA(Slot(r, i)), i < 3 ? 1 : 0) << i;
    EXPECT_EQ(VerbGroupB(Slot(r, i)), i < 3 ? 0 : 1) << i;
  }
}

// Both extra slots come from a single position instead of a pair. Letter 'h' at 415 adds a slot
// behind the two ordinary ones, and 's' at 130 makes a frame with no pair present, whereas 't'
// there makes none.
TEST(ValencyFrameTest, verb_extra_slots_of_positions_130_and_415) {
  CodedReading aspect('v', {{43, "a"}, {54, "K"}, {55, "b"}, {56, "K"}, {415, "h"}});
  BuildValencyFrame(nullptr, &aspect.h);
  ValencySlot& s = Slot(aspect, 2);
  EXPECT_EQ(ArgumentLetter(s), '*');
  EXPECT_EQ(FormMask(s), 1024);
  EXPECT_EQ(VerbGroupA(s), 1);
  EXPECT_EQ(VerbGroupB(s), 0);
  EXPECT_EQ(ConnectorLetter(s), '\xE9');

  CodedReading star('v', {{130, "s"}});
  BuildValencyFrame(nullptr, &star.h);
  ASSERT_NE(star.h.valencyFrame, nullptr);
  EXPECT_EQ(ArgumentLetter(Slot(star, 0)), '*');
  EXPECT_EQ(FormMask(Slot(star, 0)), 512);
  CodedReading none('v', {{130, "t"}});
  BuildValencyFrame(nullptr, &none.h);
  EXPECT_EQ(none.h.valencyFrame, nullptr);
}

// The second build works on a frame that already holds a slot. The old argument letter must go,
// yet a reset slot is not all zeros: its object form mask reads 512.
TEST(ValencyFrameTest, rebuild_resets_the_frame) {
  CodedReading r('n', {{30, "b"}, {39, "a"}});
  BuildValencyFrame(nullptr, &r.h);
  r.h.grammarCode[30] = '0';
  BuildValencyFrame(nullptr, &r.h);
  EXPECT_EQ(ArgumentLetter(Slot(r, 0)), 0);
  EXPECT_EQ(ObjectFormMask(Slot(r, 0)), 512);
}

// Decodes the whole list and returns one slot by value, since the array is local to the call. A
// decoding failure is recorded by EXPECT_TRUE but does not stop the test.
ComplementSlot Complement(CodedReading& r, int i) {
  ComplementSlot slots[kValencyListEntries];
  EXPECT_TRUE(ReadFrameRecords(r.h.valencyList, slots, kValencyListEntries));
  return slots[i];
}

TEST(ComplementSlotsTest, quadruple_decodes_selector_kind_letter_and_option) {
  CodedReading r('v', {{59, "a"}, {15, "0"}, {61, "c"}, {62, "l"}, {63, "g"}, {117, "1"},
                       {64, "b"}, {65, "q"}, {66, "k"}});
  BuildComplementSlots(nullptr, &r.h);
  const ComplementSlot first = Complement(r, 0);
  EXPECT_EQ(first.kindLetter, '*');
  // The sum checks how many flags are set together, not which ones.
  EXPECT_EQ(first.flagA + first.flagB + first.flagK + first.flagC + first.flagR, 3);
  EXPECT_EQ(first.selC, 1);
  EXPECT_EQ(first.selA, 0);
  EXPECT_EQ(first.secondLetter, '\xE6');
  EXPECT_EQ(first.optionMark, 1);
  const ComplementSlot second = Complement(r, 1);
  EXPECT_EQ(second.kindLetter, 'x');
  EXPECT_EQ(second.flagC + second.flagK, 2);
  EXPECT_EQ(second.selB, 1);
  EXPECT_EQ(second.secondLetter, 't');
  EXPECT_EQ(second.optionMark, 0);
  // The slot behind the last one is empty: kind letter 0 and position -1.
  EXPECT_EQ(Complement(r, 2).kindLetter, 0);
  EXPECT_EQ(Complement(r, 2).position, -1);
}

// Position 130 adds slots behind those from ordinary positions. With '2' two follow the 'd' slot,
// one of kind '*' and one of kind 'x'; with '3' there is a single '*' slot with other flags.
TEST(ComplementSlotsTest, copula_verbs_get_their_special_slots) {
  CodedReading copula('v', {{85, "a"}, {86, "d"}, {130, "2"}});
  BuildComplementSlots(nullptr, &copula.h);
  EXPECT_EQ(Complement(copula, 0).kindLetter, 'd');
  const ComplementSlot a = Complement(copula, 1), x = Complement(copula, 2);
  EXPECT_EQ(a.kindLetter, '*');
  EXPECT_EQ(a.roleLetter, 'A');
  EXPECT_EQ(a.flagA + a.flagC + a.selA, 3);
  EXPECT_EQ(x.kindLetter, 'x');
  EXPECT_EQ(x.secondLetter, 'l');
  EXPECT_EQ(x.flagA + x.selA, 2);

  CodedReading three('v', {{130, "3"}});
  BuildComplementSlots(nullptr, &three.h);
  const ComplementSlot s = Complement(three, 0);
  EXPECT_EQ(s.kindLetter, '*');
  EXPECT_EQ(s.flagC + s.selA + s.selC, 3);
  EXPECT_EQ(s.flagA, 0);
  EXPECT_EQ(Complement(three, 1).kindLetter, 0);
}

// A reading that was a verb keeps its list but with the slots emptied, while a reading that was a
// noun from the start gets no list. A non-null valencyList therefore does not mean that there are
// complements.
TEST(ComplementSlotsTest, reading_no_longer_a_verb_keeps_no_slot) {
  CodedReading r('v', {{59, "a"}, {15, "a"}});
  BuildComplementSlots(nullptr, &r.h);
  EXPECT_EQ(Complement(r, 0).kindLetter, '*');
  r.h.partOfSpeech = 'n';
  BuildComplementSlots(nullptr, &r.h);
  EXPECT_EQ(Complement(r, 0).kindLetter, 0);
  EXPECT_EQ(Complement(r, 0).position, -1);

  CodedReading noun('n', {{59, "a"}, {15, "a"}});
  BuildComplementSlots(nullptr, &noun.h);
  EXPECT_EQ(noun.h.valencyList, nullptr);
}

}  // namespace

}  // namespace es_en
