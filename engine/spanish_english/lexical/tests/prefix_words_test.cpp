// The PREFIX table searches over a table built in the test: "re" heads the
// group "re", "rea", "rec"; the other keys stand alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/prefix_table.h"
#include "engine/spanish_english/lexical/prefix_words.h"
#include "engine/spanish_english/lexical/tests/prefix_table_fixture.h"

namespace es_en {

namespace {

class PrefixWordsTest : public ::testing::Test {
 protected:
  // "re" heads the group "re", "rea", "rec".
  prefix_test::CTestPrefixTable table_{{{"des", "un", 0},
                                         {"in", "in", 0},
                                         {"re", "re", 2},
                                         {"rea", "rea", -1},
                                         {"rec", "rec", -2},
                                         {"sub", "sub", 0}}};
  // Every key FindPrefixEntry answers for text, in order.
  std::vector<std::string> Keys(const char* text) {
    std::vector<std::string> out;
    int16_t index = -1;
    while (FindPrefixEntry(nullptr, text, index) == 1 && out.size() < 5) out.emplace_back(PrefixAt(index));
    EXPECT_EQ(index, kPrefixRecords);
    return out;
  }
};

TEST_F(PrefixWordsTest, LongerKeysComeFirstAndOnlyKeysThatBeginTheText) {
  EXPECT_EQ(Keys("reabrir"), (std::vector<std::string>{"rea", "re"}));
  // "rea" stands between "rec" and "re" but does not begin the text.
  EXPECT_EQ(Keys("recontar"), (std::vector<std::string>{"rec", "re"}));
  EXPECT_EQ(Keys("deshacer"), (std::vector<std::string>{"des"}));
  EXPECT_EQ(Keys("subir"), (std::vector<std::string>{"sub"}));
  EXPECT_EQ(Keys("zz07b"), (std::vector<std::string>{"zz07"}));
  EXPECT_TRUE(Keys("abrir").empty());
  int16_t index = kPrefixRecords;
  EXPECT_EQ(FindPrefixEntry(nullptr, "reabrir", index), 0);
}

TEST_F(PrefixWordsTest, ExactKeysTranslateAndOtherTextsStay) {
  struct Case {
    const char* text;
    int16_t found;
    const char* after;
  };
  for (const Case& c : {Case{"des", 1, "un"}, Case{"rec", 1, "rec"}, Case{"reco", 0, "reco"}, Case{"r", 0, "r"}}) {
    char text[128];
    std::strcpy(text, c.text);
    EXPECT_EQ(TranslatePrefix(nullptr, text), c.found) << c.text;
    EXPECT_STREQ(text, c.after) << c.text;
  }
}

TEST_F(PrefixWordsTest, UnloadedTableFindsNothing) {
  g_Spk = nullptr;
  int16_t index = -1;
  EXPECT_EQ(FindPrefixEntry(nullptr, "reabrir", index), 0);
  char text[128] = "re";
  EXPECT_EQ(TranslatePrefix(nullptr, text), 0);
}

}  // namespace

}  // namespace es_en
