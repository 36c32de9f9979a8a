// The group scanner: where the head part begins, where the group ends and
// where the next group starts.
#include "engine/english_spanish/groups/group_scanner.h"

#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

using namespace words;

// Scans short sentences of word codes and compares the group reported by the scanner with
// hand-worked positions. Word numbers start at 1, and each table row holds the sentence, the scan
// limits and the expected result. Run builds the sentence, adds a clause element if the row wants
// one, and scans with a newly initialised iterator. In rows that find no group, beforeHead,
// groupEnd and current all equal the start. The later tests call the scan wrapper and the small
// predicates directly.
struct ScanCase {
  std::vector<std::string> sentence;
  int16_t start;
  int16_t end;
  int16_t elementHead;  // the clause's one element so far; 0: no element
  int32_t found;
  int16_t beforeHead;
  int16_t groupEnd;
  int16_t current;
  const char* what;
};

class ScannerTest : public GroupTest {
 protected:
  void Run(const std::vector<ScanCase>& cases) {
    for (const ScanCase& c : cases) {
      Sentence(c.sentence);
      // Clause elements are numbered from 1, so the head goes in slot 1. A row with 0 leaves the
      // clause as Sentence() set it up.
      if (c.elementHead != 0) {
        e()->clause.elementCount = 1;
        e()->clause.elementHead[1] = c.elementHead;
      }
      GroupIterator it;
      InitGroupIterator(&it, c.start, nullptr);
      // The return value is 1 for rows without a group too; only it.found tells the two outcomes
      // apart.
      EXPECT_EQ(ScanGroup(e(), &it, c.end, 0), 1);
      EXPECT_EQ(it.found, c.found) << c.what;
      EXPECT_EQ(it.beforeHead, c.beforeHead) << c.what;
      EXPECT_EQ(it.groupEnd, c.groupEnd) << c.what;
      EXPECT_EQ(it.current, c.current) << c.what;
    }
  }
};

TEST_F(ScannerTest, HeadPartsAndEnds) {
  const char* possessive = "n00e 5=s";
  // In the first row the head part is word 3, so beforeHead is 2, the group ends at 3 and the next
  // scan starts at 4. Neighbouring rows often differ in a single word, which isolates the rule
  // named in the text.
  Run({
      {{kThe, kAdjective, kNoun, kVerb}, 1, 4, 0, 1, 2, 3, 4, "article, adjective, noun"},
      {{kThe, kPronoun, kVerb}, 1, 3, 0, 1, 1, 2, 3, "article and a pronoun without 'P'/'p' at 7"},
      {{kThe, "m0 7=P", kVerb}, 1, 3, 0, 0, 1, 1, 1, "a personal pronoun forms no such group"},
      {{kNumeral, kOf, kNouns}, 1, 3, 0, 1, 0, 1, 2, "a numeral before 'of' ends its group"},
      {{possessive, kNoun, kVerb}, 1, 3, 0, 1, 1, 2, 3, "the possessed noun is the head part"},
      {{possessive, possessive, kVerb}, 1, 3, 0, 1, 1, 2, 3, "a possessive ends the head part"},
      {{possessive, kAnd, possessive, kVerb}, 1, 4, 0, 1, 0, 1, 2, "... unless it follows a conjunction"},
      {{possessive, "d0 6=w", kThe, kNoun, kVerb}, 1, 5, 0, 1, 3, 4, 5,
       "a possessive head before an adverb: a second scan extends the group"},
      {{kAdverb, kNoun}, 1, 2, 0, 0, 1, 1, 1, "a trailing adverb not kept is left out"},
      {{kAdverb, "n00e 1140=g"}, 1, 2, 0, 1, 1, 2, 3, "a kept adverb stays in the group"},
      {{kQuantifier, kVerb}, 1, 2, 0, 1, 0, 1, 2, "a lone quantifier is a group"},
      {{"v0 14=r", kAdjective, "n00e 9=g", kVerb}, 2, 4, 0, 0, 2, 2, 2,
       "after a verb with 'r' at 14 a following verb cancels a one-word 'g' head"},
      {{"v0 14=r", kAdjective, kNoun, kVerb}, 2, 4, 0, 1, 2, 3, 4, "... any other head stays"},
      {{kThe, kNoun, "n00e 1205=b", kVerb}, 1, 4, 0, 1, 1, 2, 3, "a word with 'b' at 1205 ends the group"},
      {{kThe, kNoun, "n00ec000000", ":0"}, 1, 4, 0, 1, 1, 3, 4,
       "a plain noun after the noun continues the run (\"the sentence following:\" with \"lo siguiente\")"},
  });
}

