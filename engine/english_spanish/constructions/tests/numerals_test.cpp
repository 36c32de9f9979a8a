// Spanish numerals and the number mark over token lists built by hand; the
// paradigm bases of the built dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/constructions/numerals.h"

namespace en_es {
namespace {

using NumeralsTest = DictionaryTest;

// The variants of token 1 as "text/paradigm/form" items, paradigms given
// relative to the bases ("A+1", "N+11", "F" fixed).
std::string Items(const CToken* token) {
  // A token without a translation list gives an empty string, not a crash.
  std::string out;
  const int16_t a = AdjectiveParadigmBase(), n = NounParadigmBase();
  const CTranslationList* first = token->GetAt(0);
  for (int k = 0; first != nullptr && k < first->Count(); ++k) {
    const TranslationVariant* v = first->GetAt(k);
    // The fixed paradigm is tested first so that its number is not taken for an offset. With the
    // bases 300 and 600, 601 prints as "A+1" and 311 as "N+11".
    std::string paradigm = v->paradigm == kFixedParadigm ? "F"
                           : v->paradigm > a              ? "A+" + std::to_string(v->paradigm - a)
                                                          : "N+" + std::to_string(v->paradigm - n);
    out += (k > 0 ? " " : "") + std::string(v->text) + "/" + paradigm + "/" + std::to_string(v->form);
  }
  return out;
}

// Items prints paradigms relative to these bases and so survives a shift of them, but tests that
// name paradigms outright, such as 302 for "dólar", hold for these values alone.
TEST_F(NumeralsTest, ParadigmBasesOfTheHeader) {
  EXPECT_EQ(NounParadigmBase(), 300);
  EXPECT_EQ(AdjectiveParadigmBase(), 600);
  EXPECT_EQ(FlexHeaderValue(18), 900);  // the verb base: "deb" is both 904 and V + 4
}

TEST_F(NumeralsTest, CardinalsAndOrdinals) {
  // The rows cover the irregular joins: 1000 is "mil" without "un" but 1000000 has "un"; 100 alone
  // is the fixed "cien", while in 101 the same stem takes an adjective paradigm for its ending; 21
  // is an inflected stem alone and a fixed accented word before "mil". Among ordinals in digits, 5
  // takes an ending and 21 stays fixed.
  const struct {
    int32_t value;
    char kind;
    const char* items;
    const char* head;
  } cases[] = {
      {21, '4', "veintiun/A+1/1", "h00e0"},
      {21000, '4', "veinti\xA3n/F/1 mil/F/0", "h00m5"},
      {1000, '4', "mil/F/0", "h00m5"},
      {2000, '4', "dos/F/1 mil/F/0", "h00m5"},
      {1000000, '4', "un/A+124/1 mill/N+11/1", "h00m5"},
      {2000000, '4', "dos/F/0 mill/N+11/2", "h00m5"},
      {100, '4', "cien/F/0", "h00m5"},
      {101, '4', "cien/A+19/1 un/A+124/1", "h00e0"},
      {222, '4', "doscien/A+19/3 veintid\xA2s/F/0", "h00m2"},
      {35, '4', "treinta/F/0 y/F/0 cinco/F/0", "h00m5"},
      {16, '4', "diecis\x82is/F/0", "h00m5"},
      {0, '4', "cero/F/0", "h00m5"},
      {21, '2', "veintiun/A+1/1", "a000000"},
      {30, '2', "trig\x82sim/A+1/1", "a00000q"},
      {12, '2', "duod\x82" "cim/A+1/1", "a00000q"},
      {15, '2', "decimoquint/A+1/1", "a00000q"},
      {3, '2', "tercer/A+20/1", "a00000q"},
      {100, '2', "cent\x82sim/A+1/1", "a00000q"},
      {1000000, '2', "millon\x82sim/A+1/1", "a00000q"},
      {5, '1', "5/A+1/1", "a00000q0a"},
      {21, '1', "21/F/0", "a00000q0a"},
      {1990, '3', "1990/F/0", "h0000"},
  };
  for (const auto& c : cases) {
    WordListBuilder words;
    words.Word("n", 0, 1);
    // Declared after the list, the scope is destroyed before it, so it ends while the list still
    // exists.
    ScopedWordList scope(engine_, words.list.get());
    TranslateCardinal(engine_, 1, c.value, c.kind);
    const CToken* token = words.list->Get(1);
    EXPECT_EQ(Items(token), c.items) << c.value << c.kind;
    // The head is padded with blanks to 28 characters, "h00e0" with 23 of them, which shows that
    // nothing of an earlier code is left behind it.
    EXPECT_EQ(std::string(token->code, 28), (c.head + std::string(28 - std::strlen(c.head), ' '))) << c.value;
    // No row expects -1 or a zero byte as kind, so outputs that were not written would show up.
    int32_t value = -1;
    char kind = 0;
    EXPECT_EQ(GetTokenNumber(engine_, 1, &value, &kind), 1);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST_F(NumeralsTest, OutOfRangeLeavesTheToken) {
  for (int32_t value : {1000000000, -1}) {
    WordListBuilder words;
    // The code "x0" is a marker: if 'x' is still there after the call, the code was not rewritten.
    words.Word("n", 0, 1, {}, "x0");
    ScopedWordList scope(engine_, words.list.get());
    TranslateCardinal(engine_, 1, value, '4');
    EXPECT_EQ(TokenText(words.list->Get(1)), "n#");
    EXPECT_EQ(words.list->Get(1)->code[0], 'x');
  }
  WordListBuilder words;
  words.Word("n", 0, 1);
  ScopedWordList scope(engine_, words.list.get());
  // Index 2 is past the end of a one-token list, and in the next call '5' is not a kind that can
  // be rendered. Both calls must return without touching token 1.
  TranslateCardinal(engine_, 2, 5, '4');
  TranslateCardinal(engine_, 1, 5, '5');
  EXPECT_EQ(TokenText(words.list->Get(1)), "n#");
}

TEST_F(NumeralsTest, NumberMark) {
  WordListBuilder words;
  words.Word("n", 0, 1);
  ScopedWordList scope(engine_, words.list.get());
  char kind = 'x';
  int32_t value = 7;
  // On a token without a mark the kind is set to '0' but the value keeps its old 7, so the value
  // may be used only after a return of 1.
  EXPECT_EQ(GetTokenNumber(engine_, 1, &value, &kind), 0);
  EXPECT_EQ(kind, '0');
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(SetTokenNumber(engine_, 1, -123456, '3'));
  const CToken* token = words.list->Get(1);
  EXPECT_EQ(token->code[1178], 'h');
  // The lowest byte, 0xC0, comes first at index 1180. The cast keeps it from comparing as -64
  // where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(token->code[1180]), 0xC0);  // -123456 = 0xFFFE1DC0
  EXPECT_EQ(GetTokenNumber(engine_, 1, &value, &kind), 1);
  EXPECT_EQ(value, -123456);
  // The setter accepts kind '6', but the getter then returns 0 while still reporting the kind, so
  // a stored mark need not count as a number. A null value pointer is allowed.
  ASSERT_TRUE(SetTokenNumber(engine_, 1, 4, '6'));
  EXPECT_EQ(GetTokenNumber(engine_, 1, nullptr, &kind), 0);
  EXPECT_EQ(kind, '6');
  EXPECT_FALSE(SetTokenNumber(engine_, 2, 1, '3'));
  EXPECT_EQ(GetTokenNumber(engine_, 0, nullptr, &kind), 0);
}

TEST_F(NumeralsTest, FormsAndAccents) {
  // The result is the base plus 1 for the value 1 and plus 2 otherwise; zero counts as plural, so
  // 0 with base 10 gives 12.
  EXPECT_EQ(NumberFormFor(1, 0), 1);
  EXPECT_EQ(NumberFormFor(2, 0), 2);
  EXPECT_EQ(NumberFormFor(1, 10), 11);
  EXPECT_EQ(NumberFormFor(0, 10), 12);
  char buffer[kVariantTextSize];
  // The slash stands before the vowel that may take the accent. With true the vowel is replaced by
  // its accented byte, as in "veintidós"; with false just the slash goes, as in plain "dos".
  EXPECT_STREQ(ResolveAccentMark("d/os", buffer, true), "d\xA2s");
  EXPECT_STREQ(ResolveAccentMark("d/os", buffer, false), "dos");
  EXPECT_STREQ(ResolveAccentMark("s/eis", buffer, true), "s\x82is");
}

// A true answer does not mean that the token changed: the value 2 returns true and leaves "a"
// alone, while 0 and 1000000 return false. Before the code "ng0ecP" the limit decides: 0 gives
// "@", 2 gives "un".
TEST_F(NumeralsTest, OneAsArticle) {
  const struct {
    int32_t value;
    const char* next;  // code of token 2
    int16_t limit;
    bool answer;
    const char* text;
  } cases[] = {
      {1, "n00ec", 0, true, "un#"},
      {1, "ng0ecP", 0, true, "@#"},
      {1, "ng0ecP", 2, true, "un#"},
      {2, "n00ec", 0, true, "a#"},
      {1000000, "n00ec", 0, false, "a#"},
      {0, "n00ec", 0, false, "a#"},
  };
  for (const auto& c : cases) {
    WordListBuilder words;
    words.Word("a", 0, 1, {}, "t00e").Word("b", 2, 3, {}, c.next);
    ScopedWordList scope(engine_, words.list.get());
    EXPECT_EQ(RenderOneAsArticle(engine_, 1, c.limit, c.value), c.answer) << c.value;
    EXPECT_EQ(TokenText(words.list->Get(1)), c.text) << c.value << c.next;
    if (std::string(c.text) != "a#") {
      EXPECT_EQ(std::string(words.list->Get(1)->code, 6), "h00e10");
      int32_t value = 0;
      char kind = 0;
      EXPECT_EQ(GetTokenNumber(engine_, 1, &value, &kind), 1);
      // Here kind '0' comes with a return of 1, unlike a token without a mark, which gives '0' and
      // a return of 0. The return value tells the two apart, not the kind.
      EXPECT_EQ(kind, '0');
    }
  }
}

}  // namespace
}  // namespace en_es
