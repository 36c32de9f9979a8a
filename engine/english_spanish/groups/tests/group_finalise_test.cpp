// Group finalisation: codes, word order and the head code of the group.
#include "engine/english_spanish/groups/group_scanner.h"

#include <utility>
#include <vector>

#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"
#include "engine/english_spanish/core/tests/core_stand_ins.h"

namespace en_es {
namespace {

using namespace words;

class FinaliseTest : public GroupTest {
 protected:
  void Finalise(int16_t s, int16_t p, int16_t h, int32_t found = 1, int32_t flags = 0) {
    std::memset(code_, 0, sizeof code_);
    FinaliseGroup(e(), s, p, h, found, flags, code_);
  }
  std::string Source(int16_t i) const { return engine_->words[i].sourceWord; }
  char code_[kCodeSize + 1] = {};
};

// Rule 13: an adverbial head ends the finalisation with its code in the buffer.
TEST_F(FinaliseTest, AdverbialHeadReturnsEarly) {
  Sentence({"t00e 1278=x", "n00e 1271=l", kVerb});
  Finalise(1, 1, 2);
  EXPECT_EQ(std::string(code_, 8), "d0000g00");
  EXPECT_EQ(Code(2, 1, 8), "d0000g00");
  EXPECT_NE(Letter(1, 1288), 'N');  // the later rules did not run
  // Without the mark before it the head stays a noun.
  Sentence({kThe, "n00e 1271=l", kVerb});
  Finalise(1, 1, 2);
  EXPECT_EQ(code_[0], 'n');
  EXPECT_EQ(Letter(1, 1288), 'N');
}

std::vector<std::pair<int, int>> g_modifierCalls;
void RecordModifier(CEngine*, int16_t i, int16_t noun, int16_t type) {
  EXPECT_EQ(type, 3);
  g_modifierCalls.emplace_back(i, noun);
}

// Rule 1: from the word before the head back to the start, each participle
// and each word with 'p' at 1236 goes with the nearest noun to its right;
// only a found group, and none without the transfer's step.
TEST_F(FinaliseTest, ModifiersGoWithTheNounToTheirRight) {
  g_readingHooks.transferModifierAt = RecordModifier;
  g_modifierCalls.clear();
  Sentence({"e0 src:broken", "n00e src:glass", "a0 1236=p src:used", "e0 src:boiled", "n00e src:egg"});
  Finalise(1, 4, 5);
  EXPECT_EQ(g_modifierCalls, (std::vector<std::pair<int, int>>{{4, 5}, {3, 5}, {1, 2}}));
  g_modifierCalls.clear();
  Sentence({"e0 src:broken", "n00e src:glass", "a0 1236=p src:used", "e0 src:boiled", "n00e src:egg"});
  Finalise(1, 4, 5, 0);
  EXPECT_TRUE(g_modifierCalls.empty());
  g_readingHooks.transferModifierAt = nullptr;
  Sentence({"e0 src:boiled", "n00e src:egg"});
  Finalise(1, 1, 2);
  EXPECT_EQ(Source(1), "boiled");
}

// Rule 16: a degree word, an adjective and a singular article.
TEST_F(FinaliseTest, SingularArticleMovesBeforeTheDegreeWord) {
  Sentence({"d0 1081=s src:so", "a0 src:big", "t00e src:a", "n00e src:dog"});
  Finalise(1, 3, 4, 1, kScanArticleAfterDegree);
  EXPECT_EQ(Source(1), "a");
  EXPECT_EQ(Source(2), "so");
  EXPECT_EQ(Source(3), "big");
  EXPECT_EQ(Letter(3, 37), '0');
}

// Rules 19 and 20: a quantifier head by what follows it.
TEST_F(FinaliseTest, QuantifierHeads) {
  struct Case {
    std::vector<std::string> sentence;
    std::string head;  // positions 1 and 2 afterwards
    char at25;
    char at1341;
    const char* what;
  };
  const Case cases[] = {
      {{kQuantifier, kOf, kNouns}, "n0", 's', 'X', "before 'of': a noun head"},
      {{kQuantifier, kVerb}, "m0", '0', ' ', "before a verb: a pronoun"},
      {{kQuantifier, kIn, kNouns}, "nt", '0', 'X', "before a preposition without 'h': a noun of subclass 't'"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    Finalise(1, 0, 1);
    EXPECT_EQ(Code(1, 1, 2), c.head) << c.what;
    EXPECT_EQ(Letter(1, 25), c.at25) << c.what;
    EXPECT_EQ(Letter(1, 1341), c.at1341) << c.what;
  }
  EXPECT_EQ(Letter(2, 25), '0');
  Sentence({kQuantifier, kOf, kNouns});
  Finalise(1, 0, 1);
  EXPECT_EQ(Letter(2, 25), 'h');
  Sentence({"s0 5=a", kVerb});
  Finalise(1, 0, 1);
  EXPECT_EQ(Code(1, 1, 6), "m000aA");
}

// A one-word group the scan did not recognise still gets rules 19, 20 and 23.
TEST_F(FinaliseTest, UnrecognisedOneWordGroup) {
  Sentence({"sm", kOf, kNouns});
  int16_t position = 1, before = 0, end = 0;
  ScanGroupFrom(e(), &position, &before, &end, code_, 3);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(Letter(2, 25), 'h');                      // rule 19
  EXPECT_EQ(Code(1, 1, 11), "m00e3oP    ");           // rule 20
  EXPECT_EQ(std::string(code_, 11), "m00e3oP    ");  // rule 23
}

// Rule 6: article, measure word and unit.
TEST_F(FinaliseTest, MeasureWordAndUnitAreReordered) {
  Sentence({"t00e src:a", "n00e 1210=0xAB src:measure", "n00e 1210=0xEF src:unit | pie"});
  Finalise(1, 2, 3);
  EXPECT_EQ(Source(1), "unit");
  EXPECT_EQ(Source(2), "a");
  EXPECT_EQ(Source(3), "measure");
  EXPECT_EQ(Code(1, 1, 9), "d0000000 ");
  EXPECT_EQ(TranslationOf(e(), 1), "@#");
  EXPECT_EQ(Letter(3, 5), 'c');
}

// Rule 11: a unit after a quantity becomes "ve" and keeps its form code.
TEST_F(FinaliseTest, UnitAfterAQuantity) {
  Sentence({kNumeral, "n00e 1210=0xEF | pie/700/5"});
  Finalise(1, 1, 2);
  EXPECT_EQ(TranslationOf(e(), 2), "ve#");
  EXPECT_EQ(e()->words[2].paradigms[0], 453);
  EXPECT_EQ(e()->words[2].forms[0], 5);
  EXPECT_EQ(Letter(2, 9), '\xEF');
  EXPECT_EQ(Letter(2, 1121), 'T');
  // Paradigm and form -1 change nothing.
  SetWordTranslation(e(), 2, "otro", -1, -1);
  EXPECT_EQ(TranslationOf(e(), 2), "ve#");
}

// A numeral before its head becomes an adjective of it, unless it is a
// singular numeral noun ("a million dollars": "un millón de dólares").
TEST_F(FinaliseTest, OnlyANumeralThatIsNoSingularNounBecomesAnAdjective) {
  const struct {
    const char* numeral;
    char category;
  } cases[] = {{"h00m5 | tres", 'a'}, {"h00m5e | un/724/1", 'h'}};
  for (const auto& c : cases) {
    Sentence({c.numeral, "n00m | d\xA2lar/302/2"});
    Finalise(1, 2, 2);
    EXPECT_EQ(Letter(1, 1), c.category) << c.numeral;
  }
}

// A numeral adjective that opens the group, or that only degree adverbs
// before a number precede, leaves its head no article ("10 personas",
// "menos de 10 personas"); after an article the head keeps its mark.
TEST_F(FinaliseTest, NumeralOpeningTheCountLeavesTheHeadNoArticle) {
  const struct {
    std::vector<std::string> words;
    char at1341;
    const char* what;
  } cases[] = {
      {{"h00m5 | 10", "n00m | persona/451/2"}, 'X', "numeral first"},
      {{"d00k0w00 | menos de", "h00m5 | 10", "n00m | persona/451/2"}, 'X', "behind a degree adverb"},
      {{"d00k0w00 | menos de", "d00k0w00 | casi", "h00m5 | 10", "n00m | persona/451/2"}, 'X', "behind two"},
      {{"d00k0000 | solo", "h00m5 | 10", "n00m | persona/451/2"}, ' ', "behind another adverb"},
      {{"t00m | los", "h00m5 | 10", "n00m | persona/451/2"}, ' ', "behind an article"},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    const int16_t h = int16_t(c.words.size());
    Finalise(1, int16_t(h - 1), h);
    EXPECT_EQ(Letter(h - 1, 1), 'a') << c.what;
    EXPECT_EQ(Letter(h, 1341), c.at1341) << c.what;
  }
}

// Rule 15: a possessive name loses its "'s", a shorter text is left alone.
TEST_F(FinaliseTest, PossessiveNameTextGuarded) {
  Sentence({"n00e 28=N 5=s | Juan's", kNoun});
  Finalise(1, 1, 2);
  EXPECT_EQ(TranslationOf(e(), 1), "Juan#");
  Sentence({"n00e 28=N 5=s | s", kNoun});
  Finalise(1, 1, 2);
  EXPECT_EQ(TranslationOf(e(), 1), "s#");
}

// The head code is copied whole: a byte 0 inside keeps every later position.
TEST_F(FinaliseTest, HeadCodeWithAZeroByteIsCopiedWhole) {
  Sentence({kThe, "n00e 10=0x00 1300=q", kVerb});
  int16_t position = 1, before = 0, end = 0;
  ScanGroupFrom(e(), &position, &before, &end, code_, 3);
  EXPECT_EQ(end, 2);
  EXPECT_EQ(code_[9], 0);
  EXPECT_EQ(code_[1299], 'q');
  GroupIterator it;
  InitGroupIterator(&it, 1, code_);
  std::memset(code_, 0, sizeof code_);
  ScanGroup(e(), &it, 3, 0);
  EXPECT_EQ(code_[1299], 'q');
  ResetGroupIterator(&it, 2);
  EXPECT_EQ(it.headCode, code_);
  EXPECT_EQ(it.start, 2);
  EXPECT_EQ(it.current, 2);
}

}  // namespace
}  // namespace en_es
