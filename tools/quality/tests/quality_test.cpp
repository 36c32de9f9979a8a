// The quality measure: the sentences of each direction's quality file
// through zelvo-translate on the build's device root (the real engine and
// data), scored with chrF against their references. The score must not fall
// below the figure stored beside the file; raise the figure when a change
// lifts it.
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

#include "testing/lexicon.h"
#include "tools/quality/chrf.h"
#include "tools/quality/handbook.h"
#include "tools/quality/sentence_table.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::string text;
  quality::ReadWholeFile(p.string(), &text);
  return text;
}

// The stored figure: the first line that is not a comment.
double StoredFigure(const fs::path& file) {
  std::istringstream in(Slurp(file));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') return std::atof(line.c_str());
  return -1;
}

// The lines through zelvo-translate in one run with the options given; each
// sentence is a line, and the host keeps the line ends.
void Translate(const std::string& direction, const std::string& options, const std::vector<std::string>& lines,
               std::vector<std::string>* translations) {
  const fs::path dir = fs::temp_directory_path() / ("zelvo-quality-" + direction + "-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream in(dir / "in", std::ios::binary);
    for (const std::string& line : lines) in << line << "\n";
  }
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + ZELVO_TRANSLATE + " --device " +
                              ZELVO_BUILT_DEVICE + " --direction " + direction + " " + options + " < " +
                              (dir / "in").string() + " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
  const int status = std::system(command.c_str());
  const std::string out = Slurp(dir / "out");
  const std::string err = Slurp(dir / "err");
  fs::remove_all(dir);
  ASSERT_EQ(status, 0) << err;
  *translations = quality::SplitLines(out);
  ASSERT_EQ(translations->size(), lines.size()) << out;
}

// One direction's measure: the sources through --direction NAME, scored
// against their references, kept at the figure in FIGURE; each translation
// with its own score goes to REPORT.
struct Direction {
  const char* name;  // the --direction of zelvo-translate
  const char* figure;
  const char* report;
};

void ExpectStoredFigureKept(const Direction& direction, const std::vector<std::string>& sources,
                            const std::vector<std::string>& references) {
  const double stored = StoredFigure(direction.figure);
  ASSERT_GT(stored, 0) << "no figure in " << direction.figure;

  // With the default options each sentence comes out as on its own, whatever
  // the order, on as many translators as there are cores.
  std::vector<std::string> translations;
  ASSERT_NO_FATAL_FAILURE(Translate(direction.name, "", sources, &translations));

  quality::CChrfCounts counts;
  std::ofstream report(direction.report, std::ios::binary);
  for (size_t i = 0; i < sources.size(); ++i) {
    counts.Add(translations[i], references[i]);
    char score[16];
    std::snprintf(score, sizeof score, "%.1f", quality::ChrfSentence(translations[i], references[i]));
    report << score << "\t" << sources[i] << "\t" << translations[i] << "\t" << references[i] << "\n";
  }
  const double reached = std::round(counts.Score() * 100) / 100;
  std::printf("%s: chrF of %zu sentences: %.2f (stored %.2f); each sentence in %s\n", direction.name, sources.size(),
              reached, stored, direction.report);
  EXPECT_GE(reached, stored) << "the quality fell below the stored figure";
  if (reached > stored) std::printf("the score is above the stored figure: raise it in %s\n", direction.figure);
}

// A quality file: its first column (SentencePair::spanish) is the source,
// its second (SentencePair::english) the reference.
void ExpectQualityFileKept(const Direction& direction, const char* file) {
  std::string error;
  const std::vector<quality::SentencePair> pairs = quality::ReadSentenceTable(file, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(pairs.size(), 200u);
  std::vector<std::string> sources;
  std::vector<std::string> references;
  for (const auto& pair : pairs) {
    sources.push_back(pair.spanish);
    references.push_back(pair.english);
  }
  ExpectStoredFigureKept(direction, sources, references);
}

// The handbook's aligned paragraphs, every other one: from Spanish the even
// ones, from English the odd ones, so that each direction has its own part.
void ExpectHandbookKept(const Direction& direction, bool from_spanish) {
  if (!fs::is_directory(quality::kHandbookRoot))
    GTEST_SKIP() << "needs the package debian-handbook (" << quality::kHandbookRoot << ")";
  std::string error;
  const std::vector<quality::HandbookParagraph> pairs = quality::ReadHandbook(quality::kHandbookRoot, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(pairs.size(), 600u);
  std::vector<std::string> sources;
  std::vector<std::string> references;
  for (size_t i = from_spanish ? 0 : 1; i < pairs.size(); i += 2) {
    sources.push_back(from_spanish ? pairs[i].spanish : pairs[i].english);
    references.push_back(from_spanish ? pairs[i].english : pairs[i].spanish);
  }
  ExpectStoredFigureKept(direction, sources, references);
}

TEST(QualityTest, ChrfOfTheQualityFileKeepsTheStoredFigure) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  ExpectQualityFileKept({"es-en", ZELVO_QUALITY_FIGURE, ZELVO_QUALITY_REPORT}, ZELVO_QUALITY_FILE);
}

TEST(QualityTest, ChrfOfTheEnglishSpanishFileKeepsTheStoredFigure) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  ExpectQualityFileKept({"en-es", ZELVO_QUALITY_FIGURE_EN_ES, ZELVO_QUALITY_REPORT_EN_ES}, ZELVO_QUALITY_FILE_EN_ES);
}

// The development corpus: real prose with its published translation.
TEST(QualityTest, ChrfOfTheHandbookFromSpanishKeepsTheStoredFigure) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  ExpectHandbookKept({"es-en", ZELVO_HANDBOOK_FIGURE, ZELVO_HANDBOOK_REPORT}, true);
}

TEST(QualityTest, ChrfOfTheHandbookFromEnglishKeepsTheStoredFigure) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  ExpectHandbookKept({"en-es", ZELVO_HANDBOOK_FIGURE_EN_ES, ZELVO_HANDBOOK_REPORT_EN_ES}, false);
}

// Prose of several kinds (news, a letter, instructions, a story) comes out
// line for line with the default options: no line empty, none of more than
// one word left as it was.
TEST(QualityTest, EnglishProseComesOutLineForLineInSpanish) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const std::vector<std::string> lines = quality::SplitLines(Slurp(ZELVO_PROSE_EN_ES));
  ASSERT_GE(lines.size(), 50u);
  std::vector<std::string> spanish;
  ASSERT_NO_FATAL_FAILURE(Translate("en-es", "", lines, &spanish));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    EXPECT_FALSE(spanish[i].empty()) << "line " << i + 1 << ": " << lines[i];
    if (lines[i].find(' ') != std::string::npos) {
      EXPECT_NE(spanish[i], lines[i]) << "line " << i + 1 << " passed through";
    }
  }
}

}  // namespace
