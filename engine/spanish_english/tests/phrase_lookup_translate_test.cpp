// Dictionary phrases through the whole road: a phrase whose first word has
// several entries of its own is taken whole, and its later words are not
// translated a second time.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"
#include "testing/lexicon.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class PhraseLookupTranslateTest : public CBuiltDirectionTest {};

size_t Occurrences(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST_F(PhraseLookupTranslateTest, PhraseAfterAWordOfSeveralEntriesIsTakenWhole) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  struct Case {
    const char* source;
    const char* phrase;  // the phrase's English, once
    const char* stray;   // English of a later word alone, which must not come again
  };
  const Case cases[] = {
      {"Lo hace como sigue.", "as follows", "follow"},
      {"Come tanto como yo.", "as much as", "like"},
      {"Come tanto como sea posible.", "as much as possible", "like"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.phrase), std::string::npos) << c.source << " gave " << english;
    EXPECT_EQ(Occurrences(english, c.stray), Occurrences(c.phrase, c.stray)) << c.source << " gave " << english;
  }
}

#endif

}  // namespace

}  // namespace es_en
