// The negative words of a clause before the verb's own negation: a negative
// quantifier that carries the negation, the adverb of code 3 '7' ("also",
// "not also", moved in front of the clause), "neither" on a negated
// infinitive subject, the nominal negator before the verb and "may" for a
// negated modal of permission.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

constexpr int16_t kVerbStart = 3000;
constexpr char kSense[] = "\x1F";
const std::vector<std::vector<std::pair<int, int16_t>>> kPresent3{
    {{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}, {10, 1}}};

class VerbGroupNegatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[17] = kVerbStart;
  }
  void TearDown() override { std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader); }

  // The positions as one clause of level 0 with its predicate and candidate.
  void Clause(const std::vector<P>& positions, int16_t predicate, int16_t candidate = -1) {
    BuildSentence(e(), positions);
    ClearStore(e());
    e()->selectedValencyA[0].argumentPos = -1;
    e()->clauseStart[0] = 0;
    e()->clauseEnd[0] = e()->sentenceClauseEnd = int16_t(positions.size() - 1);
    e()->predicate[0] = predicate;
    e()->candidateGroup[0].word = candidate;
  }
  // A second reading of the word at (pos, alt): class cls, the short code,
  // one fixed translation.
  void AddReading(int16_t pos, int16_t alt, char cls, const char* shortCode, const char* text,
                  std::initializer_list<Letter> letters = {}) {
    CHomonym* h = word_fixtures::CodedReading(cls, letters, shortCode, {{text, kFixedTextCode, 0}});
    GetWordAtAlt(e(), pos, alt)->homonyms.Append(h);
  }
  void Negate() { SynthesizeVerbGroupNegation(e(), e()->predicate[0], 0, 0); }
  // The fixed texts of the first reading of (pos, alt), joined by '+'.
  std::string Texts(int16_t pos, int16_t alt = 0) {
    CWord* w = GetWordAtAlt(e(), pos, alt);
    if (w == nullptr || w->homonyms.Count() == 0) return "<none>";
    std::string out;
    const CHomonym* h = w->homonyms.GetAt(0);
    for (int t = 0; t < h->Count(); ++t) out += (t > 0 ? "+" : "") + std::string(h->GetAt(t)->text);
    return out;
  }
  char VerbCode(int16_t pos, int16_t k, int16_t alt = 0) {
    return static_cast<char>(WordGetCodeOfClass(e(), GetWordAtAlt(e(), pos, alt), 'v', k));
  }
  int Readings(int16_t pos) { return GetWordAt(e(), pos)->homonyms.Count(); }
  CEngine* e() { return engine_.get(); }

  Engine engine_;
  int16_t saved_[kFlexHeaderValues] = {};
};

// "no come nada tampoco": the quantifier keeps its sense for a negated verb
// (mark 0x1F), the verb is unmarked, the '7' adverb goes into the verb.
TEST_F(VerbGroupNegatorsTest, NegativeQuantifierTakesTheNegationAndTheAlsoAdverbGoes) {
  Clause({P{{W{1, 'v', {{24, 'n'}}, kPresent3, -1, -1, "eat"}}}, P{{W{2, 'n', {{12, 'i'}}, {}, -1, -1, "nothing"}}},
          P{{W{3, 'd', {{3, '7'}}, {}, -1, -1, "neither"}}}},
         0);
  AddReading(1, 0, 'n', kSense, "anything", {{12, 'i'}});
  Negate();
  ASSERT_EQ(e()->sentence->Count(), 2);
  EXPECT_EQ(Readings(1), 1);
  EXPECT_EQ(Texts(1), "anything");
  EXPECT_EQ(VerbCode(0, 24), '0');
  EXPECT_EQ(Texts(0), "eat");  // no do-support
}

// A quantifier of code 12 'i' and 13 '1' negates the verb by itself.
TEST_F(VerbGroupNegatorsTest, QuantifierOfCode13OneMarksTheVerb) {
  Clause({P{{W{1, 'v', {}, kPresent3, -1, -1, "eat"}}}, P{{W{2, 'n', {{12, 'i'}, {13, '1'}}}}}}, 0);
  Negate();
  EXPECT_EQ(VerbCode(0, 24), 'n');
  EXPECT_EQ(VerbCode(0, 26), 'n');
}

TEST_F(VerbGroupNegatorsTest, AlsoAdverbRightBeforeANegatedVerbBecomesAlso) {
  Clause({P{{W{1, 'd', {{3, '7'}}, {}, -1, -1, "neither"}}}, P{{W{2, 'v', {{24, 'n'}}, kPresent3, -1, -1, "eat"}}}},
         1);
  Negate();
  EXPECT_EQ(Texts(0), "also");
  EXPECT_EQ(VerbCode(1, 26), 'n');
  EXPECT_EQ(Texts(1), "eat");  // the negation counts as rendered
}