TEST_F(ScannerTest, CoordinatedCompoundsAndClauseStart) {
  // In the first row groupEnd is 5 but current is 3: the group takes in the second compound, yet
  // the cursor stays on the conjunction. The last two rows share one sentence and differ only in
  // elementHead, which moves groupEnd from 2 to 3.
  Run({
      {{kIn, "n00e 7=k", kAnd, "n00e 7=k", kNoun, kVerb, kPeriod}, 2, 7, 0, 1, 1, 5, 3,
       "alike heads: the coordinated compound joins the group"},
      {{kIn, "n00e 7=k", kAnd, kNoun, kNoun, kVerb, kPeriod}, 2, 7, 0, 1, 1, 2, 3,
       "unlike heads: it does not"},
      {{kIn, "n00e 1210=0xA1", kNoun, kVerb}, 2, 4, 1, 1, 1, 2, 3,
       "after a lone preposition element: one head word (0xA1 at 1210)"},
      {{kIn, kNoun, kNoun, "v0 1308=1"}, 2, 4, 1, 1, 1, 2, 3, "... or before a word with '1' at 1308"},
      {{kIn, kNoun, kNoun, "v0 1308=1"}, 2, 4, 0, 1, 1, 3, 4, "without that element both nouns"},
  });
}

TEST_F(ScannerTest, ScanGroupFromFinalisesAndGivesTheHeadCode) {
  Sentence({kThe, kAdjective, kNoun, kVerb});
  char code[kCodeSize + 1] = {};
  int16_t position = 1, before = 0, end = 0;
  // position is both input and output: it goes in as the first word, 1, and comes back as the word
  // after the group, 4.
  EXPECT_EQ(ScanGroupFrom(e(), &position, &before, &end, code, 4), 1);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(before, 2);
  EXPECT_EQ(end, 3);
  EXPECT_EQ(std::string(code, 4), "n00e");
  EXPECT_EQ(Letter(1, 1288), 'N');  // a noun group begins at the article
}

TEST_F(GroupTest, TrailingAdverbsQuantitiesAndCoordinateHeads) {
  Sentence({kAdverb, "n0 3=b", "d0 5=1", kNoun, "d0 6=w", "h0", "t0", "d0 5=v"});
  EXPECT_TRUE(KeepsTrailingAdverb(e(), 1, 1, 0));   // the next word has 'b' at 3
  EXPECT_TRUE(KeepsTrailingAdverb(e(), 1, 3, 0));   // '1' at 5 before a plain noun
  EXPECT_FALSE(KeepsTrailingAdverb(e(), 1, 4, 0));
  // Word 6 is an 'h' word, which does not count as number-like here.
  EXPECT_FALSE(KeepsTrailingAdverb(e(), 5, 5, 0));  // 'w' needs a number-like word
  EXPECT_TRUE(KeepsTrailingAdverb(e(), 7, 8, 0));   // 'v' at 5 after an article with '0' at 4
  Sentence({kNumeral, "n00e 1210=0xEF", kThe, "n0 1210=0xEF", "s0 5=h", "n0 1210=0xEF"});
  EXPECT_TRUE(HasQuantityBeforeUnit(e(), 1, 2));
  EXPECT_FALSE(HasQuantityBeforeUnit(e(), 3, 4));  // an article alone
  EXPECT_TRUE(HasQuantityBeforeUnit(e(), 5, 6));   // a quantifier with 'h' at 5
  // Word 1 is the numeral itself, so the range has no unit after a quantity.
  EXPECT_FALSE(HasQuantityBeforeUnit(e(), 1, 1));

  // Pads the head with '0' to the full code length, so that a comparison may read any position.
  auto code = [](const char* head) {
    std::string c(kCodeSize, '0');
    std::memcpy(c.data(), head, std::strlen(head));
    return c;
  };
  EXPECT_TRUE(AreLikeCoordinateHeads(code("n00e00k").c_str(), code("n00e00k").c_str()));
  EXPECT_FALSE(AreLikeCoordinateHeads(code("n00e00k").c_str(), code("n00e00j").c_str()));
  EXPECT_FALSE(AreLikeCoordinateHeads(code("n00m00k").c_str(), code("n00e00k").c_str()));
  EXPECT_FALSE(AreLikeCoordinateHeads(code("n00e00k").c_str(), code("n00es0k").c_str()));
  // Identical codes are still refused: position 7 holds '0', so equality alone does not make the
  // heads alike.
  EXPECT_FALSE(AreLikeCoordinateHeads(code("n00e000").c_str(), code("n00e000").c_str()));
}

}  // namespace
}  // namespace en_es
