// The tokenizer over a small dictionary: case retries, multi-word entries,
// numbers and units, single letters, abbreviations with their point, the
// apostrophe accents, the finishing of found words and the word limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

using tokenizer_fixture::TokenizerTest;

struct WordCase {
  const char* window;
  int position;
  const char* text;         // the word's text
  const char* translation;  // its first translation
};

constexpr WordCase kFoundWords[] = {
    {"casa", 1, "casa", "house"},
    {"Casa", 1, "casa", "house"},
    {"CASA", 1, "casa", "house"},
    {"mi CASA", 2, "casa", "house"},
    {"casa & casa", 2, "y", "y"},
    {"vivo", 1, "vivo", "vivo"},  // unknown: its own text as fixed text
};

TEST_F(TokenizerTest, FindsWordsThroughTheCaseRetries) {
  for (const WordCase& c : kFoundWords) {
    Tokenize(c.window);
    SCOPED_TRACE(c.window);
    ASSERT_GE(Count(), c.position) << Texts();
    EXPECT_EQ(Text(c.position), c.text);
    EXPECT_EQ(Translation(c.position), c.translation);
  }
}

TEST_F(TokenizerTest, UnknownTokenIsFixedText) {
  Tokenize("vivo");
  EXPECT_EQ(Code(1), kFixedTextCode);
  Tokenize("casa & casa");
  EXPECT_EQ(Word(2)->tokenClass, 'W');
}

TEST_F(TokenizerTest, TwoWordEntryTakesTheSourceCase) {
  Tokenize("vivo en Nueva York .");
  ASSERT_EQ(Texts(), "vivo|en|nueva York|.");
  EXPECT_EQ(Word(3)->caseMark, 'L');
  EXPECT_EQ(Translation(3), "New York");
  EXPECT_EQ(Word(3)->endPos, 18);  // the blank behind "York"

  // A capital after a token written in lower case is no part of the entry.
  Tokenize("vivo en nueva York .");
  EXPECT_EQ(Texts(), "vivo|en|nueva|york|.");
}

// Agreement letters of number words: code positions 2 to 4.
struct NumberCase {
  const char* window;
  char pos3;
  char pos4;
};
constexpr NumberCase kNumbers[] = {
    {"1", '1', '\x07'}, {"1,5", '1', '\x0C'}, {"21", '1', '\x0B'},
    {"11", '5', '\x0B'}, {"14", '5', '\x0B'}, {"20", '5', '\x0B'},
};

TEST_F(TokenizerTest, NumbersGetTheirAgreementLetters) {
  for (const NumberCase& c : kNumbers) {
    Tokenize(c.window);
    SCOPED_TRACE(c.window);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(CodeAt(1, 0), 'h');
    EXPECT_EQ(CodeAt(1, 3), c.pos3);
    EXPECT_EQ(CodeAt(1, 4), c.pos4);
  }
  Tokenize("21");
  EXPECT_EQ(CodeAt(1, 2), '2');  // the digit before the last
}

// The English of a number: a decimal comma between digits is a point, and
// the thousands points commas, also in a whole number; points that do not
// group thousands stay.
TEST_F(TokenizerTest, NumbersTakeTheEnglishDecimalPoint) {
  const struct { const char* window; const char* english; } cases[] = {
      {"3,5", "3.5"},         {"1.234,5", "1,234.5"}, {"10.000,25", "10,000.25"},
      {"1.000", "1,000"},     {"10.000", "10,000"},   {"2.5", "2.5"},
      {"1,2,3", "1,2,3"},     {"1,5.3", "1,5.3"},     {"3,5$", "3.5$"},
      {"12.03.2020", "12.03.2020"}, {"1.50", "1.50"}, {"1234.567", "1234.567"},
      {"1.000.00", "1.000.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Translation(1), c.english);
  }
  Tokenize("$3,5");
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Translation(1), "3.5");
  EXPECT_EQ(CodeAt(1, 3), '3');  // the agreement still reads the integer part
}

TEST_F(TokenizerTest, CurrencyAmounts) {
  Tokenize("$100");
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(CodeAt(1, 0), 'h');
  EXPECT_EQ(Translation(1), "100");
  EXPECT_EQ(CodeAt(2, 0), 'n');
  EXPECT_EQ(Translation(2), "$");
  EXPECT_EQ(Word(1)->endPos, Word(2)->endPos);

  Tokenize("100$");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Translation(1), "100$");

  Tokenize("$");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(CodeAt(1, 0), 'n');
}

TEST_F(TokenizerTest, SizeUnits) {
  Tokenize("10KB");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Translation(1, 0), "10");
  EXPECT_EQ(Translation(1, 1), "KB");
  EXPECT_EQ(CanBeSingularAt(e(), 1, 'n'), 0);  // "10 KB" is plural
  EXPECT_NE(CanBePluralAt(e(), 1, 'n'), 0);

  Tokenize("1KB");
  ASSERT_EQ(Count(), 1);
  EXPECT_NE(CanBeSingularAt(e(), 1, 'n'), 0);
  EXPECT_EQ(CanBePluralAt(e(), 1, 'n'), 0);

  Tokenize("5kg");
  EXPECT_EQ(Texts(), "5|kg");
  EXPECT_EQ(CodeAt(1, 0), 'h');

  Tokenize("0KB");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Translation(1), "0KB");
}

TEST_F(TokenizerTest, SingleLetters) {
  Tokenize("dijo J . Smith");
  ASSERT_EQ(Texts(), "dijo|J.|Smith");
  EXPECT_EQ(Word(2)->caseMark, 'L');
  EXPECT_EQ(Word(2)->tokenClass, 'L');

  Tokenize("a ) casa");
  EXPECT_EQ(Text(1), "a)");
}

