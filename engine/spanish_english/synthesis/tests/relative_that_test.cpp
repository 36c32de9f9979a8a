// The pronoun that leads a clause level: demonstratives, quantifiers that
// take the group's person, relatives, "who", and "the one"/"those" before a
// headless relative of the embedded clause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/relative_that.h"
#include "engine/spanish_english/synthesis/those_the_one.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

class RelativeThatTest : public ::testing::Test {
 protected:
  // [before...] candidate verb; the candidate leads level k.
  void Build(std::vector<P> before, W candidate, std::vector<Letter> verb = {}, int16_t k = 0) {
    // The candidate's index equals the number of words before it, so with two words in front it
    // stands at 2 and the verb at 3. The level covers just these two positions; the words before
    // it lie outside. The store is cleared on the way, so entries and options of a case are set
    // after this call.
    std::vector<P> positions = std::move(before);
    const int16_t c = static_cast<int16_t>(positions.size());
    positions.push_back(P{{candidate}});
    positions.push_back(P{{W{9, 'v', verb, {}, -1, -1, "see"}}});
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[k] = c;
    e_->clauseEnd[k] = static_cast<int16_t>(c + 1);
    e_->predicate[k] = static_cast<int16_t>(c + 1);
    e_->candidateGroup[k].word = c;
    c_ = c;
  }
  // Members are destroyed in reverse order, so sink_ goes before e_. The engine holds a plain
  // pointer to it, which is cleared here so that it does not outlive the sink.
  void TearDown() override { e_->outputSink = nullptr; }
  void SetOption(const char16_t* name, const char16_t* value) {
    // The sink is made on first use and kept for later calls in the same test; the property is
    // written to the source text object the sink was built on.
    if (sink_ == nullptr) {
      source_ = std::make_unique<zelvo::fake_host::CFakeTextObject>();
      sink_ = std::make_unique<CSeOutputSink>(source_.get(), &target_, nullptr);
    }
    source_->SetTextProperty(name, value);
    e_->outputSink = sink_.get();
  }
  std::string At(int16_t pos) { return ReadingTexts(GetWordAt(e_.get(), pos)); }
  char Code(int16_t pos, int k) { return GetWordAt(e_.get(), pos)->homonyms.GetAt(0)->grammarCode[k]; }
  Engine e_;
  int16_t c_ = -1;
  // The order of these three members matters: the sink is built from source_ and target_, and
  // being declared last it is destroyed first.
  std::unique_ptr<zelvo::fake_host::CFakeTextObject> source_;
  zelvo::fake_host::CFakeTextObject target_;
  std::unique_ptr<COutputSink> sink_;
};

// The text "que" doubles as a marker: a test that still reads "que" after the pass knows that the
// word was not translated.
W Pronoun(std::vector<Letter> letters, std::vector<std::vector<std::pair<int, int16_t>>> rows = {}) {
  return W{1, 'm', letters, rows, -1, -1, "que"};
}

TEST_F(RelativeThatTest, DemonstrativeBecomesThisOnlyWithTheEntryAndATypeTwoVerb) {
  Build({}, Pronoun({{3, 'e'}}), {{130, '2'}});
  // The entry has to be set again after each Build. Letter 3 picks the word, 'e' for "this" and
  // 'f' for "that", and number 2 in the rows turns them into "these" and "those".
  e_->selectedValencyB[0].argumentPos = 1;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "this");
  Build({}, Pronoun({{3, 'f'}}), {{130, '2'}});
  e_->selectedValencyB[0].argumentPos = 1;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "that");
  // A plural demonstrative keeps its number.
  Build({}, Pronoun({{3, 'e'}}, {{{1, 2}, {6, 2}}}), {{130, '2'}});
  e_->selectedValencyB[0].argumentPos = 1;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "these");
  Build({}, Pronoun({{3, 'f'}}, {{{1, 2}, {6, 2}}}), {{130, '2'}});
  e_->selectedValencyB[0].argumentPos = 1;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "those");
  Build({}, Pronoun({{3, 'e'}}), {{130, '2'}});
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "que") << "without the entry only the form changes";
}

