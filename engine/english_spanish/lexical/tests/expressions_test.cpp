// Dictionary expressions over the word list and the look-up of one word in
// its place, against the direction's compiled dictionary. The gap check is
// this test's own: it accepts while `g_acceptGaps` is set and records what
// it was asked.
#include "engine/english_spanish/lexical/expressions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {
bool g_acceptGaps = false;
int g_acceptCall = 0;  // the call (1-based) that is accepted, 0 none
std::vector<std::string> g_gapHeadwords;
std::vector<std::string> g_gapMarks;
}  // namespace

int16_t MatchGappedExpression(CEngine* engine, PhraseWordSlot* parts, int16_t count, int16_t) {
  g_gapHeadwords.push_back(engine->lookupRecord.headword);
  std::string marks;
  for (int k = 0; k < count; ++k) marks += char('0' + parts[k].mark);
  g_gapMarks.push_back(marks);
  const bool accepted = g_acceptGaps || int(g_gapHeadwords.size()) == g_acceptCall;
  // The real check rebuilds the list; here the words simply join.
  if (accepted && engine->wordList != nullptr && engine->currentWord > 0)
    JoinExpressionWords(engine, engine->currentWord, parts, count);
  return accepted ? 1 : 0;
}

namespace {

class ExpressionsTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    InstallFormReadings();
    g_acceptGaps = false;
    g_acceptCall = 0;
    g_gapHeadwords.clear();
    g_gapMarks.clear();
  }
  void TearDown() override {
    ResetFormReadingHooks();
    WindowTest::TearDown();
  }
  // The index of the first token whose source text is `text`, else 0.
  int Find(const char* text) const {
    for (int i = 1; i <= Count(); ++i)
      if (std::strcmp(Token(i)->sourceText, text) == 0) return i;
    return 0;
  }
  // Slots of the given words, as the expression split fills them.
  int16_t Slots(const std::vector<std::string>& words) {
    std::memset(slots_, 0, sizeof slots_);
    for (size_t k = 0; k < words.size(); ++k) std::strcpy(slots_[k].text, words[k].c_str());
    return static_cast<int16_t>(words.size());
  }

  PhraseWordSlot slots_[kPhraseWordSlots];
};

