// Questions: the auxiliary before the subject (do, does, did or the verb
// group's own), "is there", and the progressive repair of verbs without an
// -ing form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

constexpr int16_t kVerbStart = 3000;
constexpr int16_t kBe = kVerbStart + 70, kDo = kVerbStart + 22, kRegular = kVerbStart + 1;

// "text/code-offset/form" per translation, readings by " | ", alternatives by " + ".
std::string Describe(CEngine* e, int16_t pos) {
  std::string out;
  CWordSlot* slot = GetSlotAt(e, pos);
  for (int a = 0; slot != nullptr && a < slot->Count(); ++a) {
    if (a > 0) out += " + ";
    CWord* w = slot->GetAt(a);
    for (int h = 0; h < w->homonyms.Count(); ++h) {
      if (h > 0) out += " | ";
      CHomonym* r = w->homonyms.GetAt(h);
      for (int t = 0; t < r->Count(); ++t) {
        if (t > 0) out += ",";
        const TranslationVariant* v = r->GetAt(t);
        out += v->text;
        if (v->code != kFixedTextCode) out += "/" + std::to_string(v->code - kVerbStart) + "/" + std::to_string(v->form);
      }
    }
  }
  return out;
}

struct Tv {
  int16_t code;
  int16_t form;
  const char* text;
};

void SetTranslations(CWord* w, std::initializer_list<Tv> list, int16_t reading = 0) {
  while (w->homonyms.Count() <= reading) w->homonyms.Append(new CHomonym(*w->homonyms.GetAt(0)));
  CHomonym* h = w->homonyms.GetAt(reading);
  while (h->Count() > 0) h->RemoveTranslation(0);
  for (const Tv& t : list) h->InsertTranslation(h->Count(), NewTranslationVariant(t.text, t.code, t.form));
}

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
const Rows kThirdPresent = {{{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}}};
const Rows kFirstPresent = {{{0, 1}, {1, 1}, {3, 2}, {5, 1}, {6, 1}, {8, 2}}};
const Rows kImperative = {{{0, 4}, {1, 1}, {3, 256}, {5, 4}, {6, 1}, {8, 256}}};

class QuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[5] = 200;
    g_flexHeader[16] = 2000;
    g_flexHeader[17] = kVerbStart;
    savedEnd_ = g_verbCodeEnd;
    g_verbCodeEnd = kVerbStart + 200;
  }
  void TearDown() override {
    std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader);
    g_verbCodeEnd = savedEnd_;
  }
  // subject, verb, object and "?"; the verb's translations as given.
  void Question(const Rows& rows, std::initializer_list<Tv> verb, int subject = 0) {
    const W pronoun{1, 'm', {}, {}, -1, -1, "he"};
    const W v{2, 'v', {}, rows};
    std::vector<P> ps = subject == 0 ? std::vector<P>{P{{pronoun}}, P{{v}}} : std::vector<P>{P{{v}}, P{{pronoun}}};
    ps.push_back(P{{W{3, 'n', {}, {}, -1, -1, "English"}}});
    ps.push_back(P{{W{4, '?'}}});
    BuildSentence(e_.get(), ps);
    ClearStore(e_.get());
    e_->subClauseCur = e_->subClauseLast = 0;
    e_->clauseStart[0] = e_->sentenceClauseStart = 0;
    e_->clauseEnd[0] = e_->sentenceClauseEnd = 2;
    e_->predicate[0] = int16_t(subject == 0 ? 1 : 0);
    e_->candidateGroup[0].word = int16_t(subject);
    SetTranslations(GetWordAt(e_.get(), e_->predicate[0]), verb);
  }
  std::string At(int16_t pos) { return Describe(e_.get(), pos); }
  Engine e_;
  int16_t saved_[kFlexHeaderValues] = {};
  int16_t savedEnd_ = 0;
};

