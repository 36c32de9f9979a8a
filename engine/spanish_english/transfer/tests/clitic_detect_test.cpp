// The clitic detectors and the argument driver's flag byte.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// Checks which pronoun before the verb the clitic detectors record, and which flag byte
// AssignPredicateArguments leaves in levelFlags[0]. The sentences are put together from the
// fixture's hand-made readings, so no dictionary is needed. A test builds a Clause, describes
// level 0 with Level, fills subject or object slots where the case needs them and then runs the
// function; CliticOf reads the recorded word back from clitics[0].
const A kSe = Pronoun('x', 'e', 'o', 'x');
const A kLo = Pronoun('x', 'd', 'o', 'x');
const A kLe = Pronoun('x', 'b', 'o', 'x');
const A kMe = Pronoun('m', 'e', 'o', 'a');

// The table is zeroed, so entry 0 is the one frame that carries values. It is written through a
// VerbPattern view of the same bytes, because the fields set here belong to that type.
void GiveSubjectFrame(CHomonym* verb) {
  verb->verbFrames = new VerbFrame[kVerbFrameEntries]{};
  auto* frames = reinterpret_cast<VerbPattern*>(verb->verbFrames);
  frames[0].patternKind = 1;
  frames[0].markC = '0';
}

// Gives the first slot of this role that holds a word. The test for word >= 0 matters because 0 is
// a real position, where most clitics of these tests stand; -1 means nothing was recorded.
int16_t CliticOf(Clause& c, char role) {
  for (const CliticSlot& s : c.e()->clitics[0])
    if (s.role == role && s.word >= 0) return s.word;
  return -1;
}

TEST(DetectReflexiveClitic, se_before_another_clitic_is_the_reflexive) {
  Clause pair({One(kSe), One(kMe), One(Verb())});
  // Level takes the level, the clause start, its end and the predicate: here words 0 to 2 with the
  // verb at 2.
  pair.Level(0, 0, 2, 2);
  EXPECT_TRUE(DetectReflexiveClitic(pair.e(), 0, -1));
  EXPECT_EQ(CliticOf(pair, 'R'), 0) << "the farther pronoun";

  Clause single({One(kMe), One(Verb())});
  single.Level(0, 0, 1, 1);
  EXPECT_TRUE(DetectReflexiveClitic(single.e(), 0, -1));
  EXPECT_EQ(CliticOf(single, 'R'), 0);
}

TEST(DetectDirectObjectClitic, a_subject_word_is_passed_over) {
  Clause c({One(kLo), One(Pronoun('x', 'd', 'o', 'x')), One(Verb())});
  c.Level(0, 0, 2, 2);
  // Both pronouns have the same codes, so the subject slot alone makes the difference: word 1 is
  // passed over and word 0 is recorded.
  c.e()->subjects[0][0].word = 1;
  EXPECT_EQ(DetectDirectObjectClitic(c.e(), 0, -1), 1);
  EXPECT_EQ(CliticOf(c, 'P'), 0);
  EXPECT_FALSE(DetectReflexiveClitic(c.e(), 0, 5)) << "no such variant";
}

// What lies between the clitic and the verb, and which detector runs.
struct StopCase {
  const char* name;
  A between;
  bool betweenIsObject;
  char detector;  // 'R' or 'P'
  int16_t expected;
};

TEST(CliticDetectors, a_noun_ends_the_scan_an_object_word_only_for_the_object_detectors) {
  const StopCase cases[] = {
      {"noun, direct object", Noun(), false, 'P', -1},
      {"noun, reflexive", Noun(), false, 'R', -1},
      {"object noun, reflexive goes on", Noun(), true, 'R', 0},
      {"object noun, direct object stops", Noun(), true, 'P', -1},
  };
  for (const StopCase& t : cases) {
    // The clitic stands at 0, the tested word at 1 and the verb at 2, so an expected 0 means that
    // the scan got past word 1.
    Clause c({One(t.detector == 'R' ? kSe : kLo), One(t.between), One(Verb())});
    c.Level(0, 0, 2, 2);
    if (t.betweenIsObject) c.e()->objects[0][0].word = 1;
    if (t.detector == 'R') DetectReflexiveClitic(c.e(), 0, -1);
    else DetectDirectObjectClitic(c.e(), 0, -1);
    EXPECT_EQ(CliticOf(c, t.detector), t.expected) << t.name;
  }
}

