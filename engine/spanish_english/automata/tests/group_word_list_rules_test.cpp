// The word-list rules around the noun-group automaton, on word-list fixtures.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/group_word_list_rules.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace word_fixtures;

namespace {

constexpr int16_t kFixed = kFixedTextCode;

CHomonym* Ms(CHomonym* h) { return WithRow(h, {{kFeaturePerson, 4}, {kFeatureNumber, 2}, {kFeatureGender, 1}}); }

// A clock hour as the time rules leave it: "H" and "o'clock" (a third
// translation makes it not plain).
CWord* Hour(const char* hour, bool plain = true) {
  if (plain) return Word({CodedReading('n', {{65, 'O'}}, "", {{hour, kFixed, 0}, {"o'clock", kFixed, 0}})}, hour);
  return Word({CodedReading('n', {{65, 'O'}}, "", {{hour, kFixed, 0}, {"o'clock", kFixed, 0}, {"x", kFixed, 0}})}, hour);
}
CWord* Comma() { return Word({CodedReading(',', {}, "", {{",", kFixed, 0}})}, ","); }

// "tan" as the adverb of W5: "so" before its first translation index.
CWord* AsAdverb() {
  CHomonym* h = CodedReading('d', {{5, 'j'}}, "", {{"so", kFixed, 0}, {"soon", kFixed, 0}});
  h->firstIndex = 1;
  return Word({h}, "pronto");
}
CWord* Como() { return Word({CodedReading('c', {{3, '2'}}, "", {{"like", kFixed, 0}}), CodedReading('j')}, "como"); }

class WordListRules : public ::testing::Test {
 protected:
  CEngine* e() { return env_.engine(); }
  std::string At(int p) { return Describe(*GetWordAt(e(), static_cast<int16_t>(p))); }
  EngineWithWords env_;
};

TEST_F(WordListRules, ClockHourChainsAreMarkedTogether) {
  env_.UseWordList({Hour("14"), Comma(), Hour("9"), Comma(), Hour("16")});
  ApplyWordListRules(e());
  EXPECT_EQ(At(1), "n:2,p.m.");
  EXPECT_EQ(At(3), "n:9,a.m.");
  EXPECT_EQ(At(5), "n:4,p.m.");

  // A member that is not plain ends the chain, whose members only lose
  // "o'clock"; the walk goes on two positions after it, where the other
  // rules run, so the hour there stays as the time rules left it.
  env_.UseWordList({Hour("14"), Comma(), Hour("9", false), Comma(), Hour("16")});
  ApplyWordListRules(e());
  EXPECT_EQ(At(1), "n:14");
  EXPECT_EQ(At(3), "n:9,o'clock,x");
  EXPECT_EQ(At(5), "n:16,o'clock");

  // A first member that is not plain is a chain of its own; the hours after
  // the next one make a chain again.
  env_.UseWordList({Hour("14", false), Comma(), Hour("9"), Comma(), Hour("16"), Comma(), Hour("15")});
  ApplyWordListRules(e());
  EXPECT_EQ(At(1), "n:14,o'clock,x");
  EXPECT_EQ(At(3), "n:9,o'clock");
  EXPECT_EQ(At(5), "n:4,p.m.");
  EXPECT_EQ(At(7), "n:3,p.m.");
}

TEST_F(WordListRules, ClockHourChainMovesTheWalkPastIt) {
  env_.UseWordList({Hour("14"), Comma(), Hour("9"), AsAdverb(), Como(), Word({CodedReading('n')})});
  ApplyWordListRules(e());
  EXPECT_EQ(e()->wordList->Count(), 6);
  EXPECT_EQ(At(4), "d:so,soon");  // the word after the chain's last member is never tried
}

TEST_F(WordListRules, AsOnBothSides) {
  env_.UseWordList({Word({CodedReading('v')}), AsAdverb(), Como(), Word({CodedReading('n')})});
  ApplyWordListRules(e());
  ASSERT_EQ(e()->wordList->Count(), 3);
  EXPECT_EQ(At(2), "c:as,soon,as");
  EXPECT_EQ(GetHomonymAt(e(), 2, 0)->grammarCode[2], 'c');
  EXPECT_EQ(GetHomonymAt(e(), 2, 0)->grammarCode[4], '0');
}

// "Tan pronto como llega": the phrase opens the sentence.
TEST_F(WordListRules, AsOnBothSidesAtTheStartOfTheSentence) {
  env_.UseWordList({AsAdverb(), Como(), Word({CodedReading('v')})});
  ApplyWordListRules(e());
  ASSERT_EQ(e()->wordList->Count(), 2);
  EXPECT_EQ(At(1), "c:as,soon,as");

  env_.UseWordList({Word({CodedReading('d', {{3, 'j'}}, "", {{"so", kFixed, 0}})}, "tan"),
                    Word({CodedReading('d', {}, "", {{"soon", kFixed, 0}})}, "pronto"), Como(),
                    Word({CodedReading('v')})});
  ApplyWordListRules(e());
  ASSERT_EQ(e()->wordList->Count(), 2);
  EXPECT_EQ(At(1), "c:as,soon,as");
}

TEST_F(WordListRules, SomeMoreGoesInFrontOfTheNumeral) {
  env_.UseWordList({Word({Ms(CodedReading('h', {}, "", {{"two", kFixed, 0}}))}, "dos"),
                    Word({Ms(CodedReading('n', {{32, 'y'}}, "", {{"litre", 150, 2}}))}, "litros"),
                    Word({CodedReading('d', {{3, 'm'}}, "", {{"more", kFixed, 0}})}, "m\xA0s"),
                    Word({CodedReading('p', {{3, 'd'}}, "", {{"of", kFixed, 0}})}, "de"),
                    Word({CodedReading('n', {}, "", {{"water", 150, 1}})}, "agua")});
  ApplyWordListRules(e());
  ASSERT_EQ(e()->wordList->Count(), 4);
  EXPECT_EQ(At(1), "h:some more,two");
  EXPECT_STREQ(GetWordTextAt(e(), 3), "de");
}

TEST_F(WordListRules, ConSplitNeedsConInTheDictionary) {
  env_.UseWordList({Word({CodedReading('m', {{6, '3'}}, "", {{"me", kFixed, 0}}), CodedReading('v')}, "conmigo")});
  ApplyWordListRules(e());  // no dictionary: "con" is not found
  EXPECT_EQ(e()->wordList->Count(), 1);
  EXPECT_EQ(At(1), "m:me");  // only the pronoun readings stay
}

TEST_F(WordListRules, DropUnmarkedShortCodeReadingsNeverEmptiesAWord) {
  CHomonym* partitive = CodedReading('s', {}, "\xBE", {{"some", kFixed, 0}});
  partitive->grammarCode[401] = 'U';
  env_.UseWordList({Word({CodedReading('s', {}, "\xBE", {{"some", kFixed, 0}}), CodedReading('s', {}, "", {{"any", kFixed, 0}})}),
                    Word({CodedReading('s', {}, "\xBE", {{"some", kFixed, 0}})}),
                    Word({partitive, CodedReading('s', {}, "", {{"any", kFixed, 0}})})});
  DropUnmarkedShortCodeReadings(e());
  EXPECT_EQ(At(1), "s:any");
  EXPECT_EQ(At(2), "s:some");      // the last reading stays
  EXPECT_EQ(At(3), "s:some | s:any");  // marked 'U' at 401: keeps them
}

}  // namespace

}  // namespace es_en
