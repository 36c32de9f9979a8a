// The main pass's one-word steps on small sentences: the Spanish text, the
// category they leave and the group they push.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/synthesis/main_pass_words.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Each test runs one step on one word of a short sentence and reads the outcome from the word
// record and the groups. In the notation the leading letters fill the code from position 1 and N=x
// puts x at position N, but code[] counts from 0: position 5 is code[4].
class MainPassWordsTest : public FormEngineTest {
 protected:
  // The group counters are zeroed for every sentence, so a row in a loop can demand exactly one
  // pushed group whatever the row before it left.
  void Fresh(std::initializer_list<std::string> words, int16_t boundary = 0) {
    Sentence(words);
    GroupAnalysis& g = engine_->groups;
    g.groupCount = 0;
    g.pendingSegments = 0;
    g.previousClauseEnd = boundary;
  }
  // The one group pushed is word i alone.
  void ExpectOneWordGroup(int16_t i, const std::string& what) {
    const GroupAnalysis& g = engine_->groups;
    // Groups count from 1. A failed ASSERT leaves only this helper, so the caller's loop goes on.
    ASSERT_EQ(g.groupCount, 1) << what;
    EXPECT_EQ(g.groupStart[1], i) << what;
    EXPECT_EQ(g.groupHead[1], i) << what;
  }
};

// A comma before a 'T' adverb gives two readings: before a verb it becomes "luego", but with a
// connector 'j' at word 1 the text is "entonces" and the category 'j'. The rows named "stays" are
// near misses, where one neighbour differs and the text is kept.
TEST_F(MainPassWordsTest, AdverbsTakeTheirReadingFromTheNeighbours) {
  struct Case {
    const char* name;
    // Accented letters are single bytes of the DOS code page, such as \x82 for é and \xA2 for ó;
    // UTF-8 text here would change the strings compared.
    std::initializer_list<std::string> words;
    int16_t adverb;
    int16_t boundary;
    const char* text;  // word adverb's translation afterwards
    char category;
  } cases[] = {
      {"too before an adjective", {"v | es", "d 5=c | muy", "a | cansad/601/1", ". | ."}, 2, 0, "demasiado#", 'd'},
      {"too before a noun stays", {"v | es", "d 5=c | muy", "n | casa/451/1", ". | ."}, 2, 0, "muy#", 'd'},
      {"then after a comma before a verb", {"n | Juan", ", | ,", "d 5=T | entonces", "v | sali\xA2", ". | ."},
       3, 0, "luego#", 'd'},
      {"then after a comma in a connector clause",
       {"j 5=i | si", "v | llueve", ", | ,", "d 5=T | luego", "m | yo", "v | voy", ". | ."}, 4, 0,
       "entonces#", 'j'},
      {"then at the start stays", {"d 5=T | entonces", "m | \x82l", "v | dej\xA2", ". | ."}, 1, 0, "entonces#", 'd'},
      {"anyway at the clause start", {"d 5=2 | en todo caso", ", | ,", "m | yo", ". | ."}, 1, 0,
       "de todos modos#", 'd'},
      {"anyway before an article stays", {"d 5=2 | en todo caso", "t00e | el", "n | caso", ". | ."}, 1, 0,
       "en todo caso#", 'd'},
      {"up before a place", {"d 5=u | arriba", "t00e | el", "n 7=u | colina/451/1", ". | ."}, 1, 0,
       "en lo alto de#", 'p'},
      {"down before a place", {"d 5=d | abajo", "t00e | el", "n 7=u | colina/451/1", ". | ."}, 1, 0,
       "a la baja de#", 'p'},
  };
  for (const Case& c : cases) {
    Fresh(c.words, c.boundary);
    TranslateAdverbWord(engine_, c.adverb, c.boundary);
    EXPECT_STREQ(Word(c.adverb).translation, c.text) << c.name;
    EXPECT_EQ(Word(c.adverb).code[0], c.category) << c.name;
    ExpectOneWordGroup(c.adverb, c.name);
  }
  // "en lo alto de" makes a preposition of class 'a' with '3' at 4.
  EXPECT_EQ(Word(1).code[3], '3');
  // Both code checks after the loop read word 1 as the last row left it, so that row has to be one
  // whose adverb is word 1 and turns into a 'p'.
  EXPECT_EQ(Word(1).code[4], 'a');
}

// The step on word 1 also rewrites word 3: the adjective stands between them, and the 't' with 'e'
// at 4 changes its category.
TEST_F(MainPassWordsTest, TooTurnsASingularDeterminerTwoOnIntoAnAdjective) {
  Fresh({"d 5=c | muy", "a | grande", "t00e | un", "n | casa", ". | ."});
  TranslateAdverbWord(engine_, 1, 0);
  EXPECT_STREQ(Word(1).translation, "demasiado#");
  EXPECT_EQ(Word(3).code[0], 'a');
}