TEST_F(TokenizerTest, RomanNumeralValues) {
  struct Case {
    const char* text;
    int value;
  };
  constexpr Case kCases[] = {{"XIV", 14}, {"xiv", 14}, {"MMMM", 0}, {"VV", 0}, {"IIX", 0},
                             {"XCIX", 99}, {"XLIV", 44}, {"MCMXC", 1990}, {"XIIII", 0}, {"X1", 0}};
  for (const Case& c : kCases) EXPECT_EQ(RomanNumeralValue(e(), c.text), c.value) << c.text;
  EXPECT_EQ(RomanNumeralValue(e(), nullptr), 0);
}

TEST_F(TokenizerTest, keeps_spans_after_apostrophe_accent) {
  Tokenize("la informacio'n importante");
  ASSERT_EQ(Texts(), "la|informaci\xA2n|importante");
  EXPECT_EQ(Translation(2), "information");
  // "importante" starts at window position 15 now and at request position 16.
  EXPECT_EQ(Word(3)->endPos, 25);
  EXPECT_EQ(e()->wordInfo.startMap[15], 16);
  EXPECT_EQ(e()->wordInfo.endMap[24], 25);
  EXPECT_EQ(e()->wordInfo.startMap[12], 12);  // the accented vowel
}

TEST_F(TokenizerTest, AbbreviationsWithTheirPoint) {
  Tokenize("Sr . Juan L\xA2pez");
  ASSERT_EQ(Count(), 3) << Texts();
  EXPECT_EQ(Translation(1), "Mr.");
  EXPECT_EQ(Word(1)->tokenClass, 'T');

  Tokenize("etc . Luego dijo");
  ASSERT_EQ(Count(), 4) << Texts();
  EXPECT_EQ(Text(2), ".");
  EXPECT_EQ(Translation(1), "etc");  // the point is a word of its own
  EXPECT_EQ(Translation(3), "then");

  Tokenize("etc . y");
  EXPECT_EQ(Count(), 2) << Texts();
}

TEST_F(TokenizerTest, CompleteNewWordOrdersReadingsByDictionary) {
  struct Reading {
    char cls;
    int16_t dict;
  };
  const auto order = [&](std::initializer_list<Reading> readings) {
    Tokenize("casa");
    CWord* word = Word(1);
    word->homonyms.DeleteAll();
    for (const Reading& r : readings) {
      auto* h = new CHomonym;
      h->partOfSpeech = r.cls;
      std::memset(h->grammarCode, '0', 30);
      h->grammarCode[0] = r.cls;
      h->dictNumber = r.dict;
      word->homonyms.Append(h);
    }
    e()->wordCount = 1;
    CompleteNewWord(e(), &e()->wordCount);
    std::string out;
    for (int i = 0; i < word->homonyms.Count(); ++i) out += std::to_string(word->homonyms.GetAt(i)->dictNumber) + " ";
    return out;
  };
  EXPECT_EQ(order({{'n', 3}, {'n', -3}, {'v', 1}}), "1 3 -3 ");
  EXPECT_EQ(order({{'m', 3}, {'n', -3}, {'v', 1}}), "3 -3 1 ");  // a pronoun keeps the order
}

TEST_F(TokenizerTest, word_limit_carries_the_rest_of_the_window) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += "x ";
  text.pop_back();
  Tokenize(text);
  EXPECT_EQ(Count(), kWindowWordMax);
  EXPECT_EQ(e()->endOfInput, 0);
  EXPECT_EQ(std::string(e()->carryText, size_t(e()->carryLength)), "x x x x");
  EXPECT_EQ(e()->wordInfo.cutShift, 2 * kWindowWordMax);
  EXPECT_EQ(e()->windowLength, 2 * kWindowWordMax);
}

// A cut long token inserts a blank: the carried text behind the window moves
// with it, so the rest of the window and the carried text stay apart.
TEST_F(TokenizerTest, long_token_cut_moves_the_carried_text) {
  std::string text(130, 'a');
  for (int i = 0; i < 250; ++i) text += " x";
  text += " ";
  SetWindow(text);
  e()->endOfInput = 0;
  std::memcpy(e()->carryText, "zz", 2);
  e()->carryLength = 2;
  CWordInfoTable& table = e()->wordInfo;
  table.cutShift = e()->windowLength;
  table.carriedCount = 2;
  table.startMap[table.cutShift] = 900;
  table.startMap[table.cutShift + 1] = 901;
  delete e()->wordList;
  e()->wordList = new CWordList(nullptr, nullptr);
  TokenizeSentence(e());
  ASSERT_EQ(Count(), kWindowWordMax);
  EXPECT_EQ(Text(2), "aaaa");
  EXPECT_EQ(std::string(e()->carryText, size_t(e()->carryLength)), "x x x x x x zz");
  EXPECT_EQ(table.carriedCount, e()->carryLength);
  EXPECT_EQ(table.startMap[table.cutShift + table.carriedCount - 2], 900);
}

TEST_F(TokenizerTest, InitialCapitalAndReadingTags) {
  Tokenize("\xA8 Casa ?");
  EXPECT_EQ(e()->initialCapital, 'L');
  Tokenize("3 casa");
  EXPECT_EQ(e()->initialCapital, 'L');
  Tokenize("la casa");
  EXPECT_EQ(e()->initialCapital, ' ');
}

TEST_F(TokenizerTest, EmptyWindowMakesNoWords) {
  e()->initialCapital = 'L';
  Tokenize("");
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(e()->initialCapital, 'L');
}

}  // namespace

}  // namespace es_en
