// Derived forms of a looked-up word: the "like" adjective of a noun and the
// -ly adverb of an adjective, with the built dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/constructions/derived_forms.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class DerivedFormsTest : public WindowTest {};

TEST_F(DerivedFormsTest, WordsDerivedFromTheirReadings) {
  const struct {
    const char* word;
    int kind;
    const char* translation;
    const char* head;
  } cases[] = {
      // The article follows the gender of the noun's reading.
      {"light", 2, "parecid&a&una&luz#", "a0000000a"},
      {"child", 2, "parecid&a&un&ni\xA4o#", "a0000000a"},
      // The paradigm's form 5 is the -mente form.
      {"quick", 0, "r\xA0pidamente#", "d0000D00"},
  };
  for (const auto& c : cases) {
    Cut(std::string(c.word) + " .");
    ASSERT_GE(Count(), 1) << c.word;
    EXPECT_EQ(DeriveMenteAdverb(engine_, 1, c.kind), 1) << c.word;
    EXPECT_EQ(Translation(1), c.translation) << c.word;
    EXPECT_EQ(std::string(Token(1)->code, std::strlen(c.head)), c.head) << c.word;
  }
}

// Every adjective translation becomes an adverb: form 5 where the paradigm
// has one ("mism" gives "mismo", not "mismamente"), else the feminine
// singular and "mente"; a noun translation stays.
TEST_F(DerivedFormsTest, LyAdverbOfEveryAdjectiveTranslation) {
  const int16_t a = AdjectiveParadigmBase();
  Cut("quick .");
  CToken* token = Token(1);
  token->SetTranslation(int16_t(a + 111), 1, "mism");
  token->AddTranslation(int16_t(a + 1), 1, "r\xA0pid", true);
  token->AddTranslation(int16_t(a + 124), 1, "un", true);  // no form 5
  token->AddTranslation(kFixedParadigm, 0, "luz", true);
  ASSERT_EQ(DeriveMenteAdverb(engine_, 1, 0), 1);
  EXPECT_EQ(Translation(1), "mismo&r\xA0pidamente&unamente&luz#");
  for (int v = 0; v < 3; ++v) EXPECT_EQ(Token(1)->GetAt(0)->GetAt(v)->paradigm, kFixedParadigm) << v;
}

// Only a name the dictionary holds in neither case goes to the name cache.
TEST_F(DerivedFormsTest, UnknownNamesGoToTheCache) {
  const struct {
    const char* name;
    bool cached;
  } cases[] = {{"house", false}, {"House", false}, {"Zorbak", true}};
  for (const auto& c : cases) {
    TranslationVariant record{};
    record.paradigm = kFixedParadigm;
    CheckProperNameInDictionary(engine_, c.name, 0, &record);
    EXPECT_STREQ(record.text, c.name);
    EXPECT_EQ(FindInNameCache(engine_, c.name, nullptr, nullptr, nullptr), c.cached) << c.name;
  }
}

}  // namespace
}  // namespace en_es
