// The subject pronoun that Spanish leaves out, over one-verb clauses: the
// person settled by the options, the readings and their order, the
// reduction to "it", and the inserted word's place among stored positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
constexpr int16_t kAdjectiveStart = 2000;
enum : int16_t { I = kAdjectiveStart + 81, You, He, She, It, We, They };

// Present rows of the persons given (singular).
Rows PersonRows(std::initializer_list<int16_t> persons, int16_t number = 1) {
  Rows rows;
  for (int16_t p : persons) rows.push_back({{0, p}, {1, number}, {3, 2}, {5, p}, {6, number}, {8, 2}, {10, 1}});
  return rows;
}

class SubjectPronounTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[16] = kAdjectiveStart;
  }
  void TearDown() override {
    engine_->outputSink = nullptr;
    std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader);
  }
  void SetOption(const char16_t* name, const char16_t* value) {
    if (sink_ == nullptr) {
      source_ = std::make_unique<zelvo::fake_host::CFakeTextObject>();
      sink_ = std::make_unique<CSeOutputSink>(source_.get(), &target_, nullptr);
    }
    source_->SetTextProperty(name, value);
    engine_->outputSink = sink_.get();
  }
  void ClearOptions() {
    engine_->outputSink = nullptr;
    sink_.reset();
    source_.reset();
  }
  // A clause of the verb and a noun after it; the pronoun's reading codes.
  std::vector<int16_t> Choose(const Rows& rows) {
    BuildSentence(engine_.get(), {P{{W{1, 'v', {}, rows}}}, P{{W{2, 'n'}}}});
    ClearStore(engine_.get());
    engine_->clauseStart[0] = engine_->sentenceClauseStart = 0;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 1;
    engine_->predicate[0] = 0;
    ChooseSubjectPronoun(engine_.get(), 0);
    std::vector<int16_t> codes;
    CWord* pronoun = GetWordAt(engine_.get(), engine_->candidateGroup[0].word);
    for (int h = 0; pronoun != nullptr && h < pronoun->homonyms.Count(); ++h)
      if (TranslationVariant* t = WordGetTranslation(engine_.get(), pronoun, int16_t(h), 0)) codes.push_back(t->code);
    return codes;
  }

  Engine engine_;
  std::unique_ptr<zelvo::fake_host::CFakeTextObject> source_;
  zelvo::fake_host::CFakeTextObject target_;
  std::unique_ptr<COutputSink> sink_;
  int16_t saved_[kFlexHeaderValues] = {};
};

struct Case {
  const char* name;
  const char16_t* option;
  const char16_t* value;
  std::initializer_list<int16_t> persons;
  int16_t number;
  std::vector<int16_t> readings;
};

TEST_F(SubjectPronounTest, PersonAndReadingsByTheOptions) {
  const Case cases[] = {
      {"shared 1/3 sg, no option", nullptr, nullptr, {1, 4}, 1, {It}},
      {"shared 1/3 sg, Subj_I", u"SelectSubject2", u"Subj_I", {1, 4}, 1, {I}},
      {"shared 1/3 sg, Subj_You", u"SelectSubject2", u"Subj_You", {1, 4}, 1, {You}},
      {"third person, all readings", u"QuantityOfTranslations", u"Quantity_All", {4}, 1, {He, She, It}},
      {"third person", nullptr, nullptr, {4}, 1, {It}},
      {"first person plural", nullptr, nullptr, {1}, 2, {We}},
      {"third person plural", nullptr, nullptr, {4}, 2, {They}},
  };
  for (const Case& c : cases) {
    if (c.option != nullptr) SetOption(c.option, c.value);
    EXPECT_EQ(Choose(PersonRows(c.persons, c.number)), c.readings) << c.name;
    ClearOptions();
  }
}

