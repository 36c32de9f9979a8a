// Numbers in context over windows of English text through the lexical and
// special-construction phases, and the verbal double keys of compound parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/numbers_in_context.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

using NumbersInContextTest = WindowTest;

// Letter 6 of word i's long noun block.
char LongNounLetter6(CEngine* engine, int i) { return GetClassExtBlockAt(engine, int16_t(i), 'n')[5]; }

TEST_F(NumbersInContextTest, NumbersTiedToTheWordBefore) {
  const struct {
    const char* window;
    const char* texts;  // the tokens after the phase
    int at;             // the token that matters
    const char* translation;
    const char* head;   // its code head
  } cases[] = {
      {"The year 1990 was good .", "The|year 1990|was|good|.", 2, "a\xA4o&1990#", "n00e0Y"},
      {"About 1990 it was .", "About 1990|it|was|.", 1, "alrededor de&1990#", "dt0t0000 "},
      // After another preposition the adverb comes first and "in" takes the
      // year, with its estar-complement mark.
      {"It was in about 1990 .", "It|was|about|in 1990|.", 4, "\xB8\ten&1990#", "dt0t0000 "},
      {"In 1990 it was .", "In 1990|it|was|.", 1, "\xB8\ten&1990#", "dt0t0000 "},
      {"See page 5 .", "See|page 5|.", 2, "p\xA0gina&5#", "n0000n"},
      {"See chapter 3 and 4 .", "See|chapter 3 and 4|.", 2, "cap\xA1tulo&3&y&4#", "n00000"},
      {"See chapter 3 .", "See|chapter 3|.", 2, "cap\xA1tulo&3#", "n00000"},
      // A quoted number keeps its quotes around its part.
      {"See page \" 5 \" .", "See|page \"5\"|.", 2, "p\xA0gina&\"5\"#", "n0000n"},
      {"It cost 10p .", "It|cost|10p|.", 3, "10p#", "080mc0&0o00a00a             "},
      {"It cost p10 .", "It|cost|p10|.", 3, "p10#", "000000000"},
  };
  for (const auto& c : cases) {
    Construct(c.window);
    ASSERT_EQ(Texts(), c.texts) << c.window;
    EXPECT_EQ(Translation(c.at), c.translation) << c.window;
    EXPECT_EQ(std::string(Token(c.at)->code, std::strlen(c.head)), c.head) << c.window;
  }
  Construct("It cost 10p .");
  EXPECT_EQ(Token(3)->GetVariant(0, 0)->paradigm, 304);
  EXPECT_EQ(Token(3)->GetVariant(0, 0)->form, 2);
  EXPECT_EQ(Token(3)->code[1240], '\xED');
  Construct("About 1990 it was .");
  EXPECT_EQ(Token(1)->code[1245], 'p');
  EXPECT_EQ(Token(1)->code[1242], 't');
  Construct("See chapter 3 and 4 .");
  EXPECT_EQ(Token(2)->code[1340], 'N');
}

TEST_F(NumbersInContextTest, YearsFrom1700To2100StandAloneAsYearNouns) {
  const struct {
    const char* number;
    bool year;
  } cases[] = {{"1699", false}, {"1700", true}, {"1990", true}, {"2100", true}, {"2101", false}};
  for (const auto& c : cases) {
    Construct(std::string("I was ") + c.number + " .");
    ASSERT_EQ(Count(), 4) << c.number;
    EXPECT_EQ(std::string(Token(3)->code, 9) == "n00ecYt0o", c.year) << c.number;
    if (!c.year) continue;
    EXPECT_EQ(Token(3)->code[1307], 'y') << c.number;
    EXPECT_EQ(LongNounLetter6(engine_, 3), 'X') << c.number;
  }
}

// The rule itself at the number: a date's comma, the join's result, the
// possessive ending.
TEST_F(NumbersInContextTest, RuleAtTheNumber) {
  // Day number, comma, year: the comma becomes "de".
  Cut("It was 5 , 1990 .");
  ASSERT_EQ(Texts(), "It|was|5|,|1990|.");
  Token(3)->code[0] = 'd';
  Token(3)->code[1] = '\xA1';
  engine_->currentWord = 5;
  EXPECT_EQ(TranslateApproximateQuantity(engine_), 0);
  EXPECT_EQ(Translation(4), "de#");
  EXPECT_EQ(std::string(Token(5)->code, 9), "n00ecYt0o");

  // The preposition-and-year join changes the list but answers the flag of
  // the rules before it, 0.
  Cut("In 1990 it was .");
  engine_->currentWord = 2;
  EXPECT_EQ(TranslateApproximateQuantity(engine_), 0);
  EXPECT_EQ(Texts(), "In 1990|it|was|.");
  EXPECT_EQ(engine_->currentWord, 1);
  // Its span covers both words.
  int32_t start = 0, length = 0;
  engine_->wordInfo.GetSourceSpan(Token(1)->wordId, &start, &length);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 7);

  // A possessive ending after a noun goes from the number's translation.
  Cut("the cat 5's end .");
  ASSERT_EQ(Token(3)->tokenClass, 'H');
  std::strcpy(Token(3)->GetVariant(0, 0)->text, "5's");
  engine_->currentWord = 3;
  EXPECT_EQ(TranslateApproximateQuantity(engine_), 1);
  EXPECT_STREQ(Token(3)->GetVariant(0, 0)->text, "5");

  // A word that is no number is left alone.
  engine_->currentWord = 2;
  EXPECT_EQ(TranslateApproximateQuantity(engine_), 0);
}

