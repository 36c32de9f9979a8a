// Group extent tests, each table run on word records and on the token list.
#include "engine/english_spanish/groups/group_extent.h"

#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

using namespace words;

// Positions count from 1, and an end of 0 stands for the sentence's last word. What expected holds
// depends on type: yes or no for types 0, 1 and 2, an extent for types 3 to 6. Since every row
// starts at 1, a last position and a word count would be the same number here.
struct ExtentCase {
  std::vector<std::string> sentence;
  int type;
  int16_t start;
  int16_t end;
  int flags;
  int expected;
  const char* what;
};

class ExtentTest : public GroupTest {
 protected:
  // The whole table runs on records first, then again on tokens with the same expected values, so
  // both sources must give the same answer.
  void Run(const std::vector<ExtentCase>& cases) {
    for (bool tokens : {false, true}) {
      for (const ExtentCase& c : cases) {
        // In token mode the records are empty, so only the tokens can answer.
        Sentence(tokens ? std::vector<std::string>{} : c.sentence);
        // Must follow Sentence, which has just emptied the records and reset the clause workspace
        // and group analysis left by the row before.
        if (tokens) Tokens(c.sentence);
        EXPECT_EQ(IsGroupOfType(e(), c.type, 3, c.start, c.end, c.flags), c.expected)
            << c.what << (tokens ? " (tokens)" : " (records)");
        // Detaches the list before the next Sentence call; otherwise the engine would keep reading
        // this row's tokens while new records are built.
        UseRecords();
      }
    }
  }
};

// Types 2 and 3 complement each other: article, noun, verb gives 2 under type 3 and 0 under type
// 2, while noun, verb gives 0 and 1.
TEST_F(ExtentTest, OneGroupAndLongestGroup) {
  Run({
      {{kThe, kAdjective, kNoun}, 0, 1, 3, 0, 1, "article, adjective, noun"},
      {{kThe, kAdjective, kNoun}, 0, 1, 0, 0, 1, "end 0 is the sentence's last word"},
      {{kQuote, kThe, kNoun}, 0, 1, 3, 0, 1, "a quote at the start is left out"},
      {{kThe, kNoun, kQuote}, 0, 1, 3, 0, 1, "a quote at the end is left out"},
      {{kThe, kNoun, kQuote}, 4, 1, 3, 0, 2, "type 4 ends before the quote"},
      {{kPronoun}, 4, 1, 1, 0, 1, "type 4 on one pronoun answers it"},
      {{kAdjective}, 4, 1, 1, 0, 0, "type 4 on one adjective answers 0"},
      {{kPronoun}, 4, 1, 1, kGroupNoPronoun, 0, "no pronoun fallback with 0x2"},
      {{kThe, kNoun, kVerb}, 4, 1, 3, 0, 2, "the longest group from the article"},
      {{kNoun}, 3, 1, 1, 0, 0, "type 3 never answers one word"},
      {{kNoun}, 2, 1, 1, 0, 1, "type 2: the word stands alone"},
      {{kThe, kNoun, kVerb}, 3, 1, 3, 0, 2, "type 3 finds two words"},
      {{kThe, kNoun, kVerb}, 2, 1, 3, 0, 0, "so type 2 answers 0"},
      {{kNoun, kVerb}, 3, 1, 2, 0, 0, "no group of two words"},
      {{kNoun, kVerb}, 2, 1, 2, 0, 1, "so type 2 answers 1"},
      {{kVerb, kNoun}, 0, 1, 2, 0, 0, "a verb opens no group"},
      {{kNoun}, 9, 1, 1, 0, 0, "an unknown type answers 0"},
  });
}

// Agreement compares the letter at position 4, 'e' in "t00e" against 'm' in "n00m". A noun between
// them lifts the mismatch only when its block, which starts at position 4, has 's' at 5 or 't' at
// 7.
TEST_F(ExtentTest, NumeralsAndAgreement) {
  Run({
      {{kNumeral, kAdjective, kNumeral, kNouns}, 0, 1, 4, 0, 0, "two numerals without a conjunction"},
      {{kNumeral, kAnd, kNumeral, kNouns}, 0, 1, 4, 0, 1, "two numerals joined by a conjunction"},
      {{kThe, kNouns}, 0, 1, 2, 0, 1, "article 'e', noun 'm' without 0x1"},
      {{kThe, kNouns}, 0, 1, 2, kGroupAgreement, 0, "fails number agreement with 0x1"},
      {{kThe, kNoun}, 0, 1, 2, kGroupAgreement, 1, "article and noun agree"},
      {{kThe, "n00e 5=s", kNouns}, 0, 1, 3, kGroupAgreement, 1, "another noun with block letter 2 's'"},
      {{kThe, "n00e 7=t", kNouns}, 0, 1, 3, kGroupAgreement, 1, "another noun with block letter 4 't'"},
      {{kThe, kNoun, kNouns}, 0, 1, 3, kGroupAgreement, 0, "a plain noun does not excuse it"},
  });
}

