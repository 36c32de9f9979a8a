// The rules of noun words (BuildNounGroup) and of the words that may be
// nouns or verbs (HandleCategory7Word).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"
#include "engine/english_spanish/groups/verbless_clause.h"

namespace en_es {
namespace {

using NounWordTest = GroupTest;

TEST_F(NounWordTest, HalfwayBeforeAnIngFormIsAnAdverbial) {
  Sentence({"v0", "n00e 6=0xC5 | mitad", "g0", ".0"});
  BuildNounGroup(e(), 2, 0);
  EXPECT_EQ(Code(2, 1, 10), "d000000000");
  EXPECT_EQ(std::string(e()->words[2].translation), "a mitad#");
  // Before a noun it stays a noun.
  Sentence({"t00e", "n00e 6=0xC5 | mitad", "n00e", ".0"});
  BuildNounGroup(e(), 2, 0);
  EXPECT_EQ(Letter(2, 1), 'n');
}

TEST_F(NounWordTest, TimeNounWithEfBeforeAFullStopKeepsItsLetter) {
  Sentence({"p0", "n00e 6=0xEF 7=t", "v0", ".0"});
  BuildNounGroup(e(), 2, 0);
  EXPECT_EQ(Letter(2, 6), '\xEF');
  EXPECT_EQ(Letter(2, 1270), '\xEF');
  EXPECT_EQ(Letter(2, 1327), 'w');
  // Otherwise the letter is cleared, and 0xE2 at 12 unless an 'a' word with
  // 't' at 7 stands before.
  Sentence({"p0", "n00e 6=0xEF 7=t", "v0", "n00e"});
  BuildNounGroup(e(), 2, 0);
  EXPECT_EQ(Letter(2, 6), '0');
  EXPECT_EQ(Letter(2, 12), '\xE2');
  Sentence({"a0 7=t", "n00e 6=0xEF 7=t", "v0", "n00e"});
  BuildNounGroup(e(), 2, 0);
  EXPECT_EQ(Letter(2, 6), '0');
  EXPECT_EQ(Letter(2, 12), '0');
}

TEST_F(NounWordTest, PositionSixLetterMovesOrIsCopiedByTheWordBefore) {
  struct Case {
    std::vector<std::string> words;  // the noun is the last word
    char six;                        // positions 6 and 13 afterwards
    char thirteen;
  };
  const Case cases[] = {
      {{"v0", "n00e 6=y 7=t"}, '0', 'y'},               // moved
      {{"a0 7=t", "n00e 6=y 7=t"}, 'y', 'y'},           // copied after an 'a' word with 't' at 7
      {{"v0", "p0", "n00e 6=a 7=t"}, 'a', 'a'},         // copied after a preposition
      {{"p0", "h0", "n00e 6=b 7=t"}, '0', 'b'},         // after a numeral: moved
      {{"v0", "h0", "n00e 6=b 7=t"}, '0', '0'},         // a verb before the numeral: cleared
      {{"v0", "h0", "n00e 6=b 7=t", "d0 6=j"}, '*', '0'},  // numeral, then 'd' with 'j' at 6
      {{"v0", "h0", "n00e 6=0xA3 7=t"}, '0', '\xA3'},   // not in the short set: the move rule
      {{"v0", "n00e 6=g 7=t"}, 'g', '0'},               // outside the set: unchanged
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    const int16_t noun = static_cast<int16_t>(Letter(3, 1) == 'n' ? 3 : 2);
    BuildNounGroup(e(), noun, 0);
    EXPECT_EQ(Letter(noun, 6), c.six) << c.words[noun - 1];
    EXPECT_EQ(Letter(noun, 13), c.thirteen) << c.words[noun - 1];
  }
}

TEST_F(NounWordTest, CapitalisedNounInsideTheClauseIsMarked) {
  Sentence({"v0", "t00e", "n00e 30=L", ".0"});
  BuildNounGroup(e(), 3, 0);
  EXPECT_EQ(Letter(3, 1084), 'L');
  // Right after the limit word: no mark.
  Sentence({"v0", "t00e", "n00e 30=L", ".0"});
  BuildNounGroup(e(), 3, 2);
  EXPECT_NE(Letter(3, 1084), 'L');
  // Two capitalised nouns side by side: neither.
  Sentence({"v0", "n00e 30=L", "n00e 30=C", ".0"});
  BuildNounGroup(e(), 2, 0);
  BuildNounGroup(e(), 3, 0);
  EXPECT_NE(Letter(2, 1084), 'L');
  EXPECT_NE(Letter(3, 1084), 'L');
}

// ---- Class 7 ---------------------------------------------------------------------------

TEST_F(NounWordTest, NounOrVerbByItsNeighbours) {
  struct Case {
    std::vector<std::string> words;  // the class-7 word is word 2
    char category;
  };
  const Case cases[] = {
      {{"v0 5=0", "0v", "n00e"}, 'n'},       // after a finite verb
      {{"v0 5=h", "0v", ".0"}, 'n'},         // subtype 'h': no verb before; the default noun
      {{"m0 6=r", "0v", "n00e"}, 'v'},       // after a subject pronoun
      {{"n00m", "0v", "c0", "n00m"}, 'n'},   // after a plain noun: noun by default
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    int16_t i = 2;
    HandleCategory7Word(e(), &i);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(Letter(2, 1), c.category) << c.words[0];
  }
  // The first word before a 'j' word with 'h' at block letter 2: a verb.
  Sentence({"0v", "jh 5=h", "m0"});
  int16_t i = 1;
  HandleCategory7Word(e(), &i);
  EXPECT_EQ(Letter(1, 1), 'v');
}

TEST_F(NounWordTest, AfterAnAgreeingNounOfAClauseWithoutVerbItIsTheVerb) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the class-7 word is word 3
    char category;
  };
  const Case cases[] = {
      {"-s form after a singular noun", {"t00e", "n00e", "n70m", ".0"}, 'v'},
      {"base form after a plural noun", {"t00e", "n00m", "n70e", "p0", "t00e", "n00e", ".0"}, 'v'},
      {"-s form after a name", {"d0", "n00s", "n70m", ".0"}, 'v'},
      {"base form after a singular noun (a compound)", {"t00e", "n00e", "n70e", ".0"}, 'n'},
      {"-s form after a plural noun", {"t00e", "n00m", "n70m", ".0"}, 'n'},
      {"a verb follows in the clause", {"t00e", "n00e", "n70m", "v0", "a0", ".0"}, 'n'},
      {"after an article", {"v0", "t00e", "n70m", ".0"}, 'n'},
      {"a clause of its own after the conjunction", {"t00e", "n00e", "n70m", "c0", "t00e", "n00e", "x0", ".0"}, 'v'},
      {"a verb right after the conjunction", {"t00e", "n00e", "n70m", "c0", "x0", ".0"}, 'n'},
      // "and" or "or" before a second verb of the noun: joined, not a verb
      // of its own ("the man works and sleeps").
      {"and an agreeing -s form", {"t00e", "n00e", "n70m", "c000d", "x0", "p0", "n00e", ".0"}, 'v'},
      {"or an agreeing -s form", {"t00e", "n00e", "n70m", "c000e", "x0", ".0"}, 'v'},
      {"and a past verb", {"t00e", "n00e", "n70m", "c000d", "v009", ".0"}, 'v'},
      {"and a base form that does not agree", {"t00e", "n00e", "n70m", "c000d", "y0", ".0"}, 'n'},
      {"but: no joining", {"t00e", "n00e", "n70m", "c0008", "x0", ".0"}, 'n'},
      {"a verb after the joined one", {"t00e", "n00e", "n70m", "c000d", "x0", "x0", ".0"}, 'n'},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    int16_t i = 3;
    HandleCategory7Word(e(), &i);
    EXPECT_EQ(Letter(3, 1), c.category) << c.name;
  }
  // A predicate of the clause before it: the noun; unless a conjunction
  // opens a clause of its own between the two.
  const struct {
    std::vector<std::string> words;  // one group per word before the class-7 word, the last
    char category;
  } withPredicate[] = {
      {{"m0 6=r", "v0", "t00e", "n00e", "n70m", ".0"}, 'n'},
      {{"m0 6=r", "v0", "c0", "t00e", "n00e", "n70m", ".0"}, 'v'},
  };
  for (const auto& c : withPredicate) {
    Sentence(c.words);
    const int16_t w = static_cast<int16_t>(c.words.size() - 1);
    e()->groups.groupCount = static_cast<int16_t>(w - 1);
    for (int16_t g = 1; g < w; ++g) e()->groups.groupStart[g] = e()->groups.groupHead[g] = g;
    e()->groups.clauseFirstGroup[0] = 1;
    e()->clause.predicateCount = 1;
    e()->clause.predicates[0] = 2;
    int16_t i = w;
    HandleCategory7Word(e(), &i);
    EXPECT_EQ(Letter(w, 1), c.category) << c.words[2];
  }
}

