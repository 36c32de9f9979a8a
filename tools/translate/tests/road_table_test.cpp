// The road tables: whole sentences of each direction through zelvo-translate on a device
// installed from the build's install set (the real engine and data), and the
// debugging switch that traces a sentence through the engine's stages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/lexicon.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

struct Row {
  bool mustPass;
  std::string source;
  std::string target;
  int line;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string TrimEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Rows are "pass" or "not yet", the source and the target line, split by tabs.
std::vector<Row> ReadTable(const fs::path& file, std::string* error) {
  std::vector<Row> rows;
  std::ifstream in(file);
  if (!in) return (*error = "cannot read " + file.string(), rows);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    const std::string state = line.substr(0, a);
    if (b == std::string::npos || (state != "pass" && state != "not yet"))
      return (*error = file.string() + ":" + std::to_string(n) + ": bad row", rows);
    rows.push_back({state == "pass", line.substr(a + 1, b - a - 1), line.substr(b + 1), n});
  }
  return rows;
}

class RoadTableTest : public ::testing::Test {
 public:
  // One device for the suite, installed by the installer's own worker.
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("zelvo-road-" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    fs::create_directories(*dir_);
    installed_ = new Result(Run(std::string(ZELVO_DEVICE_TOOL) + " --device " + Device().string() + " --setup " +
                                ZELVO_SETUP_DIR));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    delete installed_;
  }
  void SetUp() override { ASSERT_EQ(installed_->status, 0) << installed_->err; }

  static fs::path Device() { return *dir_ / "device"; }

  // The command with the text on standard input. The engine's leaks are the
  // module tests' business, not the road's.
  static Result Run(const std::string& command, const std::string& input = "",
                    const std::string& environment = "") {
    std::ofstream(*dir_ / "in", std::ios::binary) << input;
    const std::string line = "ASAN_OPTIONS=detect_leaks=0 " + environment + " " + command + " < " +
                             (*dir_ / "in").string() + " > " + (*dir_ / "out").string() + " 2> " +
                             (*dir_ / "err").string();
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(*dir_ / "out"), Slurp(*dir_ / "err")};
  }
  static Result Translate(const std::string& text, const std::string& options = "",
                          const std::string& environment = "", const std::string& direction = "es-en") {
    return Run(std::string(ZELVO_TRANSLATE) + " --device " + Device().string() + " --direction " + direction + " " +
                   options,
               text + "\n", environment);
  }

  // "pass" rows fail the test when they differ; "not yet" rows are only
  // reported, and said to pass once a landing makes them come out right.
  static void TranslateTable(const char* table, const std::string& direction) {
    std::string error;
    const std::vector<Row> rows = ReadTable(table, &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
      const Result r = Translate(row.source, "", "", direction);
      ASSERT_EQ(r.status, 0) << row.source << "\n" << r.err;
      const std::string target = TrimEnd(r.out);
      if (row.mustPass) {
        EXPECT_EQ(target, row.target) << table << " line " << row.line << ": " << row.source;
      } else if (target == row.target) {
        std::printf("%s line %d passes now, mark it \"pass\": %s\n", table, row.line, row.source.c_str());
      } else {
        std::printf("not yet (line %d): %s -> \"%s\", wanted \"%s\"\n", row.line, row.source.c_str(),
                    target.c_str(), row.target.c_str());
      }
    }
  }

 private:
  static fs::path* dir_;
  static Result* installed_;
};

fs::path* RoadTableTest::dir_ = nullptr;
Result* RoadTableTest::installed_ = nullptr;

TEST_F(RoadTableTest, TranslatesTheTableSentences) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  TranslateTable(ZELVO_ROAD_TABLE, "es-en");
}

TEST_F(RoadTableTest, TranslatesTheEnglishTableSentences) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  TranslateTable(ZELVO_ROAD_TABLE_EN_ES, "en-es");
}

TEST_F(RoadTableTest, DebugSwitchTracesTheStagesInOrderOnStandardError) {
  const std::string sentence = "Ella no habla ingl\xC3\xA9s.";
  const Result plain = Translate(sentence);
  const Result traced = Translate(sentence, "--debug");
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(traced.status, 0) << traced.err;
  EXPECT_EQ(traced.out, plain.out);
  const size_t lexical = traced.err.find("== sentence after the lexical phase");
  const size_t frame = traced.err.find("== clause frame 0");
  const size_t words = traced.err.find("== output words");
  ASSERT_NE(lexical, std::string::npos) << traced.err;
  ASSERT_NE(frame, std::string::npos) << traced.err;
  ASSERT_NE(words, std::string::npos) << traced.err;
  EXPECT_LT(lexical, frame);
  EXPECT_LT(frame, words);
  // Engine text is shown as UTF-8: the Spanish word in the lexical stage, the
  // English words in the output records.
  EXPECT_NE(traced.err.find("\"ingl\xC3\xA9s\""), std::string::npos) << traced.err;
  EXPECT_NE(traced.err.find("English", words), std::string::npos) << traced.err.substr(words);
}

// The English-to-Spanish trace: the words after the lexical stage, the groups
// of the main pass, each finished clause and the records after the post-pass.
TEST_F(RoadTableTest, DebugSwitchTracesTheEnglishSpanishStagesInOrder) {
  const std::string sentence = "Where is the station?";
  const Result plain = Translate(sentence, "", "", "en-es");
  const Result traced = Translate(sentence, "--debug", "", "en-es");
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(traced.status, 0) << traced.err;
  EXPECT_EQ(traced.out, plain.out);
  const std::string& t = traced.err;
  const size_t lexical = t.find("== words after the lexical stage");
  const size_t groups = t.find("== groups of the main pass");
  const size_t clause = t.find("== clause after its transfer and finishing");
  const size_t post = t.find("== word records after the post-pass");
  ASSERT_NE(lexical, std::string::npos) << t;
  ASSERT_NE(groups, std::string::npos) << t;
  ASSERT_NE(clause, std::string::npos) << t;
  ASSERT_NE(post, std::string::npos) << t;
  EXPECT_LT(lexical, groups);
  EXPECT_LT(groups, clause);
  EXPECT_LT(clause, post);
  // Engine text as UTF-8: the English word and its Spanish translation, with
  // the opening mark the finishing put in front.
  EXPECT_NE(t.find("\"station\"", lexical), std::string::npos) << t;
  EXPECT_NE(t.find("\xC2\xBF" "d\xC3\xB3nde", clause), std::string::npos) << t.substr(clause);
}

TEST_F(RoadTableTest, NoTraceWithoutTheSwitchEvenWhenTheEnvironmentAsks) {
  const Result r = Translate("El perro come carne.", "", "ZELVO_STAGE_TRACE=1");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("== "), std::string::npos) << r.err;
}

TEST_F(RoadTableTest, reads_a_line_that_is_not_utf8_as_windows_1252) {
  const Result r = Translate("El ni\xF1o come pan.");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(TrimEnd(r.out), "The child eats bread.");
  EXPECT_NE(r.err.find("line 1 of the standard input is not UTF-8"), std::string::npos) << r.err;
}

}  // namespace
