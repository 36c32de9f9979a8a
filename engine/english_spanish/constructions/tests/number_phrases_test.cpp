// Number reading and the number phrases, over token lists built by hand and
// run through the pre-pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/constructions/number_phrases.h"
#include "engine/english_spanish/constructions/tests/token_cases.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"

namespace en_es {
namespace {

using NumberPhrasesTest = DictionaryTest;

// The text and the code are read together. Digits give their value from the text; for words like
// "twelve" the fourth code character is '0' plus the value, so 0x3C - 0x30 = 12 and 'D' (0x44) -
// 0x30 = 20. The kind tells how the number was written: '3' plain digits, '1' digits with an
// ordinal ending, '4' a cardinal word, '2' an ordinal word, '0' no usable number. A positive value
// can still come with kind '0' ("1,00" yields 1, "5x" yields 5), so a caller must look at the kind
// too.
TEST_F(NumberPhrasesTest, WordValues) {
  const struct {
    const char* text;
    const char* code;
    int32_t value;
    char kind;
  } cases[] = {
      {"25", "h0", 25, '3'},          {"1,000,000", "h0", 1000000, '3'}, {"1,00", "h0", 1, '0'},
      {"21st", "h0", 21, '1'},        {"3rd", "h0", 3, '1'},             {"5x", "h0", 5, '0'},
      {"five", "h005", 5, '4'},       {"twelve", "h00\x3C", 12, '4'},    {"twenty", "h00D", 20, '4'},
      {"hundred", "ng0ecL", 100, '4'}, {"million", "ng0ecN", 1000000, '4'}, {"a", "s3", 1, '4'},
      {"fifth", "a00000q", -1, '0'},  {"fifth", "a00005q", 5, '2'},      {"book", "n0", -1, '0'},
  };
  for (const auto& c : cases) {
    // No row expects 'x', so a call that left the kind unwritten would fail even in the rows that
    // expect '0'.
    char kind = 'x';
    EXPECT_EQ(NumberWordValue(engine_, c.text, c.code, &kind), c.value) << c.text;
    EXPECT_EQ(kind, c.kind) << c.text;
  }
}

// The words combine as (2 * 100 + 5) * 1000 = 205000: "hundred" multiplies what stands before it,
// "and" adds nothing, and "thousand" multiplies the whole sum so far.
TEST_F(NumberPhrasesTest, NumbersInWords) {
  auto list = BuildCase(engine_, {{"two", "h002"},
                                  {"hundred", "ng0ecL"},
                                  {"and", "c000d"},
                                  {"five", "h005"},
                                  {"thousand", "ng0ecM"},
                                  {"books", "n00m"}});
  int16_t last = 0;
  char kind = 0;
  EXPECT_EQ(ReadNumberWords(engine_, 1, &last, &kind), 205000);
  // The number ends with "thousand" at 5; "books" at 6 lies outside it.
  EXPECT_EQ(last, 5);
  EXPECT_EQ(kind, '4');
  EXPECT_EQ(RecogniseNumberAt(engine_, 1), 1);
  // Tokens 1 to 5 fold into one, so the six tokens become two and the noun moves up to index 2.
  ASSERT_EQ(list->Count(), 2);
  // In these texts '&' parts the words inside one token and '#' ends the token. "doscien" is a
  // bare stem; its ending comes from the paradigm and form.
  EXPECT_EQ(TokenText(list->Get(1)), "doscien&cinco&mil#");
  int32_t value = 0;
  EXPECT_EQ(GetTokenNumber(engine_, 1, &value, &kind), 1);
  EXPECT_EQ(value, 205000);
  EXPECT_EQ(list->Get(1)->code[1306], '4');
  // The engine points at a list that this function owns, so the pointer is cleared before the list
  // is destroyed.
  engine_->wordList = nullptr;
}

TEST_F(NumberPhrasesTest, PhrasesThroughThePrePass) {
  // The digits carry no preset value here, so the pre-pass has to read the numbers itself before
  // it can match the phrase around them.
  const struct {
    std::vector<CaseWord> words;
    const char* result;
    char rangeMark;  // position 1307 of token 1, 0 unchecked
  } cases[] = {
      {{{"five", "h005"}, {"(", "("}, {"5", "h0"}, {")", ")"}}, "five&(&5&)#", '8'},
      {{{"5", "h0"}, {"to", "="}, {"10", "h0"}}, "5&a&10#", 'A'},
      // A first "one" in words is not cut short ("de uno a diez").
      {{{"one", "h001"}, {"to", "="}, {"ten", "h00:"}}, "uno&a&ten#", 'B'},
      {{{"10", "h0"}, {"or", "c000e"}, {"so", "0\xA8" "00s"}}, "10&y tanto#", 0},
      {{{"10", "h0"}, {"or", "c000e"}, {"more", "dr0mc"}}, "10&o m\xA0s#", 0},
      // The value 1 takes no "or so".
      {{{"1", "h0"}, {"or", "c000e"}, {"so", "d\xA8" "00s"}}, "1#|or#|so#", 0},
  };
  for (const auto& c : cases) {
    auto list = BuildCase(engine_, c.words);
    ApplyTimeConjunctionRules(engine_);
    EXPECT_EQ(AllTexts(list.get()), c.result);
    if (c.rangeMark != 0) {
      EXPECT_EQ(list->Get(1)->code[1306], c.rangeMark) << c.result;
    }
    engine_->wordList = nullptr;
  }
}

// The factor and the numeral noun become one token: 1 * 1000 is "mil" without "un", while 1 *
// 1000000 keeps "un" before the noun. The million row also takes in "more", which after "thousand"
// stays a token of its own.
TEST_F(NumberPhrasesTest, NumeralNounsMultiplyTheNumberBefore) {
  const struct {
    std::vector<CaseWord> words;
    const char* result;
    char phraseMark;  // position 1307 of token 1
    char sixth;       // position 6 of token 1
  } cases[] = {
      // "a" read as one before "more": the product is one numeral.
      {{{"a", "t00e"}, {"thousand", "ng0ecM"}, {"more", "a0000+"}, {"books", "n00m"}},
       "mil#|more#|books#", '5', '0'},
      {{{"a", "t00e"}, {"million", "ng0ecN"}, {"more", "a0000+"}, {"dollars", "n00m"}},
       "un&million&more#|dollars#", '5', 'e'},
      // The article before a numeral noun alone.
      {{{"a", "t00e"}, {"hundred", "ng0ecL"}, {"books", "n00m"}}, "cien#|books#", '5', '0'},
  };
  for (const auto& c : cases) {
    auto list = BuildCase(engine_, c.words);
    ApplyTimeConjunctionRules(engine_);
    EXPECT_EQ(AllTexts(list.get()), c.result);
    EXPECT_EQ(list->Get(1)->code[1306], c.phraseMark) << c.result;
    EXPECT_EQ(list->Get(1)->code[5], c.sixth) << c.result;
    EXPECT_EQ(std::string(list->Get(1)->code, 5), "h00m5") << c.result;
    engine_->wordList = nullptr;
  }
}

TEST_F(NumberPhrasesTest, NumeralNounTakesItsNumberAndGender) {
  // "a dozen": the numeral "un" agrees with the feminine noun joined into it.
  auto list = BuildCase(engine_, {{"a", "t00e"}, {"dozen", "ng0ecR"}, {"eggs", "n00m"}});
  // 451 is the noun base 300 plus 151. The numeral has to agree with this translation, so it must
  // be set before the rules run.
  list->Get(2)->SetTranslation(451, 1, "docena");
  ApplyTimeConjunctionRules(engine_);
  ASSERT_EQ(list->Count(), 2);
  // The second index of GetVariant walks the words of the joined token: 0 is the numeral, 1 the
  // noun that was token 2.
  const TranslationVariant* one = list->Get(1)->GetVariant(0, 0);
  const TranslationVariant* noun = list->Get(1)->GetVariant(0, 1);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(noun, nullptr);
  EXPECT_STREQ(one->text, "un");
  EXPECT_EQ(one->form, 2);  // feminine singular: "una"
  EXPECT_STREQ(noun->text, "docena");
  EXPECT_EQ(noun->form, 1);
  EXPECT_EQ(list->Get(1)->code[1238], '&');  // "de" before the noun
  engine_->wordList = nullptr;
}

TEST_F(NumberPhrasesTest, Currencies) {
  char dollar[32] = "n00000\xED";
  const struct {
    const char* sign;
    char currency;
    const char* result;
  } cases[] = {
      {"$", '$', "5&d\xA2lar#"},
      {"\x9C", static_cast<char>(0xDA), "5&libra&esterlina#"},
      {"\xD5", static_cast<char>(0xC8), "5&euro#"},
  };
  for (const auto& c : cases) {
    // The sign stands before the number in the source but its unit follows the number in the
    // result, so the merge also swaps the order.
    auto list = BuildCase(engine_, {{c.sign, dollar}, {"5", "h0"}});
    // This position lies far behind the short code head given to BuildCase, so it is written
    // directly, before the rules read it.
    list->Get(1)->code[1311] = c.currency;
    ApplyTimeConjunctionRules(engine_);
    ASSERT_EQ(list->Count(), 1) << c.result;
    EXPECT_EQ(TokenText(list->Get(1)), c.result);
    const TranslationVariant* unit = list->Get(1)->GetVariant(0, 1);
    ASSERT_NE(unit, nullptr);
    // Counted from the noun base 300 these are +2, +1 and +151. The cast on 0xC8 matters where
    // char is signed: the stored byte is then -56 and would not equal the int 200.
    EXPECT_EQ(unit->paradigm, c.currency == '$' ? 302 : c.currency == static_cast<char>(0xC8) ? 301 : 451);
    EXPECT_EQ(std::string(list->Get(1)->code, 6), "080mcX");
    engine_->wordList = nullptr;
  }
}

TEST_F(NumberPhrasesTest, UnitTakesTheWordAfterAndItsMarkedHomonym) {
  // "one dollar more": "más" goes in behind the unit, its token goes.
  {
    auto list = BuildCase(engine_, {{"one", "h001"}, {"dollar", "n00000\xED"}, {"more", "a0000+"}});
    list->Get(2)->SetTranslation(302, 1, "d\xA2lar");
    list->Get(3)->SetTranslation(32000, 0, "m\xA0s");
    ApplyTimeConjunctionRules(engine_);
    ASSERT_EQ(list->Count(), 1) << AllTexts(list.get());
    EXPECT_EQ(TokenText(list->Get(1)), "un&d\xA2lar&m\xA0s#");
    engine_->wordList = nullptr;
  }
  // A unit with a homonym marked 0x0F keeps that noun reading.
  {
    auto list = BuildCase(engine_, {{"5", "h0"}, {"pound", "n00000\xED"}});
    list->Get(2)->SetTranslation(451, 1, "libra");
    // The homonym is added after "libra" and still replaces it in the result; the 0x0F and the tab
    // are a mark and do not reach the text.
    list->Get(2)->InsertTranslation(1, 302, 1, "\x0F\tpeso", false);
    ApplyTimeConjunctionRules(engine_);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(TokenText(list->Get(1)), "5&peso#");
    engine_->wordList = nullptr;
  }
}

TEST_F(NumberPhrasesTest, Percent) {
  auto list = BuildCase(engine_, {{"50", "h0"}, {"%", "n0%000u"}});
  ApplyTimeConjunctionRules(engine_);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->Get(1)->code[2], '%');
  // The article and a tab sit in the same word as the digits, with no '&' between them, so "el" is
  // not a variant of its own.
  EXPECT_EQ(TokenText(list->Get(1)), "el \t50&%#");
  engine_->wordList = nullptr;
}

}  // namespace
}  // namespace en_es
