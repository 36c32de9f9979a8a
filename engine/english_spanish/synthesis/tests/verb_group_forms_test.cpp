// The Spanish forms that the verb group rules ask the dictionary for: the
// auxiliary "haber" and one regular verb of each conjugation over the blocks
// the rules choose, the imperatives, the infinitive, participle and gerund,
// and the fixed paradigms of "hay", "est", "persona", "uno" and the relative
// connectors.
#include "engine/english_spanish/synthesis/word_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"

namespace en_es {
namespace {

#ifdef ZELVOLDB_MODULE
class VerbGroupFormsTest : public DictionaryTest {};

struct Row {
  const char* stem;
  int16_t paradigm;
  // Forms 1, 7, 13, 19, 25, 37, 43, 55, 56..60, 61, 62 (code page 850).
  std::vector<std::string> forms;
};

TEST_F(VerbGroupFormsTest, BlocksImperativesAndNonFiniteForms) {
  const int16_t codes[] = {1, 7, 13, 19, 25, 37, 43, 55, 56, 57, 58, 59, 60, 61, 62};
  const std::vector<Row> rows = {
      {"h", 901, {"haber", "habr\xA0n", "han", "hab\xA1" "an", "hubieron", "hayan", "hubieran", "habr\xA1" "an",
                  "he", "haya", "hayamos", "habed", "hayan", "habido", "habiendo"}},
      {"habl", 903, {"hablar", "hablar\xA0n", "hablan", "hablaban", "hablaron", "hablen", "hablaran",
                     "hablar\xA1" "an", "habla", "hable", "hablemos", "hablad", "hablen", "hablado", "hablando"}},
      {"com", 904, {"comer", "comer\xA0n", "comen", "com\xA1" "an", "comieron", "coman", "comieran",
                    "comer\xA1" "an", "come", "coma", "comamos", "comed", "coman", "comido", "comiendo"}},
      {"viv", 905, {"vivir", "vivir\xA0n", "viven", "viv\xA1" "an", "vivieron", "vivan", "vivieran",
                    "vivir\xA1" "an", "vive", "viva", "vivamos", "vivid", "vivan", "vivido", "viviendo"}},
  };
  for (const Row& r : rows) {
    ASSERT_EQ(r.forms.size(), std::size(codes));
    for (size_t k = 0; k < std::size(codes); ++k) {
      char out[kWordFormSize];
      BuildWordForm(engine_, r.stem, r.paradigm, codes[k], out, 0);
      EXPECT_EQ(std::string(out), r.forms[k]) << r.paradigm << " form " << codes[k];
    }
  }
}

TEST_F(VerbGroupFormsTest, FixedParadigmsOfTheRules) {
  struct Case {
    const char* stem;
    int16_t paradigm;
    int16_t form;
    const char* expected;
  };
  const Case cases[] = {
      {"h", 1050, 10, "hay"},        {"h", 1050, 13, "hay"},     {"h", 1050, 19, "hab\xA1" "a"},
      {"h", 1050, 25, "hubo"},       {"est", 907, 10, "est\xA0"}, {"persona", 451, 2, "personas"},
      {"uno", 301, 1, "uno"},        {"", 727, 1, "que"},        {"", 728, 1, "el cual"},
      {"", 728, 3, "los cuales"},
  };
  for (const Case& c : cases) {
    char out[kWordFormSize];
    BuildWordForm(engine_, c.stem, c.paradigm, c.form, out, 0);
    EXPECT_EQ(std::string(out), c.expected) << c.paradigm << " form " << c.form;
  }
  EXPECT_TRUE(IsVerbParadigm(engine_, 1050));
  EXPECT_TRUE(IsVerbParadigm(engine_, 907));
}
#endif

}  // namespace
}  // namespace en_es
