// Dummy and impersonal subjects: the inserted word's text by the verb's
// number and frame, its place among the stored positions, the impersonal
// clitic, and the "like" construction.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/dummy_subjects.h"

namespace es_en {

namespace {

using namespace clause_fixtures;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// The two row sets differ in feature 1 alone, 1 for singular and 2 for plural, so a different text
// can come only from the number.
const Rows kSingular = {{{0, 4}, {1, 1}, {3, 2}}};
const Rows kPlural = {{{0, 4}, {1, 2}, {3, 2}}};

class DummySubjectTest : public ::testing::Test {
 protected:
  // A noun, the verb, a noun; the level covers all three.
  void Clause(const Rows& rows, int16_t start = 0) {
    BuildSentence(e_.get(), {P{{W{1, 'n'}}}, P{{W{2, 'v', {}, rows}}}, P{{W{3, 'n'}}}});
    ClearStore(e_.get());
    // A start of 1 makes the clause open with its predicate, the case in which the dummy becomes
    // the first word of the clause.
    e_->clauseStart[0] = start;
    e_->clauseEnd[0] = 2;
    e_->predicate[0] = 1;
  }
  void Frame(char dummy, bool inUse) {
    VerbPattern f{};
    // Zero is a valid position and variant, so the three fields need -1 to say that nothing is
    // stored. Call this after Clause(), which clears the store.
    f.position = -1;
    f.predicatePosition = -1;
    f.predicateVariant = -1;
    f.patternKind = dummy;
    f.inUse = inUse ? 1 : 0;
    std::memcpy(&e_->verbPattern[0], &f, sizeof f);
  }
  std::string Text(int16_t pos) {
    TranslationVariant* t = GetTranslationAt(e_.get(), pos, 0, 0);
    return t != nullptr ? t->text : "";
  }
  Engine e_;
};

TEST_F(DummySubjectTest, TextByNumberAndFrame) {
  struct Case {
    const char* name;
    const Rows& rows;
    char letter;
    bool inUse;
    const char* text;
  };
  // The letter counts only while the frame is in use: 'T' gives "it" when it is not and "there"
  // when it is. A verb with plural rows alone gives "they" even with 'T' in use.
  const Case cases[] = {
      {"no frame, singular", kSingular, 0, false, "it"},
      {"frame not in use", kSingular, 'T', false, "it"},
      {"T", kSingular, 'T', true, "there"},
      {"O", kSingular, 'O', true, "one"},
      {"H", kSingular, 'H', true, "they"},
      {"other letter", kSingular, 'I', true, "it"},
      {"plural only, T", kPlural, 'T', true, "they"},
  };
  for (const Case& c : cases) {
    Clause(c.rows);
    Frame(c.letter, c.inUse);
    ASSERT_EQ(InsertFrameDummySubject(e_.get(), 0), 1) << c.name;
    EXPECT_EQ(Text(1), c.text) << c.name;
    EXPECT_EQ(e_->candidateGroup[0].word, 1) << c.name;
    // The dummy takes the verb's old position 1 and pushes the verb to 2; the candidate names the
    // dummy.
    EXPECT_EQ(e_->predicate[0], 2) << c.name;
    EXPECT_EQ(GetCodeOfClassAt(e_.get(), 1, 'm', 4), 'a') << c.name;
    EXPECT_EQ(GetCodeOfClassAt(e_.get(), 1, 'm', 3), 'Z') << c.name;
  }
}

TEST_F(DummySubjectTest, StoredPositionsFollowTheInsertedWord) {
  Clause(kSingular, 1);
  e_->subjects[0][0].word = 2;
  e_->subjects[0][0].predicatePos = 1;
  // The checker notes which word each stored position names, so it must be made after the subject
  // is stored and before the insertion.
  PositionChecker checker(e_.get());
  ASSERT_EQ(InsertFrameDummySubject(e_.get(), 0), 1);
  // Every stored position but the new candidate still names its word.
  for (const std::string& error : checker.Check())
    EXPECT_EQ(error.rfind("candidateGroup[0]", 0), 0u) << error;
  // A clause that starts with its predicate starts with the dummy.
  EXPECT_EQ(e_->clauseStart[0], 1);
  // Everything from position 1 on moved up by one: the clause end and the subject's noun both go
  // from 2 to 3. The clause start stays at 1 and so takes in the dummy.
  EXPECT_EQ(e_->clauseEnd[0], 3);
  EXPECT_EQ(e_->subjects[0][0].word, 3);
  // No predicate: nothing is inserted and nothing moves.
  Clause(kSingular);
  // Position 7 lies outside the three words and so counts as no predicate.
  e_->predicate[0] = 7;
  EXPECT_EQ(InsertFrameDummySubject(e_.get(), 0), 0);
  EXPECT_EQ(e_->sentence->Count(), 3);
  EXPECT_EQ(e_->candidateGroup[0].word, -1);
  EXPECT_EQ(e_->clauseEnd[0], 2);
}

TEST_F(DummySubjectTest, ChooseDummySubjectMakesTheVerbThirdPerson) {
  // The rows differ in feature 0, 1 against 4. Since "it" needs the third person, the row with 1
  // must go and the row with 4 must stay; the verb is looked up at 2, behind the dummy.
  Clause({{{0, 1}, {1, 1}, {3, 2}}, {{0, 4}, {1, 1}, {3, 2}}});
  ChooseDummySubject(e_.get(), 0, 0);
  EXPECT_EQ(Text(1), "it");
  EXPECT_EQ(WordHasVerbFeatureRow(e_.get(), GetWordAtAlt(e_.get(), 2, 0), 0, 1, -1, 0, -1, 0), 0);
  EXPECT_NE(WordHasVerbFeatureRow(e_.get(), GetWordAtAlt(e_.get(), 2, 0), 0, 4, -1, 0, -1, 0), 0);
}

TEST_F(DummySubjectTest, ImpersonalClauseLosesItsIndirectObjectClitic) {
  for (const auto& [rows, text] : {std::pair{kPlural, "they"}, std::pair{kSingular, "one"}}) {
    BuildSentence(e_.get(), {P{{W{1, 'n'}}}, P{{W{5, 'm', {{3, 'x'}}}}}, P{{W{2, 'v', {}, rows}}}, P{{W{3, 'n'}}}});
    ClearStore(e_.get());
    e_->clauseStart[0] = 2;
    e_->clauseEnd[0] = 3;
    e_->predicate[0] = 2;
    // The slot names the clitic at 1 and its verb at 2.
    e_->clitics[0][0] = CliticSlot{1, 2, -1, 'I'};
    TranslateImpersonalSubject(e_.get(), 0, 0);
    // One word goes and one comes: the clitic at 1 is removed and the dummy takes its place. The
    // count stays 4 and the verb stays at 2.
    ASSERT_EQ(e_->sentence->Count(), 4) << text;
    EXPECT_EQ(Text(1), text);
    EXPECT_EQ(e_->candidateGroup[0].word, 1);
    EXPECT_EQ(e_->predicate[0], 2);
    EXPECT_EQ(GetWordAtAlt(e_.get(), 2, 0)->wordId, 2);
    // The impersonal dummy stays outside the clause start.
    EXPECT_EQ(e_->clauseStart[0], 2) << text;
  }
}

TEST_F(DummySubjectTest, LikeConstructionGetsTheStemOfLike) {
  const int16_t saved = g_flexHeader[17];
  // The table header is shared by the whole program, so the test sets a known base, expects 3000 +
  // 2 below, and puts the old value back at the end.
  g_flexHeader[17] = 3000;
  Clause({{{0, 4}, {1, 1}, {3, 128}}});
  SetCodeOfClassAt(e_.get(), 1, 'v', 130, 'x');
  VerbPattern f{};
  f.position = f.predicatePosition = f.predicateVariant = -1;
  f.patternKind = 'I';
  f.inUse = 1;
  f.objectLetter = 'a';
  f.objectMark = '0';
  std::memcpy(&e_->verbPattern[0], &f, sizeof f);
  ChooseDummySubject(e_.get(), 0, 0);
  TranslationVariant* t = GetTranslationAt(e_.get(), 2, 0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->text, "lik");
  EXPECT_EQ(t->code, 3002);
  // The pattern is read back from the store because the call changes the stored one, not the local
  // f. Its object mark goes from '0' to '<'.
  VerbPattern after{};
  std::memcpy(&after, &e_->verbPattern[0], sizeof after);
  EXPECT_EQ(after.objectMark, '<');
  g_flexHeader[17] = saved;
}

}  // namespace

}  // namespace es_en