TEST_F(RelativeThatTest, PluralFirstPersonQuantifierGetsOfUs) {
  // The first row holds the dictionary person and number; the second none.
  Build({}, Pronoun({{3, 'a'}}, {{{1, 2}, {5, 1}, {6, 2}}, {{1, 2}}}));
  TranslateRelativeThat(e_.get(), 0);
  // The reading grows from one part to three: its own translation, "of" and the pronoun. The
  // pronoun is checked by paradigm code and form, not by text; dictionary person 1 leads to offset
  // 86, and person 4 in the next test to 87.
  CHomonym* r = GetWordAt(e_.get(), c_)->homonyms.GetAt(0);
  ASSERT_EQ(r->Count(), 3);
  EXPECT_STREQ(r->GetAt(1)->text, "of");
  EXPECT_EQ(r->GetAt(2)->code, g_flexHeader[16] + 86);
  EXPECT_EQ(r->GetAt(2)->form, 2);
}

TEST_F(RelativeThatTest, QuantifierBeforeDeGetsNoPersonOfItsOwn) {
  // Column 5 is 4 here, the third person, so without "de" this word would get "of them". A count
  // of 1 therefore means that "of" and the pronoun were both held back.
  const W quantifier = Pronoun({{3, 'a'}}, {{{1, 2}, {5, 4}, {6, 2}}, {{1, 2}}});
  const W de{2, 'p', {{3, 'd'}}, {}, -1, -1, "of"};
  // "de" as the next alternative of the pronoun's position, and as the next
  // position when nothing has joined it.
  Build({}, quantifier);
  GetSlotAt(e_.get(), c_)->InsertAt(1, MakeWord(de));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(GetSlotAt(e_.get(), c_)->GetAt(0)->homonyms.GetAt(0)->Count(), 1);
  // Build puts the verb directly behind the candidate and has no place for a word between them, so
  // this clause is laid out by hand with the verb at 2.
  BuildSentence(e_.get(), {P{{quantifier}}, P{{de}}, P{{W{9, 'v', {}, {}, -1, -1, "see"}}}});
  ClearStore(e_.get());
  e_->clauseStart[0] = 0;
  e_->clauseEnd[0] = 2;
  e_->predicate[0] = 2;
  e_->candidateGroup[0].word = 0;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(GetWordAt(e_.get(), 0)->homonyms.GetAt(0)->Count(), 1) << "no \"of them\" before \"de\"";
  // Without "de" the third person plural gets "of" and "them".
  Build({}, quantifier);
  TranslateRelativeThat(e_.get(), 0);
  CHomonym* r = GetWordAt(e_.get(), c_)->homonyms.GetAt(0);
  ASSERT_EQ(r->Count(), 3);
  EXPECT_EQ(r->GetAt(2)->code, g_flexHeader[16] + 87);
}

TEST_F(RelativeThatTest, RelativeAfterACommaIsWhichAndASingularOneThatOrWho) {
  // Letter 19 is 'T' in all cases but the last, so other things decide between the words: the
  // comma before it gives "which", number 1 without a comma "that", letter 7 'a' "who", and number
  // 2 "those that". With 'L' in letter 19 the result is "what".
  Build({P{{W{5, 'n', {}, {}, -1, -1, "house"}}}, P{{W{6, ',', {}, {}, -1, -1, ","}}}}, Pronoun({{3, 'q'}, {19, 'T'}}));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "which");
  Build({P{{W{5, 'n', {}, {}, -1, -1, "house"}}}}, Pronoun({{3, 'q'}, {19, 'T'}}, {{{1, 1}, {6, 1}}}));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "that");
  // The pass also leaves 'T' in letter 21 of the pronoun. The test of "the one" below gives its
  // pronoun that same letter beforehand.
  EXPECT_EQ(Code(c_, 21), 'T');
  // A singular one of a person: "the one who".
  Build({}, Pronoun({{3, 'q'}, {19, 'T'}, {7, 'a'}}, {{{1, 1}, {6, 1}}}));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "who");
  EXPECT_EQ(Code(c_, 21), 'T');
  Build({P{{W{5, 'n', {}, {}, -1, -1, "house"}}}}, Pronoun({{3, 'q'}, {19, 'T'}, {7, 'i'}}, {{{1, 2}, {6, 2}}}));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "those that");
  Build({P{{W{5, 'n', {}, {}, -1, -1, "house"}}}}, Pronoun({{3, 'q'}, {19, 'L'}}));
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "what");
}

