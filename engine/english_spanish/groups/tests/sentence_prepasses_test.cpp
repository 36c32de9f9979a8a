// The sentence pre-passes and the searches of the main pass.
#include "engine/english_spanish/groups/group_search.h"

#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

using namespace words;

// The whole pre-pass runs on each sentence, but a row checks only the first two code letters of
// one word. Rows work in pairs that differ in one condition: "z6" against "z0" after the same
// determiner, or "z0" after the 'r' word with and without a noun behind it.
TEST_F(GroupTest, VerbOrOtherWordsAfterDeterminers) {
  struct Case {
    std::vector<std::string> sentence;
    int16_t word;
    std::string key;  // positions 1 and 2 afterwards
    const char* what;
  };
  const Case cases[] = {
      {{"x6", kNoun}, 1, "x6", "the first word has no word before it"},
      {{kThe, kVerb, kNoun}, 2, "v0", "before a noun the verb stays"},
      {{kThe, "z6"}, 2, "z6", "a 'z' word of subclass '6' keeps its verb reading"},
      {{kThe, "z0"}, 2, "a0", "another 'z' word becomes an adjective"},
      {{kThe, "x6"}, 2, "n0", "an 'x' word loses its verb reading"},
      {{"s0 5=o", "x6"}, 2, "x6", "no determiner context after a quantifier with 'o'"},
      {{"n0 5=s", "y6"}, 2, "n0", "after a possessive noun"},
      {{"d0 3=r", "z0", kNoun}, 2, "a0", "after an 'r' word a participle that opens a group becomes an adjective"},
      {{"d0 3=r", "z0"}, 2, "z0", "a participle that is a group of one word stays"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    PrepareSentenceWords(e());
    EXPECT_EQ(Code(c.word, 1, 2), c.key) << c.what;
  }
}

// With 't' at 7 the letter at 6 is replaced and the old one is kept at 1210. 'Y' and 0xAB both
// become 0xA1, so afterwards only 1210 tells them apart. Without the 't', position 6 stays and
// 1210 is left blank.
TEST_F(GroupTest, TimeNounLetters) {
  struct Case {
    const char* word;
    // Letter 3 of the noun block is position 6 of the code, where the check below reads it.
    char letter;  // noun block letter 3 afterwards
    char kept;    // position 1210 afterwards
  };
  const Case cases[] = {
      {"n00e 6=Y 7=t", '\xA1', 'Y'}, {"n00e 6=0xAB 7=t", '\xA1', '\xAB'}, {"n00e 6=0x15 7=t", 'y', '\x15'},
      {"n00e 6=B 7=t", 'y', 'B'},    {"n00e 6=W 7=t", 'a', 'W'},          {"n00e 6=s 7=t", '0', 's'},
      {"n00e 6=q 7=t", 'q', 'q'},    {"n00e 6=Y", 'Y', ' '},
  };
  for (const Case& c : cases) {
    Sentence({c.word});
    PrepareNounWord(e(), 1);
    EXPECT_EQ(Letter(1, 6), c.letter) << c.word;
    EXPECT_EQ(Letter(1, 1210), c.kept) << c.word;
  }
}

// Word positions count from 1, so an answer of 0 means that no group was found. The last argument
// may be null when the caller needs only the start.
TEST_F(GroupTest, FindGroupStart) {
  Sentence({kThe, kNoun, kOf, kThe, kNoun, kVerb});
  int16_t found = 0;
  EXPECT_EQ(FindGroupStart(e(), 6, 0, &found), 0);  // a verb
  EXPECT_EQ(FindGroupStart(e(), 3, 0, &found), 0);  // a preposition
  EXPECT_EQ(FindGroupStart(e(), 2, 0, &found), 1);
  EXPECT_EQ(found, 2);
  EXPECT_EQ(FindGroupStart(e(), 5, 0, nullptr), 4);
  // From the noun at 5 the plain search stops at its determiner, 4; with the flag it goes on over
  // the preposition at 3 and reaches 1.
  EXPECT_EQ(FindGroupStart(e(), 5, 1, nullptr), 1);  // over the preposition
  EXPECT_EQ(FindGroupStart(e(), 0, 1, nullptr), 0);
}

// The answer is the first word after the run, or the start word itself when that is no adverb. A
// comma pair may precede a conjunction pair, but not follow one: the second sentence stops at the
// comma, word 4.
TEST_F(GroupTest, SkipAdverbRun) {
  Sentence({kAdverb, kComma, kAdverb, kAnd, kAdverb, kVerb});
  EXPECT_EQ(SkipAdverbRun(e(), 1), 6);
  EXPECT_EQ(SkipAdverbRun(e(), 6), 6);
  Sentence({kAdverb, kAnd, kAdverb, kComma, kAdverb, kVerb});
  EXPECT_EQ(SkipAdverbRun(e(), 1), 4);  // no comma pair after a conjunction pair
}

// A word with no reading besides the verb gets '0' as its category and opens no group. In "vn" the
// 'n' becomes the category, and the word is pushed as group 1, the first index in use.
TEST_F(GroupTest, PushNonVerbWord) {
  Sentence({kVerb, "vn"});
  PushNonVerbWord(e(), 1);
  EXPECT_EQ(Letter(1, 1), '0');
  EXPECT_EQ(e()->groups.groupCount, 0);
  PushNonVerbWord(e(), 2);
  EXPECT_EQ(Code(2, 1, 2), "n0");
  ASSERT_EQ(e()->groups.groupCount, 1);
  EXPECT_EQ(e()->groups.groupHead[1], 2);
}

// The list is kept in ascending order, without duplicates and with at most 30 entries. Group 0 as
// the argument stands for the newest group, groupCount.
TEST_F(GroupTest, AddPredicate) {
  // Only the clause workspace starts afresh here; the values set in groups carry over from one
  // step to the next.
  auto list = [&](std::initializer_list<int16_t> groups) {
    e()->clause = ClauseWorkspace{};
    for (int16_t g : groups) e()->clause.predicates[e()->clause.predicateCount++] = g;
  };
  auto listed = [&] {
    std::vector<int16_t> out(e()->clause.predicates, e()->clause.predicates + e()->clause.predicateCount);
    return out;
  };
  Sentence({kVerb});
  e()->groups.groupCount = 3;
  // The head differs from the group count of 3, so the checks can tell the word position from the
  // group number.
  e()->groups.chainHead = 4;
  AddPredicate(e(), 0);
  EXPECT_EQ(listed(), (std::vector<int16_t>{3}));
  // The start word and the group end move to the head.
  EXPECT_EQ(e()->groups.chainCursor, 4);
  EXPECT_EQ(e()->groups.savedVerbGroupEnd, 4);
  list({2, 4, 7});
  AddPredicate(e(), 5);
  EXPECT_EQ(listed(), (std::vector<int16_t>{2, 4, 5, 7}));
  list({2, 4, 7});
  AddPredicate(e(), 1);
  EXPECT_EQ(listed(), (std::vector<int16_t>{1, 2, 4, 7}));
  list({2});
  AddPredicate(e(), 3);
  EXPECT_EQ(listed(), (std::vector<int16_t>{2, 3}));
  list({2, 4});
  AddPredicate(e(), 4);  // listed once
  EXPECT_EQ(listed(), (std::vector<int16_t>{2, 4}));
  list({});
  AddPredicate(e(), 6);  // an empty list takes the group
  EXPECT_EQ(listed(), (std::vector<int16_t>{6}));
  list({});
  // The 31st group finds the list full and is dropped, so the last entry stays 30.
  for (int16_t g = 1; g <= 31; ++g) {
    e()->groups.groupCount = g;
    AddPredicate(e(), 0);
  }
  EXPECT_EQ(e()->clause.predicateCount, 30);
  EXPECT_EQ(e()->clause.predicates[29], 30);
  AddPredicate(e(), 40);
  EXPECT_EQ(e()->clause.predicateCount, 30);
}

// The phrase list is filled by hand, one phrase for each of words 2, 3 and 4. The two Find
// searches answer with a phrase index, while LastFreeNominalStart answers with a word position.
TEST_F(GroupTest, PhraseListSearches) {
  Sentence({kVerb, kNoun, kIn, kNoun, kPeriod});
  GroupAnalysis& g = e()->groups;
  g.phraseCount = 3;
  // Phrases count from 1, so entry 0 is only a filler.
  const int16_t starts[] = {0, 2, 3, 4};
  const int16_t ends[] = {0, 2, 3, 4};
  for (int k = 0; k <= 3; ++k) {
    g.phraseStart[k] = starts[k];
    g.phraseEnd[k] = ends[k];
  }
  EXPECT_EQ(FindNominalChainHead(e(), 4, 1), 1);  // over the phrase and its preposition
  EXPECT_EQ(FindFreeNominalElement(e(), 4, 1), 1);
  EXPECT_EQ(FindFreeNominalElement(e(), 4, 2), 0);  // only the phrase after the preposition is left
  EXPECT_EQ(FindNominalChainHead(e(), 4, 4), 0);
  EXPECT_EQ(LastFreeNominalStart(e()), 0);          // after a preposition
  // Lowering the count hides phrases 2 and 3 although their entries remain; the last phrase is now
  // the noun at word 2, which follows a verb.
  g.phraseCount = 1;
  EXPECT_EQ(LastFreeNominalStart(e()), 2);
}

TEST_F(GroupTest, SubtypeAndMarkedNominalTests) {
  Sentence({"v0 5=z", "v0 5=x", "n0 7=&", "n0 6=m", "a0 1241=t", "a0"});
  EXPECT_TRUE(IsSubtypeVzmh35(e(), 1));
  EXPECT_FALSE(IsSubtypeVzmh35(e(), 2));
  // Position 9 lies beyond the six words and must give false.
  EXPECT_FALSE(IsSubtypeVzmh35(e(), 9));
  // This test takes the code itself, not a word position. Any one of the three marks is enough:
  // '&' at 7, 'm' at 6 or, on the adjective, 't' at 1241.
  EXPECT_TRUE(IsMarkedNominalCode(e(), e()->words[3].code));
  EXPECT_TRUE(IsMarkedNominalCode(e(), e()->words[4].code));
  EXPECT_TRUE(IsMarkedNominalCode(e(), e()->words[5].code));
  EXPECT_FALSE(IsMarkedNominalCode(e(), e()->words[6].code));
}

}  // namespace
}  // namespace en_es
