// "a" or "an" before English words.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/article_choice.h"

namespace es_en {

namespace {

// Runs lists of words through ChooseAOrAn, where 1 stands for "an" and 0 for "a", and checks the
// size and some members of g_markCharacters.
TEST(ArticleChoice, TakesAnBeforeVowelSoundsAndABeforeOthers) {
  for (const char* word : {"apple", "Egg", "idea", "Orange", "hour", "honest", "honour", "honor", "umbrella",
                           "unusual", "up", "u", "util", "unites", "uniting", "*apple", "-hour"})
    EXPECT_EQ(ChooseAOrAn(word), 1) << word;
  // Spelling and case both matter: "hour" gives 1 but "Hour" gives 0, and "util" gives 1 but
  // "utils" gives 0. An empty word takes "a".
  for (const char* word :
       {"house", "Hour", "unicorn", "uniform", "union", "unique", "universal", "unit", "united", "unity",
        "unilateral", "unisex", "use", "usual", "usage", "utensil", "utility", "utopia", "uterus", "U-turn",
        "uvula", "yes", "\xA0" "baco", "", "<union", "utils"})
    EXPECT_EQ(ChooseAOrAn(word), 0) << word;
}

TEST(ArticleChoice, one_and_once_take_a) {
  for (const char* word : {"one", "One", "once", "one-way"}) EXPECT_EQ(ChooseAOrAn(word), 0) << word;
  for (const char* word : {"onion", "onerous"}) EXPECT_EQ(ChooseAOrAn(word), 1) << word;
}

TEST(ArticleChoice, NullTextTakesA) { EXPECT_EQ(ChooseAOrAn(nullptr), 0); }

TEST(ArticleChoice, MarkSetHasItsSixtyNineBytes) {
  // strlen stops at the first NUL, so 69 also shows that no zero byte cuts the set short.
  EXPECT_EQ(std::strlen(g_markCharacters), 69u);
  EXPECT_NE(std::strchr(g_markCharacters, '\xF7'), nullptr);
  EXPECT_EQ(std::strchr(g_markCharacters, 'a'), nullptr);
}

}  // namespace

}  // namespace es_en
