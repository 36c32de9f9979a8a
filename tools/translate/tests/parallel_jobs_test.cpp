// Long texts on several translators: windows of whole paragraphs, the same
// output as on one translator, and a translating run that writes nothing to
// the device root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/translate/parallel_windows.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SplitIntoWindowsTest, CutsOnlyAtParagraphEnds) {
  const std::u16string text = u"uno dos\r\ntres\ncuatro cinco seis\n\nsiete";
  struct Case {
    size_t target;
    std::vector<std::u16string> windows;
  };
  const Case cases[] = {
      {1, {u"uno dos\r\n", u"tres\n", u"cuatro cinco seis\n", u"\n", u"siete"}},
      {10, {u"uno dos\r\ntres\n", u"cuatro cinco seis\n", u"\nsiete"}},
      {1000, {text}},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> got;
    for (const TextWindow& w : SplitIntoWindows(text, c.target)) got.push_back(text.substr(w.begin, w.size));
    EXPECT_EQ(got, c.windows) << "target " << c.target;
  }
  EXPECT_TRUE(SplitIntoWindows(u"", 10).empty());
}

class ParallelJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelvo-jobs-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    device_ = dir_ / "device";
    const std::string install = std::string(ZELVO_DEVICE_TOOL) + " --device " + device_.string() + " --setup " +
                                ZELVO_SETUP_DIR + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The translation of `file`; empty when the run fails.
  std::string Translate(const fs::path& file, const std::string& options) {
    const fs::path out = dir_ / "out";
    const std::string line = std::string(ZELVO_TRANSLATE) + " --device " + device_.string() +
                             " --direction es-en --no-training " + options + " " + file.string() + " > " +
                             out.string();
    return std::system(line.c_str()) == 0 ? Slurp(out) : std::string();
  }

  fs::path dir_;
  fs::path device_;
};

TEST_F(ParallelJobsTest, ManyTranslatorsGiveTheOutputOfOneAndWriteNothing) {
  // Some 40,000 words of prose: well over a hundred windows.
  const std::string prose = Slurp(ZELVO_PROSE_TEXT);
  ASSERT_FALSE(prose.empty());
  const fs::path text = dir_ / "long.txt";
  {
    std::ofstream out(text, std::ios::binary);
    for (int i = 0; i < 14; ++i) out << prose << "\n";
    out << "La \xC3\xBAltima l\xC3\xADnea no acaba";
  }
  const fs::path registry = device_ / "registry.db";
  const std::string before = Slurp(registry);
  const fs::file_time_type time = fs::last_write_time(registry);
  std::vector<fs::path> listing(fs::directory_iterator(device_), fs::directory_iterator{});

  const std::string one = Translate(text, "--jobs 1");
  ASSERT_GT(one.size(), prose.size() * 10);
  EXPECT_EQ(Translate(text, "--jobs 4"), one);
  EXPECT_EQ(Translate(text, "--jobs=8"), one);

  EXPECT_EQ(Slurp(registry), before);
  EXPECT_EQ(fs::last_write_time(registry), time);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(device_), fs::directory_iterator{}), listing);
}

TEST_F(ParallelJobsTest, RefusesABadJobCount) {
  for (const char* jobs : {"0", "x", "-1", "257", ""}) {
    const std::string line = std::string(ZELVO_TRANSLATE) + " --jobs=" + jobs + " < /dev/null > /dev/null 2>&1";
    const int raw = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << jobs;
  }
}

}  // namespace
