// Subject-verb agreement in the word-list and the sentence stage.
#include "engine/spanish_english/valency/subject_agreement.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace valency_fixtures;

// Subject and verb words by kind.
enum class S { kNoun3sg, kNoun3pl, kInfinitive, kPronounI2sg, kPronoun2sg, kAdverb, kNoun3sgAfterParticipleRow };
enum class V { k3sg, k3pl, k1sg, kInfinitive, kGerund, kPerson4Number3, kImperative2sg, kParticipleRowFirst };

// Builds a new word on each call, because a case needs one for the word list and another for the
// sentence.
CWord* Subject(S s) {
  switch (s) {
    // PN takes person and number, then the verb form and the mark where they are given. Person 4
    // is the third person, so this is a third person singular row.
    case S::kNoun3sg: return MakeWord({{'n', {}, {PN(4, 1)}}});
    case S::kNoun3pl: return MakeWord({{'n', {}, {PN(4, 2)}}});
    case S::kInfinitive: return MakeWord({{'v', {}, {PN(0, 0, 512)}}});
    // Differs from the plain pronoun below only by the 'I' at code position 19. The two imperative
    // cases thus show the effect of that code alone.
    case S::kPronounI2sg: return MakeWord({{'m', {{19, 'I'}}, {PN(2, 1)}}});
    case S::kPronoun2sg: return MakeWord({{'m', {}, {PN(2, 1)}}});
    case S::kAdverb: return MakeWord({{'d', {}, {PN(4, 1)}}});
    case S::kNoun3sgAfterParticipleRow: return MakeWord({{'n', {}, {PN(0, 0, 2048), PN(4, 1)}}});
  }
  // Reached only by a value outside the enumeration, as every named kind returns above.
  return nullptr;
}

CWord* Verb(V v) {
  switch (v) {
    case V::k3sg: return MakeWord({{'v', {}, {PN(4, 1, 1)}}});
    case V::k3pl: return MakeWord({{'v', {}, {PN(4, 2, 1)}}});
    case V::k1sg: return MakeWord({{'v', {}, {PN(1, 1, 1)}}});
    case V::kInfinitive: return MakeWord({{'v', {}, {PN(0, 0, 512)}}});
    case V::kGerund: return MakeWord({{'v', {}, {PN(0, 0, 1024)}}});
    // Number 3 has the bits of both 1 and 2. A subject of number 1 shares a bit with it and is
    // still refused, because the numbers must be equal.
    case V::kPerson4Number3: return MakeWord({{'v', {}, {PN(4, 3, 1)}}});
    case V::kImperative2sg: return MakeWord({{'v', {}, {PN(2, 1, 256)}}});
    // A row of number 0 ends the rows: the finite row after it is not read.
    case V::kParticipleRowFirst: return MakeWord({{'v', {}, {PN(0, 0, 2048), PN(4, 1, 1)}}});
  }
  return nullptr;
}

struct Case {
  const char* name;
  S subject;
  V verb;
  // The two answers differ in just two cases of the table: a gerund verb, and an imperative with
  // the pronoun of code 'I'. There the core test says 0 and the test by position says 1.
  int16_t core;  // CanBeSubjectOfVerb
  int16_t at;    // CanBeSubjectAt
};

constexpr Case kCases[] = {
    {"noun_3sg_with_3sg", S::kNoun3sg, V::k3sg, 1, 1},
    {"noun_3pl_with_3sg", S::kNoun3pl, V::k3sg, 0, 0},
    {"infinitive_subject_with_3sg", S::kInfinitive, V::k3sg, 1, 1},
    {"infinitive_subject_with_3pl", S::kInfinitive, V::k3pl, 0, 0},
    {"infinitive_subject_with_1sg", S::kInfinitive, V::k1sg, 0, 0},
    {"infinitive_verb_takes_any", S::kNoun3pl, V::kInfinitive, 1, 1},
    {"gerund_verb_only_by_position", S::kNoun3pl, V::kGerund, 0, 1},
    {"masks_must_be_identical", S::kNoun3sg, V::kPerson4Number3, 0, 0},
    {"imperative_with_pronoun_I", S::kPronounI2sg, V::kImperative2sg, 0, 1},
    {"imperative_with_plain_pronoun", S::kPronoun2sg, V::kImperative2sg, 0, 0},
    {"adverb_is_no_subject", S::kAdverb, V::k3sg, 0, 0},
    {"verb_rows_end_at_a_number_0_row", S::kNoun3sg, V::kParticipleRowFirst, 0, 0},
    {"subject_rows_end_at_a_number_0_row", S::kNoun3sgAfterParticipleRow, V::k3sg, 0, 0},
};

class AgreementCases : public ::testing::TestWithParam<Case> {};

