// Long texts on several translators: windows of whole paragraphs, the same
// output as on one translator, and a translating run that writes nothing to
// the device root; on one translator the runs of a window go to the engine
// in one batch, with the same output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/core/translation_kernel.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "tools/translate/input_text.h"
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

  // The translation of `file` with the default options and `options`; empty
  // when the run fails.
  std::string Translate(const char* direction, const fs::path& file, const std::string& options) {
    const fs::path out = dir_ / "out";
    const std::string line = std::string(ZELVO_TRANSLATE) + " --device " + device_.string() + " --direction " +
                             direction + " " + options + " " + file.string() + " > " + out.string();
    return std::system(line.c_str()) == 0 ? Slurp(out) : std::string();
  }

  fs::path dir_;
  fs::path device_;
};

// With the default options the output is the same at every job count, in
// both directions: nothing of one paragraph reaches the next, and nothing is
// shared between translators.
TEST_F(ParallelJobsTest, ManyTranslatorsGiveTheOutputOfOneAndWriteNothing) {
  struct Case {
    const char* direction;
    const char* prose;  // some 2,900 (Spanish) and 600 (English) words
    const char* lastLine;
  };
  const Case cases[] = {{"es-en", ZELVO_PROSE_TEXT, "La \xC3\xBAltima l\xC3\xADnea no acaba"},
                        {"en-es", ZELVO_PROSE_TEXT_EN, "The last line does not end"}};
  const fs::path registry = device_ / "registry.db";
  const std::string before = Slurp(registry);
  const fs::file_time_type time = fs::last_write_time(registry);
  std::vector<fs::path> listing(fs::directory_iterator(device_), fs::directory_iterator{});

  for (const Case& c : cases) {
    const std::string prose = Slurp(c.prose);
    ASSERT_FALSE(prose.empty()) << c.prose;
    const fs::path text = dir_ / "long.txt";
    {
      std::ofstream out(text, std::ios::binary);
      for (int i = 0; i < 14; ++i) out << prose << "\n";
      out << c.lastLine;
    }
    const std::string one = Translate(c.direction, text, "--jobs 1");
    ASSERT_GT(one.size(), prose.size() * 10) << c.direction;
    EXPECT_EQ(Translate(c.direction, text, "--jobs 4"), one) << c.direction;
    EXPECT_EQ(Translate(c.direction, text, "--jobs=8"), one) << c.direction;
  }

  EXPECT_EQ(Slurp(registry), before);
  EXPECT_EQ(fs::last_write_time(registry), time);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(device_), fs::directory_iterator{}), listing);
}

// In one process with the real engines: a text of many paragraphs gives the
// same with batch runs on as with one engine call per run, and the same as
// its paragraphs one by one, in both directions.
TEST_F(ParallelJobsTest, BatchRunsGiveTheOutputOfOneCallPerRun) {
  std::string error;
  ASSERT_TRUE(platform::AttachDevice(device_, false, &error)) << error;
  ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error)) << error;
  CTranslationKernel kernel;
  ASSERT_TRUE(kernel.Init());
  ASSERT_EQ(kernel.GetCount(), 2);
  for (int16_t index = 0; index < kernel.GetCount(); ++index) {
    const DWORD dirId = kernel.GetDirID(index);
    const std::string prose = Slurp(dirId == 0x00010020 ? ZELVO_PROSE_TEXT : ZELVO_PROSE_TEXT_EN);
    ASSERT_FALSE(prose.empty());
    // Blank lines and CR LF between the paragraphs, and a line of stand-ins
    // and placeholders.
    const std::u16string paragraphs = platform::Utf8ToUtf16(prose);
    std::u16string text;
    for (std::u16string_view rest = paragraphs; !rest.empty();) {
      const size_t n = ParagraphLength(rest);
      const std::u16string_view line = rest.substr(0, n);
      text += line.substr(0, line.find_last_not_of(u"\r\n") + 1);
      text += u"\r\n\r\n";
      rest.remove_prefix(n);
    }
    text += u"Dvo\u0159\u00e1k \u2014 \u201cS\u00ed\u201d \U0001F415.\n\n  - Kauck\u00fd.";
    ASSERT_TRUE(kernel.SelectDirection(index)) << kernel.GetDirection(index)->GetBindError();
    CDirection* direction = kernel.GetCurrentDirection();
    direction->SetBatchRuns(false);
    const std::u16string each = direction->Translate(text);
    std::u16string byParagraph;
    for (std::u16string_view rest = text; !rest.empty();) {
      const size_t n = ParagraphLength(rest);
      byParagraph += direction->Translate(rest.substr(0, n));
      rest.remove_prefix(n);
    }
    EXPECT_EQ(platform::Utf16ToUtf8(byParagraph), platform::Utf16ToUtf8(each)) << dirId;
    direction->SetBatchRuns(true);
    EXPECT_EQ(platform::Utf16ToUtf8(direction->Translate(text)), platform::Utf16ToUtf8(each)) << dirId;
    EXPECT_GT(each.size(), text.size() / 2) << dirId;
  }
  kernel.Shutdown();
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
}

TEST_F(ParallelJobsTest, RefusesABadJobCount) {
  for (const char* jobs : {"0", "x", "-1", "257", ""}) {
    const std::string line = std::string(ZELVO_TRANSLATE) + " --jobs=" + jobs + " < /dev/null > /dev/null 2>&1";
    const int raw = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << jobs;
  }
}

}  // namespace