// The expression found over the slots: its words covered, the gap word
// marked, and the reading of the inflected member.
TEST_F(ExpressionsTest, MatchesAnExpressionOverTheSlots) {
  struct Case {
    std::vector<std::string> words;
    int16_t covered;
    const char* marks;
    char category;  // code position 1 of the merged reading
    char form;      // position 4
  } cases[] = {
      {{"take", "it", "into", "account", "now"}, 4, "1011", 'v', '\xE9'},
      {{"takes", "it", "into", "account"}, 4, "1011", 'v', '8'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    int16_t count = Slots(c.words), status = 0, length = 0, dict = kExpressionDictionaries;
    DictEntryRecord entry;
    LookupRecord phrase;
    MatchDictionaryExpression(engine_, slots_[0].text, &entry, &phrase, kExpressionWindowOption | kExpressionOnlyOption,
                              &status, &length, slots_, &count, &dict);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(count, c.covered);
    EXPECT_EQ(engine_->phraseWordCount, c.covered);
    EXPECT_EQ(dict, kExpressionDictionaries);
    EXPECT_STREQ(phrase.headword, "take {1} into account");
    std::string marks;
    for (int k = 0; k < count; ++k) marks += char('0' + slots_[k].mark);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(phrase.code[0], c.category);
    EXPECT_EQ(phrase.code[3], c.form);
  }
}

TEST_F(ExpressionsTest, NoExpressionAndGapTextsAreNotLookedUp) {
  int16_t count = Slots({"take", "a", "walk"}), status = 1, length = 5, dict = kExpressionDictionaries;
  DictEntryRecord entry;
  LookupRecord phrase;
  MatchDictionaryExpression(engine_, "take", &entry, &phrase, kExpressionOnlyOption, &status, &length, slots_, &count,
                            &dict);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(length, 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(slots_[k].mark, 0);

  count = Slots({"take {1}", "it"});
  MatchDictionaryExpression(engine_, "take {1}", &entry, &phrase, kExpressionOnlyOption, &status, &length, slots_,
                            &count, &dict);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dict, 0);
}

// The expression needs two words at least, and the gap check's yes.
TEST_F(ExpressionsTest, MatchExpressionAtAsksTheGapCheck) {
  int16_t count = Slots({"take", "it", "into", "account"});
  int16_t covered = 0;
  EXPECT_EQ(MatchExpressionAt(engine_, slots_, count, 0, &covered), 0);
  ASSERT_EQ(g_gapHeadwords.size(), 1u);
  EXPECT_EQ(g_gapHeadwords[0], "take {1} into account");
  EXPECT_EQ(g_gapMarks[0], "1011");
  EXPECT_EQ(engine_->lookupRecord.headword[0], '\0');  // the refused expression is not left behind

  g_acceptGaps = true;
  count = Slots({"take", "it", "into", "account"});
  EXPECT_EQ(MatchExpressionAt(engine_, slots_, count, 0, &covered), 4);
  EXPECT_EQ(covered, 4);
  EXPECT_STREQ(engine_->lookupRecord.headword, "take {1} into account");

  // A single slot asks nothing.
  g_gapHeadwords.clear();
  count = Slots({"take"});
  covered = 0;
  EXPECT_EQ(MatchExpressionAt(engine_, slots_, count, 0, &covered), 0);
  EXPECT_TRUE(g_gapHeadwords.empty());
}

// A refused expression is followed by the longest one over fewer words.
TEST_F(ExpressionsTest, RefusedExpressionGivesWayToAShorterOne) {
  g_acceptCall = 2;
  int16_t count = Slots({"take", "him", "up", "on", "it"});
  int16_t covered = 0;
  EXPECT_EQ(MatchExpressionAt(engine_, slots_, count, 0, &covered), 3);
  EXPECT_EQ(g_gapHeadwords, (std::vector<std::string>{"take {1} up on", "take {1} up"}));
  EXPECT_EQ(g_gapMarks[1], "101");
  EXPECT_STREQ(engine_->lookupRecord.headword, "take {1} up");
}

TEST_F(ExpressionsTest, SlotsCutTheirWordsAndTheFirstWordsFrontPart) {
  Analyse("the cat sat");
  std::strcpy(Token(1)->sourceText, "ab\x02" "cd");
  std::strcpy(Token(2)->sourceText, std::string(45, 'x').c_str());
  std::strcpy(Token(3)->sourceText, "s\x02" "at\x03rest");
  std::strcpy(Token(3)->tokenText, "");
  std::strcpy(Token(2)->tokenText, "dog");
  PhraseWordSlot slots[kPhraseWordSlots];
  ASSERT_EQ(FillExpressionSlots(engine_, 1, false, slots), 3);
  EXPECT_STREQ(slots[0].text, "ab");
  EXPECT_EQ(std::strlen(slots[1].text), size_t(kExpressionWordMax));
  EXPECT_STREQ(slots[2].text, "sat");
  ASSERT_EQ(FillExpressionSlots(engine_, 2, true, slots), 2);
  EXPECT_STREQ(slots[0].text, "dog");
  EXPECT_STREQ(slots[1].text, "sat");  // no token text: the source text
}

// A token that heads expressions: refused by the gap check nothing changes,
// accepted its words join it.
TEST_F(ExpressionsTest, SplitJoinsTheAcceptedExpression) {
  Analyse("I take it into account today");
  const int take = Find("take");
  ASSERT_GT(take, 0);
  ASSERT_NE(Token(take)->lookupMark, 0);
  const int before = Count();
  engine_->currentWord = int16_t(take);
  SplitMultiwordToken(engine_);
  EXPECT_EQ(Count(), before);
  EXPECT_FALSE(g_gapHeadwords.empty());

  g_acceptGaps = true;
  SplitMultiwordToken(engine_);
  EXPECT_EQ(Count(), before - 3);
  EXPECT_STREQ(Token(take)->sourceText, "take it into account");
  EXPECT_EQ(engine_->currentWord, take);
  EXPECT_STREQ(Token(take + 1)->sourceText, "today");
}

TEST_F(ExpressionsTest, SplitActsOnlyOnAMarkedToken) {
  Analyse("I take it into account today");
  const int take = Find("take");
  ASSERT_GT(take, 0);
  Token(take)->lookupMark = 0;
  g_acceptGaps = true;
  engine_->currentWord = int16_t(take);
  SplitMultiwordToken(engine_);
  EXPECT_TRUE(g_gapHeadwords.empty());
}

// A marked phrase token stays whole when no expression of its first word
// covers more of its words: split, the phrase was lost ("give up smoking"
// beside "give {2} back").
TEST_F(ExpressionsTest, SplitKeepsAPhraseNoExpressionCovers) {
  Analyse("I saw New York today.");
  int i = 0;
  for (int k = 1; k <= Count(); ++k)
    if (std::strchr(Token(k)->sourceText, ' ') != nullptr) i = k;
  ASSERT_GT(i, 0);
  const int before = Count();
  Token(i)->lookupMark = 1;
  engine_->currentWord = int16_t(i);
  SplitMultiwordToken(engine_);
  ASSERT_EQ(Count(), before);
  EXPECT_TRUE(TextEqualsIgnoreCase(engine_, Token(i)->sourceText, "new york"));
}

TEST_F(ExpressionsTest, RelookUpWordPutsTheWordsTokenInPlace) {
  Analyse("the cat sat");
  engine_->currentWord = 3;
  const int32_t id = Token(2)->wordId;
  RelookUpWord(engine_, 2, "books");
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(engine_->currentWord, 3);
  EXPECT_STREQ(Token(2)->sourceText, "books");
  EXPECT_EQ(Token(2)->code[0], 'x');  // noun and verb form merged
  EXPECT_EQ(Token(2)->wordId, id);

  RelookUpWord(engine_, 2, "zzqx");
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Token(2)->dictNumber, -2);
  char joined[kTranslationSize];
  Token(2)->JoinTranslations(joined);
  EXPECT_STREQ(joined, "zzqx#");
}

}  // namespace
}  // namespace en_es
