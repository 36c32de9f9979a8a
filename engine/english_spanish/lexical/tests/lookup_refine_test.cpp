// The refinement after a look-up and the number-possessive and
// bracketed-plural rules, on records and word lists built by hand (the
// engine has no dictionary: every repeated look-up finds nothing).
#include "engine/english_spanish/lexical/lookup_refine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// Checks the refinement at two levels. LookupRefineTest puts an engine into the state just after a
// look-up or in the middle of a window, calls one rule directly and reads the engine's fields,
// records and word list. DictionaryRefineTest runs the analysis over whole windows and reads the
// finished tokens. The hand-built tests share the global g_flexHeader, which the fixture saves and
// restores around each test, and the fixture owns the word list it hangs on the engine.
class LookupRefineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine_, nullptr);
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    std::memcpy(savedHeader_, g_flexHeader, sizeof g_flexHeader);
  }
  // The header is global, so a test's changes would otherwise reach the tests after it. The list
  // pointer is cleared because engine_ is destroyed only after TearDown and must not keep a
  // dangling pointer.
  void TearDown() override {
    std::memcpy(g_flexHeader, savedHeader_, sizeof g_flexHeader);
    delete engine_->wordList;
    engine_->wordList = nullptr;
  }
  void SetWindow(const std::string& text) { FillWindow(engine_.get(), text); }
  // The current records as a look-up of `word` with the expression `phrase`
  // (translation `spanish`) would leave them.
  void SetMatch(const char* word, const char* phrase, const char* spanish, int16_t extent) {
    // Everything is reset here, so a test sets its special code letters and tokenCase after
    // calling SetMatch, not before.
    ResetCurrentToken(engine_.get(), word);
    LookupRecord& record = engine_->lookupRecord;
    record = LookupRecord();
    // Fills with the character '0', not with zero bytes.
    std::memset(record.code, '0', kCodeSize);
    record.code[0] = 'n';
    std::strcpy(record.headword, phrase);
    std::strcpy(record.translation, spanish);
    record.paradigms[0] = kFixedParadigm;
    // The extent counts the characters of the expression after the first word, space included: "as
    // well" gives 5, "in front" 6, "bank of england" 11, and a word alone 0.
    engine_->matchLength = extent;
    engine_->tokenFound = 1;
  }

  EnginePtr engine_ = MakeTestEngine();
  int16_t savedHeader_[kFlexValues] = {};
};

// For "#1,000's" the call drops the '#' from the word itself, leaving "1,000's", and puts "1,000"
// without the ending into tokenText2. Without a digit in front of the ending nothing changes, so
// "#a's" keeps its '#'.
TEST_F(LookupRefineTest, NumericPossessive) {
  struct Case {
    const char* word;
    bool marked;
    const char* number;  // the word and the second text after the call
    const char* after;
  } cases[] = {
      {"1990's", true, "1990", "1990's"},      {"#1,000's", true, "1,000", "1,000's"},
      {"abc's", false, "", "abc's"},           {"'s", false, "", "'s"},
      {"1990", false, "", "1990"},             {"#a's", false, "", "#a's"},
  };
  for (const Case& c : cases) {
    char word[kTokenTextSize];
    std::strcpy(word, c.word);
    ResetCurrentToken(engine_.get(), word);
    // Known values other than the expected marks, so that an unmarked case shows the call left
    // them alone.
    engine_->readingMark = ' ';
    engine_->tokenClass = 'N';
    engine_->tokenText2[0] = '\0';
    MarkNumericPossessive(engine_.get(), static_cast<int16_t>(std::strlen(word)), word);
    EXPECT_STREQ(word, c.after) << c.word;
    EXPECT_EQ(engine_->readingMark == 'R', c.marked) << c.word;
    EXPECT_EQ(engine_->tokenClass == 'H', c.marked) << c.word;
    EXPECT_STREQ(engine_->tokenText2, c.number) << c.word;
    EXPECT_EQ(engine_->entryRecords[0].code[3] == 'e' && engine_->entryRecords[0].code[4] == 's', c.marked) << c.word;
  }
}

