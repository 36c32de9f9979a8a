// The chrF scorer against scores worked out by hand, and the quality file reader.
#include "tools/quality/chrf.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/quality/sentence_table.h"

namespace {

struct Case {
  const char* hypothesis;
  const char* reference;
  double score;
};

// "ab" against "abc": unigrams P 2/2 R 2/3, bigrams P 1/1 R 1/2, trigrams only
// on one side; P 1, R 7/12, F2 = 5PR / (4P + R) = 35/55.
constexpr Case kPairs[] = {
    {"The dog eats meat.", "The dog eats meat.", 100},
    {"abc", "xyz", 0},
    {"ab", "abc", 100.0 * 35 / 55},
    {"a b  c", "abc", 100},                          // blanks do not count
    {"a\xC3\xB1o", "a\xC3\xB1o", 100},               // one code point, not two bytes
    {"\xC3\xB1", "n", 0},
    {"", "abc", 0},
};

TEST(ChrfTest, ScoresSentencePairs) {
  for (const Case& c : kPairs)
    EXPECT_NEAR(quality::ChrfSentence(c.hypothesis, c.reference), c.score, 1e-9)
        << c.hypothesis << " / " << c.reference;
}

// The corpus score sums the counts before dividing; it is not the mean of
// the sentence scores. Unigrams 5/5 and 5/6, bigrams 3/3 and 3/4, trigrams
// 1/1 and 1/2: P 1, R 25/36, F2 = 125/169.
TEST(ChrfTest, SumsCountsOverTheCorpus) {
  EXPECT_NEAR(quality::ChrfCorpus({"ab", "abc"}, {"abc", "abc"}), 100.0 * 125 / 169, 1e-9);
  EXPECT_EQ(quality::ChrfCorpus({}, {}), 0);
}

TEST(ChrfTest, ReordersLoseOnlyTheLongerGrams) {
  const double right = quality::ChrfSentence("He has a dog.", "He has a dog.");
  const double reordered = quality::ChrfSentence("A dog has.", "He has a dog.");
  EXPECT_EQ(right, 100);
  EXPECT_GT(reordered, 20);
  EXPECT_LT(reordered, 80);
}

class SentenceTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() / ("zelvo-quality-" + std::to_string(::getpid()) + ".txt");
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::vector<quality::SentencePair> Read(const std::string& text, std::string* error) {
    std::ofstream(path_, std::ios::binary) << text;
    return quality::ReadSentenceTable(path_.string(), error);
  }
  std::filesystem::path path_;
};

TEST_F(SentenceTableTest, ReadsPairsAndSkipsCommentsAndBlankLines) {
  std::string error;
  const auto pairs = Read("# note\n\nBebo agua.\tI drink water.\r\nCome pan.\tIt eats bread.", &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].spanish, "Bebo agua.");
  EXPECT_EQ(pairs[0].english, "I drink water.");
  EXPECT_EQ(pairs[0].line, 3);
  EXPECT_EQ(pairs[1].english, "It eats bread.");
}

TEST_F(SentenceTableTest, RefusesARowWithoutBothSidesNamingItsLine) {
  for (const char* bad : {"Bebo agua.\n", "Bebo agua.\t\n", "\tI drink.\n", "a\tb\tc\n"}) {
    std::string error;
    EXPECT_TRUE(Read(std::string("ok\tok\n") + bad, &error).empty()) << bad;
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(quality::ReadSentenceTable("/nonexistent/quality.txt", &error).empty());
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