// The adverb takes over the article's category 't' with 'e' at 4 and prints nothing ("@"), while
// the article becomes the adjective. Its text is a bare stem; slot 601/1 holds the paradigm and
// form for the ending.
TEST_F(MainPassWordsTest, QuiteAGivesTheArticleTheStemVerdader) {
  Fresh({"d 5=0xA2 | bastante", "t00e | un", "n | h\x82roe/301/1", ". | ."});
  TranslateAdverbWord(engine_, 1, 0);
  EXPECT_STREQ(Word(1).translation, "@#");
  EXPECT_EQ(Word(1).code[0], 't');
  EXPECT_EQ(Word(1).code[3], 'e');
  EXPECT_EQ(Word(2).code[0], 'a');
  EXPECT_STREQ(Word(2).translation, "verdader#");
  EXPECT_EQ(Slots(Word(2)), "601/1");
}

// Two pairs of rows show what decides. Before a noun 'v' gives the adjective stem "susodich" in
// 601, before a verb the complete noun "susodicho" in 301. At the sentence end after a verb 'o'
// turns silent, unless that verb has 'r' at 14, which gives the adjective "terminad".
TEST_F(MainPassWordsTest, PrepositionsTakeTheirReadingFromTheNeighbours) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> words;
    int16_t preposition;
    // Word index of a verb before the preposition, 0 if there is none; a verb after it, as in "the
    // above shows", does not count.
    int16_t lastVerb;
    const char* text;
    char category;
    const char* slots;
  } cases[] = {
      {"the above list", {"t00e | la", "p 5=v | sobre", "n | lista/451/1", ". | ."}, 2, 0, "susodich#", 'a', "601/1"},
      {"the above shows", {"t00e | lo", "p 5=v | sobre", "v | muestra", ". | ."}, 2, 0, "susodicho#", 'n', "301/1"},
      {"over the last two years",
       {"p 5=o | sobre", "t00e | los", "a 7=t | \xA3ltimos", "h | dos", "n | a\xA4os", ". | ."}, 1, 0, "durante#", 'p',
       "32000/0"},
      {"a stranded over", {"m | \x82l", "v | salt\xA2", "p 5=o | sobre", ". | ."}, 3, 2, "@#", 'd', "32000/0"},
      // marked as a complement that asks "be" for estar (0xB8)
      {"it is over", {"m | eso", "v 14=r | es", "p 5=o | sobre", ". | ."}, 3, 2, "\xB8\tterminad#", 'a', "601/1"},
      {"out after a linking verb", {"v 14=r | est\xA0", "p 5=0xEE | fuera", "t00e | la", "n | casa", ". | ."}, 2, 1,
       "fuera de#", 'p', "32000/0"},
      {"since at the clause start before a pronoun", {"p 5=t | desde", "m 6=r | \x82l", "v | vino", ". | ."}, 1, 0,
       "ya que#", 'j', "32000/0"},
  };
  for (const Case& c : cases) {
    Fresh(c.words);
    TranslatePrepositionWord(engine_, c.preposition, c.lastVerb);
    EXPECT_STREQ(Word(c.preposition).translation, c.text) << c.name;
    EXPECT_EQ(Word(c.preposition).code[0], c.category) << c.name;
    EXPECT_EQ(Slots(Word(c.preposition)), c.slots) << c.name;
    ExpectOneWordGroup(c.preposition, c.name);
  }
}

// "a0000v00a" replaces positions 1 to 9, so the 'o' at 5 becomes '0', while the 'x' at 10 and the
// 'y' at 11 have to come through.
TEST_F(MainPassWordsTest, TerminadWritesNineLettersAndKeepsTheCodeBehindThem) {
  Fresh({"m | eso", "v 14=r | es", "p 5=o 10=x 11=y | sobre", ". | ."});
  TranslatePrepositionWord(engine_, 3, 2);
  EXPECT_EQ(std::string(Word(3).code, 11), "a0000v00axy");
}

TEST_F(MainPassWordsTest, OverBeforeWhatItGovernsPushesNothing) {
  Fresh({"p 5=o | sobre", "t00e | el", "n | muro", ". | ."});
  TranslatePrepositionWord(engine_, 1, 0);
  EXPECT_STREQ(Word(1).translation, "sobre#");
  EXPECT_EQ(engine_->groups.groupCount, 0);
}

TEST_F(MainPassWordsTest, ExceptAndButAfterAPronoun) {
  // "everybody except the boys": after a 'b' pronoun before an article.
  Fresh({"m 7=b | todos", "c 5=c | pero", "t00e | los", "n | chicos", ". | ."});
  TranslateConjunctionWord(engine_, 2, 0);
  EXPECT_STREQ(Word(2).translation, "excepto#");
  EXPECT_EQ(std::string(Word(2).code, 7), "p000000");
  ExpectOneWordGroup(2, "except");
  // "all but finished": the pronoun prints a blank and the word is "casi".
  Fresh({"m 7=b | todo", "c 5=c | pero", "a | terminad/601/1", ". | ."});
  TranslateConjunctionWord(engine_, 2, 0);
  EXPECT_STREQ(Word(2).translation, "casi#");
  EXPECT_STREQ(Word(1).translation, " #");
  EXPECT_EQ(std::string(Word(1).code, 8), "d0000000");
  // A conjunction elsewhere keeps its text.
  Fresh({"n | Juan", "c 5=c | pero", "n | Mar\xA1" "a", ". | ."});
  // The name in this sentence is split into two literals because a hex escape takes every hex
  // digit after it: with the 'a' joined on, \xA1a would be read as one number.
  TranslateConjunctionWord(engine_, 2, 0);
  EXPECT_STREQ(Word(2).translation, "pero#");
}

