// The English preposition of a time complement, chosen by the Spanish
// preposition's class letter and the complement's noun codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/time_prepositions.h"
#include "engine/spanish_english/synthesis/time_prepositions_quantity.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// Prep words share id 90 and Noun words id 91, so a test that follows words by id has to set
// wordId itself.
W Prep(char letter, const char* text) { return W{90, 'p', {{3, letter}}, {}, -1, -1, text}; }
W Noun(std::vector<Letter> letters, const char* text) { return W{91, 'n', letters, {}, -1, -1, text}; }

class TimePrepositionTest : public ::testing::Test {
 protected:
  void Build(std::vector<P> positions) {
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
  }
  std::string At(int16_t pos, int16_t alt) { return ReadingTexts(GetWordAtAlt(e_.get(), pos, alt)); }
  Engine e_;
};

TEST_F(TimePrepositionTest, BracketedRangeReadsFromTo) {
  const W day = Noun({{32, 'q'}, {9, 'D'}}, "Monday");
  const W friday = Noun({{32, 'q'}, {9, 'D'}}, "Friday");
  Build({P{{W{1, 'k', {}, {}, -1, -1, "(", {}, 0, 0, "("}}}, P{{day}}, P{{Prep('a', "to")}}, P{{friday}},
         P{{W{2, 'k', {}, {}, -1, -1, ")", {}, 0, 0, ")"}}}});
  // p is the index of "Friday", the end of the range. "from" gets a position of its own before
  // "Monday", so the sentence grows from 5 to 6 and p has to follow its word from 3 to 4.
  int16_t p = 3;
  TranslateTimePrepositions(e_.get(), 0, p);
  EXPECT_EQ(p, 4);
  ASSERT_EQ(e_->sentence->Count(), 6);
  const char* expected[] = {"(", "from", "Monday", "to", "Friday", ")"};
  for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(At(i, 0), expected[i]) << i;
}

TEST_F(TimePrepositionTest, FromNowFoldsTwoPositionsAway) {
  Build({P{{Prep('d', "from")}}, P{{W{3, 'd', {{3, 'q'}}, {}, -1, -1, "now"}}}, P{{Prep('a', "to")}},
         P{{Noun({{32, 'q'}}, "week")}}});
  int16_t p = 3;
  TranslateTimePrepositions(e_.get(), 0, p);
  // Two positions leave the sentence, so the noun moves from 3 to 1. The sense of "from now" is
  // carried on as an extra text of the noun, and the preposition left in front is silenced as "@".
  EXPECT_EQ(p, 1);
  ASSERT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(At(0, 0), "@");
  EXPECT_EQ(At(1, 0), "week,from now");
}

TEST_F(TimePrepositionTest, FromNowGivesTheFoldedWordsToThePreposition) {
  ASSERT_TRUE(e_->BuildBuffers());
  Build({P{{Prep('d', "from")}}, P{{W{3, 'd', {{3, 'q'}}, {}, -1, -1, "now"}}}, P{{Prep('a', "to")}},
         P{{Noun({{32, 'q'}}, "week")}}});
  // "desde ahora a una semana": source spans 0+5, 6+5, 12+1, 14+6.
  const int32_t spans[][2] = {{0, 5}, {6, 5}, {12, 1}, {14, 6}};
  int32_t ids[4] = {};
  for (int16_t i = 0; i < 4; ++i) {
    ASSERT_EQ(e_->wordInfo.AddWord(&ids[i]), 1);
    e_->wordInfo.Record(ids[i])->start = spans[i][0];
    e_->wordInfo.Record(ids[i])->length = spans[i][1];
    GetWordAtAlt(e_.get(), i, 0)->wordId = ids[i];
  }
  int16_t p = 3;
  TranslateTimePrepositions(e_.get(), 0, p);
  ASSERT_EQ(p, 1);
  const WordInfo* kept = e_->wordInfo.Record(ids[2]);
  EXPECT_EQ(kept->start, 0);
  // The kept preposition covers everything folded into it: from start 0 to its own end at 12 + 1 =
  // 13. The blanks count too, since the three words alone make 5 + 5 + 1 = 11.
  EXPECT_EQ(kept->length, 13);
  EXPECT_NE(e_->wordInfo.Record(ids[0])->state, 0);
  EXPECT_NE(e_->wordInfo.Record(ids[1])->state, 0);
}