TEST_P(AgreementCases, core_and_by_position_in_both_stages) {
  const Case& c = GetParam();
  word_fixtures::EngineWithWords words;
  CEngine* e = words.engine();
  // Word-list positions count from 1, so the subject is 1 and the verb 2; in the sentence below
  // they are 0 and 1.
  words.UseWordList({Subject(c.subject), Verb(c.verb)});
  CWord* subject = e->wordList->Get(1);
  CWord* verb = e->wordList->Get(2);
  EXPECT_EQ(CanBeSubjectOfVerb(e, subject, verb), c.core);
  EXPECT_EQ(CanBeSubjectOfVerbAt(e, 1, verb), c.core);
  EXPECT_EQ(CanBeSubjectAt(e, 1, verb), c.at);
  EXPECT_EQ(CanBeSubjectOfVerbPos(e, 1, 2), c.at);
  // This one takes positions too but follows the core answer: for the gerund it gives 0 where the
  // call above gives 1.
  EXPECT_EQ(TestSubjectVerbAgreement(e, 1, 2), c.core);

  words.UseSentence({{Subject(c.subject)}, {Verb(c.verb)}});
  EXPECT_EQ(CanBeSubjectAt(e, 0, GetWordAt(e, 1)), c.at);
  EXPECT_EQ(CanBeSubjectOfVerbPos(e, 0, 1), c.at);
  EXPECT_EQ(TestSubjectVerbAgreement(e, 0, 1), c.core);
}

INSTANTIATE_TEST_SUITE_P(Agreement, AgreementCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Verb rows of mark 1 and mark 2 (column 10); the subject is third person.
struct MarkCase {
  const char* name;
  int16_t subjectNumber;
  Row mark1;
  Row mark2;
  // The mark of the verb row that agrees, 1 or 2, or 0 when neither does. Mark 1 wins when both
  // agree.
  int16_t expected;
};

TEST(TestSubjectVerbAgreement, verb_marks_choose_1_or_2_and_leave_the_word_list_alone) {
  // In the first case the subject is singular. The row of mark 1 is plural and fails, the row of
  // mark 2 is singular and agrees, so the answer is 2.
  const MarkCase cases[] = {
      {"only_mark_2_agrees", 1, PN(4, 2, 1, 1), PN(4, 1, 1, 2), 2},
      {"only_mark_1_agrees", 2, PN(4, 2, 1, 1), PN(4, 1, 1, 2), 1},
      {"both_agree_mark_1_wins", 1, PN(4, 1, 1, 1), PN(4, 1, 1, 2), 1},
      {"neither_agrees", 1, PN(1, 1, 1, 1), PN(1, 2, 1, 2), 0},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The verb stays at position 2 while the subject stands before it at 1 or behind it at 3, so
    // the answer must not depend on the word order.
    for (bool subjectFirst : {true, false}) {
      word_fixtures::EngineWithWords words;
      CEngine* e = words.engine();
      CWord* subject = MakeWord({{'n', {}, {PN(4, c.subjectNumber)}}}, "s");
      CWord* verb = MakeWord({{'v', {}, {c.mark1, c.mark2}}}, "v");
      CWord* other = MakeWord({{'d'}}, "d");
      if (subjectFirst) words.UseWordList({subject, verb, other});
      else words.UseWordList({other, verb, subject});
      // Set to a known value so that the check after the call can show it was left alone.
      e->trackedPosition = 3;
      const int16_t s = subjectFirst ? 1 : 3;
      EXPECT_EQ(TestSubjectVerbAgreement(e, s, 2), c.expected);
      ASSERT_EQ(e->wordList->Count(), 3);
      // Compares pointers: the list must still hold the very same words, not equal copies.
      EXPECT_EQ(e->wordList->Get(2), verb);
      EXPECT_EQ(e->wordList->Get(s), subject);
      EXPECT_EQ(e->trackedPosition, 3);
      // Row 1 is the row of mark 2. It must survive with its mark even when mark 1 was chosen.
      EXPECT_EQ(verb->homonyms.GetAt(0)->features[1][10], 2) << "the verb's own rows stay";
    }
  }
}

// A noun subject against a participle of code 16 'P' named by the verb slot's
// second index, after an auxiliary of code 130 '2'.
TEST(TestSubjectVerbAgreement, sentence_subject_must_suit_a_passive_participle) {
  // The auxiliary agrees with the noun in both rounds, so only the number of the participle can
  // change the answer: 1 gives 1, and 2 gives 0.
  for (int16_t participleNumber : {1, 2}) {
    SCOPED_TRACE(participleNumber);
    word_fixtures::EngineWithWords words;
    CEngine* e = words.engine();
    CWord* noun = MakeWord({{'n', {}, {{{kFeaturePerson, 4}, {kFeatureNumber, 1}, {kFeatureGender, 1}}}}});
    CWord* aux = MakeWord({{'v', {{130, '2'}}, {PN(4, 1, 1)}}});
    CWord* participle = MakeWord(
        {{'v', {{16, 'P'}}, {{{kFeatureNumber, participleNumber}, {kFeatureGender, 1}, {kFeatureVerbForm, 2048}}}}});
    // Auxiliary and participle are two alternatives of one slot, not two positions.
    words.UseSentence({{noun}, {aux, participle}});
    // An index into the alternatives of the slot: 0 is the auxiliary, 1 the participle.
    words.Slot(1)->second = 1;
    EXPECT_EQ(TestSubjectVerbAgreement(e, 0, 1), participleNumber == 1 ? 1 : 0);
  }
}

}  // namespace

}  // namespace es_en
