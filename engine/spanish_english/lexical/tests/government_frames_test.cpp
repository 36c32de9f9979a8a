/*
 * Sets letters at numbered grammar code positions of a homonym, runs a frame builder on it and
 * checks the frames left there. Government, noun and own frames are read straight from the
 * homonym's fields, while prepositional frames and verb patterns are first unpacked by
 * ReadFrameRecords. The expected values pin which position feeds which field, the order of the
 * frames and what happens when a table is full.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/lexical/frame_builders.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace es_en {

namespace {

using lexical_test::CodedReading;

// Kinds of the frames up to the first empty one.
std::string Kinds(const CHomonym& h) {
  std::string s;
  // A kind of 0 ends the list, so a matching string also proves that the frames stand without gaps
  // from index 0. The bound serves a full table, which has no empty frame at its end.
  for (int i = 0; i < kGovernmentFrames && h.governments[i].govCode != 0; ++i) s += h.governments[i].govCode;
  return s;
}

// Frames follow a fixed order of sources, not of positions: 5 and 138 each give a '*' frame with
// their letter as subCode, then 6 gives 'p' with 7 as subCode and 139 as feature letter, then 39
// gives 'e' with 40 as subCode.
TEST(GovernmentFramesTest, verb_sources_in_order_with_flags_and_letters) {
  CodedReading r('v', {{5, "x"}, {138, "y"}, {6, "p"}, {7, "q"}, {139, "r"}, {11, "*"}, {39, "e"}, {40, "f"}});
  BuildGovernmentFrames(nullptr, &r.h);
  ASSERT_EQ(Kinds(r.h), "**pe");
  const GovernmentFrame* f = r.h.governments;
  EXPECT_EQ(f[0].subCode, 'x');
  EXPECT_EQ(f[0].govFlags, 2);
  EXPECT_EQ(FrameFixed(f[0]), 0);
  EXPECT_EQ(f[1].subCode, 'y');
  EXPECT_EQ(FrameFixed(f[1]), 1);
  EXPECT_EQ(f[2].subCode, 'q');
  EXPECT_EQ(f[2].featureLetter, 'r');
  EXPECT_EQ(f[2].word, -1);
  EXPECT_EQ(f[3].govFlags, 5);  // position 11 holds '*': that source is absent
  EXPECT_EQ(f[3].subCode, 'f');
}

// One 'D' at position 6 becomes two frames, 'A' and 'a', sharing mark and subCode. A verb's letter
// at 139 goes to both; a noun's letter at 58 goes to the second only.
TEST(GovernmentFramesTest, split_D_frame_carries_the_required_letter_by_class) {
  CodedReading verb('v', {{6, "D"}, {7, "s"}, {139, "r"}, {31, "c"}});
  BuildGovernmentFrames(nullptr, &verb.h);
  ASSERT_EQ(Kinds(verb.h), "Aac");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(verb.h.governments[i].mark, 'D') << i;
    EXPECT_EQ(verb.h.governments[i].subCode, 's') << i;
    EXPECT_EQ(verb.h.governments[i].featureLetter, 'r') << i;
  }

  CodedReading noun('n', {{6, "D"}, {7, "s"}, {58, "r"}});
  BuildGovernmentFrames(nullptr, &noun.h);
  ASSERT_EQ(Kinds(noun.h), "Aa");
  EXPECT_EQ(noun.h.governments[0].featureLetter, 0);
  EXPECT_EQ(noun.h.governments[1].featureLetter, 'r');
  EXPECT_EQ(noun.h.governments[1].govFlags, 0);
}

// The first 'd' comes from position 8, the second is the copula frame. Mark 'a' at 425 gives
// subCode 0xE9 and required letter 'a'; 'X' at 426 also yields a frame, but with no required
// letter.
TEST(GovernmentFramesTest, copula_frame_by_sense_mark) {
  const struct {
    const char* mark425;
    const char* mark426;
    char sub, required;
  } cases[] = {
      {"a", "0", '\xE9', 'a'}, {"n", "0", '\xE9', 'n'}, {"m", "0", '0', 'm'},
      {"0", "X", '0', 0},      {"g", "0", '\xA6', 'g'},
  };
  for (const auto& c : cases) {
    CodedReading r('v', {{130, "2"}, {8, "d"}, {425, c.mark425}, {426, c.mark426}});
    BuildGovernmentFrames(nullptr, &r.h);
    ASSERT_EQ(Kinds(r.h), "dd") << c.mark425 << c.mark426;
    EXPECT_EQ(r.h.governments[1].govFlags, 4);
    EXPECT_EQ(r.h.governments[1].subCode, c.sub) << c.mark425;
    EXPECT_EQ(r.h.governments[1].featureLetter, c.required) << c.mark425;
  }
  // Without a sense mark, '2' at position 130 adds no frame.
  CodedReading plain('v', {{130, "2"}});
  BuildGovernmentFrames(nullptr, &plain.h);
  EXPECT_EQ(Kinds(plain.h), "");
}

// Ten sources give ten frames: 5, 138 and 10 the three '*', the others their own letters. The
// copula frame that 130 and 425 call for is dropped and overwrites none of them.
TEST(GovernmentFramesTest, copula_frame_needs_room) {
  CodedReading r('v', {{130, "2"}, {425, "m"}, {5, "a"}, {138, "b"}, {10, "c"}, {6, "d"}, {31, "e"},
                       {33, "f"}, {8, "g"}, {35, "h"}, {37, "i"}, {112, "j"}});
  BuildGovernmentFrames(nullptr, &r.h);
  EXPECT_EQ(Kinds(r.h), "***defghij");
}

TEST(GovernmentFramesTest, noun_frames_and_own_frame) {
  CodedReading noun('n', {{4, "d"}, {5, "e"}, {68, "3"}, {52, "a"}, {53, "b"}, {70, "7"}});
  BuildNounFrames(nullptr, &noun.h);
  ASSERT_NE(noun.h.nounFrames, nullptr);
  EXPECT_EQ(noun.h.nounFrames[0].govCode, 'd');
  EXPECT_EQ(noun.h.nounFrames[0].subCode, 'e');
  EXPECT_EQ(FrameDigit(noun.h.nounFrames[0]), 3);
  EXPECT_EQ(noun.h.nounFrames[1].govCode, 'a');
  EXPECT_EQ(FrameDigit(noun.h.nounFrames[1]), 7);
  EXPECT_EQ(noun.h.nounFrames[2].govCode, 0);

  CodedReading verb('v', {{5, "0"}, {6, "7"}, {7, "k"}});
  BuildVerbOwnFrame(nullptr, &verb.h);
  EXPECT_EQ(verb.h.ownFrame.govCode, '*');
  EXPECT_EQ(verb.h.ownFrame.subCode, 'k');
  EXPECT_EQ(verb.h.ownFrame.govFlags, 4);
  // Building again after the change must clear the frame left by the first call, since '8' at
  // position 6 gives no own frame.
  verb.h.grammarCode[6] = '8';
  BuildVerbOwnFrame(nullptr, &verb.h);
  EXPECT_EQ(verb.h.ownFrame.govCode, 0);
}

std::vector<PrepositionalFrame> Prepositional(const CHomonym& h) {
  std::vector<PrepositionalFrame> frames(kClauseGovernmentEntries);
  // A failed read returns an empty vector, so the tests assert the size before they index it.
  if (!ReadFrameRecords(h.clauseGovernments, frames.data(), kClauseGovernmentEntries)) frames.clear();
  return frames;
}

// Letters work in pairs of kind and form, such as 68 with 69. Primary entries move up only within
// their group and keep their order: E, A, q becomes A, q, E, and I, y becomes y, I.
TEST(PrepositionalFramesTest, primary_verb_entries_move_to_the_front_of_their_group) {
  CodedReading r('v', {{41, "E"}, {67, "a"}, {68, "A"}, {69, "k"}, {70, "q"}, {71, "E"},
                       {74, "I"}, {75, "F"}, {76, "y"}, {77, "r"}});
  BuildPrepositionalFrames(nullptr, &r.h);
  const auto f = Prepositional(r.h);
  ASSERT_EQ(f.size(), 8u);
  // First group decoded E, A, q: the primary A and q come first.
  EXPECT_EQ(f[0].prepLetter, 'e');
  EXPECT_EQ(f[0].formLetter, 'd');
  EXPECT_EQ(f[0].argumentMask, 128);
  EXPECT_EQ(f[1].primary, 1);
  EXPECT_EQ(f[1].connector, 0xE9);
  EXPECT_EQ(f[1].argumentMask, 10);
  EXPECT_EQ(f[2].prepLetter, 'a');
  EXPECT_EQ(f[2].flagP, 1);
  EXPECT_EQ(f[2].argumentMask, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f[i].firstGroup, 1) << i;
  // Second group decoded I, y: y is primary.
  EXPECT_EQ(f[3].prepLetter, 'd');
  EXPECT_EQ(f[3].primary, 1);
  EXPECT_EQ(f[3].formLetter, '\xEE');
  EXPECT_EQ(f[4].flagP, 1);
  EXPECT_EQ(f[4].connector, 0xA6);
  for (int i = 3; i < 5; ++i) EXPECT_EQ(f[i].secondGroup, 1) << i;
  // An unused entry is not all zero: its position is -1.
  EXPECT_EQ(f[5].argumentMask, 0);
  EXPECT_EQ(f[5].position, -1);
}

// The pair 'j', '0' at 44 and 45 is skipped without leaving a gap, so the pair at 46 and 47 fills
// entry 0 and the one at 48 and 49 entry 1.
TEST(PrepositionalFramesTest, noun_entries_count_only_with_a_form_letter) {
  CodedReading r('n', {{44, "j"}, {45, "0"}, {46, "T"}, {47, "Z"}, {48, "c"}, {49, "i"}});
  BuildPrepositionalFrames(nullptr, &r.h);
  const auto f = Prepositional(r.h);
  ASSERT_EQ(f.size(), 8u);
  EXPECT_EQ(f[0].prepLetter, 'd');  // T: an unknown form letter after a known kind
  EXPECT_EQ(f[0].flagT, 1);
  EXPECT_EQ(f[0].argumentMask, 1);
  EXPECT_EQ(f[0].formLetter, '0');
  EXPECT_EQ(f[0].before, 1);
  EXPECT_EQ(f[0].nounEntry, 1);
  EXPECT_EQ(f[1].before, 2);  // c
  EXPECT_EQ(f[1].after, 1);
  EXPECT_EQ(f[1].argumentMask, 19);
  EXPECT_EQ(f[1].connector, 0xE9);
  EXPECT_EQ(f[2].nounEntry, 0);
}

std::vector<VerbPattern> Patterns(const CHomonym& h) {
  std::vector<VerbPattern> p(kVerbFrameEntries);
  if (!ReadFrameRecords(h.verbFrames, p.data(), kVerbFrameEntries)) p.clear();
  return p;
}

// Three pairs are coded, at 42 and 80, 81 and 82, 83 and 84, yet they end in two entries, as the
// empty p[2] shows.
TEST(VerbPatternsTest, comparison_pattern_and_pair_written_over) {
  CodedReading r('v', {{42, "h"}, {80, "0"}, {81, "h"}, {82, "n"}, {83, "b"}, {84, "c"}});
  BuildVerbPatterns(nullptr, &r.h);
  const auto p = Patterns(r.h);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].compareMark, '<');
  EXPECT_EQ(p[0].objectLetter, '*');
  EXPECT_EQ(p[0].objectMark, '0');
  EXPECT_EQ(p[0].slotMark, ' ');
  EXPECT_EQ(p[1].patternKind, 'I');
  EXPECT_EQ(p[1].flagR, 1);
  EXPECT_EQ(p[1].slotMark, 2);
  EXPECT_EQ(p[1].connectorLetter, '\xE9');
  EXPECT_EQ(p[1].formMask, 512);
  EXPECT_EQ(p[1].defaultMark, 0);
  EXPECT_EQ(p[2].patternKind, 0);
}

// The pairs are coded in the order a, z, i and come out as z, i, a: marked entries keep their
// order. The mark of i is the character '0', which is not zero and so counts as a mark.
TEST(VerbPatternsTest, entries_with_a_compare_mark_move_to_the_front) {
  CodedReading r('v', {{42, "a"}, {80, "a"}, {81, "z"}, {82, "f"}, {83, "i"}, {84, "a"}});
  BuildVerbPatterns(nullptr, &r.h);
  const auto p = Patterns(r.h);
  EXPECT_EQ(p[0].compareMark, 1);        // z
  EXPECT_EQ(p[1].compareMark, '0');      // i
  EXPECT_EQ(p[1].defaultMark, 2);
  EXPECT_EQ(p[2].compareMark, 0);        // a
  EXPECT_EQ(p[2].patternKind, 'I');
}

TEST(VerbPatternsTest, position_130_one_adds_T_entry_only_when_there_is_room) {
  CodedReading one('v', {{130, "1"}, {42, "a"}, {80, "b"}, {81, "f"}, {82, "a"}});
  BuildVerbPatterns(nullptr, &one.h);
  auto p = Patterns(one.h);
  EXPECT_EQ(p[0].patternKind, 'T');  // from the form letter b
  EXPECT_EQ(p[1].patternKind, 'T');  // f sets nothing with 130 '1'; the T entry
  EXPECT_EQ(p[2].patternKind, 0);

  // Five coded pairs fill the five entries, so the extra 'T' entry is left out and replaces none
  // of them.
  CodedReading full('v', {{130, "1"}, {42, "a"}, {80, "a"}, {81, "a"}, {82, "a"}, {83, "a"}, {84, "a"},
                          {114, "a"}, {115, "a"}, {128, "a"}, {129, "a"}});
  BuildVerbPatterns(nullptr, &full.h);
  p = Patterns(full.h);
  for (int i = 0; i < kVerbFrameEntries; ++i) EXPECT_EQ(p[i].patternKind, 'I') << i;
}

// An adjective's pairs start at position 41, so 42 holds a form letter here, whereas for a verb it
// holds the first kind letter.
TEST(VerbPatternsTest, adjective_patterns) {
  CodedReading r('a', {{41, "j"}, {42, "b"}, {43, "e"}, {44, "a"}});
  BuildVerbPatterns(nullptr, &r.h);
  const auto p = Patterns(r.h);
  EXPECT_EQ(p[0].patternKind, 'I');
  EXPECT_EQ(p[0].adjectiveValue, 4);
  EXPECT_EQ(p[0].objectMark, '0');
  EXPECT_EQ(p[1].prepLetter, 'd');
  EXPECT_EQ(p[1].flagS, 1);
  EXPECT_EQ(p[1].connectorLetter, '\xE9');
  EXPECT_EQ(p[1].slotMark, 0);  // adjectives have no slot rule
}

}  // namespace

}  // namespace es_en
