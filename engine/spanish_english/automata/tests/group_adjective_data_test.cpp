// The adjective-group program (LEXADJ) and the word-list rules over the
// direction's own data: the dictionary, the English paradigms and the tables.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/automata/group_word_list_rules.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/se_dictionary_fixture.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class AdjectiveProgram : public transfer_test::DictionaryTest {
 protected:
  // The English of the word list after the adjective-group automaton.
  std::string Run(const std::string& spanish) {
    Tokenize(spanish);
    RunAdjGram(e());
    return EnglishOfWords(1, e()->wordList->Count());
  }
};

TEST_F(AdjectiveProgram, DegreeConstructionsGetTheirEnglishForm) {
  const struct {
    const char* spanish;  // engine text
    const char* english;
  } cases[] = {
      {"m\xA0s alto", "taller"},
      {"m\xA0s interesante", "more\x01interesting"},  // 0x01: the separator the output writes as a blank
      {"lo m\xA0s r\xA0pido posible", "as fast as possible"},
      // Seen by the automaton only while no dictionary phrase "mas pronto"
      // swallows its "mas".
      {"lo m\xA0s pronto posible", "as soon as possible"},
      {"muy alto", "very tall"},
      // "menos" lowers the degree: never the comparative or superlative of
      // its word.
      {"menos alto", "less tall"},
      {"menos interesante", "less interesting"},
      {"el menos alto", "the least tall"},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.spanish), c.english) << c.spanish;
}

TEST_F(AdjectiveProgram, DefiniteSuperlativeBecomesOneWord) {
  Tokenize("el m\xA0s alto");
  RunAdjGram(e());
  ASSERT_EQ(e()->wordList->Count(), 1);
  const TranslationVariant* tallest = GetTranslationAt(e(), 1, 0, 0);
  ASSERT_NE(tallest, nullptr);
  EXPECT_EQ(tallest->code, g_flexHeader[16] + 45);
  EXPECT_EQ(tallest->form, 3);
  EXPECT_EQ(English(GetWordAt(e(), 1)), "tallest");
}

TEST_F(AdjectiveProgram, ConPronounSplitsAfterCon) {
  Tokenize("conmigo");
  e()->wordInfo.AssignWordIds(e()->wordList);
  const int32_t id = GetWordIdAt(e(), 1);
  ApplyWordListRules(e());
  ASSERT_EQ(e()->wordList->Count(), 2);
  EXPECT_STREQ(GetWordTextAt(e(), 1), "con");
  EXPECT_EQ(GetWordIdAt(e(), 1), id);
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(GetWordIdAt(e(), 1), &start, &length);
  EXPECT_EQ(length, 3);
  e()->wordInfo.GetSourceSpan(GetWordIdAt(e(), 2), &start, &length);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(GetCodeOfClassAt(e(), 2, 'm', 6), '0');
}

#endif

}  // namespace

}  // namespace es_en
