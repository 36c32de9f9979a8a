// Dates, years, ages and elapsed times in the per-word chain of the lexical
// phase: the words of a date become one word with its English wording.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/dates_prepositions.h"
#include "engine/spanish_english/lexical/dates_rules.h"
#include "engine/spanish_english/lexical/tests/number_chain.h"

namespace es_en {

namespace {

constexpr char kDates[] = R"(
dictionary SE
entry el
  features article, 2=\x01, 3=a
  tr the
entry los
  features article, 2=\x03, 3=a
  tr the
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
entry que
  features subordinator, 3=e
  tr that
entry cinco
  features numeral, 2=05, 4=\x0B
  tr five
entry dos
  features numeral, 2=02, 4=\x0B
  tr two
entry veinte
  features numeral, 2=20, 4=\x0B
  tr twenty
entry mayo
  features noun, 2=\x01(, 31=c, 32=q
  tr May
entry lunes
  features noun, 2=\x01(, 31=b, 32=q
  tr Monday
entry d\xA1\x61
  features noun, 2=\x01(, 32=q, 65=j
  tr day
entry a\xA4o
  features noun, 2=\x01(, 32=q, 65=i
  tr year
entry a\xA4os
  features noun, 2=\x03(, 32=q, 65=i
  tr years
entry finales
  features adjective, 2=\x0B!, 32=3
  tr last
entry lleg\xA2
  features verb, 2=j
  tr arrived
entry vivo
  features verb, 2=j
  tr live
entry hace
  features verb, 2=j, 130=7
  tr does
entry s\xA2lo
  features adverb, 3=w
  tr only
entry apenas
  features adverb, 3=v
  tr hardly
entry apenas
  features adjective, 2=\x0B!, 32=H
  tr scarcely
entry por
  features preposition, 3=o
  tr by
entry la
  features article, 2=\x02, 3=a
  tr the
entry una
  features article, 2=\x02, 3=b
  tr a
entry tarde
  features noun, 2=\x02(, 65=a
  tr evening
entry ma\xA4\x61na
  features noun, 2=\x02(, 65=y
  tr morning
entry noche
  features noun, 2=\x02(, 65=u
  tr night
entry mediod\xA1\x61
  features noun, 2=\x01(, 65=v
  tr noon
entry ayer
  features noun, 2=\x01(, 65=n
  tr yesterday
entry siglo
  features noun, 2=\x01(, 32=q, 65=\xED
  tr century
entry kilos
  features noun, 2=\x03(, 31=r, 32=y
  tr kilos
entry dieciocho
  features noun, 2=\x01(, 65=O
  tr 18
entry medianoche
  features noun, 2=\x02(, 65=\xEF
  tr midnight
entry ochenta
  features numeral, 2=80, 4=\x0B
  short \xC0
  tr eighty
entry \x82poca
  features noun, 2=\x02(, 32=q, 65=3
  tr period
entry siglos
  features noun, 2=\x03(, 32=q, 65=\xED
  tr centuries
)";

class DateTest : public number_chain::NumberChainTest<kDates> {
 protected:
  // The numeral and date steps of the chain at every word, as the phase runs them.
  std::string Dates(const std::string& window) {
    Tokenize(window);
    return RunDates();
  }
  std::string RunDates() {
    CEngine* engine = e();
    engine->wordInfo.AssignWordIds(engine->wordList);
    for (engine->wordCount = 1; engine->wordCount <= engine->wordList->Count(); ++engine->wordCount) {
      NumeralStep(engine);
      TranslateDateExpressions(engine);
    }
    return number_chain::Words(engine);
  }
  // The source span of word p as (start, length).
  std::pair<int32_t, int32_t> Span(int p) {
    int32_t start = 0, length = 0;
    e()->wordInfo.GetSourceSpan(Word(p)->wordId, &start, &length);
    return {start, length};
  }
};

struct Case {
  const char* window;
  const char* words;
};

TEST_F(DateTest, DatesBecomeOneWord) {
  const Case cases[] = {
      {"el 5 de mayo de 2003", "the | May 5 , 2003"},
      {"cinco de mayo", "five of May"},
      {"el d\xA1\x61 5 de mayo", "the | May 5"},
      {"5 mayo", "May 5"},
      {"lunes 5 de mayo", "Monday , the 5th of May"},
      {"lunes , 5", "Monday , the 5th"},
      {"mayo de 99", "May , 99"},
      {"el a\xA4o 1990", "the | year 1990"},
      {"el a\xA4o de 1990", "the | year 1990"},
  };
  for (const Case& c : cases) EXPECT_EQ(Dates(c.window), c.words) << c.window;
}

TEST_F(DateTest, DecadesCenturiesAndChainsOfDays) {
  const Case cases[] = {
      {"los a\xA4os 60", "the | 60s"},
      {"el siglo XX", "the | XXth century"},
      {"el s. XX", "the | XXth century"},
      {"el d\xA1\x61 5 y 6", "the | 5th and 6th"},
  };
  for (const Case& c : cases) EXPECT_EQ(Dates(c.window), c.words) << c.window;
}

TEST_F(DateTest, ANumberThatCanBeAYearJoinsTheSilentYearNoun) {
  Tokenize("el a\xA4o dos");
  std::strcpy(FirstHomonym(Word(3))->shortCode, "\xC0");
  EXPECT_EQ(RunDates(), "the | two");
  EXPECT_TRUE(IsNounAt(e(), 2));
  EXPECT_EQ(Dates("el a\xA4o dos"), "the | year | two");  // without the mark: two words
}

// Each number of the chain gets a second reading marked 0xBA: the numbers
// before a conjunction keep only that one, the last keeps both, so the day
// word (every reading of each joined with every other) ends with 1 x 1 x 2.
TEST_F(DateTest, OnlyTheLastNumberOfADayChainKeepsAllItsReadings) {
  Tokenize("el d\xA1\x61 cinco y dos");
  for (int p : {3, 5}) {
    CHomonym* marked = new CHomonym(*FirstHomonym(Word(p)));
    std::strcpy(marked->shortCode, "\xBA");
    Word(p)->homonyms.Append(marked);
  }
  EXPECT_EQ(RunDates(), "the | five and two");
  EXPECT_EQ(Word(2)->homonyms.Count(), 2);
}

TEST_F(DateTest, ATensNumeralMarkedAsAYearBecomesItsDecade) {
  EXPECT_EQ(Dates("los ochenta"), "the | eighty");
  EXPECT_EQ(GetCodeOfClassAt(e(), 2, 'n', 65), 'i');
  EXPECT_EQ(GetWordAt(e(), 2)->wordClass, 'n');
  EXPECT_EQ(Dates("la \x82poca de los ochenta"), "the | eighty");
  EXPECT_EQ(Span(1), std::make_pair(0, 15));  // "la \x82poca de los" went into the article
  EXPECT_EQ(Dates("los veinte"), "the | twenty");  // without the mark it stays a numeral
  EXPECT_EQ(IsNounAt(e(), 2), 0);
}

TEST_F(DateTest, ARangeOfCenturiesStaysPlural) {
  EXPECT_EQ(Dates("los siglos XV y XVI"), "the | XVth and XVIth centuries");
  EXPECT_NE(CanBePluralAt(e(), 2, 'n'), 0);
  EXPECT_EQ(CanBeSingularAt(e(), 2, 'n'), 0);
  EXPECT_EQ(Dates("el siglo XX"), "the | XXth century");
  EXPECT_EQ(CanBePluralAt(e(), 2, 'n'), 0);
}

TEST_F(DateTest, TheSecondYearOfARangeReadsAsTheFirst) {
  EXPECT_EQ(Dates("de 1990 a los 95"), "of | 1990 | to | 95");
  EXPECT_EQ(GetCodeOfClassAt(e(), 4, 'n', 65), 'i');
  EXPECT_EQ(GetCodeOfClassAt(e(), 4, 'n', 34), 'z');
  EXPECT_EQ(Span(4), std::make_pair(10, 6));  // the article's span stays with the number
  EXPECT_EQ(Dates("de 1990 a los 5"), "of | 1990 | to | the | 5");  // one digit: no year
}

TEST_F(DateTest, ARangeBeforeAMonthIsExpandedOnceWithTheFirstNumbersId) {
  EXPECT_EQ(Dates("de 5 a 10 de mayo"), "of | May 5 | to | May 10");
  Tokenize("de 5 a 10 de mayo");
  e()->wordInfo.AssignWordIds(e()->wordList);
  const int32_t five = Word(2)->wordId;
  int16_t p = 2;
  ApplyDateRules(e(), &p);
  ASSERT_EQ(Texts(), "de|5|de|mayo|a|10|de|mayo");
  EXPECT_EQ(Word(3)->wordId, five);
  EXPECT_EQ(Word(4)->wordId, five);
  p = 2;
  ApplyDateRules(e(), &p);  // the copies end the pattern
  EXPECT_EQ(Count(), 8);
}

TEST_F(DateTest, AbsorbedWordsGiveTheirSpansToTheDate) {
  Dates("el 5 de mayo de 2003");
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Span(2), std::make_pair(3, 17));
}

TEST_F(DateTest, ADigitTokenWithAPointIsLeftAlone) {
  const std::string before = Dates("1.000 de mayo");
  EXPECT_EQ(Count(), 3) << before;
}

TEST_F(DateTest, OnlyFourDigitTokensFrom1001To2499AreBareYears) {
  struct YearCase {
    const char* window;
    bool year;
  };
  const YearCase cases[] = {{"en 1001", true},  {"en 2499", true}, {"en 1000", false},
                            {"en 2500", false}, {"en 199", false}, {"en 01990", false}};
  for (const YearCase& c : cases) {
    Dates(c.window);
    ASSERT_EQ(Count(), 2) << c.window;
    EXPECT_EQ(IsNounAt(e(), 2) != 0, c.year) << c.window;
    EXPECT_EQ(GetCodeOfClassAt(e(), 2, 'n', 65) == 'i', c.year) << c.window;
  }
  EXPECT_EQ(Dates("en 1990"), "in | 1990");
  EXPECT_EQ(Span(2), std::make_pair(3, 4));  // the inserted noun takes the number's place
}

TEST_F(DateTest, ElapsedTimesAndAges) {
  const Case cases[] = {
      {"lleg\xA2 hace dos a\xA4os", "arrived | two | years ago"},
      // The adverb changes places with the verb; its adjective reading gives the word.
      {"lleg\xA2 hace apenas dos a\xA4os", "arrived | scarcely | two | years ago"},
      {"hace dos a\xA4os que vivo", "for two | years | live"},
      {"hace s\xA2lo dos a\xA4os que vivo", "it is only two | years that | live"},
      {"a los veinte a\xA4os", "at the age of twenty"},
      {"a finales de a\xA4o", "at the end of | year"},
  };
  for (const Case& c : cases) EXPECT_EQ(Dates(c.window), c.words) << c.window;
}

// --- The prepositions of time expressions in the clause stage ---------------------------

class DatePrepositionTest : public DateTest {
 protected:
  void TearDown() override {
    if (e() != nullptr) {
      delete e()->sentence;
      e()->sentence = nullptr;
    }
    DateTest::TearDown();
  }
  // The window's words as sentence positions: each group lists word-list
  // positions (1-based) of one slot, whose last word is its current one.
  void Slots(const std::string& window, const std::vector<std::vector<int>>& groups) {
    Tokenize(window);
    CEngine* engine = e();
    engine->wordInfo.AssignWordIds(engine->wordList);
    delete engine->sentence;
    engine->sentence = new CSentence(nullptr);
    for (const std::vector<int>& group : groups) {
      CWordSlot* slot = new CWordSlot(*engine->wordList->Get(group[0]), 0);
      for (size_t k = 1; k < group.size(); ++k) slot->InsertAt(slot->Count(), new CWord(*engine->wordList->Get(group[k])));
      slot->current = static_cast<int16_t>(group.size() - 1);
      engine->sentence->Append(slot);
    }
    delete engine->wordList;
    engine->wordList = nullptr;
    engine->sentenceClauseStart = 0;
    engine->sentenceClauseEnd = static_cast<int16_t>(engine->sentence->Count() - 1);
  }
  // Every position as its alternatives' translations, " | " between positions.
  std::string Positions() {
    std::string out;
    for (int i = 0; i < e()->sentence->Count(); ++i) {
      const CWordSlot* slot = e()->sentence->GetAt(i);
      out += i > 0 ? " | " : "";
      for (int a = 0; a < slot->Count(); ++a) {
        const CHomonym* h = FirstHomonym(slot->GetAt(a));
        for (int t = 0; h != nullptr && t < h->Count(); ++t) out += std::string(a + t > 0 ? " " : "") + h->GetAt(t)->text;
      }
    }
    return out;
  }
  std::string Choose() {
    ChooseDatePreposition(e());
    return Positions();
  }
  void SetNounCode(int p, int k, char ch) { SetCodeOfClassAt(e(), static_cast<int16_t>(p), 'n', static_cast<int16_t>(k), ch); }
};

const std::vector<std::vector<int>> kClockTime = {{1}, {2}, {3, 4}};

TEST_F(DatePrepositionTest, AClockTimeInDigitsTakesAmOrPm) {
  Slots("dieciocho de la tarde", kClockTime);
  GetWordAt(e(), 0)->tokenClass = 'H';  // one translation, not a dictionary word
  EXPECT_EQ(Choose(), "18 p.m.");
  Slots("dieciocho de la ma\xA4\x61na", kClockTime);
  GetWordAt(e(), 0)->tokenClass = 'H';
  EXPECT_EQ(Choose(), "18 a.m.");
}

TEST_F(DatePrepositionTest, AClockTimeInWordsTakesAPreposition) {
  struct Case {
    const char* window;
    int code;  // noun position 10 'b' or 11 '3' on the time of day, or none
    const char* positions;
  };
  const Case cases[] = {
      {"dieciocho de la tarde", 0, "18 in the afternoon"},
      {"dieciocho de la tarde", 10, "18 on @ afternoon"},
      {"dieciocho de la tarde", 11, "18 @ @ afternoon"},
      {"dieciocho de la ma\xA4\x61na", 0, "18 in the morning"},
      {"dieciocho de la mediod\xA1\x61", 0, "18 at @ noon"},
      {"dieciocho de la medianoche", 0, "18 at @ midnight"},
      {"dieciocho de la noche", 0, "18 at @ night"},
  };
  for (const Case& c : cases) {
    Slots(c.window, kClockTime);
    if (c.code == 10) SetNounCode(2, 10, 'b');
    if (c.code == 11) SetNounCode(2, 11, '3');
    EXPECT_EQ(Choose(), c.positions) << c.window << " " << c.code;
  }
}

TEST_F(DatePrepositionTest, ARangeOfTimesOfDayIsLeftToTheCoordination) {
  Slots("dieciocho de la tarde a la noche", {{1}, {2}, {3, 4}, {5}, {6, 7}});
  EXPECT_EQ(Choose(), "18 | of | the evening | to | the night");
}

TEST_F(DatePrepositionTest, WeekdayAndPartOfDayBecomeOnePosition) {
  Slots("lunes por la ma\xA4\x61na", {{1}, {2}, {3, 4}});
  EXPECT_EQ(Choose(), "Monday @ @ morning");
  Slots("lunes por una ma\xA4\x61na", {{1}, {2}, {3, 4}});  // any article goes silent, not only "la"
  EXPECT_EQ(Choose(), "Monday @ @ morning");
}

TEST_F(DatePrepositionTest, ThePartOfADayTakesTheDayInFront) {
  // Not first in the sentence: SetMorningAfternoon reads 1-based positions.
  Slots("vivo la tarde de ayer", {{1}, {2, 3}, {4}, {5}});
  EXPECT_EQ(Choose(), "live | @ yesterday afternoon");
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(GetWordAt(e(), 1)->wordId, &start, &length);
  EXPECT_EQ(start + length, 21);  // "de ayer" went into the time of day
  Slots("en la tarde de ayer", {{1}, {2, 3}, {4}, {5}});
  EXPECT_EQ(Choose(), "in | the evening | of | yesterday");  // "en" before it blocks the rule
}

TEST_F(DatePrepositionTest, AMeasureNounTakesItsDePhraseOfTime) {
  Slots("kilos de mayo", {{1}, {2}, {3}});
  EXPECT_EQ(Choose(), "the kilos of May");  // article type 3: the definite article
  Slots("kilos de mayo , mayo", {{1}, {2}, {3}, {4}, {5}});
  EXPECT_EQ(Choose(), "kilos | of | May | , | May");  // a coordination of time nouns follows
}

// "..., de ayer y ayer" with nothing after: the enumeration would join up to
// a comma that is not there, so only the "de" phrase joins.
TEST_F(DatePrepositionTest, ADePhraseJoinsOnlyUpToPositionsThatExist) {
  Slots("kilos de mayo , de ayer y ayer", {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}});
  EXPECT_EQ(Choose(), "the kilos of May , of yesterday | and | yesterday");
}

TEST_F(DatePrepositionTest, CoordinatedDatesAfterLikePrepositionsJoin) {
  Slots("de mayo , de mayo", {{1}, {2}, {3}, {4}, {5}});
  SetNounCode(1, 9, 'D');
  SetNounCode(4, 9, 'D');
  EXPECT_EQ(Choose(), "of | May , @ May");
}

}  // namespace

}  // namespace es_en