// In the reflexive rows the end stays at word 1 although a group is found at word 3; a further
// "and" with a plain noun then moves it to 5.
TEST_F(ExtentTest, ChainsAndLists) {
  Run({
      {{kNoun, kOf, kNoun}, 1, 1, 3, 0, 1, "noun, 'of', noun splits at the 'h' preposition"},
      {{kNoun, kIn, kNoun}, 1, 1, 3, 0, 0, "another preposition does not split"},
      {{kNoun, kIn, kNoun}, 1, 1, 3, kGroupAnyPreposition, 1, "with 0x200 any preposition splits"},
      {{kNoun, kAnd, kNoun}, 1, 1, 3, 0, 1, "a conjunction splits"},
      {{kNoun, kComma, kAnd, kNoun, kVerb}, 6, 1, 5, 0, 4, "type 6 goes over ', and'"},
      {{kNoun, kComma, kNoun, kVerb}, 6, 1, 4, 0, 3, "type 6 goes over a bare comma"},
      {{kNoun, kComma, kAnd, kNoun, kVerb}, 5, 1, 5, 0, 1, "type 5 stops at a comma"},
      {{kNoun, kOf, kThe, kNoun, kVerb}, 5, 1, 5, 0, 4, "type 5 goes over 'of'"},
      {{kPronoun, kAnd, kReflexive, kVerb}, 5, 1, 4, 0, 1, "a reflexive-marked later group keeps the end"},
      {{kPronoun, kAnd, kReflexive, kAnd, kNoun, kVerb}, 5, 1, 6, 0, 5, "... and the scan goes on"},
  });
}

// The kind is always asked for word 1. In two-word rows the second word can decide: "n0 7=i" gives
// 21 before a word with 'L' at 1084, but 4096 before a plain noun.
TEST_F(GroupTest, NounBreakKinds) {
  struct Case {
    std::vector<std::string> sentence;
    int16_t kind;
  };
  const Case cases[] = {
      {{"n0 29=("}, 10},  {{"n0 3=r"}, 5},   {{"ng"}, 9},       {{"n0 6=0xE4"}, 9},
      {{"n0 6=t"}, 4},    {{"n0 7=g"}, 8},   {{"n0 6=m"}, 8},   {{"n0 9=g"}, 8},
      {{"n0 28=."}, 8},   {{"n0"}, 4096},
      {{"n0 7=i", "n0 1084=L"}, 21},
      {{"n0 76=g", "n0 1084=L 6=t"}, 21},
      {{"n0 7=5", "n0 1084=L 7=g"}, 4096},  // the next word ends the group before it
      {{"n0 7=i", "n0"}, 4096},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    EXPECT_EQ(GetNounBreakKind(e(), 1), c.kind) << c.sentence[0];
  }
}

TEST_F(GroupTest, PronounGroupWordAndNominalStart) {
  // The literal is split after \xAF because a hex escape takes all hex digits that follow, so an
  // unsplit "\xAF0" would be one oversized escape.
  Sentence({kPronoun, kReflexive, "\xAF" "0", "0q 8=D", kOf, kAdjective, kNoun});
  EXPECT_TRUE(IsPronounGroupWord(e(), 1, 0));
  EXPECT_TRUE(IsPronounGroupWord(e(), 2, 0));
  EXPECT_FALSE(IsPronounGroupWord(e(), 2, kGroupNoReflexive));
  EXPECT_TRUE(IsPronounGroupWord(e(), 3, 0));
  EXPECT_FALSE(IsPronounGroupWord(e(), 3, kGroupNoAFWord));
  EXPECT_TRUE(IsPronounGroupWord(e(), 4, 0));  // a 'D' quantifier before "of" stays
  EXPECT_FALSE(IsPronounGroupWord(e(), 6, 0));
  EXPECT_TRUE(IsNominalGroupStart(e(), 6, 7));
  EXPECT_FALSE(IsNominalGroupStart(e(), 1, 7));
}

}  // namespace
}  // namespace en_es
