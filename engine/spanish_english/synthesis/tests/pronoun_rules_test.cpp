// The possessive determiner of a subject whose possessor is left unexpressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/pronoun_rules.h"

namespace es_en {

namespace {

using namespace clause_fixtures;
using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Builds short clauses, runs one pronoun translation on them and compares the English readings it
// leaves. The helpers write the sentence and then the clause bounds, predicate and subject or
// object entries by hand, since the translation functions find their words through those entries.
// Rows hold pairs of index and value: index 0 is the person (1, 2 or 4 for the third) and index 1
// the number (1 singular, 2 plural). The derived fixtures share the engine and At, but lay out
// their own sentences.
class PossessiveTest : public ::testing::Test {
 protected:
  // [subject] verb noun; the subject is position 0.
  void Clause(std::vector<W> subject, const Rows& rows) {
    // All subject words are alternatives of position 0, with the last one, the noun, as the
    // current one. The verb therefore stays at position 1 whether or not there is an article.
    BuildSentence(e_.get(), {P{subject, int16_t(subject.size() - 1), 0, int16_t(subject.size() - 1)},
                             P{{W{5, 'v', {}, rows, -1, -1, "be"}}}, P{{W{6, 'a', {}, {}, -1, -1, "big"}}}});
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = 2;
    e_->predicate[0] = 1;
    e_->subjects[0][0].word = 0;
    e_->subjects[0][0].predicatePos = 1;
  }
  std::string At(int16_t pos, int16_t alt) { return ReadingTexts(GetWordAtAlt(e_.get(), pos, alt)); }
  Engine e_;
};

TEST_F(PossessiveTest, PlaceholderArticleTakesThePersonOfTheVerb) {
  struct Case {
    Rows rows;
    const char* expected;
  };
  // The person and number come from the verb's row: {0, 4}, {1, 2} is third person plural and
  // gives "their". With no row there is nothing to choose by, and the article keeps its "@".
  const Case cases[] = {
      {{{{0, 1}, {1, 1}}}, "my"},
      {{{{0, 2}, {1, 1}}}, "your"},
      {{{{0, 4}, {1, 1}}}, "his | her"},
      {{{{0, 1}, {1, 2}}}, "our"},
      {{{{0, 2}, {1, 2}}}, "your"},
      {{{{0, 4}, {1, 2}}}, "their"},
      {{}, "@"},
  };
  for (const Case& c : cases) {
    Clause({W{1, 't', {}, {}, -1, -1, "@"}, W{2, 'n', {}, {}, -1, -1, "house"}}, c.rows);
    TranslatePossessivePronoun(e_.get(), 0);
    EXPECT_EQ(e_->sentence->Count(), 3);
    // The slot still holds two words, so the determiner took the place of the "@" article and was
    // not added beside it.
    EXPECT_EQ(GetSlotAt(e_.get(), 0)->Count(), 2);
    EXPECT_EQ(At(0, 0), c.expected);
    EXPECT_EQ(At(0, 1), "house");
  }
}

TEST_F(PossessiveTest, SubjectWithoutArticleGetsADeterminerInItsOwnPosition) {
  Clause({W{2, 'n', {}, {}, -1, -1, "house"}}, {{{0, 1}, {1, 1}}});
  PositionChecker checker(e_.get());
  TranslatePossessivePronoun(e_.get(), 0);
  EXPECT_EQ(e_->sentence->Count(), 3);
  CWordSlot* slot = GetSlotAt(e_.get(), 0);
  ASSERT_EQ(slot->Count(), 2);
  EXPECT_EQ(At(0, 0), "my");
  EXPECT_EQ(GetWordAtAlt(e_.get(), 0, 0)->homonyms.GetAt(0)->grammarCode[0], 's');
  EXPECT_EQ(At(0, 1), "house");
  // The determiner goes in at alternative 0 and pushes the noun from 0 to 1, so current has to
  // move with it. Because no position is added, the indexes in predicate and subjects stay valid.
  EXPECT_EQ(slot->current, 1);
  EXPECT_EQ(e_->predicate[0], 1);
  EXPECT_EQ(e_->subjects[0][0].word, 0);
  EXPECT_TRUE(checker.Check().empty());
}

TEST_F(PossessiveTest, ThirdPersonOffersHisAndHer) {
  // The row gives third person singular but no gender, so both readings are expected to remain.
  Clause({W{2, 'n', {}, {}, -1, -1, "father"}}, {{{0, 4}, {1, 1}}});
  TranslatePossessivePronoun(e_.get(), 0);
  EXPECT_EQ(At(0, 0), "his | her");
}

TEST_F(PossessiveTest, NoPredicateOrSubjectLeavesTheSentence) {
  Clause({W{2, 'n', {}, {}, -1, -1, "house"}}, {{{0, 1}, {1, 1}}});
  // The same clause with its subject entry intact yields "my". The entry is not restored, so the
  // second call lacks both subject and predicate, and the third names a level that was never set
  // up.
  e_->subjects[0][0].word = -1;
  TranslatePossessivePronoun(e_.get(), 0);
  e_->predicate[0] = -1;
  TranslatePossessivePronoun(e_.get(), 0);
  TranslatePossessivePronoun(e_.get(), 9);
  EXPECT_EQ(GetSlotAt(e_.get(), 0)->Count(), 1);
  EXPECT_EQ(At(0, 0), "house");
}

class ObjectPronounTest : public PossessiveTest {
 protected:
  // verb pronoun; the pronoun fills object slot 0.
  void Object(W pronoun, W verb) {
    // The verb comes first here, so the pronoun is at position 1 and results are read with At(1,
    // 0).
    BuildSentence(e_.get(), {P{{verb}}, P{{pronoun}}});
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = 1;
    e_->predicate[0] = 0;
    e_->objects[0][0].word = 1;
    e_->objects[0][0].predicatePos = 0;
  }
};

TEST_F(ObjectPronounTest, RelativeAndReflexiveForms) {
  struct Case {
    const char* name;
    W pronoun;
    Rows verbRows;
    const char* expected;
  };
  const Rows firstSingular = {{{0, 1}, {1, 1}, {5, 1}, {6, 1}}};
  // Unlike firstSingular, this row has no person or number at indexes 0 and 1, and it carries 512
  // at 3 and 8. The same clitic then stays "me" instead of becoming "myself".
  const Rows infinitive = {{{5, 1}, {6, 1}, {8, 512}, {3, 512}}};
  const Case cases[] = {
      {"animate relative", W{2, 'm', {{3, 'q'}, {7, 'a'}}, {}, -1, -1, "que"}, firstSingular, "who"},
      {"other relative", W{2, 'm', {{3, 'q'}}, {}, -1, -1, "que"}, firstSingular, "which"},
      {"first-person clitic", W{2, 'm', {{3, 'm'}}, {}, -1, -1, "me"}, firstSingular, "myself"},
      {"no reflexive after an infinitive", W{2, 'm', {{3, 'm'}}, {}, -1, -1, "me"}, infinitive, "me"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object(c.pronoun, W{1, 'v', {}, c.verbRows, -1, -1, "see"});
    TranslateReflexivePronoun(e_.get(), 0, 0);
    EXPECT_EQ(At(1, 0), c.expected);
  }
}

TEST_F(ObjectPronounTest, ThirdPersonCliticKeepsItsFirstObjectForm) {
  // Plain translate path: the "you" reading goes, then all but the first.
  Object(W{2, 'm', {{3, 'x'}}, {}, -1, -1, "lo"}, W{1, 'v', {}, {{{0, 1}, {1, 1}}}, -1, -1, "see"});
  TranslateReflexivePronoun(e_.get(), 0, 0);
  CWord* w = GetWordAtAlt(e_.get(), 1, 0);
  ASSERT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(At(1, 0), "h");
  // The text is just "h", so the form number is checked as well to pin down which form was kept.
  EXPECT_EQ(w->homonyms.GetAt(0)->GetAt(0)->form, 2);
}

TEST_F(ObjectPronounTest, MissingSlotsAreLeft) {
  Object(W{2, 'm', {{3, 'm'}}, {}, -1, -1, "me"}, W{1, 'v', {}, {}, -1, -1, "see"});
  // Object fills objects[0][0] alone, so 5 and 7 name entries it left unset. The third call uses
  // the filled entry, but its word is position 9 in a sentence of two positions.
  TranslateReflexivePronoun(e_.get(), 5, 0);
  TranslateReflexivePronoun(e_.get(), 0, 7);
  e_->objects[0][0].word = 9;
  TranslateReflexivePronoun(e_.get(), 0, 0);
  EXPECT_EQ(At(1, 0), "me");
}

class SubjectPronounTest : public PossessiveTest {
 protected:
  // [comma] pronoun verb; the pronoun fills subject slot 0.
  void Subject(W pronoun, bool comma) {
    std::vector<P> positions;
    if (comma) positions.push_back(P{{W{9, ',', {}, {}, -1, -1, ","}}});
    positions.push_back(P{{pronoun}});
    positions.push_back(P{{W{1, 'v', {}, {{{0, 4}, {1, 1}}}, -1, -1, "live"}}});
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    // A comma takes position 0 but still belongs to the clause, so clauseStart stays 0 while the
    // pronoun, verb and clause end each move up by one.
    const int16_t s = comma ? 1 : 0;
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(s + 1);
    e_->predicate[0] = int16_t(s + 1);
    e_->subjects[0][0].word = s;
    e_->subjects[0][0].predicatePos = int16_t(s + 1);
  }
};

TEST_F(SubjectPronounTest, RelativeSubjects) {
  struct Case {
    const char* name;
    W pronoun;
    bool comma;
    const char* expected;
  };
  const Rows singular = {{{0, 4}, {1, 1}}};
  // This row goes on the pronoun; the verb built by Subject is singular in every case. "those
  // that" therefore follows from the pronoun's own number, as the singular row with the same
  // letters gives "that".
  const Rows plural = {{{0, 4}, {1, 2}}};
  const Case cases[] = {
      {"after a comma", W{2, 'm', {{3, 'q'}, {19, 'T'}}, singular, -1, -1, "que"}, true, "which"},
      {"plural-capable", W{2, 'm', {{3, 'q'}, {19, 'T'}}, plural, -1, -1, "que"}, false, "those that"},
      {"singular thing", W{2, 'm', {{3, 'q'}, {19, 'T'}}, singular, -1, -1, "que"}, false, "that"},
      {"headless", W{2, 'm', {{3, 'q'}, {19, 'L'}}, singular, -1, -1, "lo que"}, false, "what"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subject(c.pronoun, c.comma);
    const int16_t s = c.comma ? 1 : 0;
    TranslateSubjectSlotPronoun(e_.get(), 0, 0);
    EXPECT_EQ(At(s, 0), c.expected);
  }
}

TEST_F(SubjectPronounTest, ThatMarksPosition21) {
  Subject(W{2, 'm', {{3, 'q'}, {19, 'T'}}, {{{0, 4}, {1, 1}}}, -1, -1, "que"}, false);
  TranslateSubjectSlotPronoun(e_.get(), 0, 0);
  EXPECT_EQ(At(0, 0), "that");
  // The pronoun is built with letters at 3 and 19 only, so the 'T' at 21 comes from the
  // translation.
  EXPECT_EQ(GetWordAtAlt(e_.get(), 0, 0)->homonyms.GetAt(0)->grammarCode[21], 'T');
}

}  // namespace

}  // namespace es_en
