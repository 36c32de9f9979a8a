// The English negation of a negated verb word: "not" behind an auxiliary,
// do-support with the do form by person and tense, "not" in front of an
// infinitive, "never" taken from the clause adverb, a verb already done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

constexpr int16_t kVerbStart = 3000;
constexpr int16_t kRegular = kVerbStart + 1;
constexpr int16_t kCan = kVerbStart + 17;

class NegationWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[17] = kVerbStart;
  }
  void TearDown() override { std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader); }
  // A negated verb (code 24 'n') with one translation, then the words given.
  CWord* Clause(int16_t person, int16_t tense, const char* text, int16_t code, int16_t form, std::vector<P> after,
                char code26 = '0') {
    const std::vector<std::vector<std::pair<int, int16_t>>> rows{
        {{0, person}, {1, 1}, {3, tense}, {5, person}, {6, 1}, {8, tense}, {10, 1}}};
    std::vector<P> positions{P{{W{1, 'v', {{24, 'n'}, {26, code26}}, rows}}}};
    for (P& p : after) positions.push_back(p);
    BuildSentence(engine_.get(), positions);
    ClearStore(engine_.get());
    engine_->clauseStart[0] = 0;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = int16_t(positions.size() - 1);
    engine_->predicate[0] = 0;
    CHomonym* h = GetWordAtAlt(engine_.get(), 0, 0)->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    h->Translations().Append(NewTranslationVariant(text, code, form));
    h->firstIndex = h->lastIndex = 0;
    return GetWordAtAlt(engine_.get(), 0, 0);
  }
  // "text/code/form" of the verb's translations, "text" alone for fixed text.
  std::vector<std::string> Words() {
    std::vector<std::string> out;
    CHomonym* h = GetWordAtAlt(engine_.get(), engine_->predicate[0], 0)->homonyms.GetAt(0);
    for (int t = 0; t < h->Translations().Count(); ++t) {
      const TranslationVariant* v = h->Translations().GetAt(t);
      out.push_back(v->code == kFixedTextCode ? std::string(v->text)
                                              : std::string(v->text) + "/" + std::to_string(v->code - kVerbStart) +
                                                    "/" + std::to_string(v->form));
    }
    return out;
  }
  bool Negate() {
    return AddVerbNegationWords(engine_.get(), GetWordAtAlt(engine_.get(), engine_->predicate[0], 0),
                                engine_->predicate[0], 0);
  }
  Engine engine_;
  int16_t saved_[kFlexHeaderValues] = {};
};

struct Case {
  const char* name;
  int16_t person, tense;
  const char* text;
  int16_t code, form;
  std::vector<std::string> words;
  bool answer = true;  // false in front of an infinitive: only "never" ends the search
};

TEST_F(NegationWordsTest, NotBehindAuxiliaryOrWithDoSupport) {
  const Case cases[] = {
      {"can", 4, 2, "can", kCan, 3, {"can/17/3", "not"}},
      {"would", 4, 16, "would", kFixedTextCode, 0, {"would", "not"}},
      {"eats", 4, 2, "eat", kRegular, 3, {"d/22/3", "not", "eat/1/1"}},
      {"ate", 4, 8, "eat", kRegular, 5, {"d/22/5", "not", "eat/1/1"}},
      {"eat, first person", 1, 2, "eat", kRegular, 2, {"d/22/1", "not", "eat/1/2"}},
      {"to eat", 4, 512, "eat", kRegular, 1, {"not", "eat/1/1"}, false},
  };
  for (const Case& c : cases) {
    Clause(c.person, c.tense, c.text, c.code, c.form, {});
    EXPECT_EQ(Negate(), c.answer) << c.name;
    EXPECT_EQ(Words(), c.words) << c.name;
    EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 0, 'v', 26), 'n') << c.name;
  }
}

TEST_F(NegationWordsTest, NeverAdverbGoesInFrontAndItsWordGoes) {
  Clause(4, 2, "eat", kRegular, 3, {P{{W{2, 'd', {{20, 'n'}}, {}, -1, -1, "never"}}}});
  EXPECT_TRUE(Negate());
  EXPECT_EQ(Words(), (std::vector<std::string>{"never", "eat/1/3"}));
  EXPECT_EQ(engine_->sentence->Count(), 1);
}