// The step takes the word indexes of the two articles and empties both texts. Position 1331 then
// tells the halves apart: 'C' on the first, 'T' on the second.
TEST_F(MainPassWordsTest, ComparativeCorrelativePrintsNothingAndIsMarked) {
  Fresh({"t00e | el", "r | m\xA0s", ", | ,", "t00e | el", "r | mejor", ". | ."});
  MarkComparativeCorrelative(engine_, 1, 4);
  for (int16_t i : {int16_t(1), int16_t(4)}) {
    EXPECT_STREQ(Word(i).translation, "#");
    EXPECT_EQ(Word(i).code[0], 'j');
  }
  EXPECT_EQ(Word(1).code[1330], 'C');
  EXPECT_EQ(Word(4).code[1330], 'T');
  EXPECT_EQ(engine_->groups.groupCount, 0);
}

// The adjective's second letter 'n' is overwritten with '0'. The word for "one" is not removed: it
// stays as a silent noun with 'e' at 4.
TEST_F(MainPassWordsTest, AdjectiveBeforeOneLeavesOneSilent) {
  Fresh({"t00e | el", "an | roj/601/1 ; rojo/301/1", "s3 | uno", ". | ."});
  ResolveAdjectiveBeforeOne(engine_, 2);
  EXPECT_EQ(std::string(Word(2).code, 10), "a000000000");
  EXPECT_STREQ(Word(3).translation, "@#");
  EXPECT_EQ(std::string(Word(3).code, 10), "n00ec00000");
  EXPECT_EQ(engine_->groups.groupCount, 0);
}

TEST_F(MainPassWordsTest, ParticipleAtTheClauseStartBeforeAFullStopKeepsItsOwnReading) {
  // An 'e' participle after the boundary and before '.': no gerund reading.
  Fresh({"e 2=e 7=g | considerad/601/1", ". | ."});
  int16_t end = 0;
  BuildAuxiliaryFallbackGroup(engine_, 1, 0, &end);
  EXPECT_EQ(Word(1).code[0], 'e');
  EXPECT_STREQ(Word(1).translation, "considerad#");
  ExpectOneWordGroup(1, "participle");
}

TEST_F(MainPassWordsTest, ParticipleWithXAt16BecomesAnAdjective) {
  Fresh({"e 16=x | usad/601/1", "n | coche", ". | ."});
  ChooseParticipleReading(engine_, 1);
  EXPECT_EQ(std::string(Word(1).code, 7), "a000000");
}

TEST_F(MainPassWordsTest, NeighboursOutsideTheSentenceMatchNothing) {
  Fresh({"d 5=c | muy"});
  TranslateAdverbWord(engine_, 1, 0);
  EXPECT_STREQ(Word(1).translation, "muy#");
  Fresh({"p 5=o | sobre"});
  TranslatePrepositionWord(engine_, 1, 0);
  EXPECT_STREQ(Word(1).translation, "@#") << "a last 'o' preposition is stranded";
  TranslatePrepositionWord(engine_, 9, 0);  // outside the sentence: nothing
  // The one group counted comes from the call on word 1; index 9 lies beyond the single word and
  // must add none.
  EXPECT_EQ(engine_->groups.groupCount, 1);
}

// A result of 1 says the gerund was handled: a form of haber goes before "sido", slot 901/700 is
// added, and the word is recoded as 'n' with 'g' at 2 and 'X' at 36. With 0 the text must be as it
// was.
TEST_F(MainPassWordsTest, HavingBeenGivesSidoAfterHaber) {
  Fresh({"g 4=M 1104=H | s/902/62", "v | gan\xA2", ". | ."});
  EXPECT_EQ(TranslateGerundAuxiliaries(engine_, 1), 1);
  const std::string text = Word(1).translation;
  EXPECT_EQ(text.rfind("h", 0), 0u) << text;
  EXPECT_NE(text.find("sido#"), std::string::npos) << text;
  EXPECT_NE(Slots(Word(1)).find("901/700"), std::string::npos) << Slots(Word(1));
  EXPECT_EQ(Word(1).code[0], 'n');
  EXPECT_EQ(Word(1).code[1], 'g');
  EXPECT_EQ(Word(1).code[35], 'X');
  // Without 'M' at 4 or 'Z' at 1136 nothing happens.
  Fresh({"g | camin/903/62", ". | ."});
  EXPECT_EQ(TranslateGerundAuxiliaries(engine_, 1), 0);
  EXPECT_STREQ(Word(1).translation, "camin#");
}

}  // namespace
}  // namespace en_es
