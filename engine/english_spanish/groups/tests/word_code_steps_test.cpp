// The word-code steps of the group builders.
#include "engine/english_spanish/groups/word_code_steps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/constructions/being_participle.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/tests/dummy_word_check.h"

namespace en_es {
namespace {

// Each test gets its own engine, built with the fixture object, and a null engine stops the test
// in SetUp before its body can use it. Code letters are read back by position, counted from 1.
class WordCodeStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(engine, nullptr); }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(WordCodeStepsTest, BreakTestsOnTheNextWord) {
  struct Case {
    const char* next;
    int16_t group;
    int16_t phrase;
  };
  // Only the second word changes from row to row. Both answers are listed because they can part:
  // m0 ends a group but not a phrase. The \xAF literal is split because a hex escape would
  // otherwise take in the 0 after it.
  const Case cases[] = {
      {"v0", 1, 1},   {"n00ec", 0, 0}, {"m0", 1, 0},    {"z00r", 1, 1}, {"z6", 1, 1},   {"0l", 1, 1},
      {"0r", 1, 0},   {"0\xA8", 1, 0}, {"jh", 1, 0},    {"j0", 1, 1},   {"j000p", 1, 0}, {"\xAF" "0", 1, 0},
      {"-0", 1, 0},   {"a0", 0, 0},    {"t0", 0, 0},
  };
  for (const Case& c : cases) {
    SentenceBuilder(engine.get(), {"n00ec", c.next, "n00ec"});
    EXPECT_EQ(IsGroupBreakAfter(engine.get(), 1), c.group) << c.next;
    EXPECT_EQ(IsPhraseBreakAfter(engine.get(), 1), c.phrase) << c.next;
  }
  // The same t0 gives 0 for both tests in the table, yet it ends a noun phrase.
  SentenceBuilder(engine.get(), {"n00ec", "t0"});
  EXPECT_EQ(IsNounPhraseBreakAfter(engine.get(), 1), 1);
}

// On the last word the answer comes without a look at any other word: here
// the word after the count would break, and must not be read.
TEST_F(WordCodeStepsTest, GroupBreakOnTheLastWordAndInTheTokenList) {
  SentenceBuilder(engine.get(), {"n00ec", "n00ec", "n00ec", "v0"});
  engine->wordCount = 3;
  EXPECT_EQ(IsGroupBreakAfter(engine.get(), 3), 1);
  EXPECT_EQ(IsGroupBreakAfter(engine.get(), 2), 0);
  // While the lexical stage's list exists its tokens and count hold.
  WordListBuilder tokens;
  tokens.Word("the", 0, 3, {}, "t0").Word("runs", 4, 8, {}, "v0");
  // The records still hold n00ec at 1 and 2, which gave 0 for word 2 above. The tokens give 1
  // twice: v0 follows token 1, and token 2 is the last. The builder is declared first so that it
  // outlives the scope, which was given a raw pointer to its list.
  ScopedWordList scope(engine.get(), tokens.list.get());
  EXPECT_EQ(IsGroupBreakAfter(engine.get(), 1), 1);
  EXPECT_EQ(IsGroupBreakAfter(engine.get(), 2), 1);
}

TEST_F(WordCodeStepsTest, AdjectiveBeforeToKeepsPositionEleven) {
  // The k is letter 11: five letters in v3e0p, then five zeros. The step replaces the head with
  // a0, and the k must turn up at 1324.
  SentenceBuilder(engine.get(), {"v3e0p00000k | listo"});
  MakeAdjectiveBeforeTo(engine.get(), 1, 'v');
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 2), "a0");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1324), 'k');
}

TEST_F(WordCodeStepsTest, AdjectiveNounTakesTheNounCodeAndKeepsItsMarks) {
  // Letters 27 to 31 start as k, N, x, y, q. Only 28 to 30 may survive, and the z at 1308 must
  // give way to a.
  SentenceBuilder(engine.get(), {"a00000000 27=k 28=N 29=x 30=y 31=q 1308=z | rico/601/1", "v0"});
  MakeAdjectiveNoun(engine.get(), 1);
  EXPECT_EQ(CodeSpan(engine.get(), 1, 1, 9), "n00rc000o");
  EXPECT_EQ(CodeSpan(engine.get(), 1, 26, 31), "0 Nxy ");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1308), 'a');
}

TEST_F(WordCodeStepsTest, LinkingWords) {
  struct Case {
    const char* word;
    int16_t linking;
  };
  // The last two rows differ only in their first letter, so a b at 1099 is not enough by itself.
  for (const Case& c : {Case{"v000000000000r", 1}, Case{"i000000000000b", 1}, Case{"v0", 0}, Case{"n0 1327=L", 1},
                        Case{"g00000b", 1}, Case{"n0 1099=b", 1}, Case{"a0 1099=b", 0}}) {
    SentenceBuilder(engine.get(), {c.word});
    EXPECT_EQ(IsLinkingWord(engine.get(), 1), c.linking) << c.word;
  }
  EXPECT_EQ(IsLinkingWord(engine.get(), 2), 0);
}

