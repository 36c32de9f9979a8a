// Article words put into a group on a sentence slot, and the transfer's use
// of the index they answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using namespace noun_group_test;

class ArticleWords : public NounGroupTest {
 protected:
  static CWord* Noun(const char* text = "casa") { return W(text, {{'n', {SgF, PlF}}}, "house"); }
  static CWord* Preposition() { return W("con", {{'p', {}}}, "with"); }
  // An article the English leaves unwritten (one written "the" already
  // counts as an English article, and nothing is inserted before it).
  static CWord* Article() { return W("la", {{'t', {SgF}, "", {{3, 'a'}}}}, "@"); }
  static CWord* Determiner() { return W("todas", {{'s', {PlF}, "", {{4, 'a'}}}}, "all"); }
  static CWord* Adjective(const char* english) { return W("x", {{'a', {SgF}}}, english); }
  // One slot of these words (ownership passes), `current` on the head.
  void UseSlot(const std::vector<CWord*>& words, int16_t current) {
    env_.UseSentence({{words[0]}});
    for (size_t i = 1; i < words.size(); ++i) Slot()->InsertAt(static_cast<int>(i), words[i]);
    Slot()->current = current;
  }
  CWordSlot* Slot() { return env_.Slot(0); }
  CWord* At(int i) { return Slot()->GetAt(i); }
  char Letter3(int i) { return At(i)->homonyms.GetAt(0)->grammarCode[3]; }
};

// Where the article goes, or which one is there already: the index answered
// and the number of alternatives after it.
TEST_F(ArticleWords, BeforeFindsOrInsertsAtTheRightIndex) {
  struct Case {
    const char* name;
    std::vector<CWord*> words;
    int16_t end;
    int16_t type, index, count;
  };
  const Case cases[] = {
      {"type 1 looks at nothing", {Noun()}, 0, 1, -1, 1},
      {"in front of the head", {Noun()}, 0, 3, 0, 2},
      {"an article already there", {Article(), Noun()}, 1, 3, 0, 2},
      {"after a leading preposition", {Preposition(), Noun()}, 1, 2, 1, 3},
      {"after a determiner followed by an article", {Determiner(), Article(), Noun()}, 2, 3, 1, 3},
      {"a word already translated as an article", {Adjective("the big"), Noun()}, 1, 3, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseSlot(c.words, c.end);
    int16_t start = 0, end = c.end, last = c.end;
    EXPECT_EQ(InsertArticleBefore(e(), c.type, 0, start, end, last), c.index);
    EXPECT_EQ(Slot()->Count(), c.count);
    const bool inserted = c.count > static_cast<int16_t>(c.words.size());
    EXPECT_EQ(end, inserted ? c.end + 1 : c.end);
    EXPECT_EQ(last, end);
    EXPECT_TRUE(WordIsNoun(e(), At(Slot()->current))) << "the head stays the current alternative";
  }
}

TEST_F(ArticleWords, InsertedArticleBeforeIsANewWordOfItsOwn) {
  const struct {
    int16_t type;
    char letter;
  } letters[] = {{2, 'b'}, {3, 'a'}, {5, 'a'}, {6, 'd'}, {7, 'x'}, {4, 'z'}};  // 4 keeps the template's
  for (const auto& l : letters) {
    for (char caseMark : {'L', 'C'}) {
      SCOPED_TRACE(std::string(1, static_cast<char>('0' + l.type)) + caseMark);
      CWord* head = Noun();
      head->caseMark = caseMark;
      head->enclosureMark = '"';
      head->wordId = 12345;
      head->linkPos = 3;
      env_.UseSentence({{head}});
      int16_t start = 0, end = 0, last = 0;
      ASSERT_EQ(InsertArticleBefore(e(), l.type, 0, start, end, last), 0);
      CWord* article = At(0);
      EXPECT_EQ(word_fixtures::Describe(*article), "t:@");
      std::string code = "t00z000             ";
      code[3] = l.letter;
      EXPECT_EQ(std::string(article->homonyms.GetAt(0)->grammarCode, 20), code);
      EXPECT_EQ(article->caseMark, caseMark == 'C' ? 'C' : '0');
      EXPECT_EQ(article->enclosureMark, ' ');
      EXPECT_EQ(article->linkPos, -1);
      EXPECT_EQ(article->linkAlt, -1);
      EXPECT_NE(article->wordId, 12345);
      EXPECT_EQ(At(1)->wordId, 12345);
      EXPECT_EQ(e()->wordInfo.GetSlotChar(article->wordId, 1), 1);
    }
  }
}

TEST_F(ArticleWords, ArticleWordAnswersItsIndexAlsoAfterInserting) {
  struct Case {
    const char* name;
    std::vector<CWord*> words;
    int16_t type, index, count;
  };
  const Case cases[] = {
      {"type 1", {Noun()}, 1, -1, 1},
      {"an article already there", {Article(), Noun()}, 3, 0, 2},
      {"at the group's start", {Noun()}, 3, 0, 2},
      // The index is the article's, not 0: the caller writes its text there.
      {"past a preposition", {Preposition(), Noun()}, 5, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int16_t headIndex = static_cast<int16_t>(c.words.size() - 1);
    UseSlot(c.words, headIndex);
    int16_t start = 0, head = headIndex, last = headIndex;
    EXPECT_EQ(InsertArticleWord(e(), c.type, 0, start, head, last), c.index);
    EXPECT_EQ(Slot()->Count(), c.count);
    const bool inserted = c.count > static_cast<int16_t>(c.words.size());
    EXPECT_EQ(head, inserted ? headIndex + 1 : headIndex);
    EXPECT_EQ(last, head);
    if (inserted) {
      EXPECT_EQ(Letter3(c.index), c.type == 3 || c.type == 5 ? 'a' : 'b');
      EXPECT_EQ(word_fixtures::Describe(*At(c.index)), "t:@");
    }
  }
}

TEST_F(ArticleWords, ArticleWordTakesTheFeaturesOfTheHead) {
  // The copy of alternative 0, of both numbers, is narrowed to the plural of
  // the head.
  UseSlot({Noun("cosa"), W("casas", {{'n', {PlF}}}, "houses")}, 1);
  int16_t start = 0, head = 1, last = 1;
  ASSERT_EQ(InsertArticleWord(e(), 3, 0, start, head, last), 0);
  EXPECT_EQ(feature_fixtures::RowsText(At(0)->homonyms.GetAt(0)->features),
            feature_fixtures::RowsText(At(2)->homonyms.GetAt(0)->features));
  EXPECT_EQ(feature_fixtures::RowsText(At(0)->homonyms.GetAt(0)->features),
            feature_fixtures::RowsText(feature_fixtures::Matrix({PlF})));
}

// The transfer's caller writes the article's text on the word it was given.
TEST_F(ArticleWords, GroupArticleTextGoesOnTheInsertedWord) {
  UseSlot({Preposition(), Noun()}, 1);
  int16_t start = 0, head = 1, last = 1;
  SetGroupArticle(e(), 3, 0, start, head, last);
  ASSERT_EQ(Slot()->Count(), 3);
  EXPECT_EQ(word_fixtures::Describe(*At(0)), "p:with");
  EXPECT_EQ(word_fixtures::Describe(*At(1)), "t:the");
  EXPECT_EQ(Slot()->current, 2);
}

}  // namespace

}  // namespace es_en
