// Groups of "one": noun, pronoun, numeral or plain quantifier.
#include "engine/english_spanish/groups/quantifier_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"

namespace en_es {
namespace {

// Checks what BuildQuantifierGroup makes of "one" from the words around it. The tests lay out a
// sentence, build the group at the position of "one", and read the result from the word's code,
// translation and paradigm, and in one test from the group stack. Different readings can end with
// the same code, so some tests also look at the translation or the block class letter.
class OneTest : public GroupTest {};

TEST_F(OneTest, ReadingByTheWordsAround) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t i;
    // Only as many letters as given are compared: "h" checks the category alone, "n00ec0000" nine
    // positions. "s3" means that the start of the code is unchanged.
    const char* head;  // the code's first letters afterwards
  };
  const Case cases[] = {
      {"at the sentence start", {"s3 | uno/724/1", ".0"}, 1, "h"},
      {"at the sentence start before a noun", {"s3 | uno/724/1", "n00e", "v0"}, 1, "s3"},
      {"before a comma and a numeral", {"v0", "s3 | uno/724/1", ",0", "h0"}, 2, "h"},
      {"before a comma and a noun", {"v0", "s3 | uno/724/1", ",0", "n00e", ".0"}, 2, "h"},
      {"after an article, before \"of\"", {"t00e", "s3 | uno/724/1", "p0 5=h", "n00m"}, 2, "n00ec0000"},
      {"after a 'jA1' connector", {"n00e", "j\xA1", "s3 | uno/724/1", "v0"}, 3, "m00e300"},
      {"after a preposition before a longer group", {"p0", "s3 | uno/724/1", "a0", "n00e", ".0"}, 2, "s3"},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    BuildQuantifierGroup(e(), c.i);
    EXPECT_EQ(Code(c.i, 1, static_cast<int>(std::string(c.head).size())), c.head) << c.name;
    // A count carried over from the row before would fail here, and slot 1 is sure to be filled
    // for the next check.
    ASSERT_EQ(e()->groups.groupCount, 1) << c.name;
    EXPECT_EQ(e()->groups.groupHead[1], c.i) << c.name;
  }
}

// After a determiner the determiner carries the noun "one" ("el de la
// casa"); after a verb it is "uno" ("Tengo uno."), never the article after
// "de".
TEST_F(OneTest, NounReadingIsEmptyAfterADeterminerAndUnoAfterAVerb) {
  Sentence({"t00e", "s3 | uno/724/1", "p0 5=h", "n00m"});
  BuildQuantifierGroup(e(), 2);
  EXPECT_EQ(e()->words[2].paradigms[0], 32000);
  EXPECT_STREQ(e()->words[2].translation, "#");
  EXPECT_EQ(Code(2, 1, 9), "n00ec0000");
  // The entry's text is "un" here and the result must be "uno", so keeping the entry's text would
  // fail.
  Sentence({"v0", "s3 | un/724/1", ".0"});
  BuildQuantifierGroup(e(), 2);
  EXPECT_STREQ(e()->words[2].translation, "uno#");
  EXPECT_EQ(Code(2, 1, 9), "n00ec0000");
}

// After "a" and an adjective "one" is "uno" and the article prints nothing:
// "a new one" is "uno nuevo".
TEST_F(OneTest, UnoTakesThePlaceOfTheArticle) {
  Sentence({"v0", "t00e | un/724/1", "a0 | nuev/601/1", "s3 | uno/724/1", ".0"});
  BuildQuantifierGroup(e(), 4);
  EXPECT_STREQ(e()->words[4].translation, "uno#");
  // The builder is called for word 4 but also empties word 2, reaching back over the adjective.
  EXPECT_STREQ(e()->words[2].translation, "#");
  EXPECT_EQ(e()->words[2].paradigms[0], 32000);
}

TEST_F(OneTest, NounReadingCarriesTheBlockClassLetterX) {
  Sentence({"t00e", "s3 | uno/724/1", "p0 5=h", "n00m"});
  // Calls the code writer alone, without building a group, to pin the nine letters that the rows
  // below expect as well.
  SetOneNounCode(e()->words[2].code);
  EXPECT_EQ(Code(2, 1, 9), "n00ec0000");

  struct Case {
    const char* name;
    std::vector<std::string> words;
    bool x;
  };
  const Case cases[] = {
      {"noun: after an article, before \"of\"", {"t00e", "s3 | uno/724/1", "p0 5=h", "n00m"}, true},
      {"plain: after an adjective, before an article", {"a0", "s3 | uno/724/1", "t00e", "n00e"}, false},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    BuildQuantifierGroup(e(), 2);
    EXPECT_EQ(Code(2, 1, 9), "n00ec0000") << c.name;
    // Both rows end with the same code, so the letter X is what separates the noun from the plain
    // reading.
    EXPECT_EQ(HasBlockClassLetter(e(), 2, 'X', 1) != 0, c.x) << c.name;
  }
}

}  // namespace
}  // namespace en_es
