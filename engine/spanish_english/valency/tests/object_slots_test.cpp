// Object slot filling on small clauses.
#include "engine/spanish_english/valency/object_slots.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_frame_fixtures.h"

namespace es_en {

namespace {

using namespace valency_frame_fixtures;
using word_fixtures::EngineWithWords;

// A verb whose reading has a direct-object government with the flag bits.
CWord* GoverningVerb(uint16_t flags, std::vector<Letter> letters = {}) {
  CWord* w = Finite(letters);
  // Only the first government of the first reading is filled in.
  GovernmentFrame& f = w->homonyms.GetAt(0)->governments[0];
  f.govCode = 'A';
  f.subCode = '0';
  f.govFlags = flags;
  return w;
}
CWord* PersonalNoun() { return MakeWord({{'n', {{8, 'p'}}, {PN(4, 1)}}}, "Juan"); }
// The clitic has the same PN(4, 1) row as PersonalNoun, so the two agree when one doubles the
// other.
CWord* ObjectClitic() { return MakeWord({{'m', {{5, 'o'}, {4, 'e'}}, {PN(4, 1)}}}, "lo"); }

TEST(FillObjectSlots, a_doubled_clitic_goes_and_the_personal_a_noun_becomes_the_object) {
  for (char mode : {'\0', 'T', 'X'}) {
    // Each mode gets a new engine, because the call can delete a word and shift the positions
    // behind it.
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    // a Juan lo vio
    words.UseSentence({{Prep('a')}, {PersonalNoun()}, {ObjectClitic()}, {GoverningVerb(4)}});
    SetLevel(e, 0, 0, 3, 3);
    FillObjectSlots(e, 0, mode);
    if (mode == 'X') {
      EXPECT_EQ(e->sentence->Count(), 4) << "mode X keeps the clitic";
      continue;
    }
    // Deleting the clitic at 2 takes the count from 4 to 3 and the verb from 3 to 2. The noun at 1
    // stands before the gap and keeps its position.
    EXPECT_EQ(e->sentence->Count(), 3) << mode;
    EXPECT_EQ(e->predicate[0], 2) << "the predicate follows the deletion";
    EXPECT_EQ(e->objects[0][0].word, 1) << mode;
    // The slot holds a lower-case 'a' although the verb's government was built with 'A'.
    // FillObjectSlotsSimple, tested at the end, records the 'A' itself.
    EXPECT_EQ(e->objects[0][0].govCode, 'a') << mode;
  }
}

TEST(FillObjectSlots, an_infinitive_group_retags_the_clitic_object_of_its_finite_word) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  // lo [puede ver]: the group's first word is the modal, the current one the infinitive.
  CWord* modal = WithEntries(GoverningVerb(4, {{130, 'p'}}), {{'*', 512, '0', 512, 0, 0, 0, 0, 1}});
  words.UseSentence({{ObjectClitic()}, {modal, Infinitive("ver")}});
  // These fields join the two words into one group, and current points at the infinitive, index 1.
  words.Slot(1)->second = 0;
  words.Slot(1)->third = 1;
  words.Slot(1)->current = 1;
  SetLevel(e, 0, 0, 1, 1);
  FillObjectSlots(e, 0, 'X');
  EXPECT_EQ(e->objects[0][0].word, 0);
  // The '*' is the code of the entry given to the modal, so the tag comes from the finite word
  // even though the infinitive is current.
  EXPECT_EQ(e->objects[0][0].govCode, '*');
  EXPECT_EQ(e->objects[0][1].word, -1) << "the clitic is not held twice";
  EXPECT_EQ(e->objects[0][0].predicateVariant, 0) << "the group's first word";
  EXPECT_EQ(e->objects[0][0].predicatePos, 1);
}

TEST(FillObjectSlots, a_noun_governed_through_a_by_an_adjective_before_it_is_no_object) {
  for (bool governs : {true, false}) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    CWord* adjective = MakeWord({{'a', {}, {PN(0, 1)}}}, "fiel");
    // The two runs differ only in this government, so the adjective's plain presence is not enough
    // to remove the object.
    if (governs) {
      GovernmentFrame& f = adjective->homonyms.GetAt(0)->governments[0];
      f.govCode = 'a';
      f.subCode = '\xE9';
    }
    words.UseSentence({{adjective}, {Prep('a')}, {Noun()}, {Finite()}});
    SetLevel(e, 0, 0, 3, 3);
    // The noun is recorded as the object beforehand. The call must clear the slot to -1 when the
    // adjective governs it, and otherwise leave the 2 alone.
    e->objects[0][0].word = 2;
    FillObjectSlots(e, 0, 'X');
    EXPECT_EQ(e->objects[0][0].word, governs ? -1 : 2) << governs;
  }
}