TEST_F(LookupRefineTest, BracketedPluralJoinsTheNoun) {
  // "book ( s )": noun, bracket, and the ending being analysed at index 3.
  // The Spanish noun paradigms 301..599 of the header.
  g_flexHeader[3] = 299;
  // 300 and 600 are the neighbours just outside the range, and 299 is its size: 599 - 301 + 1.
  g_flexHeader[15] = 300;
  g_flexHeader[16] = 600;
  SetWindow("book ( s )");
  const int16_t paradigm = 301;
  // Only "libro" has a paradigm in the noun range. The bracket texts must follow it directly, and
  // the fixed text "x" gets none and moves to the end.
  engine_->wordList->Append(MakeToken("book", 0, 4, {{{"libro", paradigm, 1}, {"x", kFixedParadigm, 0}}}, "n"));
  engine_->wordList->Append(MakeToken("(", 5, 6, {}, "("));
  engine_->currentWord = 3;
  // Position 8 is just past the "s". The join also consumes the ")" at 9, so scanning resumes at
  // 10, and the current word goes back to the joined token at index 1.
  engine_->scanPos = 8;
  std::strcpy(engine_->currentText, "s");
  ASSERT_EQ(JoinBracketedPlural(engine_.get()), 1);
  ASSERT_EQ(engine_->wordList->Count(), 1);
  EXPECT_EQ(engine_->currentWord, 1);
  EXPECT_EQ(engine_->scanPos, 10);
  const CTranslationList* homonym = engine_->wordList->Get(1)->GetAt(0);
  ASSERT_EQ(homonym->Count(), 4);
  EXPECT_STREQ(homonym->GetAt(0)->text, "libro");
  EXPECT_STREQ(homonym->GetAt(1)->text, "(");
  // The opening bracket takes over the noun's paradigm, with form 2 where the noun has form 1; the
  // closing one is fixed text.
  EXPECT_EQ(homonym->GetAt(1)->paradigm, paradigm);
  EXPECT_EQ(homonym->GetAt(1)->form, 2);
  EXPECT_STREQ(homonym->GetAt(2)->text, ")");
  EXPECT_EQ(homonym->GetAt(2)->paradigm, kFixedParadigm);
  EXPECT_STREQ(homonym->GetAt(3)->text, "x");
}

TEST_F(LookupRefineTest, BracketedPluralLeavesOtherCasesAlone) {
  struct Case {
    const char* window;
    const char* before;  // code head of token 1
    const char* ending;
  } cases[] = {
      {"go ( s )", "v", "s"},       // not a noun
      {"book ( x )", "n", "x"},     // not a plural ending
      {"book ( s ", "n", "s"},      // no closing bracket
  };
  for (const Case& c : cases) {
    // A fresh list for each case, since Append would otherwise add behind the tokens of the case
    // before.
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(c.window);
    engine_->wordList->Append(MakeToken("w", 0, 2, {{{"w", 301, 1}}}, c.before));
    engine_->wordList->Append(MakeToken("(", 3, 4, {}, "("));
    engine_->currentWord = 3;
    // Three past the bracket is just after the one-letter ending: in "go ( s )" the bracket is at
    // 3 and the position is 6.
    engine_->scanPos = static_cast<int16_t>(std::strchr(c.window, '(') - c.window + 3);
    std::strcpy(engine_->currentText, c.ending);
    EXPECT_EQ(JoinBracketedPlural(engine_.get()), 0) << c.window;
    EXPECT_EQ(engine_->wordList->Count(), 2) << c.window;
    EXPECT_EQ(engine_->currentWord, 3) << c.window;
  }
}

// A ';' expression is kept only after a comma; without the comma the word
// alone is looked up again.
TEST_F(LookupRefineTest, SemicolonExpressionOnlyAfterComma) {
  for (const bool comma : {true, false}) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->wordList->Append(MakeToken(comma ? "," : "so", 0, 1, {}, comma ? "," : "d"));
    // The word being looked up is the second, so token 1, the comma or "so", is the one before it.
    engine_->currentWord = 2;
    SetMatch("as", "as well", "tambi\x82n#", 5);
    engine_->lookupRecord.code[1317] = ';';
    char key[] = "as well";
    // The result is 1 with or without the comma; only matchLength tells whether the expression was
    // kept.
    EXPECT_EQ(LookUpCurrentWord(engine_.get(), key), 1);
    EXPECT_EQ(engine_->matchLength > 0, comma) << comma;
  }
}

