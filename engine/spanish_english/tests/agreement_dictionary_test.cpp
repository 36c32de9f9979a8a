// Agreement of words as the lexical phase builds them from the direction's
// dictionary (BUILD/data/SE): the forms identified through the paradigms
// carry the feature rows the agreement tests compare.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class DictionaryAgreementTest : public CDictionaryEngineTest {
 protected:
  // AgreesAt of words 1 and 2 of the text (classes c1, c2) in the lexical
  // phase; *sentence gets the answer for the same words in the sentence stage.
  int16_t Agree(const std::string& text, int first, char c1, char c2, int16_t* sentence) {
    Tokenize(text);
    const int16_t lexical = AgreesAt(engine_, first, c1, first + 1, c2, 0);
    BuildSentenceSlots(engine_);
    *sentence = AgreesAt(engine_, first - 1, c1, first, c2, 0);
    return lexical;
  }
};

TEST_F(DictionaryAgreementTest, phrases_agree_or_not_in_both_stages) {
  const struct { const char* text; int first; char c1, c2; int16_t agrees; } cases[] = {
      {"la casa blanca", 2, 'n', 'a', 1}, {"la casa blanco", 2, 'n', 'a', 0}, {"la casa blanca", 1, 't', 'n', 1},
      {"los libros", 1, 't', 'n', 1},     {"las libros", 1, 't', 'n', 0},     {"los libros nuevos", 2, 'n', 'a', 1},
      {"el libro nueva", 2, 'n', 'a', 0},
  };
  for (const auto& c : cases) {
    int16_t sentence = -1;
    EXPECT_EQ(Agree(c.text, c.first, c.c1, c.c2, &sentence), c.agrees) << c.text << " (lexical phase)";
    EXPECT_EQ(sentence, c.agrees) << c.text << " (sentence)";
  }
}

// The shortcut compares the article's gender-number value with the one the
// form identification writes at noun position 2.
TEST_F(DictionaryAgreementTest, article_and_noun_carry_comparable_values_at_position_2) {
  const struct { const char* text; int16_t value; } cases[] = {{"la casa", 2}, {"el libro", 1}};
  for (const auto& c : cases) {
    Tokenize(c.text);
    EXPECT_EQ(GetNounCode2At(engine_, 2), c.value) << c.text;
    EXPECT_EQ(GetArticleCode2At(engine_, 1), c.value) << c.text;
  }
}

// The article's shortcut in the lexical phase answers as the matrices of the
// sentence stage do, for the articles of the dictionary before its nouns.
TEST_F(DictionaryAgreementTest, article_shortcut_never_contradicts_the_matrices) {
  const char* articles[] = {"el", "la", "los", "las", "lo", "un", "una", "unos", "unas"};
  const char* nouns[] = {"casa", "casas", "libro", "libros", "lunes", "crisis", "gente", "d\xA1" "a", "mujer"};
  for (const char* article : articles)
    for (const char* noun : nouns) {
      const std::string text = std::string(article) + " " + noun;
      int16_t sentence = -1;
      const int16_t lexical = Agree(text, 1, 't', 'n', &sentence);
      EXPECT_EQ(lexical, sentence) << text;
    }
}

#endif

}  // namespace

}  // namespace es_en