TEST_F(QuestionTest, DoSupportByTheVerbsReading) {
  struct Case {
    const char* name;
    Rows rows;
    Tv verb;
    const char* subject;
  };
  const Case cases[] = {
      {"third singular present", kThirdPresent, {kRegular, 3, "speak"}, "d/22/3 + he"},
      {"first person", kFirstPresent, {kRegular, 1, "speak"}, "d/22/1 + he"},
      {"imperative", kImperative, {kRegular, 1, "speak"}, "d/22/1 + he"},
      {"no rows", {}, {kRegular, 1, "speak"}, "d/22/1 + he"},
      {"past", kThirdPresent, {kRegular, 5, "speak"}, "d/22/5 + he"},
  };
  for (const Case& c : cases) {
    Question(c.rows, {c.verb});
    SynthesizeQuestionForm(e_.get(), 0);
    EXPECT_EQ(At(0), c.subject) << c.name;
    EXPECT_EQ(At(1), " + speak/1/1") << c.name;
  }
}

TEST_F(QuestionTest, AnAuxiliaryOrModalOfTheGroupGoesFirst) {
  // "will speak" and "must speak": the group's own auxiliary moves, no do.
  for (const char* modal : {"will", "must", "could"}) {
    Question(kThirdPresent, {{kFixedTextCode, 0, modal}, {kRegular, 1, "speak"}});
    SynthesizeQuestionForm(e_.get(), 0);
    EXPECT_EQ(At(0), std::string(modal) + " + he") << modal;
    EXPECT_EQ(At(1), " + speak/1/1") << modal;
  }
  // "is speaking": be goes before the subject.
  Question(kThirdPresent, {{kBe, 3, ""}, {kRegular, 8, "speak"}});
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(0), "/70/3 + he");
  EXPECT_EQ(At(1), " + speak/1/8");
}

TEST_F(QuestionTest, ALoneModalGoesFirstWithoutDo) {
  // "can" or "may" alone at the predicate (its infinitive elsewhere): no
  // do-support, the modal itself goes before the subject.
  Question(kThirdPresent, {{kVerbStart + 17, 3, "c"}});
  SetTranslations(GetWordAt(e_.get(), 1), {{kVerbStart + 36, 3, "m"}}, 1);
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(0), "c/17/3 | m/36/3 + he");
  EXPECT_EQ(At(1).find("d/22"), std::string::npos) << At(1);
}

TEST_F(QuestionTest, InterrogativeSubjectGetsNoAuxiliary) {
  // "Who speaks English?": the question word is the subject.
  Question(kThirdPresent, {{kRegular, 3, "speak"}});
  SetCodeOfClassAt(e_.get(), 0, 'm', 5, 't');
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(0), "he");
  EXPECT_EQ(At(1), "speak/1/3");
  // "Who is there?": a one-word verb of code 130 '1' gets "there" after it.
  Question(kThirdPresent, {{kBe, 3, ""}});
  SetCodeOfClassAt(e_.get(), 0, 'm', 5, 't');
  SetCodeOfClassAt(e_.get(), 1, 'v', 130, '1');
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(1), "/70/3,there");
}

TEST_F(QuestionTest, ThereIsBecomesIsThere) {
  BuildSentence(e_.get(), {P{{W{1, 'm', {}, {}, -1, -1, "there"}}}, P{{W{2, 'v', {{130, '1'}}, kThirdPresent}}},
                           P{{W{3, 'n', {}, {}, -1, -1, "bread"}}}, P{{W{4, '?'}}}});
  ClearStore(e_.get());
  e_->subClauseCur = e_->subClauseLast = 0;
  e_->clauseStart[0] = e_->sentenceClauseStart = 0;
  e_->clauseEnd[0] = e_->sentenceClauseEnd = 2;
  e_->predicate[0] = 1;
  e_->candidateGroup[0].word = 2;
  SetTranslations(GetWordAt(e_.get(), 1), {{kBe, 3, ""}});
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(0), "/70/3 + there");
  EXPECT_EQ(At(1).find("/70/"), std::string::npos) << At(1);
  // "there" as the verb's own first translation goes behind it when the
  // question word follows the subject: "Hay pan donde?".
  BuildSentence(e_.get(), {P{{W{2, 'v', {{130, '1'}}, kThirdPresent}}}, P{{W{3, 'n', {}, {}, -1, -1, "bread"}}},
                           P{{W{5, 'm', {{5, 't'}}, {}, -1, -1, "where"}}}, P{{W{4, '?'}}}});
  ClearStore(e_.get());
  e_->subClauseCur = e_->subClauseLast = 0;
  e_->clauseStart[0] = 2;  // the level opens at the question word
  e_->clauseEnd[0] = e_->sentenceClauseEnd = 2;
  e_->predicate[0] = 0;
  e_->candidateGroup[0].word = 1;
  SetTranslations(GetWordAt(e_.get(), 0), {{kFixedTextCode, 0, "there"}, {kBe, 3, ""}});
  SynthesizeQuestionForm(e_.get(), 0);
  EXPECT_EQ(At(0), "/70/3,there");
}