// Rules of classes 'a', 'e' and 'o' over one-position complements: the
// preposition's text and the complement's alternatives afterwards.
TEST_F(TimePrepositionTest, ClassRulesOverTheComplementGroup) {
  // The weekday rule for class 'e' depends on number: with 1, "this Monday" takes "on"; with 2,
  // "this Mondays" keeps the original text.
  const Rows kSingular = {{{kFeatureNumber, 1}}};
  const W article{4, 't', {{3, 'a'}}, {}, -1, -1, "the"};
  const W next{5, 'a', {{30, 'x'}}, {}, -1, -1, "next"};
  const W thisOne{6, 's', {{5, 'c'}}, {}, -1, -1, "this"};
  const W morning{7, 'n', {{65, 'y'}}, kSingular, -1, -1, "morning"};
  const W monday{8, 'n', {{65, 'j'}}, kSingular, -1, -1, "Monday"};
  struct Case {
    const char* name;
    char letter;
    P complement;
    const char* prep;
    const char* group;  // the alternatives' texts, "/"-joined
  };
  // In each row the numbers after the words are the noun's index, then the first and last index of
  // the group. The preposition goes in as "at*", so a row that expects "at*" shows that no rule
  // replaced it.
  const Case cases[] = {
      {"a: day part after an article and an adjective", 'a', P{{article, next, morning}, 2, 0, 2}, "on",
       "the/next/morning"},
      {"a: period with a following adjective 32 '4'", 'a',
       P{{monday, W{9, 'a', {{32, '4'}}, {}, -1, -1, "next"}}, 0, 0, 1}, "on", "Monday/next"},
      {"a: other noun with a following adjective 32 '4'", 'a',
       P{{Noun({{65, 'x'}}, "time"), W{9, 'a', {{32, '4'}}, {}, -1, -1, "next"}}, 0, 0, 1}, "at*", "time/next"},
      {"a: hour, preposition 'e', relative pronoun", 'a',
       P{{article, Noun({{65, 'h'}}, "hour"), Prep('e', "in"), W{10, 'm', {{3, 'q'}}, {}, -1, -1, "that"}}, 1, 0, 3},
       "at", "the/time/@/when"},
      {"a: demonstrative and number before a period 65 'i'", 'a',
       P{{W{13, 's', {{5, 'e'}}, {}, -1, -1, "those"}, W{14, 'h', {}, {}, -1, -1, "five"},
          Noun({{65, 'i'}}, "minutes")}, 2, 0, 2},
       "at", "those/five/minutes"},
      {"e: weekday after an article and an adjective", 'e', P{{article, next, monday}, 2, 0, 2}, "on",
       "the/next/Monday"},
      {"e: weekday after a pronominal adjective 5 'c'", 'e', P{{thisOne, monday}, 1, 0, 1}, "on", "this/Monday"},
      {"e: plural weekday keeps its preposition", 'e',
       P{{thisOne, W{8, 'n', {{65, 'j'}}, {{{kFeatureNumber, 2}}}, -1, -1, "Mondays"}}, 1, 0, 1}, "at*",
       "this/Mondays"},
      {"o: three words ending in an adjective 32 'o'", 'o',
       P{{W{11, 'a', {{30, 'x'}}, {}, -1, -1, "third"}, Noun({{65, 'j'}}, "day"),
          W{12, 'a', {{32, 'o'}}, {}, -1, -1, "running"}}, 1, 0, 2},
       "for", "the/third/day/in a row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({P{{Prep(c.letter, "at*")}}, c.complement});
    int16_t p = 1;
    TranslateTimePrepositions(e_.get(), 0, p);
    EXPECT_EQ(At(0, 0), c.prep);
    std::string group;
    // The group is counted after the call because a rule may add to it: the three words "third day
    // running" come back as four alternatives, with "the" in front and "running" turned into "in a
    // row".
    for (int16_t i = 0; i < GetSlotAt(e_.get(), 1)->Count(); ++i) group += (i ? "/" : "") + At(1, i);
    EXPECT_EQ(group, c.group);
  }
}

// "dos dias antes de la reunion": a predicate of code 130 '3' right before
// the preposition; the preposition goes and the class-'d' one reads "ahead of".
TEST_F(TimePrepositionTest, PeriodAfterAnAheadVerbReadsAheadOf) {
  // The two runs differ in one code letter of the verb. With '3' the later "of" at position 3
  // turns into "ahead of"; with '0' it is left as it was.
  for (const char code : {'3', '0'}) {
    SCOPED_TRACE(code);
    Build({P{{W{1, 'v', {{130, code}}, {}, -1, -1, "be"}}}, P{{Prep('a', "to")}}, P{{Noun({{65, 'i'}}, "days")}},
           P{{Prep('d', "of")}}, P{{Noun({}, "meeting")}}});
    e_->predicate[0] = 0;
    int16_t p = 2;
    TranslateTimePrepositions(e_.get(), 0, p);
    EXPECT_EQ(At(1, 0), "@");  // a period complement silences it either way
    EXPECT_EQ(At(3, 0), code == '3' ? "ahead of" : "of");
  }
}

TEST_F(TimePrepositionTest, UntilOrUpTo) {
  struct Case {
    const char* name;
    P complement;
    const char* prep;
    const char* first;  // alternative 0 afterwards
  };
  const W article{4, 't', {{3, 'b'}}, {}, -1, -1, "the"};
  const W two{5, 'h', {}, {}, -1, -1, "two"};
  // The dictionary text "till" differs from both results, so the last row shows a preposition left
  // alone. An hour noun needs the numeral before it for "up to": "the two hours" gets it and
  // silences the article, while "the hour" reads "until" and keeps its article.
  const Case cases[] = {
      {"period noun 65 'e'", P{{Noun({{65, 'e'}}, "year")}}, "up to", "year"},
      {"numeral with one translation", P{{article, two, Noun({{65, 'h'}}, "hours")}, 2, 0, 2}, "up to", "@"},
      {"hour noun otherwise", P{{article, Noun({{65, 'h'}}, "hour")}, 1, 0, 1}, "until", "the"},
      {"noun code 31 'c'", P{{Noun({{31, 'c'}}, "end")}}, "until", "end"},
      {"no time noun", P{{Noun({}, "house")}}, "till", "house"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({P{{Prep('h', "till")}}, c.complement});
    int16_t p = 1;
    TranslateTimePrepositions(e_.get(), 0, p);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(At(0, 0), c.prep);
    EXPECT_EQ(At(1, 0), c.first);
  }
}

// "desde enero y hasta marzo": the "y" before "hasta" goes; without a time
// noun on both sides of the range it stays.
TEST_F(TimePrepositionTest, RangeTailDropsTheConjunctionBeforeUntil) {
  for (const bool timeNoun : {true, false}) {
    SCOPED_TRACE(timeNoun);
    // Without codes the first noun isn't a time noun, but "March" still is, so "until" is chosen
    // in both runs.
    const std::vector<Letter> first = timeNoun ? std::vector<Letter>{{32, 'q'}, {31, 'c'}} : std::vector<Letter>{};
    Build({P{{Prep('d', "from")}}, P{{Noun(first, "January")}}, P{{W{3, 'c', {{3, 'y'}}, {}, -1, -1, "and"}}},
           P{{Prep('h', "till")}}, P{{Noun({{32, 'q'}, {31, 'c'}}, "March")}}});
    int16_t p = 4;
    TranslateTimePrepositions(e_.get(), 0, p);
    ASSERT_EQ(e_->sentence->Count(), timeNoun ? 4 : 5);
    EXPECT_EQ(At(timeNoun ? 2 : 3, 0), "until");
    EXPECT_EQ(At(2, 0), timeNoun ? "until" : "and");
  }
}

TEST_F(TimePrepositionTest, DayPartAfterClassO) {
  struct Case {
    char article;
    const char* prep;
  };
  // The noun's codes stay the same; the article's class letter alone decides between "in" and
  // "during".
  for (const Case& c : {Case{'a', "in"}, Case{'b', "during"}}) {
    Build({P{{Prep('o', "by")}},
           P{{W{4, 't', {{3, c.article}}, {}, -1, -1, "the"}, Noun({{65, 'y'}, {32, 'q'}}, "morning")}, 1, 0, 1}});
    int16_t p = 1;
    TranslateTimePrepositions(e_.get(), 0, p);
    EXPECT_EQ(At(0, 0), c.prep);
  }
  // A lone daytime noun would otherwise read "per".
  Build({P{{Prep('o', "by")}}, P{{Noun({{65, 'y'}, {32, 'q'}}, "morning")}}});
  int16_t p = 1;
  TranslateTimePrepositions(e_.get(), 0, p);
  EXPECT_EQ(At(0, 0), "in");
}

TEST_F(TimePrepositionTest, DayPartRegroupingKeepsStoredPositions) {
  // The part of the day and the weekday share one slot with the article and "of". Regrouping puts
  // "Monday" first and the part of the day last, now reading "afternoon", while the four
  // alternatives stay four.
  Build({P{{W{7, 'v', {}, {}, -1, -1, "work"}}},
         P{{Prep('e', "in")}},
         P{{W{4, 't', {{3, 'a'}}, {}, -1, -1, "the"}, Noun({{65, 'a'}}, "evening"), Prep('d', "of"),
            Noun({{65, 'n'}}, "Monday")},
           1, 0, 3}});
  e_->predicate[0] = 0;
  // The object points at the group in position 2. When the preposition at 1 goes, this stored
  // index has to become 1 with it, whereas the predicate at 0 lies before the gap and stays.
  e_->objects[0][0].word = 2;
  e_->objects[0][0].predicatePos = 0;
  PositionChecker checker(e_.get());
  int16_t p = 2;
  TranslateTimePrepositions(e_.get(), 0, p);
  EXPECT_EQ(p, 1);
  ASSERT_EQ(e_->sentence->Count(), 2);
  CWordSlot* slot = GetSlotAt(e_.get(), 1);
  ASSERT_EQ(slot->Count(), 4);
  EXPECT_EQ(At(1, 0), "Monday");
  EXPECT_EQ(ReadingTexts(slot->GetAt(3)), "afternoon");
  EXPECT_EQ(e_->predicate[0], 0);
  EXPECT_TRUE(checker.Check().empty());
}

TEST_F(TimePrepositionTest, PronounComplementTakesTheObjectFormAndBadPositionsStay) {
  Build({P{{Prep('z', "with")}}, P{{W{8, 'm', {}, {}, -1, -1, "he"}}}});
  int16_t p = 1;
  TranslateTimePrepositions(e_.get(), 0, p);
  EXPECT_EQ(At(0, 0), "with");
  // Position 0 has no room for a preposition in front, and 7 is past the end of a two-position
  // sentence; the call has to return from both, and 7 comes back unchanged.
  int16_t bad = 0;
  TranslateTimePrepositions(e_.get(), 0, bad);
  bad = 7;
  TranslateTimePrepositions(e_.get(), 0, bad);
  EXPECT_EQ(bad, 7);
}

TEST_F(TimePrepositionTest, WeekdayWithoutPrepositionGetsOn) {
  Build({P{{W{7, 'v', {}, {}, -1, -1, "arrived"}}}, P{{Noun({{31, 'b'}, {32, 'q'}}, "Monday")}}});
  e_->predicate[0] = 0;
  PositionChecker checker(e_.get());
  TranslateSomeOnlyLater(e_.get(), 0, 1, 0);
  ASSERT_EQ(e_->sentence->Count(), 2);
  CWordSlot* slot = GetSlotAt(e_.get(), 1);
  // "on" goes in as an alternative at the front of the noun's own slot, unlike "from" in a
  // bracketed range, which takes a position. The sentence keeps its 2 positions, so no stored
  // index has to shift.
  ASSERT_EQ(slot->Count(), 2);
  EXPECT_EQ(At(1, 0), "on");
  EXPECT_EQ(At(1, 1), "Monday");
  EXPECT_TRUE(checker.Check().empty());
}

TEST_F(TimePrepositionTest, LaterAndOnlyPhrases) {
  const W days = Noun({{65, 'j'}, {32, 'q'}}, "days");
  const W later{3, 'd', {{3, 'e'}}, {}, -1, -1, "after"};
  // The bare noun gets "some" as an added text in its own word, while a group that already has its
  // own "some" has that word replaced by "a few"; the adverb reads "later" in both.
  Build({P{{days}}, P{{later}}});
  TranslateSomeOnlyLater(e_.get(), 0, 0, 0);
  EXPECT_EQ(At(0, 0), "some,days");
  EXPECT_EQ(At(1, 0), "later");
  Build({P{{W{4, 's', {{8, 'p'}}, {}, -1, -1, "some"}, days}, 1, 0, 1}, P{{later}}});
  TranslateSomeOnlyLater(e_.get(), 0, 0, 0);
  EXPECT_EQ(At(0, 0), "a few");
  EXPECT_EQ(At(1, 0), "later");
  // "only" joins the group, which then takes no preposition.
  Build({P{{W{7, 'v', {}, {}, -1, -1, "work"}}}, P{{W{3, 'd', {{3, 'a'}}, {}, -1, -1, "just"}}},
         P{{Noun({{32, 'q'}}, "hours")}}});
  // The adverb's position disappears as it joins the noun at the front of the group: 3 positions
  // become 2.
  TranslateSomeOnlyLater(e_.get(), 0, 2, 0);
  ASSERT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(At(1, 0), "only");
  EXPECT_EQ(At(1, 1), "hours");
}

TEST_F(TimePrepositionTest, GroupRightAfterABracketGetsNoPreposition) {
  // The noun has the same codes 31 'b' and 32 'q' that bring "on" after a verb; the bracket right
  // before it is what holds the word back, so the slot keeps its one alternative.
  Build({P{{W{1, 'k', {}, {}, -1, -1, "(", {}, 0, 0, "("}}}, P{{Noun({{32, 'q'}, {31, 'b'}}, "Monday")}}});
  TranslateSomeOnlyLater(e_.get(), 0, 1, 0);
  EXPECT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(GetSlotAt(e_.get(), 1)->Count(), 1);
  EXPECT_EQ(At(1, 0), "Monday");
}

}  // namespace

}  // namespace es_en
