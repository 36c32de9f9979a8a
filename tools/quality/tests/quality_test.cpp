// The quality measure: the sentences of the quality file through
// zelvo-translate on the build's device root (the real engine and data),
// scored with chrF against their references. The score must not fall below
// the figure stored beside the file; raise the figure when a change lifts it.
// Each translation with its own score is written to BUILD/tests for reading.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/quality/chrf.h"
#include "tools/quality/sentence_table.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stored figure: the first line that is not a comment.
double StoredFigure(const fs::path& file) {
  std::istringstream in(Slurp(file));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') return std::atof(line.c_str());
  return -1;
}

TEST(QualityTest, ChrfOfTheQualityFileKeepsTheStoredFigure) {
  std::string error;
  const std::vector<quality::SentencePair> pairs = quality::ReadSentenceTable(ZELVO_QUALITY_FILE, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(pairs.size(), 200u);
  const double stored = StoredFigure(ZELVO_QUALITY_FIGURE);
  ASSERT_GT(stored, 0) << "no figure in " << ZELVO_QUALITY_FIGURE;

  // One run: each sentence is a line, and the host keeps the line ends; with
  // training off each sentence comes out as on its own, whatever the order.
  const fs::path dir = fs::temp_directory_path() / ("zelvo-quality-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream in(dir / "in", std::ios::binary);
    for (const auto& pair : pairs) in << pair.spanish << "\n";
  }
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + ZELVO_TRANSLATE + " --device " +
                              ZELVO_BUILT_DEVICE + " --direction es-en --no-training --jobs 4 < " +
                              (dir / "in").string() + " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
  const int status = std::system(command.c_str());
  const std::string out = Slurp(dir / "out");
  const std::string err = Slurp(dir / "err");
  fs::remove_all(dir);
  ASSERT_EQ(status, 0) << err;
  const std::vector<std::string> english = quality::SplitLines(out);
  ASSERT_EQ(english.size(), pairs.size()) << out;

  quality::CChrfCounts counts;
  std::ofstream report(ZELVO_QUALITY_REPORT, std::ios::binary);
  for (size_t i = 0; i < pairs.size(); ++i) {
    counts.Add(english[i], pairs[i].english);
    char score[16];
    std::snprintf(score, sizeof score, "%.1f", quality::ChrfSentence(english[i], pairs[i].english));
    report << score << "\t" << pairs[i].spanish << "\t" << english[i] << "\t" << pairs[i].english << "\n";
  }
  const double reached = std::round(counts.Score() * 100) / 100;
  std::printf("chrF of %zu sentences: %.2f (stored %.2f); each sentence in %s\n", pairs.size(), reached, stored,
              ZELVO_QUALITY_REPORT);
  EXPECT_GE(reached, stored) << "the quality fell below the stored figure";
  if (reached > stored) std::printf("the score is above the stored figure: raise it in %s\n", ZELVO_QUALITY_FIGURE);
}

}  // namespace
