/*
 * Runs ApplySubjectCandidateRules on clauses of two words and checks which readings of the verb
 * survive, or which word is inserted or chosen. In most tests the verb gets two equal readings
 * that differ just in the mark in their short code, so the mark decides the outcome. Building
 * comes first, then the candidate, subject, clitic or level flags of the case, then the rules; the
 * surviving marks are read back last.
 */
#include <string>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/synthesis/subject_candidate_rules.h"
#include "engine/spanish_english/synthesis/tests/argument_placement_fixture.h"

namespace es_en {

namespace {

using namespace clause_frame_fixture;

class SubjectCandidateRulesTest : public ClauseFrameTest {
 protected:
  // 0: a noun or pronoun, 1: the verb with two readings.
  void Clause(W first, const char* markA, const char* markB, std::vector<Letter> verbLetters = {}) {
    // Both readings share word, features and letters, so a difference in the result can come from
    // the marks alone.
    W verb = Verb(2, kThirdSingular, verbLetters);
    verb.more = {Verb(2, kThirdSingular, verbLetters)};
    Build({P{{first}}, P{{verb}}}, 1);
    Mark(1, 0, 0, markA);
    Mark(1, 0, 1, markB);
  }
  std::string Marks(int pos) {
    std::string out;
    // One bracket pair stands for one reading, in order: "[+][]" is a marked reading followed by
    // an unmarked one, and "[]" a single reading without a mark.
    for (int r = 0; r < At(pos)->homonyms.Count(); ++r) out += std::string("[") + Reading(pos, 0, r)->shortCode + "]";
    return out;
  }
};

struct PronominalCase {
  bool reflexive;
  uint8_t flags;
  const char* kept;
};
// Flag 1 is the rearrangement's answer to a reflexive clitic.
constexpr PronominalCase kPronominal[] = {
    {false, 0, "[]"}, {true, 1, "[+][]"}, {false, 1, "[]"}, {true, 0, "[]"}};

TEST_F(SubjectCandidateRulesTest, PronominalReadingNeedsAReflexiveClitic) {
  // The "+" reading needs both the clitic slot with role 'R' and flag 1. Either one alone drops
  // it, and the unmarked reading is left.
  for (const PronominalCase& c : kPronominal) {
    Clause(Clitic(1), "+", "");
    if (c.reflexive) SetClitic(0, 0, 0, 'R');
    e->levelFlags[0] = c.flags;
    ApplySubjectCandidateRules(E(), 0, 0);
    EXPECT_EQ(Marks(1), c.kept) << c.reflexive << int{c.flags};
  }
}

struct AnimateCase {
  char semClass;
  const char* markA;
  const char* markB;
  const char* kept;
};
constexpr AnimateCase kAnimate[] = {
    {'p', "\xCD", "", "[\xCD]"},      // a person keeps the personal reading
    {'l', "\xCD", "", "[]"},          // a place drops it
    {'l', "\xCD", "\xCD", "[\xCD][\xCD]"},  // unless every reading has it
};

TEST_F(SubjectCandidateRulesTest, PersonalCandidateKeepsThePersonalReadings) {
  // The filter works both ways: for a person the unmarked reading goes, for a place the marked
  // one. When both readings carry the mark, dropping them would leave the verb empty, and both
  // stay.
  for (const AnimateCase& c : kAnimate) {
    Clause(Noun(1, {{8, c.semClass}}), c.markA, c.markB);
    Candidate(0);
    ApplySubjectCandidateRules(E(), 0, 0);
    EXPECT_EQ(Marks(1), c.kept) << c.semClass;
  }
}

struct DativeCase {
  const char* name;
  std::vector<Letter> clitic;
  char role;  // the clitic slot holding it, 0 none
  const char* kept;
};

TEST_F(SubjectCandidateRulesTest, DativeCliticKeepsTheTellReading) {
  // Reading 0 "say", reading 1 "tell" (mark 0xDC).
  const DativeCase cases[] = {
      {"le", {{3, 'x'}, {4, 'b'}, {5, 'o'}}, 0, "[\xDC]"},
      {"me", {{3, 'm'}, {4, 'e'}, {5, 'o'}}, 0, "[\xDC]"},
      {"me held as the direct object", {{3, 'm'}, {4, 'e'}, {5, 'o'}}, 'P', "[\xDC]"},
      {"lo", {{4, 'd'}, {5, 'o'}}, 0, "[]"},
      {"se", {{3, 'x'}, {4, 'e'}, {5, 'o'}}, 0, "[]"},
      {"me as the reflexive", {{3, 'm'}, {4, 'e'}, {5, 'o'}}, 'R', "[]"},
      {"a noun", {}, 0, "[]"},
  };
  for (const DativeCase& c : cases) {
    // An empty letter list stands for the noun case; the other cases build a pronoun from their
    // letters.
    Clause(c.clitic.empty() ? Noun(1) : W{1, 'm', c.clitic, kPronoun3}, "", "\xDC");
    if (c.role != 0) SetClitic(0, 0, 0, c.role);
    ApplySubjectCandidateRules(E(), 0, 0);
    EXPECT_EQ(Marks(1), c.kept) << c.name;
  }
}

TEST_F(SubjectCandidateRulesTest, NeuterPronounSubjectKeepsTheHappenReading) {
  // Reading 0 "pass", reading 1 "happen" (mark 0xDD); the word before the
  // verb is its subject.
  const std::vector<std::pair<int, int16_t>> neuter = {{0, 4}, {1, 1}, {2, 4}};
  const std::vector<std::pair<int, int16_t>> masculine = {{0, 4}, {1, 1}, {2, 1}};
  struct Case {
    const char* name;
    W subject;
    bool object;
    const char* kept;
  };
  // The "happen" reading needs three things at once: letter 7 'i', neuter in every row, and no
  // object. Each later row breaks one of them; the relative, for instance, has a masculine row
  // beside the neuter one.
  const Case cases[] = {
      {"algo", W{1, 'm', {{7, 'i'}}, {neuter}}, false, "[\xDD]"},
      {"algo with an object", W{1, 'm', {{7, 'i'}}, {neuter}}, true, "[]"},
      {"a relative que", W{1, 'm', {{7, 'i'}}, {masculine, neuter}}, false, "[]"},
      {"ella", W{1, 'm', {{7, 'a'}}, {neuter}}, false, "[]"},
      {"a noun", Noun(1), false, "[]"},
  };
  for (const Case& c : cases) {
    Clause(c.subject, "", "\xDD");
    Subject(0, 0, 0);
    if (c.object) Object(0, 0, 0);
    ApplySubjectCandidateRules(E(), 0, 0);
    EXPECT_EQ(Marks(1), c.kept) << c.name;
  }
}

TEST_F(SubjectCandidateRulesTest, EntryBWithoutPrepositionGetsOneInserted) {
  Build({P{{Verb(1, kThirdSingular)}}, P{{Noun(2)}}}, 0);
  e->selectedValencyB[0].argumentPos = 1;
  e->selectedValencyB[0].kind = 'a';
  ApplySubjectCandidateRules(E(), 0, 0);
  // The preposition goes in between verb and noun, so the noun moves from 1 to 2. The entry's
  // argument position has to move with it, or it would name the new preposition.
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Reading(1)->grammarCode[0], 'p');
  EXPECT_EQ(Reading(1)->grammarCode[20], 'R');
  EXPECT_EQ(e->selectedValencyB[0].argumentPos, 2);
  EXPECT_EQ(At(2)->wordId, 2);
}

TEST_F(SubjectCandidateRulesTest, ExistOnlyAtLevelOne) {
  for (int16_t k : {int16_t{0}, int16_t{1}}) {
    W which{1, 'm', {{3, 'q'}}};
    Build({P{{which}}, P{{Verb(2, kThirdSingular, {{130, '1'}})}}}, 1, k);
    Candidate(0);
    ApplySubjectCandidateRules(E(), k, 0);
    const TranslationVariant* t = GetTranslationAt(E(), 1, 0, 0);
    ASSERT_NE(t, nullptr);
    // The comparison covers both levels: at level 1 the text must be "exist", at level 0 it must
    // be something else.
    EXPECT_EQ(std::string(t->text) == "exist", k == 1) << k;
  }
}

// Flag 4: ")" is dropped except in mode 'X', then "|" kept; mode 'T' skips both.
struct ModeRuleCase {
  char mode;
  const char* kept;
};
constexpr ModeRuleCase kModeRules[] = {{0, "[]"}, {'X', "[)|]"}, {'T', "[)|][]"}};

TEST_F(SubjectCandidateRulesTest, TrialModeSkipsItsRules) {
  for (const ModeRuleCase& c : kModeRules) {
    // Reading 0 carries both marks, so the survivor tells which rules ran. In mode 0 the ")" rule
    // removes it first and the "|" rule finds nothing to keep; in mode 'X' the "|" rule alone acts
    // and removes the unmarked reading.
    Clause(Noun(1), ")|", "");
    e->levelFlags[0] = 4;
    ApplySubjectCandidateRules(E(), 0, c.mode);
    EXPECT_EQ(Marks(1), c.kept) << int{c.mode};
  }
}

// A frame of kind '0' ("none") does not end a reading's frames: the frame
// after it still matches the complement.
TEST_F(SubjectCandidateRulesTest, frame_list_ends_at_nul_not_at_kind_zero) {
  Clause(Noun(1), "]", "]");
  Build({P{{Verb(1, kThirdSingular)}, 0, 0, 0}, P{{Noun(2)}}}, 0);
  CWord* verb = At(0);
  verb->homonyms.Append(new CHomonym(*verb->homonyms.GetAt(0)));
  Mark(0, 0, 0, "]");
  Mark(0, 0, 1, "]");
  // Both readings have the mark "]", so the frames have to decide. This one has '0' first and 'd'
  // second, and the complement is 'd': it matches only if the search goes on past '0'. Letter 1 is
  // set to 'm' to recognise the survivor.
  CHomonym* matching = Reading(0, 0, 1);
  matching->grammarCode[1] = 'm';
  matching->governments[0].govCode = '0';
  matching->governments[1].govCode = 'd';
  e->complements[0][0].word = 1;
  e->complements[0][0].govCode = 'd';
  ApplySubjectCandidateRules(E(), 0, 0);
  ASSERT_EQ(At(0)->homonyms.Count(), 1);
  EXPECT_EQ(Reading(0)->grammarCode[1], 'm');
}

}  // namespace

}  // namespace es_en