// "no come nunca carne": "nunca" (code 3 '9') or "jamas" ('6') behind the
// negated verb gives its "never"; another adverb does not.
TEST_F(NegationWordsTest, NeverAdverbBehindTheNegatedVerbGoesInFront) {
  const struct {
    char code3;
    std::vector<std::string> words;
    int16_t count;
  } cases[] = {{'9', {"never", "eat/1/3"}, 2}, {'6', {"never", "eat/1/3"}, 2}, {'u', {"d/22/3", "not", "eat/1/1"}, 3}};
  for (const auto& c : cases) {
    Clause(4, 2, "eat", kRegular, 3,
           {P{{W{2, 'd', {{3, c.code3}}, {}, -1, -1, "never"}}}, P{{W{3, 'n', {}, {}, -1, -1, "meat"}}}});
    EXPECT_TRUE(Negate()) << c.code3;
    EXPECT_EQ(Words(), c.words) << c.code3;
    EXPECT_EQ(engine_->sentence->Count(), c.count) << c.code3;
  }
}

TEST_F(NegationWordsTest, VerbAlreadyNegatedIsLeftAlone) {
  Clause(4, 2, "eat", kRegular, 3, {}, 'n');
  EXPECT_TRUE(Negate());
  EXPECT_EQ(Words(), std::vector<std::string>{"eat/1/3"});
}

// A frame's "there" before a negated "hay" and a bare noun behind it: "no"
// behind "be"; a noun with its article, or a clause without the frame's
// dummy subject, keeps "not".
TEST_F(NegationWordsTest, ThereBeforeABareNounTakesNo) {
  const std::vector<std::vector<std::pair<int, int16_t>>> rows{
      {{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}, {10, 1}}};
  const W there{3, 'm', {{3, 'Z'}}, {}, -1, -1, "there"};
  const W noun{4, 'n', {}, {}, -1, -1, "bread"};
  const W article{5, 't', {}, {}, -1, -1, "a"};
  struct Row {
    const char* name;
    std::vector<W> behind;
    uint8_t flags;
    const char* word;
  };
  const Row cases[] = {
      {"bare noun", {noun}, 8, "no"},
      {"noun with its article", {article, noun}, 8, "not"},
      {"no dummy subject", {noun}, 4, "not"},
  };
  for (const Row& c : cases) {
    BuildSentence(engine_.get(), {P{{there}}, P{{W{1, 'v', {{24, 'n'}, {130, 'h'}}, rows}}}, P{c.behind}});
    ClearStore(engine_.get());
    CHomonym* h = GetWordAtAlt(engine_.get(), 1, 0)->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    h->Translations().Append(NewTranslationVariant("", kVerbStart + 70, 3));
    h->firstIndex = h->lastIndex = 0;
    engine_->clauseStart[0] = 0;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 2;
    engine_->predicate[0] = 1;
    engine_->candidateGroup[0].word = 0;
    engine_->levelFlags[0] = c.flags;
    EXPECT_TRUE(Negate()) << c.name;
    EXPECT_EQ(Words(), (std::vector<std::string>{"/70/3", c.word})) << c.name;
  }
}

// The verb-group negation: a negating particle before the verb goes and
// marks it (code 417 'i'); behind a verb negated the same way "nor" leads;
// the trial synthesis changes nothing.
TEST_F(NegationWordsTest, NegatingParticleMarksTheVerbAndNorFollowsANegatedVerb) {
  const std::vector<std::vector<std::pair<int, int16_t>>> rows{
      {{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}, {10, 1}}};
  for (char previous : {'0', 'n'}) {
    // 0 the earlier verb, 1 the particle, 2 the verb negated now.
    BuildSentence(engine_.get(), {P{{W{3, 'v', {{26, previous}}, rows}}}, P{{W{2, 'k', {{3, 'i'}}}}},
                                  P{{W{1, 'v', {}, rows}}}});
    ClearStore(engine_.get());
    CHomonym* h = GetWordAtAlt(engine_.get(), 2, 0)->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    h->Translations().Append(NewTranslationVariant("eat", kRegular, 3));
    h->firstIndex = h->lastIndex = 0;
    engine_->clauseStart[0] = 1;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 2;
    engine_->predicate[0] = 2;
    engine_->subClauses[0].verb = 0;
    engine_->subClauses[1].verb = 2;
    engine_->subClauseCur = 1;
    engine_->subClauseLast = 1;
    SynthesizeVerbGroupNegation(engine_.get(), engine_->predicate[0], 0, 'T');
    EXPECT_EQ(engine_->sentence->Count(), 3);
    SynthesizeVerbGroupNegation(engine_.get(), engine_->predicate[0], 0, 0);
    ASSERT_EQ(engine_->sentence->Count(), 2) << previous;
    EXPECT_EQ(engine_->predicate[0], 1);
    EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 1, 'v', 417), 'i');
    EXPECT_EQ(Words().front(), previous == 'n' ? "nor" : "d/22/3") << previous;
  }
}

}  // namespace

}  // namespace es_en