TEST_F(RelativeThatTest, NinePronounInSubjectRoleIsWho) {
  std::vector<P> none;
  Build(none, Pronoun({{3, '9'}}));
  // The role belongs to the position and not to the word, so it is set on the slot once the
  // sentence is built.
  e_->sentence->GetAt(c_)->role = 'S';
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "who");
  EXPECT_EQ(Code(c_, 21), 'T');
}

TEST_F(RelativeThatTest, LettersToTheReaderGiveTheTextYou) {
  // Not the stored stem of the "you" paradigm: the text itself.
  for (int16_t number : {int16_t(1), int16_t(2)}) {
    Build({}, Pronoun({{3, 'u'}}, {{{1, number}, {6, number}}}));
    // Addressee number 3 fits pronouns of number 1 and 2 alike, which is why both runs of the loop
    // give "you". In the last block the addressee number is 1 and the pronoun is plural, and the
    // word stays "que".
    e_->addresseeNumber = 3;
    SetOption(u"TranslationOfLetters", u"yes");
    TranslateRelativeThat(e_.get(), 0);
    EXPECT_EQ(At(c_), "you") << number;
  }
  Build({}, Pronoun({{3, 'u'}}, {{{1, 2}, {6, 2}}}));
  e_->addresseeNumber = 1;
  TranslateRelativeThat(e_.get(), 0);
  EXPECT_EQ(At(c_), "que") << "the number does not fit the addressee";
}

TEST_F(RelativeThatTest, TheOneIsJoinedBeforeASingularHeadlessRelativeOfLevelOne) {
  // Levels 0 and 2 get the same words as level 1 below, so the unchanged count of 3 comes from the
  // level alone.
  for (int16_t k : {int16_t(0), int16_t(2)}) {
    Build({P{{W{5, 'v', {}, {}, -1, -1, "know"}}}}, Pronoun({{3, 'q'}, {21, 'T'}}, {{{1, 1}, {6, 1}}}), {}, k);
    TranslateThoseTheOne(e_.get(), k);
    EXPECT_EQ(e_->sentence->Count(), 3) << k;
  }
  Build({P{{W{5, 'v', {}, {}, -1, -1, "know"}}}}, Pronoun({{3, 'q'}, {21, 'T'}}, {{{1, 1}, {6, 1}}}), {}, 1);
  // The relative already has its English word when the rule runs, so the test can tell the joined
  // "the one" from the pronoun it precedes.
  SetTranslationAt(e_.get(), c_, "that");
  PositionChecker checker(e_.get());
  TranslateThoseTheOne(e_.get(), 1);
  ASSERT_EQ(e_->sentence->Count(), 3);
  CWordSlot* s = GetSlotAt(e_.get(), 1);
  // "the one" comes in as alternative 0 of the pronoun's own position and pushes the pronoun to
  // alternative 1. As no position is added, the sentence keeps 3 positions and the level's start
  // and predicate stay at 1 and 2.
  ASSERT_EQ(s->Count(), 2);
  EXPECT_EQ(ReadingTexts(s->GetAt(0)), "the one");
  EXPECT_EQ(ReadingTexts(s->GetAt(1)), "that");
  EXPECT_EQ(e_->clauseStart[1], 1);
  EXPECT_EQ(e_->predicate[1], 2);
  TranslateThoseTheOne(e_.get(), 1);
  EXPECT_EQ(GetSlotAt(e_.get(), 1)->Count(), 2) << "the rule does not run twice";
}

}  // namespace

}  // namespace es_en
