// Numerals and quantities at the cursor: ranges, enumerations and written
// tens ("de 5 a 10", "dos o tres", "treinta y dos"), "N veces", "y medio",
// ages, and the English ordinals.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/tests/number_chain.h"

namespace es_en {

namespace {

// Each test tokenises a window against these entries, in most cases runs the numeral and number
// steps at every word, and then compares the translations, codes or source spans that are left.
// The literal is raw, so an escape such as \xA4 reaches the dictionary reader as four characters,
// while the same escape in a test window is already one byte.
constexpr char kNumerals[] = R"(
dictionary SE
entry de
  features preposition, 3=d
  tr of
entry a
  features preposition, 3=a
  tr to
entry en
  features preposition, 3=e
  tr in
entry y
  features conjunction, 3=y
  tr and
entry o
  features conjunction, 3=o
  tr or
entry dos
  features numeral, 2=02, 4=\x0B
  tr 2
entry tres
  features numeral, 2=03, 4=\x0B
  tr 3
entry treinta
  features numeral, 2=30, 4=\x0B
  tr 30
entry veces
  features noun, 2=\x04(, 65=m
  tr times
entry m\xA0s
  features adverb, 3=m
  tr more
entry kilos
  features noun, 2=\x03(, 32=y
  tr kilos
entry medio
  features adjective, paradigm nuevo, 32=u
  tr half | new
entry hombre
  features noun, 2=\x01(, 8=a
  tr man | house
entry vive
  features verb, 2=j
  tr lives
entry mayores
  features adjective, 2=\x0B!, 32=B
  tr older
entry los
  features article, 2=\x03, 3=a
  tr the
entry a\xA4os
  features noun, 2=\x03(, 65=i
  tr years
)";

using NumeralTest = number_chain::NumberChainTest<kNumerals>;

TEST_F(NumeralTest, RangesEnumerationsAndTensJoin) {
  struct Case {
    const char* window;
    const char* words;
  };
  // In the expected strings " | " separates words and a plain blank lies inside one word. So "from
  // 5 to 10 | kilos" means that the first four of five tokens became one word.
  const Case cases[] = {
      {"de 5 a 10 kilos", "from 5 to 10 | kilos"},
      {"dos o tres kilos", "2 or 3 | kilos"},
      {"2 , 3 kilos", "2 , 3 | kilos"},
      // The conjunction goes, then the two numerals join with a hyphen.
      {"treinta y dos", "30 -2"},
      {"treinta y dos kilos", "30 -2 | kilos"},
      {"dos y dos", "2 and 2"},  // "dos" has no tens: the conjunction stays
      {"1990 y 2000", "1990 | and | 2000"},  // two years
      {"3 ( 4 ) kilos", "3 ( 4 ) | kilos"},
      // The noun of one number of a range stands, silent, for the other.
      {"de 5 kilos a 10", "of | 5 | kilos | to | 10 | @"},
  };
  for (const Case& c : cases) EXPECT_EQ(Chain(c.window), c.words) << c.window;
  // Run again because the loop leaves the words of its last window behind, and the checks below
  // read the current word list.
  Chain("de 5 a 10 kilos");
  EXPECT_EQ(CodeAt(1, 0), 'h');
  EXPECT_EQ(CodeAt(1, 3), '5');  // the range mark
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(Word(1)->wordId, &start, &length);
  EXPECT_EQ(length, 9);  // "de 5 a 10"
}

TEST_F(NumeralTest, TimesAndHalvesBecomeOneWord) {
  struct Case {
    const char* window;
    const char* words;
  };
  const Case cases[] = {
      {"tres veces m\xA0s", "3 times as | more"},
      {"dos veces m\xA0s", "twice as | more"},
      {"en dos veces m\xA0s", "in | 2 | times | more"},  // "en dos veces" is no multiple
      {"dos veces", "2 | times"},                        // nothing to compare follows
      {"dos kilos y medio", "2 | kilos | and a half"},
  };
  for (const Case& c : cases) EXPECT_EQ(Chain(c.window), c.words) << c.window;
  Chain("tres veces m\xA0s");
  // An assertion that stops the test, since the lines below index readings 0 and 1 and must not
  // run on a shorter list.
  ASSERT_EQ(Word(1)->homonyms.Count(), 3);
  EXPECT_EQ(CodeAt(1, 0), 'd');
  // Compares just the first eight positions of the code, without relying on a terminator after
  // them.
  EXPECT_EQ(std::string(GetGrammarCodeAt(e(), 1, 0), 8), "dhe0y000");
  EXPECT_EQ(Word(1)->homonyms.GetAt(0)->shortCode[0], '\xF7');
  EXPECT_EQ(Word(1)->homonyms.GetAt(1)->shortCode[0], '\x17');
  Chain("dos kilos y medio");
  EXPECT_EQ(CodeAt(3, 30), '5');
  EXPECT_EQ(Word(3)->homonyms.GetAt(0)->shortCode[0], '\xDB');
}

TEST_F(NumeralTest, AnAgeAfterACommaBecomesTheAgeAdjective) {
  // Six tokens become four words: the first comma disappears, "de" and "30" merge, and the second
  // comma stays as word 3.
  EXPECT_EQ(Chain("hombre , de 30 , vive"), "man | 30 -year-old | , | lives");
  EXPECT_EQ(CodeAt(2, 0), 'a');
  EXPECT_EQ(CodeAt(2, 6), 'b');
  EXPECT_EQ(CodeAt(2, 30), 'f');
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(Word(2)->wordId, &start, &length);
  // "hombre" fills offsets 0 to 5 and the comma stands at 7, so "de" starts at 9.
  EXPECT_EQ(start, 9);
  EXPECT_EQ(length, 5);  // "de 30"; the comma before it is gone
}

TEST_F(NumeralTest, OlderThanAnAgeReadsPersonOlder) {
  EXPECT_EQ(Chain("los mayores de 18 a\xA4os"), "the | person older | of | 18 | years");
  // "mayores" is an adjective in the fixture; before "de" and an age its reading becomes a noun.
  EXPECT_EQ(CodeAt(2, 0), 'n');
  EXPECT_EQ(CodeAt(2, 8), 'p');
  EXPECT_EQ(CodeAt(2, 14), 'S');
  const GovernmentFrame& frame = Word(2)->homonyms.GetAt(0)->governments[0];
  EXPECT_EQ(frame.govCode, 'd');
  EXPECT_EQ(frame.subCode, '\xA3');
}

TEST_F(NumeralTest, OrdinalTokensReadAsEnglishOrdinals) {
  struct Case {
    const char* token;
    const char* english;  // null: no ordinal
    int value;            // gender and number
  };
  // The values are 1 masculine singular, 2 feminine singular, 3 masculine plural and 4 feminine
  // plural. The ending must suit the number: "2do" is read, "5do" is refused.
  const Case cases[] = {
      {"1\xA7", "1st", 1},  {"2\xA6", "2nd", 2},  {"3ros", "3rd", 3}, {"1as", "1st", 4},  {"11\xA7", "11th", 1},
      {"22\xA6", "22nd", 2}, {"2do", "2nd", 1},  {"2-do", "2nd", 1},  {"II\xA7", "IInd", 1},
      {"5.\xA7", "5th", 1},  {"3.\xA6", "3rd", 2},  // the abbreviation's period goes
      {"5do", nullptr, 0},   {"los", nullptr, 0}, {"la", nullptr, 0},  {"1-x", nullptr, 0}, {"12", nullptr, 0},
  };
  for (const Case& c : cases) {
    DictEntryRecord& record = e()->entryRecords[0];
    // The marker shows that a refused token writes no translation, and keeps the previous case's
    // result from passing as this one's.
    std::strcpy(record.translation, "untouched");
    const int16_t read = RecognizeOrdinalNumeral(e(), c.token);
    EXPECT_EQ(read, c.english != nullptr ? 1 : 0) << c.token;
    if (c.english == nullptr) {
      EXPECT_STREQ(record.translation, "untouched") << c.token;
      // After a refusal the grammar code may still hold an earlier case's values, so it is not
      // checked.
      continue;
    }
    EXPECT_EQ(std::string(record.translation), std::string(c.english) + "#") << c.token;
    EXPECT_EQ(record.grammarCode[0], 'a') << c.token;
    EXPECT_EQ(record.grammarCode[30], 'x') << c.token;
    // The position holds the raw byte 1 to 4, not a digit character.
    EXPECT_EQ(record.grammarCode[2], char(c.value)) << c.token;
  }
}

TEST_F(NumeralTest, ADayNumberGetsItsSuffix) {
  struct Case {
    const char* number;
    const char* english;
  };
  // 11 and 12 take "th" despite their last digit, while 21 and 23 follow it.
  const Case cases[] = {{"1", "1st"}, {"2", "2nd"}, {"3", "3rd"}, {"4", "4th"},
                        {"11", "11th"}, {"12", "12th"}, {"21", "21st"}, {"23", "23rd"}};
  for (const Case& c : cases) {
    Tokenize(c.number);
    // Called straight after tokenising, without the chain, so the suffix step is tested alone.
    AddOrdinalSuffixAt(e(), 1);
    EXPECT_EQ(Translation(1), c.english) << c.number;
  }
  // "dos" also translates to "2", so the translation alone cannot tell it from the digit; it must
  // stay without a suffix.
  Tokenize("dos");  // a written numeral is no day number
  AddOrdinalSuffixAt(e(), 1);
  EXPECT_EQ(Translation(1), "2");
}

}  // namespace

}  // namespace es_en