TEST_F(WordCodeStepsTest, CorrelativePartnerOfTypeDWithinFifteenWords) {
  struct Case {
    int distance;
    char type;
    int16_t answer;
  };
  // The partner stands at 1 + distance, after distance - 1 filler words: 15 gives 16, 16 is one
  // too far for type d, and type e is still found at 20.
  for (const Case& c : {Case{15, 'd', 16}, Case{16, 'd', 0}, Case{20, 'e', 21}}) {
    SentenceBuilder builder(engine.get());
    builder.Word(std::string("0c000000") + c.type);
    for (int k = 1; k < c.distance; ++k) builder.Word("a0");
    builder.Word(std::string("c000") + c.type).Word("a0");
    builder.Build();
    EXPECT_EQ(FindCorrelativePartner(engine.get(), 1, 0), c.answer) << c.distance << c.type;
  }
  SentenceBuilder(engine.get(), {"0c000000d", "a0", "c000d", "."});
  EXPECT_EQ(FindCorrelativePartner(engine.get(), 1, 0), 3);
  SentenceBuilder(engine.get(), {"00000000d", "a0", "c000d"});
  EXPECT_EQ(FindCorrelativePartner(engine.get(), 1, 0), 0);  // no correlative
  // While the lexical stage's list exists its tokens hold, not the records.
  WordListBuilder tokens;
  tokens.Word("being", 0, 5, {}, "g1").Word("so", 6, 8, {}, "0c000000d").Word("built", 9, 14, {}, "e0");
  tokens.Word("that", 15, 19, {}, "c000d");
  ScopedWordList scope(engine.get(), tokens.list.get());
  EXPECT_EQ(FindCorrelativePartner(engine.get(), 2, 0), 4);
  EXPECT_EQ(FindCorrelativePartner(engine.get(), 1, 0), 0);
}

// "being so built that": the correlative "so" between "being" and the
// participle finds "that"; the joined token and the partner carry the marks.
TEST_F(WordCodeStepsTest, CorrelativePartnerOfAnAdverbAfterBeing) {
  // The rule joins tokens and so changes the list, hence a new list for each pass. Without the
  // hook the join still turns four tokens into two, but both marks stay blank.
  for (const bool connected : {true, false}) {
    engine->specialHooks.findCorrelativePartner = connected ? FindCorrelativePartner : nullptr;
    WordListBuilder tokens;
    tokens.Word("being", 0, 5, {}, "g1").Word("so", 6, 8, {}, "0c000000d").Word("built", 9, 14, {}, "e0");
    tokens.Word("that", 15, 19, {}, "c000d");
    ScopedWordList scope(engine.get(), tokens.list.get());
    ASSERT_TRUE(IsAdverbLike(engine.get(), 2, 1));  // the group stage's test, which the rule reads
    engine->currentWord = 1;
    ASSERT_EQ(ApplyBeingParticipleRule(engine.get()), 1);
    ASSERT_EQ(tokens.list->Count(), 2);
    EXPECT_EQ(tokens.list->Get(1)->code[1330], connected ? 'c' : ' ');
    EXPECT_EQ(tokens.list->Get(2)->code[1330], connected ? 'e' : ' ');
  }
}

TEST_F(WordCodeStepsTest, NotAdverbAfterAVerbAndAlone) {
  // After a v word the negation is kept as 2 at letter 27 of that word, and the text of "not"
  // becomes empty, shown as a lone #. After a noun the text is "no" and the noun's letter 27 stays
  // blank.
  SentenceBuilder(engine.get(), {"v3e0p | ir/901/1", "d0 1309=x | not"});
  TranslateNotAdverb(engine.get(), 2);
  EXPECT_EQ(TranslationOf(engine.get(), 2), "#");
  EXPECT_EQ(engine->words[2].paradigms[0], 32000);
  EXPECT_EQ(CodeSpan(engine.get(), 2, 1, 8), "d0000000");
  EXPECT_EQ(CodeLetter(engine.get(), 1, 27), '2');
  SentenceBuilder(engine.get(), {"n00ec", "d0 1309=x | not"});
  TranslateNotAdverb(engine.get(), 2);
  EXPECT_EQ(TranslationOf(engine.get(), 2), "no#");
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1309), '0');
  EXPECT_EQ(CodeLetter(engine.get(), 1, 27), ' ');
}

TEST_F(WordCodeStepsTest, CleanVariantMarksDropsF8AndTurnsBackslash) {
  // The first variant loses \xF8 with its tab, the second has its backslash turned to > and keeps
  // the tab, the third passes unchanged.
  SentenceBuilder(engine.get(), {"m0 | \xF8\tella/32000/0 ; \\\tel/32000/0 ; lo/32000/0"});
  CleanVariantMarks(engine.get(), 1);
  EXPECT_EQ(TranslationOf(engine.get(), 1), "ella#>\tel#lo#");
}

// A step given an index outside the sentence writes only the dummy word.
TEST_F(WordCodeStepsTest, IndexesOutsideTheSentenceChangeNoRealWord) {
  SentenceBuilder(engine.get(), {"n00ec | gato", "v3e0p | ir"});
  // Taken after the build and before the steps, so a difference can come only from them. Real
  // words start at 1, which leaves 0 free to mean that none changed.
  const CRealWordsSnapshot snapshot(engine.get());
  SetCodeTemplate(engine.get(), 3, "xyz");
  SetWordMarks(engine.get(), 0, 'a', 'b', 'c');
  MakeAdjectiveBeforeTo(engine.get(), 7, 'v');
  TranslateNotAdverb(engine.get(), 5);
  EXPECT_EQ(snapshot.FirstChanged(), 0);
  EXPECT_EQ(CodeLetter(engine.get(), 0, 29), 'a');
}

}  // namespace
}  // namespace en_es
