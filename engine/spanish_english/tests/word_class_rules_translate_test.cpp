// The word-class rules of the noun-group transfer on the whole road: what
// they settle in the lexical stage reaches the English text.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class WordClassRulesTranslateTest : public CBuiltDirectionTest {};

TEST_F(WordClassRulesTranslateTest, settled_words_reach_the_english_text) {
  const struct { const char* source; const char* english; } cases[] = {
      {"Quiero el rojo.", "the red one"},         // adjective alone after its article
      {"Quiero uno nuevo.", "want a new one"},    // "uno" before it is its article
      {"Tengo uno viejo.", "have an old one"},
      {"Lo bueno es grande.", "The good thing"},  // adjective after the neuter article
      {"El comer es bueno.", "Eating"},           // infinitive after the article
  };
  for (const auto& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " gave " << english;
  }
}

#endif

}  // namespace

}  // namespace es_en