TEST_F(SubjectPronounTest, InsertsOneWordBeforeTheVerbAndMovesStoredPositions) {
  BuildSentence(engine_.get(), {P{{W{1, 'v', {}, PersonRows({4})}}}, P{{W{2, 'n'}}}});
  ClearStore(engine_.get());
  GetWordAt(engine_.get(), 0)->caseMark = 'L';
  engine_->clauseStart[0] = engine_->sentenceClauseStart = 0;
  engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 1;
  engine_->predicate[0] = 0;
  engine_->selectedValencyA[0].argumentPos = -1;
  ChooseSubjectPronoun(engine_.get(), 0);
  ASSERT_EQ(engine_->sentence->Count(), 3);
  EXPECT_EQ(engine_->candidateGroup[0].word, 0);
  EXPECT_EQ(engine_->predicate[0], 1);
  EXPECT_EQ(engine_->clauseStart[0], 0);
  EXPECT_EQ(engine_->clauseEnd[0], 2);
  EXPECT_EQ(GetWordAt(engine_.get(), 1)->wordId, 1);
  // The pronoun takes over the initial capital.
  EXPECT_EQ(GetWordAt(engine_.get(), 0)->caseMark, 'L');
  EXPECT_EQ(GetWordAt(engine_.get(), 1)->caseMark, ' ');
  EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 0, 'm', 0), 'm');
}

// Both clauses third person singular and the main subject a personal
// pronoun: the inserted word gives way to a copy of that pronoun, and its
// record is marked removed, so the host gets no word without a source span.
// A verb that wants a person (position 30 '1') copies only a pronoun of
// animacy 'a'; otherwise it gets "he" and "she" of its own.
TEST_F(SubjectPronounTest, CopyOfTheMainSubjectLeavesNoOrphanRecord) {
  struct CopyCase {
    const char* name;
    char subjectKind;
    char animacy;
    bool copied;
  };
  const CopyCase cases[] = {
      {"any subject, pronoun of either animacy", ' ', 'x', true},
      {"personal subject, personal pronoun", '1', 'a', true},
      {"personal subject, pronoun of a thing", '1', 'i', false},
  };
  const Rows third = PersonRows({4});
  // The word records stay between cases: each copy adds one removed record.
  int copies = 0;
  for (const CopyCase& c : cases) {
    std::vector<Letter> verbLetters;
    if (c.subjectKind != ' ') verbLetters.push_back({30, c.subjectKind});
    BuildSentence(engine_.get(), {P{{W{7, 'm', {{5, 'p'}, {7, c.animacy}}, {{{0, 4}, {1, 1}, {2, 1}}}}}},
                                  P{{W{1, 'v', {}, third}}}, P{{W{2, 'v', verbLetters, third}}}, P{{W{3, 'n'}}}});
    ClearStore(engine_.get());
    engine_->clauseStart[0] = engine_->sentenceClauseStart = 0;
    engine_->clauseEnd[0] = 1;
    engine_->clauseStart[1] = 2;
    engine_->clauseEnd[1] = engine_->sentenceClauseEnd = 3;
    engine_->predicate[0] = 1;
    engine_->predicate[1] = 2;
    engine_->candidateGroup[0].word = 0;
    ChooseSubjectPronoun(engine_.get(), 1);
    ASSERT_EQ(engine_->sentence->Count(), 5) << c.name;
    EXPECT_EQ(engine_->candidateGroup[1].word, 2) << c.name;
    EXPECT_EQ(engine_->predicate[1], 3) << c.name;
    EXPECT_EQ(GetWordAt(engine_.get(), 2)->wordId == 7, c.copied) << c.name;
    if (!c.copied) continue;
    ++copies;
    int made = 0;
    for (int32_t id = kFirstWordId; id < kFirstWordId + 64; ++id) {
      WordInfo* r = engine_->wordInfo.Record(id);
      if (r == nullptr || r->dictNumber != -3) continue;
      ++made;
      EXPECT_EQ(r->state, kWordInfoMerged) << id;
    }
    EXPECT_EQ(made, copies) << c.name;
  }
}

}  // namespace

}  // namespace es_en