// "Juan tampoco come pan" with the candidate behind the verb: the adverb
// goes in front of the clause and the verb is negated.
TEST_F(VerbGroupNegatorsTest, AlsoAdverbBeforeAPlainVerbMovesInFrontOfTheClause) {
  Clause({P{{W{1, 'n'}}}, P{{W{2, 'd', {{3, '7'}}, {}, -1, -1, "neither"}}},
          P{{W{3, 'v', {}, kPresent3, -1, -1, "eat"}}}, P{{W{4, 'n'}}}},
         2, 3);
  AddReading(1, 0, 'd', kSense, "either", {{3, '7'}});
  Negate();
  ASSERT_EQ(e()->sentence->Count(), 4);
  EXPECT_EQ(GetWordAt(e(), 0)->wordId, 2);
  EXPECT_EQ(Texts(0), "neither");
  EXPECT_EQ(Readings(0), 1);
  EXPECT_EQ(e()->predicate[0], 2);
  EXPECT_EQ(VerbCode(2, 24), 'n');
  EXPECT_EQ(VerbCode(2, 26), 'n');
}

// No candidate behind the verb and an object before the adverb: "not also",
// which the English negation then takes into the verb with do-support.
TEST_F(VerbGroupNegatorsTest, AlsoAdverbAfterTheObjectBecomesNotAlso) {
  P object{{W{2, 'n'}}};
  object.role = 'A';
  Clause({P{{W{1, 'v', {}, kPresent3, -1, -1, "eat"}}}, object, P{{W{3, 'd', {{3, '7'}}, {}, -1, -1, "neither"}}}},
         0);
  Negate();
  ASSERT_EQ(e()->sentence->Count(), 2);
  EXPECT_EQ(Texts(0), "d+not also+eat");
}

// An infinitive subject marked by a negating particle, behind a negated
// predicate, takes "neither" (once) and the negation is rendered.
TEST_F(VerbGroupNegatorsTest, NegatedInfinitiveSubjectTakesNeither) {
  const std::vector<std::vector<std::pair<int, int16_t>>> infinitive{{{3, 512}}};
  P subject{{W{2, 'v', {{417, 'i'}}, infinitive, -1, -1, "smoke"}}};
  subject.role = 'S';
  Clause({P{{W{1, 'v', {{24, 'n'}}, kPresent3, -1, -1, "please"}}}, subject}, 0);
  Negate();
  EXPECT_EQ(Texts(1), "neither+smoke");
  EXPECT_EQ(VerbCode(0, 26), 'n');
}

// A negative pronoun before the verb (nadie) keeps its negative sense and
// negates the verb; a plain one keeps both readings.
TEST_F(VerbGroupNegatorsTest, NegativePronounBeforeTheVerbNegatesIt) {
  for (char code3 : {'n', 'x'}) {
    Clause({P{{W{1, 'm', {{3, code3}}, {}, -1, -1, "nobody"}}}, P{{W{2, 'v', {}, kPresent3, -1, -1, "come"}}}}, 1);
    AddReading(0, 0, 'm', kSense, "anybody", {{3, code3}});
    Negate();
    const bool negative = code3 == 'n';
    EXPECT_EQ(Readings(0), negative ? 1 : 2) << code3;
    EXPECT_EQ(Texts(0), "nobody") << code3;
    EXPECT_EQ(VerbCode(1, 26) == 'n', negative) << code3;
  }
}

// "no puedes fumar": the modal of permission (130 'p') becomes "may" and
// the pronoun subject's verb takes "not".
TEST_F(VerbGroupNegatorsTest, NegatedPermissionBecomesMayNot) {
  P verb{{W{2, 'v', {{130, 'p'}}, kPresent3, -1, -1, "can"}, W{3, 'v', {{130, 't'}, {24, 'n'}}, {}, -1, -1, "smoke"}},
         1, 0, 1};
  Clause({P{{W{1, 'm'}}}, verb}, 1);
  CHomonym* modal = GetWordAtAlt(e(), 1, 0)->homonyms.GetAt(0);
  modal->Translations().GetAt(0)->form = 3;
  e()->subjects[0][0].word = 0;
  Negate();
  const TranslationVariant* may = GetWordAtAlt(e(), 1, 0)->homonyms.GetAt(0)->GetAt(0);
  EXPECT_STREQ(may->text, "m");
  EXPECT_EQ(may->code, kVerbStart + 36);
  EXPECT_EQ(may->form, 3);
  EXPECT_EQ(Texts(1, 0).substr(0, 5), "m+not");
  EXPECT_EQ(VerbCode(1, 26, 1), 'n');
}

}  // namespace

}  // namespace es_en
