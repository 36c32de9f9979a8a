// The verb-form synthesis of a clause level over small sentences: the
// past-tense choice by option, the imperative decision, and the chain walk
// that splits and joins the verbs of the predicate position.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Finite rows: third person singular of each form.
Rows FormRows(std::initializer_list<int16_t> forms) {
  Rows rows;
  for (int16_t f : forms) rows.push_back({{0, 4}, {1, 1}, {3, f}, {5, 4}, {6, 1}, {10, 1}});
  return rows;
}

std::vector<int16_t> FormsOf(CWord* word) {
  std::vector<int16_t> out;
  const FeatureMatrix& m = word->homonyms.GetAt(0)->features;
  for (const FeatureRow& row : m.rows)
    if ((row[0] | row[1] | row[2] | row[3]) != 0) out.push_back(row[3]);
  return out;
}

class VerbSynthesisTest : public ::testing::Test {
 protected:
  void TearDown() override { engine_->outputSink = nullptr; }
  void SetOption(const char16_t* name, const char16_t* value) {
    if (sink_ == nullptr) sink_ = std::make_unique<CSeOutputSink>(&source_, &target_, nullptr);
    source_.SetTextProperty(name, value);
    engine_->outputSink = sink_.get();
  }
  // Position 0 the verb, then the words given; one level-0 clause over all.
  void Clause(const Rows& rows, std::vector<P> after) {
    std::vector<P> positions{P{{W{1, 'v', {}, rows}}}};
    for (P& p : after) positions.push_back(p);
    BuildSentence(engine_.get(), positions);
    ClearStore(engine_.get());
    engine_->clauseStart[0] = 0;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 0;
    engine_->predicate[0] = 0;
  }
  // The predicate follows the subject pronoun a main clause may gain.
  CWord* Verb() { return GetWordAtAlt(engine_.get(), engine_->predicate[0], 0); }

  Engine engine_;
  zelvo::fake_host::CFakeTextObject source_;
  zelvo::fake_host::CFakeTextObject target_;
  std::unique_ptr<COutputSink> sink_;
};

struct TenseCase {
  const char16_t* option;  // "PastTense" value, null: unset
  std::initializer_list<int16_t> forms;
  std::vector<int16_t> kept;
};

TEST_F(VerbSynthesisTest, PastTenseOptionChoosesTheReading) {
  const TenseCase cases[] = {
      {nullptr, {8, 2}, {2}},       {u"PastTense", {8, 2}, {8}}, {u"both", {8, 2}, {8, 2}},
      {nullptr, {8, 32}, {32}},     {nullptr, {1, 2}, {1, 2}},   {u"PastTense", {2}, {2}},
  };
  for (const TenseCase& c : cases) {
    if (c.option != nullptr) SetOption(u"PastTense", c.option);
    Clause(FormRows(c.forms), {});
    SynthesizeVerbTense(engine_.get(), 0, 0);
    EXPECT_EQ(FormsOf(Verb()), c.kept) << (c.option != nullptr ? "option set" : "unset");
    engine_->outputSink = nullptr;
    sink_.reset();
  }
}

struct ImperativeCase {
  const char* name;
  bool exclamation;
  bool imperative1;
  std::initializer_list<int16_t> forms;
  std::vector<int16_t> kept;
};

TEST_F(VerbSynthesisTest, ImperativeDecision) {
  const ImperativeCase cases[] = {
      {"ending in '!'", true, false, {1, 256}, {256}},
      {"with form 32", false, false, {32, 256}, {256}},
      {"without form 32 loses it", false, false, {1, 256}, {1}},
      {"option Imperative1", false, true, {1, 256}, {256}},
      {"imperative only stays", false, false, {256}, {256}},
  };
  for (const ImperativeCase& c : cases) {
    if (c.imperative1) SetOption(u"Imperative1", u"Imperative");
    std::vector<P> after;
    if (c.exclamation) after.push_back(P{{W{2, '!'}}});
    Clause(FormRows(c.forms), after);
    SynthesizeImperative(engine_.get(), 0, 0);
    EXPECT_EQ(FormsOf(Verb()), c.kept) << c.name;
    engine_->outputSink = nullptr;
    sink_.reset();
  }
}

// "ven": ver's "they see" beside venir's imperative-only reading. The first
// word of a main clause keeps the imperative; in an inner clause, or after
// another word of its clause ("Ayer ven la casa."), the finite form stays.
TEST_F(VerbSynthesisTest, ImperativeOnlyVerbBesideAnotherVerbsFiniteForm) {
  // 0: first word of a main clause; 1: an inner clause; 2: after an adverb.
  for (int variant : {0, 1, 2}) {
    Clause(FormRows({2}), {P{{W{2, 'n'}}}});
    if (variant == 2) {
      BuildSentence(engine_.get(), {P{{W{3, 'd'}}}, P{{W{1, 'v', {}, FormRows({2})}}}, P{{W{2, 'n'}}}});
      ClearStore(engine_.get());
      engine_->clauseStart[0] = 0;
      engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 2;
      engine_->predicate[0] = 1;
    }
    CWord* word = GetWordAtAlt(engine_.get(), engine_->predicate[0], 0);
    CHomonym* venir = new CHomonym(*word->homonyms.GetAt(0));
    venir->features = {};
    venir->features[0][0] = venir->features[0][5] = 2;
    venir->features[0][1] = venir->features[0][6] = 1;
    venir->features[0][3] = venir->features[0][8] = 256;
    venir->features[0][10] = 1;
    ASSERT_GE(word->homonyms.Append(venir), 0);
    if (variant == 1) {
      engine_->clauseStart[1] = engine_->clauseEnd[1] = 0;
      engine_->predicate[1] = 0;
      engine_->clauseStart[0] = 1;
    }
    const int16_t k = variant == 1 ? 1 : 0;
    SynthesizeImperative(engine_.get(), k, 0);
    std::vector<int16_t> forms;
    CWord* verb = GetWordAtAlt(engine_.get(), engine_->predicate[k], 0);
    for (int i = 0; i < verb->homonyms.Count(); ++i)
      for (const FeatureRow& row : verb->homonyms.GetAt(i)->features.rows)
        if (row[3] != 0) forms.push_back(row[3]);
    EXPECT_EQ(forms, variant == 0 ? std::vector<int16_t>{256} : std::vector<int16_t>{2}) << variant;
  }
}

