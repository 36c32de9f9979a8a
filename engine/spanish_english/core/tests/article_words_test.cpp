// Article words put into a noun group and their texts.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// Checks how article words are put in front of a noun inside one sentence slot. A test loads a
// fresh sentence with UseSentence, runs an article rule on a slot, or only queries it, and then
// reads the slot's alternatives back. Inserted articles become alternatives of their own, so their
// order in the slot is part of what is compared. The paradigm ranges are set in SetUp, before any
// word is built.
class ArticleWordsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestParadigmRanges(); }
  CEngine* e() { return env_.engine(); }
  static CWord* Noun(const char* english) { return Word({CodedReading('n', {}, "", {{english, 150, 1}})}); }
  static CWord* Article(char letter, const char* english) {
    return Word({CodedReading('t', {{3, letter}}, "", {{english, kFixedTextCode, 0}})});
  }
  // The first translations of the slot's alternatives, "|"-joined.
  std::string Texts(int p) {
    // Reads only reading 0 of each alternative but all of its translations, so two translations of
    // one word are also parted by a bar: "a" before "house" gives "a|house".
    std::string out;
    CWordSlot* slot = env_.Slot(p);
    for (int i = 0; i < slot->Count(); ++i) {
      const CHomonym* h = slot->GetAt(i)->homonyms.GetAt(0);
      for (int t = 0; t < h->Count(); ++t) out += std::string(out.empty() ? "" : "|") + h->GetAt(t)->text;
    }
    return out;
  }
  EngineWithWords env_;
};

TEST_F(ArticleWordsTest, TypesWriteTheirTextsAndSettleTheHead) {
  const struct { int16_t type; const char* noun; const char* texts; } cases[] = {
      {1, "house", "house"},         {2, "house", "a|house"},  {2, "apple", "an|apple"},
      {3, "house", "the|house"},     {5, "water", "some|water"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    env_.UseSentence({{Noun(c.noun)}});
    TranslateArticleAt(e(), c.type, 0);
    EXPECT_EQ(Texts(0), c.texts);
    CWordSlot* slot = env_.Slot(0);
    EXPECT_EQ(WordIsArticle(e(), slot->GetAt(0)) != 0, c.type != 1);
    // Read through slot->current, because an inserted article shifts the noun's index; type 1
    // inserts nothing and leaves the mark blank.
    EXPECT_EQ(slot->GetAt(slot->current)->homonyms.GetAt(0)->grammarCode[34], c.type == 1 ? ' ' : 'X');
  }
}

TEST_F(ArticleWordsTest, DeterminerRuleAddsAnArticleOnlyWhereNoneIsWritten) {
  const struct { int16_t type; const char* first; const char* texts; } cases[] = {
      {3, "the", "the|house"},          // already an article
      {2, "some more", "some more|house"},
      {3, "big", "the|big|house"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    env_.UseSentence({{Word({CodedReading('a', {}, "", {{c.first, kFixedTextCode, 0}})}), Noun("house")}});
    // Makes the noun the current word. The article still goes to the front of the whole group, as
    // "the|big|house" shows, not directly before the noun.
    env_.Slot(0)->current = 1;
    RunDeterminerRuleAt(e(), c.type, 0);
    EXPECT_EQ(Texts(0), c.texts);
  }
}

TEST_F(ArticleWordsTest, NeitherOfTheNextWordMovesInFrontOfTheArticle) {
  // One reading holds both translations, so the rule has to split it: "neither" leaves for the new
  // article word and "house" stays behind.
  CWord* either = Word({CodedReading('n', {}, "", {{"neither", kFixedTextCode, 0}, {"house", 150, 1}})});
  env_.UseSentence({{either}});
  RunDeterminerRuleAt(e(), 3, 0);
  CWordSlot* slot = env_.Slot(0);
  ASSERT_EQ(slot->Count(), 2);
  EXPECT_EQ(Describe(*slot->GetAt(0)), "t:neither,the");
  EXPECT_EQ(Describe(*slot->GetAt(1)), "n:house");
}

TEST_F(ArticleWordsTest, QuotedTranslationIsTestedOnItsLastPart) {
  env_.UseSentence({{Word({CodedReading('n', {}, "", {{"\"", kFixedTextCode, 0}, {"the", kFixedTextCode, 0}})}),
                     Noun("house")}});
  EXPECT_EQ(HasArticleTranslation(e(), 0, 0), 1);
  EXPECT_EQ(HasArticleTranslation(e(), 0, 1), 0);
  // The slot has alternatives 0 and 1; an index past them answers 0.
  EXPECT_EQ(HasArticleTranslation(e(), 0, 5), 0);
}

}  // namespace

}  // namespace es_en
