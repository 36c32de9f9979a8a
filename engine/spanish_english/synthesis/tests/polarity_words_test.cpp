// Readings of negative words by polarity: the 0x1F readings stay in a
// licensing context and go elsewhere; adverbs of code 3 'f' fall silent next
// to a predicate rendered "not even".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/polarity_words.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Checks which readings of a negative word survive, given the negation found around it. Build lays
// out one clause with the verb next to last and the word last, points level 0 at them and marks
// the second reading with 0x1F. A test then calls one of the two selection functions, which edit
// the sentence in place, and reads back the remaining texts or single grammar letters. Each Build
// replaces the sentence, so results must be read before the next one.
class PolarityTest : public ::testing::Test {
 protected:
  // [before...] verb word; the word has a 0x1F reading "anything" and a
  // plain one "nothing".
  void Build(std::vector<P> before, std::vector<Letter> verb, char wordClass = 'm') {
    std::vector<P> positions = std::move(before);
    positions.push_back(P{{W{1, 'v', verb, {}, -1, -1, "see"}}});
    W word{2, wordClass, {}, {}, -1, -1, "nothing"};
    word.more = {W{0, wordClass, {}, {}, -1, -1, "anything"}};
    positions.push_back(P{{word}});
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = static_cast<int16_t>(positions.size() - 1);
    e_->predicate[0] = static_cast<int16_t>(positions.size() - 2);
    word_ = static_cast<int16_t>(positions.size() - 1);
    // Index 1 is the reading added through word.more, "anything". The mark can be set only after
    // BuildSentence has created the homonyms.
    GetWordAt(e_.get(), word_)->homonyms.GetAt(1)->shortCode[0] = '\x1F';
  }
  std::string Word() { return ReadingTexts(GetWordAt(e_.get(), word_)); }
  char VerbCode(int k) { return GetWordAt(e_.get(), e_->predicate[0])->homonyms.GetAt(0)->grammarCode[k]; }
  char WordCode(int k) { return GetWordAt(e_.get(), word_)->homonyms.GetAt(0)->grammarCode[k]; }
  Engine e_;
  int16_t word_ = -1;
};

TEST_F(PolarityTest, NegatedPredicateKeepsThePolarityReadings) {
  Build({}, {{24, 'n'}}, 'n');
  SelectPolarityReadings(e_.get(), word_, 0, 0);
  EXPECT_EQ(Word(), "anything");
  // Index 0 is now "anything", since "nothing" has been removed, so the letter is read from the
  // reading that was kept.
  EXPECT_EQ(WordCode(15), 'A');
  EXPECT_NE(VerbCode(26), 'n');
}

TEST_F(PolarityTest, WithoutALicenseTheyGoAndThePredicateIsMarked) {
  Build({}, {});
  SelectPolarityReadings(e_.get(), word_, 0, 0);
  EXPECT_EQ(Word(), "nothing");
  EXPECT_EQ(VerbCode(26), 'n');
}

TEST_F(PolarityTest, APrepositionOfClassSLicenses) {
  // "sin ... nada": the preposition opens the level.
  Build({P{{W{3, 'p', {{3, 's'}}, {}, -1, -1, "without"}}}}, {});
  SelectPolarityReadings(e_.get(), word_, 0, 0);
  EXPECT_EQ(Word(), "anything");
  // After a comma: preposition at start + 2.
  Build({P{{W{4, 'd', {}, {}, -1, -1, "then"}}}, P{{W{5, ',', {}, {}, -1, -1, ","}}},
         P{{W{3, 'p', {{3, 's'}}, {}, -1, -1, "without"}}}},
        {});
  // Here the clause starts at 0, the comma is at 1, "without" at 2, the verb at 3 and the word at
  // 4.
  SelectPolarityReadings(e_.get(), word_, 0, 0);
  EXPECT_EQ(Word(), "anything");
}

TEST_F(PolarityTest, ANegatedPreviousSubClauseLicensesLevelOne) {
  Build({P{{W{3, 'v', {{24, 'n'}}, {}, -1, -1, "want"}}}}, {});
  e_->clauseStart[1] = 1;
  e_->clauseEnd[1] = 2;
  e_->predicate[1] = 1;
  // Build fills level 0 only, and its predicate[0] is position 1, the verb without a negation
  // letter. The negated "want" at position 0 is reached through subClauses[0].verb.
  e_->subClauses[0].verb = 0;
  e_->subClauses[1].verb = 1;
  e_->subClauseCur = 1;
  e_->subClauseLast = 1;
  SelectPolarityReadings(e_.get(), word_, 1, 0);
  EXPECT_EQ(Word(), "anything");
}

TEST_F(PolarityTest, AdverbReadingsFollowTheNegationOrAParticleBefore) {
  Build({}, {{24, 'n'}}, 'd');
  SelectAdverbPolarityReadings(e_.get(), word_, 0);
  EXPECT_EQ(Word(), "anything");
  Build({}, {}, 'd');
  SelectAdverbPolarityReadings(e_.get(), word_, 0);
  EXPECT_EQ(Word(), "nothing");
}

TEST_F(PolarityTest, AdverbFFallsSilentNextToNotEven) {
  Build({}, {{418, '1'}}, 'd');
  // Both readings get the letter, so whichever one the polarity choice would keep is an 'f'
  // adverb.
  for (int h = 0; h < 2; ++h) GetWordAt(e_.get(), word_)->homonyms.GetAt(h)->grammarCode[3] = 'f';
  SelectAdverbPolarityReadings(e_.get(), word_, 0);
  EXPECT_EQ(Word(), "@");
}

TEST_F(PolarityTest, BadArgumentsChangeNothing) {
  Build({}, {});
  SelectPolarityReadings(e_.get(), 9, 0, 0);
  SelectPolarityReadings(e_.get(), word_, 7, 0);
  SelectAdverbPolarityReadings(e_.get(), -1, 0);
  // With valid arguments this same clause loses "anything", so finding both readings shows that
  // none of the three calls acted.
  EXPECT_EQ(Word(), "nothing | anything");
}

}  // namespace

}  // namespace es_en