TEST_F(VerbSynthesisTest, ImperativeOnlyReadingStaysInAnInnerClause) {
  Clause(FormRows({256}), {P{{W{2, 'n'}}}});
  engine_->clauseStart[1] = engine_->clauseEnd[1] = 0;
  engine_->predicate[1] = 0;
  engine_->clauseStart[0] = 1;
  SynthesizeImperative(engine_.get(), 1, 0);
  EXPECT_EQ(FormsOf(Verb()), std::vector<int16_t>{256});
}

// Level 0: plain finite verbs. Level 1: the later verbs carry the -2 mark
// and inherit from the governing verb, which runs the imperative synthesis
// on the split part (and it the tense synthesis again): the calls end. The
// candidate stands before the verb, so no dummy subject is made.
TEST_F(VerbSynthesisTest, ChainOfThreeVerbsIsSplitAndJoinedWithPositionsIntact) {
  const Rows finite = FormRows({1});
  Rows inheriting = FormRows({1});
  inheriting[0].push_back({8, -2});
  for (int16_t level : {0, 1}) {
    const Rows& later = level == 0 ? finite : inheriting;
    BuildSentence(engine_.get(), {P{{W{5, 'n'}}},
                                  P{{W{1, 'v', {}, finite}, W{2, 'v', {}, later}, W{3, 'v', {}, later}}, 0, 0, 2},
                                  P{{W{6, 'n'}}}});
    ClearStore(engine_.get());
    engine_->clauseStart[level] = 0;
    engine_->clauseEnd[level] = engine_->sentenceClauseEnd = 2;
    engine_->predicate[level] = 1;
    engine_->predicate[0] = 1;
    engine_->candidateGroup[level].word = 0;
    engine_->subClauses[0].verb = 1;
    engine_->subClauseCur = 0;
    engine_->subClauseLast = 0;
    SynthesizeVerbTense(engine_.get(), level, 0);
    ASSERT_EQ(engine_->sentence->Count(), 3) << level;
    EXPECT_EQ(engine_->predicate[level], 1);
    EXPECT_EQ(engine_->candidateGroup[level].word, 0);
    EXPECT_EQ(engine_->clauseEnd[level], 2);
    EXPECT_EQ(engine_->subClauses[0].verb, 1);
    CWordSlot* slot = GetSlotAt(engine_.get(), 1);
    ASSERT_EQ(slot->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->GetAt(i)->wordId, i + 1) << level;
    EXPECT_EQ(GetWordAt(engine_.get(), 2)->wordId, 6);
  }
}

// The English form of a finite verb comes from its Spanish dictionary row
// (column 8 the tense, 5 and 6 person and number) when the chain is split
// by dictionary form: "come" eats, "comen" eat, "comieron" ate.
struct FormCase {
  const char* spanish;
  int16_t tense, person, number;
  int16_t englishForm;
};

TEST_F(VerbSynthesisTest, FiniteVerbTakesItsEnglishFormFromTheDictionaryRow) {
  constexpr int16_t kVerbStart = 3000;
  int16_t saved[kFlexHeaderValues];
  std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved);
  g_flexHeader[17] = kVerbStart;
  g_verbCodeEnd = kVerbStart + 200;
  const FormCase cases[] = {
      {"come", 2, 4, 1, 3}, {"comen", 2, 4, 2, 4}, {"como", 2, 1, 1, 2}, {"comieron", 8, 4, 2, 6},
      {"comi\xA2", 8, 4, 1, 5},
  };
  for (const FormCase& c : cases) {
    const Rows rows{{{0, c.person}, {1, c.number}, {3, c.tense}, {5, c.person}, {6, c.number}, {8, c.tense}, {10, 1}}};
    Clause(rows, {});
    CHomonym* h = Verb()->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    h->Translations().Append(NewTranslationVariant("eat", kVerbStart + 1, 1));
    h->firstIndex = 0;
    h->lastIndex = 0;
    SynthesizeImperative(engine_.get(), 0, 0);
    // A main clause without a candidate gets its subject pronoun in front.
    ASSERT_EQ(engine_->sentence->Count(), 2) << c.spanish;
    EXPECT_EQ(engine_->predicate[0], 1) << c.spanish;
    EXPECT_EQ(engine_->candidateGroup[0].word, 0) << c.spanish;
    TranslationVariant* t = GetTranslationAtAlt(engine_.get(), 1, 0, 0, 0);
    ASSERT_NE(t, nullptr) << c.spanish;
    EXPECT_EQ(t->form, c.englishForm) << c.spanish;
  }
  std::copy(saved, saved + kFlexHeaderValues, g_flexHeader);
}

}  // namespace

}  // namespace es_en
