// The predicate split into one position per verb form and person, the
// complement readings, the opening preposition and the verb-plus-adjective
// split guard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/predicate_split.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
// Dictionary columns: 5 person, 8 verb form.
const Rows kTwoForms = {{{0, 4}, {3, 2}, {5, 4}, {8, 2}},
                        {{0, 1}, {3, 2}, {5, 1}, {8, 2}},
                        {{0, 4}, {3, 4}, {5, 4}, {8, 4}}};

// gtest builds a new fixture, and so a new engine, for each test. The tests call BuildSentence
// first and then fill the level fields such as predicate, objects and clauseStart by hand.
class PredicateSplitTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }
  // Dictionary (person, form) of each row of alternative 0 at p.
  std::vector<std::pair<int, int>> RowsAt(int p) {
    std::vector<std::pair<int, int>> out;
    CHomonym* h = GetHomonymAt(e_.get(), static_cast<int16_t>(p), 0);
    // Column 3 ends the list: reading stops at the first row where it is 0, so a row counts only
    // if it has a form there, although column 8 is what gets reported.
    for (int r = 0; h != nullptr && r < kFeatureRows && h->features[r][3] != 0; ++r)
      out.push_back({h->features[r][5], h->features[r][8]});
    return out;
  }
  Engine e_;
};

TEST_F(PredicateSplitTest, one_position_per_form_and_person) {
  // The verb at 1 has the (person, form) rows (4, 2), (1, 2) and (4, 4). Splitting off form 2
  // gives it three positions, so the sentence grows from 3 words to 5.
  BuildSentence(e_.get(), {P{{W{1, 'n'}}}, P{{W{2, 'v', {}, kTwoForms}}}, P{{W{3, 'n'}}}});
  e_->predicate[0] = 1;
  e_->objects[0][0].word = 2;
  int16_t offset = 0;
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 0, &offset, 1), 0);  // no such form
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 0, &offset, 2), 1);
  // Third person first, then first person, then the remainder.
  ASSERT_EQ(e_->sentence->Count(), 5);
  EXPECT_EQ(offset, 2);
  EXPECT_EQ(RowsAt(1), (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_EQ(RowsAt(2), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(RowsAt(3), (std::vector<std::pair<int, int>>{{4, 4}}));
  // The object stood at 2, behind the verb; two inserted positions push it to 4, and the stored
  // link has to follow.
  EXPECT_EQ(e_->objects[0][0].word, 4);
  // The last form: the empty remainder goes and the offset ends where it began.
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 0, &offset, 4), 1);
  EXPECT_EQ(offset, 2);
  ASSERT_EQ(e_->sentence->Count(), 5);
  EXPECT_EQ(RowsAt(3), (std::vector<std::pair<int, int>>{{4, 4}}));
  EXPECT_EQ(e_->objects[0][0].word, 4);
  // Bad input changes nothing.
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 0, nullptr, 2), 0);
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 9, &offset, 2), 0);
  // An offset of 40 points far past the five words, so the call is refused with 0.
  offset = 40;
  EXPECT_EQ(SplitPredicateByVerbForm(e_.get(), 0, &offset, 2), 0);
}

TEST_F(PredicateSplitTest, complement_marks_keep_valency_readings) {
  const char mark = GovernmentMarkOf('d');
  // A zero mark would make shortCode an empty string, and the marked reading could not be told
  // from the plain one.
  ASSERT_NE(mark, 0);
  W valency{2, 'n', {}, {}, -1, -1, "plain"};
  valency.more.push_back(W{2, 'n', {}, {}, -1, -1, "governing"});
  BuildSentence(e_.get(), {P{{W{1, 'v'}}}, P{{valency}}, P{{W{3, 'n'}}}});
  const char marks[2] = {mark, 0};
  // Only the second reading gets the mark, so "governing" is the one that can survive the filter.
  std::strcpy(GetWordAt(e_.get(), 1)->homonyms.GetAt(1)->shortCode, marks);
  e_->selectedValencyA[0].argumentPos = 1;
  e_->complements[0][0].word = 2;
  e_->complements[0][0].govCode = 'd';
  // The first call must leave both readings in place, because the second runs on the same word and
  // differs only in the slot's mark.
  KeepValencyReadingsForComplements(e_.get(), 0);
  EXPECT_EQ(ReadingTexts(GetWordAt(e_.get(), 1)), "plain | governing");  // slot not marked 'X'
  e_->complements[0][0].mark = 'X';
  KeepValencyReadingsForComplements(e_.get(), 0);
  EXPECT_EQ(ReadingTexts(GetWordAt(e_.get(), 1)), "governing");
}

TEST_F(PredicateSplitTest, opening_preposition_before_an_infinitive) {
  const char mark = GovernmentMarkOf('a');
  ASSERT_NE(mark, 0);
  const Rows infinitive = {{{0, 4}, {3, 512}}};
  W prep{1, 'p', {}, {}, -1, -1, "to"};
  prep.more.push_back(W{1, 'p', {}, {}, -1, -1, "at"});
  BuildSentence(e_.get(), {P{{prep}}, P{{W{2, 'v', {}, infinitive}}}});
  const char marks[2] = {mark, 0};
  std::strcpy(GetWordAt(e_.get(), 0)->homonyms.GetAt(1)->shortCode, marks);
  // Level 1 covers position 1 alone, so the preposition at 0 stands just outside the clause it
  // opens.
  e_->clauseStart[1] = 1;
  e_->clauseEnd[1] = 1;
  e_->predicate[1] = 1;
  TranslateClauseOpeningPreposition(e_.get(), 1);
  EXPECT_EQ(ReadingTexts(GetWordAt(e_.get(), 0)), "at");
  EXPECT_EQ(e_->clauseStart[1], 1);  // the start comes back
}

TEST_F(PredicateSplitTest, verb_plus_adjective_guard) {
  BuildSentence(e_.get(), {P{{W{1, 'n'}}}, P{{W{2, 'v'}}}});
  e_->predicate[0] = 1;
  e_->subjects[0][0].word = 0;
  e_->subjects[0][0].predicatePos = 1;
  e_->subjects[0][0].predicateVariant = 0;
  // One translation only: nothing to split.
  SplitPredicateWord(e_.get(), 0);
  // An unchanged count shows that no position was inserted, and -1 that no argument was linked.
  EXPECT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(e_->selectedValencyA[0].argumentPos, -1);
  SplitPredicateWord(e_.get(), 9);
}

}  // namespace

}  // namespace es_en