// "se lo": the accusative clitic between "se" and the verb keeps "se" out of
// the direct-object slot (it is no passive "se"); the indirect detector
// likewise. Without it "se" is the passive clitic.
TEST(CliticDetectors, se_before_an_accusative_clitic_is_no_object_clitic) {
  // Differs from kLo in its first letter, ' ' for 'x'. An expected -1 covers both words: neither
  // "se" at 0 nor this pronoun at 1 may be recorded.
  const A accusative = Pronoun(' ', 'd', 'o', 'x');
  struct Case {
    const char* name;
    std::vector<Pos> words;
    char detector;  // 'P' or 'I'
    int16_t expected;
  };
  const Case cases[] = {
      {"se lo + verb", {One(kSe), One(accusative), One(Verb())}, 'P', -1},
      {"se lo + dative verb", {One(kSe), One(accusative), One(Verb({}, {{14, 'v'}}))}, 'I', -1},
      {"se + verb", {One(kSe), One(Verb())}, 'P', 0},
      {"se me + verb", {One(kSe), One(kMe), One(Verb())}, 'P', 0},
  };
  for (const Case& t : cases) {
    Clause c(t.words);
    // The verb is the last word, so two words give p = 1 and three give p = 2.
    const auto p = static_cast<int16_t>(t.words.size() - 1);
    c.Level(0, 0, p, p);
    const int16_t found = t.detector == 'P' ? DetectDirectObjectClitic(c.e(), 0, -1)
                                            : DetectIndirectObjectClitic(c.e(), 0, -1);
    // The answer and the slot must agree: 0 goes with an empty slot, 1 with a recorded word.
    EXPECT_EQ(found, t.expected == -1 ? 0 : 1) << t.name;
    EXPECT_EQ(CliticOf(c, t.detector), t.expected) << t.name;
  }
}

TEST(DetectIndirectObjectClitic, needs_a_dative_frame_or_code_14_v_or_e) {
  struct Case {
    char code14;
    bool dative;
    int16_t expected;
  };
  // With 'b' the verb is refused, 'v' or 'e' is enough without a frame, and the last row shows
  // that a dative frame makes up for 'b'.
  for (const Case& t : {Case{'b', false, 0}, Case{'v', false, 1}, Case{'e', false, 1}, Case{'b', true, 1}}) {
    Clause c({One(kLe), One(Verb({}, {{14, t.code14}}))});
    c.Level(0, 0, 1, 1);
    if (t.dative) {
      CHomonym* v = c.Reading(1);
      v->verbFrames = new VerbFrame[kVerbFrameEntries]{};
      auto* f = reinterpret_cast<VerbPattern*>(v->verbFrames);
      f[0].patternKind = 1;
      f[0].flagP = 1;
    }
    EXPECT_EQ(DetectIndirectObjectClitic(c.e(), 0, -1), t.expected) << t.code14 << t.dative;
    EXPECT_EQ(CliticOf(c, 'I'), t.expected == 1 ? 0 : -1);
  }
}

TEST(AssignPredicateArguments, sets_the_level_flags) {
  // The noun after the verb is the level's candidate group; a subject frame
  // of the verb keeps it as the subject.
  struct Case {
    const char* name;
    std::vector<Pos> words;
    int16_t predicate;
    bool subjectFrame;
    // The expected values add up from parts: 2 with a subject, 4 without one, and 1 more for a
    // reflexive clitic. So 5 is 4 + 1 and 3 is 2 + 1.
    uint8_t flags;
  };
  // The subject needs this government and the frame together: the second row lacks the frame, the
  // third lacks the government, and both give 4.
  const Gov star{'*', 2};
  const Case cases[] = {
      {"subject from the frame key", {One(Verb({star})), One(Noun())}, 0, true, 2},
      {"the candidate group alone is no subject", {One(Verb({star})), One(Noun())}, 0, false, 4},
      {"no subject government", {One(Verb()), One(Noun())}, 0, true, 4},
      {"reflexive clitic, no subject", {One(kSe), One(Verb({}, {{14, 'r'}}))}, 1, false, 5},
      {"reflexive clitic and subject", {One(kSe), One(Verb({star}, {{14, 'r'}})), One(Noun())}, 1, true, 3},
  };
  for (const Case& t : cases) {
    Clause c(t.words);
    c.Level(0, 0, static_cast<int16_t>(t.words.size() - 1), t.predicate);
    if (t.subjectFrame) GiveSubjectFrame(c.Reading(t.predicate));
    AssignPredicateArguments(c.e(), 0);
    EXPECT_EQ(c.e()->levelFlags[0], t.flags) << t.name;
  }
  Clause none({One(Noun())});
  none.Level(0, 0, 0, -1);
  // No row above expects 9, so finding it again shows that the byte was not written for predicate
  // -1.
  none.e()->levelFlags[0] = 9;
  AssignPredicateArguments(none.e(), 0);
  EXPECT_EQ(none.e()->levelFlags[0], 9) << "no predicate: nothing done";
}

}  // namespace

}  // namespace es_en