TEST_F(QuestionTest, SplittingKeepsTheReadingThatMovesIntoPlace) {
  // Reading 1 is "be not" alone: once split it is empty and goes, and
  // reading 2 moves into its place and is split too.
  BuildSentence(e_.get(), {P{{W{2, 'v', {}, kThirdPresent}, W{5, 'v', {}, kThirdPresent}}}});
  ClearStore(e_.get());
  CWord* w = GetWordAtAlt(e_.get(), 0, 0);
  SetTranslations(w, {{kBe, 3, ""}, {kRegular, 8, "speak"}});
  SetTranslations(w, {{kBe, 3, ""}, {kFixedTextCode, 0, "not"}}, 1);
  SetTranslations(w, {{kBe, 3, ""}, {kRegular, 8, "talk"}}, 2);
  BuildQuestionAuxiliary(e_.get(), 0);
  ASSERT_EQ(GetSlotAt(e_.get(), 0)->Count(), 3);
  EXPECT_EQ(WordGetCodeOfClass(e_.get(), GetWordAtAlt(e_.get(), 0, 0), 'v', 18), 'A');
  EXPECT_EQ(Describe(e_.get(), 0).substr(Describe(e_.get(), 0).find(" + ")), " + speak/1/8 | talk/1/8 + w5");
}

TEST_F(QuestionTest, ProgressiveOfAVerbWithoutIngForm) {
  // be + -ing of a verb marked 0xB3 becomes the verb in be's form; with not
  // between them, do not + base form.
  BuildSentence(e_.get(), {P{{W{2, 'v', {}, kThirdPresent}}}});
  ClearStore(e_.get());
  CWord* w = GetWordAtAlt(e_.get(), 0, 0);
  std::strcpy(w->homonyms.GetAt(0)->shortCode, "\xB3");
  SetTranslations(w, {{kBe, 3, ""}, {kRegular, 8, "know"}});
  RepairProgressiveAtAlt(e_.get(), 0, 0);
  EXPECT_EQ(At(0), ",know/1/3");
  SetTranslations(w, {{kBe, 3, ""}, {kFixedTextCode, 0, "not"}, {kRegular, 8, "know"}});
  RepairProgressiveAtAlt(e_.get(), 0, 0);
  EXPECT_EQ(At(0), "d/22/3,not,know/1/1");
  // A verb with an -ing form keeps its progressive.
  std::strcpy(w->homonyms.GetAt(0)->shortCode, "");
  SetTranslations(w, {{kBe, 3, ""}, {kRegular, 8, "speak"}});
  RepairProgressiveAtAlt(e_.get(), 0, 0);
  EXPECT_EQ(At(0), "/70/3,speak/1/8");
}

TEST_F(QuestionTest, EachBeReadingOfTheAuxiliaryGivesItsOwnForm) {
  // was / were before a verb without an -ing form: the verb's reading takes
  // the first form, a copy of it the second.
  BuildSentence(e_.get(), {P{{W{1, 'v', {}, kThirdPresent}, W{2, 'v', {}, kThirdPresent}}}});
  ClearStore(e_.get());
  SetTranslations(GetWordAtAlt(e_.get(), 0, 0), {{kBe, 5, ""}});
  SetTranslations(GetWordAtAlt(e_.get(), 0, 0), {{kBe, 6, ""}}, 1);
  CWord* verb = GetWordAtAlt(e_.get(), 0, 1);
  std::strcpy(verb->homonyms.GetAt(0)->shortCode, "\xB3");
  SetTranslations(verb, {{kRegular, 8, "know"}});
  RepairProgressiveAtAlt(e_.get(), 0, 1);
  EXPECT_EQ(At(0), " |  + know/1/5 | know/1/6");
}

}  // namespace

}  // namespace es_en