// ---- Verbal double keys ---------------------------------------------------------

class SplitVerbalTokenTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->currentWord = 1;
  }
  // An entry of the key with a verb reading and a noun reading; code
  // positions 4-30 are the letters 'A' to 'Z' and '[' in order.
  DictEntryRecord Entry(const char* key) {
    DictEntryRecord entry;
    std::memcpy(entry.code, engine_->workingCode, kCodeSize);
    std::memcpy(entry.code, key, 2);
    for (int p = 4; p <= 30; ++p) entry.code[p - 1] = char('A' + p - 4);
    std::strcpy(entry.headword, "part");
    std::strcpy(entry.translation, "habl#parte#");
    entry.paradigms[0] = 903;  // a verb
    entry.forms[0] = 1;
    entry.paradigms[1] = 451;  // a noun
    entry.forms[1] = 1;
    NumberDictEntryGroups(engine_, &entry);
    return entry;
  }
};

TEST_F(SplitVerbalTokenTest, ReducesTheDoubleKeysToTheirOtherReading) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[";  // positions 4-30
  const std::string longMove = letters.substr(12, 15) + std::string(9, ' ') + letters.substr(24);
  const std::string shortMove = letters.substr(18, 6) + std::string(18, ' ') + letters.substr(24);
  const struct {
    const char* key;
    const char* newKey;
    std::string rest;  // positions 4-30 afterwards
  } cases[] = {
      {"y\xAF", "y\xAF", letters}, {"y\xE4", "y\xE4", letters}, {"n7", "n0", letters},
      {"yn", "0\xA1", letters},    {"yv", "a0", longMove},      {"zq", "n0", shortMove},
  };
  for (const auto& c : cases) {
    DictEntryRecord entry = Entry(c.key);
    char key[3] = {c.key[0], c.key[1], '\0'};
    SplitVerbalToken(engine_, key, &entry);
    EXPECT_STREQ(key, c.newKey) << c.key;
    EXPECT_EQ(std::string(entry.code, 2), c.newKey) << c.key;
    EXPECT_EQ(std::string(entry.code + 3, 27), c.rest) << c.key;
    // The verb reading is gone, the noun one stays (in the token too).
    EXPECT_STREQ(entry.translation, "parte#") << c.key;
    ASSERT_EQ(Count(), 1) << c.key;
    EXPECT_EQ(Token(1)->Count(), 1) << c.key;
  }
}

TEST_F(SplitVerbalTokenTest, OtherKeysChangeNothing) {
  DictEntryRecord entry = Entry("v0");
  const DictEntryRecord before = entry;
  char key[3] = "v0";
  SplitVerbalToken(engine_, key, &entry);
  EXPECT_STREQ(key, "v0");
  EXPECT_EQ(std::memcmp(entry.code, before.code, kCodeSize), 0);
  EXPECT_STREQ(entry.translation, before.translation);
  EXPECT_EQ(Count(), 0);
}

// Only verb readings go: an entry whose readings are all verbs keeps them.
TEST_F(SplitVerbalTokenTest, KeepsAllReadingsWhenAllAreVerbs) {
  DictEntryRecord entry = Entry("yv");
  std::strcpy(entry.translation, "habl#h#");
  entry.paradigms[1] = 901;  // haber, the first verb paradigm
  NumberDictEntryGroups(engine_, &entry);
  char key[3] = "yv";
  SplitVerbalToken(engine_, key, &entry);
  EXPECT_STREQ(entry.translation, "habl#h#");
  // With a noun beside it, the first verb paradigm goes as well.
  entry = Entry("yv");
  std::strcpy(entry.translation, "h#parte#");
  entry.paradigms[0] = 901;
  NumberDictEntryGroups(engine_, &entry);
  std::strcpy(key, "yv");
  SplitVerbalToken(engine_, key, &entry);
  EXPECT_STREQ(entry.translation, "parte#");
}

}  // namespace
}  // namespace en_es