TEST_F(LookupRefineTest, TitleCaseExpressionGetsCapitals) {
  struct Case {
    const char* key;
    char caseLetter;
    const char* spanish;
  } cases[] = {
      {"Bank Of England", 'L', "Banco de Inglaterra#"},
      {"Bank of England", 'L', "banco de inglaterra#"},
      {"Bank Of england", 'L', "banco de inglaterra#"},
      {"bank Of England", ' ', "banco de inglaterra#"},
  };
  // Capitals need the case letter 'L' and a capital on every later word of the key: a small "of"
  // or "england" is enough to prevent them. The Spanish "de" stays small even then.
  for (const Case& c : cases) {
    SetMatch("bank", "of england", "banco de inglaterra#", 11);
    engine_->tokenCase = c.caseLetter;
    char key[64];
    std::strcpy(key, c.key);
    EXPECT_EQ(LookUpCurrentWord(engine_.get(), key), 1);
    EXPECT_STREQ(engine_->lookupRecord.translation, c.spanish) << c.key;
    // The record is marked in code[1122] exactly when the translation got its capitals.
    EXPECT_EQ(engine_->lookupRecord.code[1122] == 'L', std::strcmp(c.spanish, "Banco de Inglaterra#") == 0) << c.key;
  }
}

TEST_F(LookupRefineTest, BlockedPrepositionExpressionIsDropped) {
  SetMatch("in", "in front", "delante#", 6);
  engine_->lookupRecord.code[0] = 'p';
  engine_->lookupRecord.code[4] = '\xA4';
  engine_->expressionBlock = 1;
  char key[] = "in front";
  EXPECT_EQ(LookUpCurrentWord(engine_.get(), key), 1);
  // The word itself still counts as found; only its expression is gone. The block is used up by
  // the same call.
  EXPECT_EQ(engine_->matchLength, 0);
  EXPECT_EQ(engine_->expressionBlock, 0);
}

TEST_F(LookupRefineTest, WordPlainLeavesWordInformationModeOn) {
  SetMatch("cat", "cat", "gato#", 0);
  char key[] = "cat";
  // Starting from 0 shows that the call sets the mode and does not put the earlier value back.
  engine_->wordInfoMode = 0;
  EXPECT_EQ(LookUpWordPlain(engine_.get(), key), 1);
  EXPECT_EQ(engine_->wordInfoMode, 1);
}

}  // namespace
}  // namespace en_es

namespace en_es {
namespace {

// The same refinement on expressions of the direction's dictionary, as the
// lexical phase meets them in a window.
class DictionaryRefineTest : public FormReadingsWindowTest {
 protected:
  // The index of the token whose text as written begins with `text`, else 0.
  int Find(const char* text) const {
    // Tokens count from 1, so 0 can mean "not found" and callers check for it before using the
    // index. The comparison is case-sensitive and takes the first match.
    for (int i = 1; i <= Count(); ++i)
      if (std::strncmp(Token(i)->tokenText, text, std::strlen(text)) == 0) return i;
    return 0;
  }
};

TEST_F(DictionaryRefineTest, SemicolonExpressionOfTheDictionary) {
  Analyse("he left , that is , he ran");
  int i = Find("that");
  ASSERT_GT(i, 0);
  EXPECT_STREQ(Token(i)->sourceText, "that is");
  EXPECT_EQ(Translation(i), "es decir#");

  // Here "said" stands before "that" instead of a comma, so the token covers the single word.
  Analyse("he said that is all");
  i = Find("that");
  ASSERT_GT(i, 0);
  EXPECT_STREQ(Token(i)->sourceText, "that");
}

TEST_F(DictionaryRefineTest, TitleCaseExpressionOfTheDictionary) {
  Analyse("the Foreign Office said");
  int i = Find("Foreign");
  ASSERT_GT(i, 0);
  EXPECT_EQ(Translation(i), "Ministerio de Asuntos Exteriores#");

  // The same dictionary expression in small letters keeps the translation's own small letters.
  Analyse("the foreign office said");
  i = Find("foreign");
  ASSERT_GT(i, 0);
  EXPECT_EQ(Translation(i), "ministerio de asuntos exteriores#");
}

}  // namespace
}  // namespace en_es