// "me gustan los libros": the clitic before a verb without an accusative
// government is the object through the frame key; a plural verb takes the
// key only from the object-subject frame (object byte '<'). The dative "le"
// (pronoun position 4 'b') takes the key only from that frame.
struct FrameKeyCase {
  const char* name;
  int16_t number;
  char objectByte;
  char clitic4;
  // Word expected in the first object slot: 0 is the clitic's own position, -1 an empty slot.
  int16_t expected;
};
constexpr FrameKeyCase kFrameKeyCases[] = {
    {"singular verb, plain frame", 1, '0', 'e', 0},
    {"plural verb, plain frame: no key", 2, '0', 'e', -1},
    {"plural verb, object-subject frame", 2, '<', 'e', 0},
    {"singular verb, object-subject frame", 1, '<', 'e', 0},
    {"dative, plain frame: no key", 1, '0', 'b', -1},
    {"dative, object-subject frame", 1, '<', 'b', 0},
    {"dative, plural verb, object-subject frame", 2, '<', 'b', 0},
};

TEST(FillObjectSlots, a_plural_verb_takes_the_frame_key_of_an_object_subject_frame) {
  for (const FrameKeyCase& t : kFrameKeyCases) {
    EngineWithWords words;
    CEngine* e = words.engine();
    ClearLevels(e);
    CWord* verb = MakeWord({{'v', {}, {PN(4, t.number, 2)}}}, "gustan");
    CHomonym* h = verb->homonyms.GetAt(0);
    // The braces zero the whole array, so the entries after the first stay empty. The homonym
    // holds the pointer, and the test does not delete the array.
    h->verbFrames = new VerbFrame[kVerbFrameEntries]{};
    // This is a second view of the same memory and not a copy, so the writes below land in the
    // homonym's frames.
    auto* frames = reinterpret_cast<VerbPattern*>(h->verbFrames);
    frames[0].patternKind = 1;
    frames[0].objectMark = t.objectByte;
    CWord* clitic = MakeWord({{'m', {{5, 'o'}, {4, t.clitic4}}, {PN(t.clitic4 == 'b' ? 4 : 1, 1)}}}, "me");
    words.UseSentence({{clitic}, {verb}, {Noun()}});
    SetLevel(e, 0, 0, 2, 1);
    FillObjectSlots(e, 0, 'X');
    EXPECT_EQ(e->objects[0][0].word, t.expected) << t.name;
    if (t.expected >= 0) {
      EXPECT_EQ(e->objects[0][0].mark, 'B') << t.name;
      // The slot repeats the frame's object byte, '0' or '<', which shows that the object came
      // through that frame.
      EXPECT_EQ(e->objects[0][0].subCode, t.objectByte) << t.name;
    }
  }
}

TEST(FillObjectSlotsSimple, the_first_accusative_frame_takes_the_personal_a_object_after_the_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  ClearLevels(e);
  words.UseSentence({{GoverningVerb(4)}, {Prep('a')}, {PersonalNoun()}});
  SetLevel(e, 0, 0, 2, 0);
  FillObjectSlotsSimple(e, 0);
  EXPECT_EQ(e->objects[0][0].word, 2);
  EXPECT_EQ(e->objects[0][0].govCode, 'A');
  words.UseSentence({{Finite()}, {Prep('a')}, {PersonalNoun()}});
  // The first half left word 2 in this slot. It is reset by hand so that the -1 below means no
  // object was filled in. The level can stay, as the new sentence has the same shape.
  e->objects[0][0].word = -1;
  FillObjectSlotsSimple(e, 0);
  EXPECT_EQ(e->objects[0][0].word, -1) << "no accusative frame";
}

}  // namespace

}  // namespace es_en
