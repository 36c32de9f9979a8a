// Tokens the dictionary lacks, read as a PREFIX key and a known word, through
// the tokenizer over a small dictionary. The table groups "re" with "rea",
// so "reabrir" is tried as "rea" + "brir" before "re" + "abrir".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/prefix_words.h"
#include "engine/spanish_english/lexical/tests/prefix_table_fixture.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

constexpr char kPrefixDictionary[] = R"(
dictionary SE
entry abrir
  features verb, paradigm salir
  tr open | work
entry casa
  features noun, paradigm casa
  tr house | house
entry nulo
  features noun, paradigm libro
  tr @
)";

class RePrefixTest : public tokenizer_fixture::TokenizerTestOver<kPrefixDictionary> {
 protected:
  prefix_test::CTestPrefixTable table_{{{"des", "un", 0}, {"re", "re", 1}, {"rea", "X", -1}}};
};

struct Case {
  const char* token;
  const char* translation;  // first translation of the one word
};

constexpr Case kTokens[] = {
    {"reabrir", "re-open"},   // verb: "re-"; the longer key "rea" failed first
    {"recasa", "rehouse"},    // noun: the table text
    {"descasa", "unhouse"},
    {"re", "re"},             // two characters: never prefixed
    {"rea", "rea"},           // the key is the whole token
    {"renulo", "renulo"},     // the rest is only the placeholder
    {"rebrir", "rebrir"},     // the rest is unknown
};

TEST_F(RePrefixTest, PrefixedTokensTakeTheEnglishPrefix) {
  for (const Case& c : kTokens) {
    SCOPED_TRACE(c.token);
    Tokenize(c.token);
    ASSERT_EQ(Count(), 1) << Texts();
    EXPECT_EQ(Text(1), c.token);  // the whole token, not the rest
    EXPECT_EQ(Translation(1), c.translation);
  }
}

// Called as the tokenizer calls it: a failed try leaves both token texts as
// they came; a found one keeps the written token in savedToken.
TEST_F(RePrefixTest, TokenTextsComeBackAfterEachTry) {
  struct Try {
    const char* token;
    const char* written;
    int16_t answer;
  };
  for (const Try& t : {Try{"rebrir", "Rebrir", 0}, Try{"reabrir", "Reabrir", 1}, Try{"re", "Re", 0}}) {
    SCOPED_TRACE(t.token);
    Tokenize(t.token);
    std::strcpy(e()->tokenText, t.token);
    std::strcpy(e()->savedToken, t.written);
    e()->tokenLength = static_cast<int16_t>(std::strlen(t.token));
    e()->wordCount = 1;
    EXPECT_EQ(TranslateRePrefix(e(), e()->tokenText, &e()->entryRecords[0]), t.answer);
    EXPECT_STREQ(e()->tokenText, t.token);
    EXPECT_STREQ(e()->savedToken, t.written);
    if (t.answer == 1) {
      EXPECT_EQ(Text(1) + " " + Translation(1), "reabrir re-open");
    }
  }
}

}  // namespace

}  // namespace es_en
