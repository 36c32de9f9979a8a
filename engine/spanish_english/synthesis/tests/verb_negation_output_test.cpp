// A negated verb from the verb-group negation to the English text: do-support
// and "not" as the negation writes them, then the output stage with and
// without the option "ReductionForm" = "reduction".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/synthesis/output/output_text.h"
#include "engine/spanish_english/synthesis/tests/output_fixture.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

using namespace clause_fixtures;
using output_fixture::kBe;
using output_fixture::kDo;
using output_fixture::kRegular;

class VerbNegationOutputTest : public output_fixture::OutputStageTest {
 protected:
  // A negated one-word clause: a third-person verb of the tense with one
  // coded translation, synthesised and assembled into text.
  std::string Negated(int16_t tense, const char* stem, int16_t code, int16_t form) {
    const std::vector<std::vector<std::pair<int, int16_t>>> rows{
        {{0, 4}, {1, 1}, {3, tense}, {5, 4}, {6, 1}, {8, tense}, {10, 1}}};
    BuildSentence(engine_, {P{{W{1, 'v', {{24, 'n'}}, rows}}}});
    ClearStore(engine_);
    engine_->clauseStart[0] = engine_->clauseEnd[0] = engine_->sentenceClauseEnd = 0;
    engine_->predicate[0] = 0;
    CHomonym* h = GetWordAtAlt(engine_, 0, 0)->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    h->Translations().Append(NewTranslationVariant(stem, code, form));
    SynthesizeVerbGroupNegation(engine_, engine_->predicate[0], 0, 0);
    engine_->sentence->outputWords = engine_->outputWords;
    FillOutputWords(engine_->sentence, &engine_->wordCount);
    ApplyReductionForm(engine_);
    int16_t length = -1;
    engine_->firstWindow = 1;  // each clause as the request's first window: no blank in front
    AssembleOutputText(engine_, &length);
    std::string text(engine_->outputText, size_t(length > 0 ? length : 0));
    delete[] engine_->outputText;
    engine_->outputText = nullptr;
    delete engine_->sentence;
    engine_->sentence = nullptr;
    return text;
  }
};

struct Case {
  int16_t tense;
  const char* stem;
  int16_t code;
  int16_t form;
  const char* longForm;
  const char* reduced;
};

TEST_F(VerbNegationOutputTest, NegatedClausesReadLongOrReducedByTheOption) {
  dictionary_.endings[{kDo, 5}] = "id";
  const Case cases[] = {
      {2, "eat", kRegular, 3, "does not eat", "doesn't eat"},
      {8, "eat", kRegular, 5, "did not eat", "didn't eat"},
      {2, "", kBe, 3, "is not", "isn't"},
  };
  for (const Case& c : cases) EXPECT_EQ(Negated(c.tense, c.stem, c.code, c.form), c.longForm);
  SetOption(u"ReductionForm", u"reduction");
  for (const Case& c : cases) EXPECT_EQ(Negated(c.tense, c.stem, c.code, c.form), c.reduced);
}

}  // namespace

}  // namespace es_en