TEST_F(NounWordTest, SubjectsAndVerbsJoinedByAnd) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t word;  // the class-7 word
    char category;
  };
  const Case cases[] = {
      // Two nouns joined by "and" are a plural subject.
      {"base form after two nouns", {"t00e", "n00e", "c000d", "t00e", "n00e", "n70e", ".0"}, 6, 'v'},
      {"-s form after two nouns", {"t00e", "n00e", "c000d", "t00e", "n00e", "n70m", ".0"}, 6, 'n'},
      {"base form after nouns joined by or", {"t00e", "n00e", "c000e", "t00e", "n00e", "n70e", ".0"}, 6, 'n'},
      // After "and" and the verb of a noun: a second verb of that noun.
      {"after a finite verb", {"t00e", "n00e", "v608", "c000d", "n70m", ".0"}, 5, 'v'},
      {"after a base form that is the verb", {"t00e", "n00m", "y0", "c000d", "n70e", ".0"}, 5, 'v'},
      {"not agreeing with the noun", {"t00e", "n00e", "v608", "c000d", "n70e", ".0"}, 5, 'n'},
      {"after the verb of a pronoun", {"m00e3", "v608", "c000d", "n70m", ".0"}, 4, 'v'},
      {"-s form after the verb of I", {"m00e1", "v60\xE9", "c000d", "n70m", ".0"}, 4, 'n'},
      {"a verb follows it", {"t00e", "n00e", "v608", "c000d", "n70m", "x0", ".0"}, 5, 'n'},
      {"after an adjective, not a verb", {"t00e", "n00e", "a0", "c000d", "n70m", ".0"}, 5, 'n'},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    int16_t i = c.word;
    HandleCategory7Word(e(), &i);
    EXPECT_EQ(Letter(c.word, 1), c.category) << c.name;
  }
}

TEST_F(NounWordTest, AfterAnIngWordReadAsANounTheVerb) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the -ing word is word 2, the verb word 3
    bool verb;
  };
  const Case cases[] = {
      {"-s form at the clause end", {"t00e", "g0", "x0", ".0"}, true},
      {"-s form before a preposition phrase", {"t00e", "g0", "x0", "p0", "h0", ".0"}, true},
      {"past form before its object", {"t00e", "g0", "y609", "t00e", "n00e", ".0"}, true},
      {"base form", {"t00e", "g0", "y0", ".0"}, false},
      {"a verb follows", {"t00e", "g0", "x0", "x0", ".0"}, false},
      {"a noun", {"t00e", "g0", "n00e", ".0"}, false},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    EXPECT_EQ(IsVerbAfterIngNoun(e(), 2, 3), c.verb) << c.name;
  }
}

}  // namespace
}  // namespace en_es
