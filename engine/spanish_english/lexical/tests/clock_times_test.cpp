// Clock times: "a las dos", "las dos y diez", "las tres menos cuarto", "a
// las 10:30" fold into one time word, and the a.m./p.m. pass reads noon and
// midnight right.
#include <gtest/gtest.h>

#include "engine/spanish_english/lexical/clock_times.h"
#include "engine/spanish_english/lexical/tests/number_chain.h"

namespace es_en {

namespace {

constexpr char kTimes[] = R"(
dictionary SE
entry a
  features preposition, 3=a
  tr to
entry hacia
  features preposition, 3=y
  tr towards
entry con
  features preposition, 3=c
  tr with
entry las
  features article, 2=\x04, 3=a
  tr the
entry la
  features article, 2=\x02, 3=a
  tr the
entry una
  features article, 2=\x02, 3=b
  tr a
entry una
  features numeral, 2=01, 4=\x02
  tr 1
entry dos
  features numeral, 2=02, 4=\x0B
  tr 2
entry tres
  features numeral, 2=03, 4=\x0B
  tr 3
entry diez
  features numeral, 2=10, 4=\x0B
  tr 10
entry treinta
  features numeral, 2=30, 4=\x0B
  tr 30
entry y
  features conjunction, 3=y
  tr and
entry menos
  features adverb, 3=h
  tr less
entry cuarto
  features noun, paradigm libro, 31=l
  tr quarter | house
entry medio
  features adjective, paradigm nuevo, 32=u
  tr half | new
entry media
  features adjective, 2=\x02!, 32=u
  tr half
entry tarde
  features noun, 2=\x02(, 65=a
  tr late
entry casa
  features noun, paradigm casa
  tr house | house
)";

using ClockTimeTest = number_chain::NumberChainTest<kTimes>;

TEST_F(ClockTimeTest, TheArticleAndTheHourBecomeOneTimeWord) {
  struct Case {
    const char* window;
    const char* words;
  };
  const Case cases[] = {
      {"a las dos", "to | 2 o'clock"},
      {"hacia las 14", "towards | 14 o'clock"},
      {"a las 10:30", "to | 10:30"},
      {"a las 10h30", "to | 10:30"},
      {"a las 9h", "to | 9 o'clock"},
      {"a las dos y diez", "to | 10 after 2"},
      {"a las tres menos cuarto", "to | a quarter of 3"},
      {"a las tres y media", "to | half after 3"},
      {"a las dos diez", "to | 10 after 2"},
      {"a la una", "to | 1 o'clock"},
      // Not a time: no time preposition, no hour, "la una" first in the sentence.
      {"con las dos", "with | the | 2"},
      {"a las treinta", "to | the | 30"},
      {"la una", "the | a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Chain(c.window), c.words) << c.window;
}

TEST_F(ClockTimeTest, TheTimeWordIsANounMarkedAsAClockHour) {
  Chain("a las dos");
  EXPECT_EQ(Word(2)->wordClass, 'n');
  EXPECT_EQ(CodeAt(2, 0), 'n');
  EXPECT_EQ(CodeAt(2, 65), 'O');
  EXPECT_EQ(CodeAt(2, 32), 'q');
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(Word(2)->wordId, &start, &length);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(length, 7);  // "las dos"
}

// "a las 12" is noon, "a las 0" and "a las 24" midnight (the old rule's table
// put noon before noon and midnight after it); "a las 20" is an hour too,
// although the agreement digit of 20 is no units digit.
TEST_F(ClockTimeTest, marks_noon_pm_and_midnight_am) {
  struct Case {
    const char* hour;
    const char* marked;
  };
  const Case cases[] = {{"0", "12 a.m."},  {"1", "1 a.m."},   {"9", "9 a.m."},    {"10", "10 a.m."},
                        {"11", "11 a.m."}, {"12", "12 p.m."}, {"13", "1 p.m."},   {"14", "2 p.m."},
                        {"20", "8 p.m."},  {"23", "11 p.m."}, {"24", "12 a.m."}};
  for (const Case& c : cases) {
    Chain(std::string("a las ") + c.hour);
    ASSERT_EQ(CanMarkAmPm(e(), 2), 1) << c.hour << ": " << number_chain::Words(e());
    MarkAmPm(e(), 2);
    EXPECT_EQ(number_chain::Translations(e(), 2), c.marked) << c.hour;
  }
}

TEST_F(ClockTimeTest, OnlyAPlainHourIsMarkedAndDropOClockLeavesTheHour) {
  Chain("a las 10:30");
  EXPECT_EQ(CanMarkAmPm(e(), 2), 0);
  MarkAmPm(e(), 2);
  EXPECT_EQ(number_chain::Translations(e(), 2), "10:30");
  Chain("a las dos");
  DropOClock(e(), 2);
  EXPECT_EQ(number_chain::Translations(e(), 2), "2");
  EXPECT_EQ(CanMarkAmPm(e(), 2), 0);  // no "o'clock" any more
}

TEST_F(ClockTimeTest, TimesOfDayReadMorningAndAfternoon) {
  Tokenize("tarde casa");
  SetMorningAfternoon(e(), 1);
  SetMorningAfternoon(e(), 2);
  EXPECT_EQ(Translation(1), "afternoon");
  EXPECT_EQ(Translation(2), "house");
}

TEST_F(ClockTimeTest, HourNumbersAndTimePrepositions) {
  struct Case {
    const char* window;
    int16_t hour;
    int16_t minutes;
  };
  const Case cases[] = {{"dos", 1, 0},   {"24", 1, 0},    {"20", 1, 0},  {"25", 0, 0},   {"treinta", 0, 0},
                        {"9h", 1, 0},    {"10:30", 1, 1}, {"19h05", 1, 1}, {"30:10", 0, 0}};
  for (const Case& c : cases) {
    Tokenize(c.window);
    int16_t minutes = 0;
    EXPECT_EQ(IsHourNumber(e(), 1, &minutes), c.hour) << c.window;
    EXPECT_EQ(minutes, c.minutes) << c.window;
  }
  Tokenize("a hacia con casa");
  EXPECT_EQ(IsTimePreposition(e(), 1), 1);
  EXPECT_EQ(IsTimePreposition(e(), 2), 1);
  EXPECT_EQ(IsTimePreposition(e(), 3), 0);
  EXPECT_EQ(IsTimePreposition(e(), 4), 0);
}

}  // namespace

}  // namespace es_en
