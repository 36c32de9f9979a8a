// Multi-word entries through the token look-up over the compiled fixture: a
// phrase without inflected parts, one whose noun and adjective must agree, and
// the contractions "del" and "al" after a phrase ending in "de" or "a".
#include "engine/spanish_english/lexical/phrase_entry_check.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/lexical/tests/lookup_fixture.h"
#include "engine/spanish_english/lexical/token_lookup.h"

namespace es_en {

namespace {

using lookup_test::LookupTest;

class PhraseEntryTest : public LookupTest {
 protected:
  // The window's first token looked up with `key` (the text the dictionary
  // matched; the window's own text when empty) and built from the window.
  int16_t Build(const std::string& window, const std::string& key = "") {
    Window(window);
    const std::string text = NextToken();
    if (LookUp(key.empty() ? text : key) == 0) return -1;
    return CreateTokenWord(e_, text.c_str(), "", 0, 0);
  }
};

TEST_F(PhraseEntryTest, PhraseWithoutPartsStandsAsOneWord) {
  ASSERT_EQ(Build("nueva york es grande"), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(Word(1)->text, "nueva york");
  EXPECT_EQ(e_->matchLength, 4);  // "york": the tokenizer moves past it
  EXPECT_STREQ(Word(1)->homonyms.GetAt(0)->GetAt(0)->text, "New York");
}

TEST_F(PhraseEntryTest, NounAndAdjectivePartsMustAgree) {
  ASSERT_EQ(Build("casa blanca grande"), 1);
  ASSERT_EQ(Count(), 1);
  const CHomonym* h = Word(1)->homonyms.GetAt(0);
  EXPECT_STREQ(h->lemma, "casa blanca");
  EXPECT_EQ(h->grammarCode[2], 2);  // the head (the noun) is singular feminine
  EXPECT_EQ(h->features[0][kFeatureNumber], 1);
  // The side look-up of the noun alone left the look-up state as it was.
  EXPECT_STREQ(e_->lookupRecord.headword, "blanca");
  EXPECT_EQ(e_->matchLength, 6);
  EXPECT_EQ(e_->wordCount, 1);

  // A masculine plural adjective does not agree with the feminine singular
  // noun: the phrase is given up and the shorter text gives the noun alone.
  ASSERT_EQ(Build("casa blancos", "casa blanca"), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(Word(1)->homonyms.GetAt(0)->lemma, "casa");
  EXPECT_EQ(e_->matchLength, 0);
}

TEST_F(PhraseEntryTest, PrepositionPhraseTakesTheArticleOfAContraction) {
  struct Case {
    const char* window;
    const char* key;  // the text with the contraction written out
    const char* text;
  } const cases[] = {
      {"a trav\xA2s del coche", "a trav\xA2s de el coche", "a trav\xA2s del"},
      {"junto al mar", "junto a el mar", "junto al"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_EQ(Build(c.window, c.key), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_STREQ(Word(1)->text, c.text);  // "l" taken in once, not doubled
    EXPECT_EQ(Word(1)->homonyms.GetAt(0)->grammarCode[402], '+');
  }
}

TEST_F(PhraseEntryTest, AnEndingSplitOffTheTokenNeedsAnInflectedFirstPart) {
  Window("nuevas york");
  NextToken();
  ASSERT_EQ(LookUp("nueva york"), 1);
  AddPhraseFromLookup(e_, e_->entryRecords[0], e_->lookupRecord, 1);
  EXPECT_EQ(CheckPhraseEntry(e_, 1, "s", "nueva york"), 0);  // "nueva york" has no parts
  EXPECT_EQ(CheckPhraseEntry(e_, 1, "", "nueva york"), 1);
}

}  // namespace

}  // namespace es_en
