#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "tools/translate/install_lists.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallLists, PlacesFilesAndReadsRegistryLinesAsTheInstallerDoes) {
  Component kernel, help, se;
  ASSERT_TRUE(ComponentOfList("install", u"\\Program Files\\Zelvo", &kernel));
  ASSERT_TRUE(ComponentOfList("installHelp", u"\\Program Files\\Zelvo", &help));
  ASSERT_TRUE(ComponentOfList("installSEextra", u"\\Program Files\\Zelvo", &se));
  EXPECT_EQ(se.folder, u"\\Program Files\\Zelvo\\SE");
  Component none;
  for (const char* name : {"install-SE", "installS1", "installSEmore", "setup"})
    EXPECT_FALSE(ComponentOfList(name, u"\\x", &none)) << name;
  struct Place {
    const Component* component;
    const char* line;
    const char16_t* folder;
    const char16_t* name;
  };
  for (const Place& p : {Place{&kernel, "tavrim.dll app manager", u"\\Windows\\AppMgr", u"Pocket Zelvo.dll"},
                         Place{&kernel, "ZELVO.UNL", u"\\Windows", u"Pocket Zelvo 4.0.unload"},
                         Place{&help, "tavrim.dll", u"\\Windows\\Pocket Zelvo Help", u"tavrim.dll"},
                         Place{&help, "pzlaunch.exe", u"\\Windows", u"pzlaunch.exe"},
                         Place{&kernel, "zelvoldb.dll the database", u"\\Program Files\\Zelvo", u"zelvoldb.dll"}}) {
    FileEntry entry = PlaceFile(p.line, *p.component);
    EXPECT_EQ(entry.folder, p.folder) << p.line;
    EXPECT_EQ(entry.deviceName, p.name) << p.line;
  }
  RegistryEntry entry;
  std::string error;
  ASSERT_TRUE(ParseRegistryLine("HKCU, Software\\K, Path, 0x00000002, %InstallDir%, with, commas  ", se, &entry,
                                &error));
  EXPECT_EQ(platform::TextOfStringData(entry.data), u"\\Program Files\\Zelvo\\SE, with, commas");
  ASSERT_TRUE(ParseRegistryLine("HKLM, K, DirID, 0x00010003 number, 65568x", se, &entry, &error));
  EXPECT_EQ(entry.type, platform::REG_DWORD);
  EXPECT_EQ(entry.data, (std::vector<uint8_t>{0x20, 0, 1, 0}));
  ASSERT_TRUE(ParseRegistryLine("HKCU, K, , 0x00000000, ignored", se, &entry, &error));
  EXPECT_EQ(entry.name, u"");
  EXPECT_TRUE(entry.data.empty());
  for (const char* bad : {"HKCR, K, V, 0x00000002, x", "hkcu, K, V, 0x00000002, x", "HKCU, K, V, 0x00000009, x",
                          "HKCU, K, V"}) {
    EXPECT_FALSE(ParseRegistryLine(bad, se, &entry, &error)) << bad;
  }
}

// Runs a command line through the shell: its exit status and what it wrote.
struct Result {
  int status;
  std::string out;
  std::string err;
};

class TranslateCliTest : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelvo-cli-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "source");
    fs::copy_file(ZELVO_FAKE_ENGINE, dir_ / "source" / "SEXLAT32.DLL");
    fs::copy_file(ZELVO_FAKE_DATABASE, dir_ / "source" / "zelvoldb.dll");
    for (const char* data : {"PREFIX.SE", "TREE.SE", "TREE2.SE", "LEXNOUN.SE", "LEXADJ.SE", "LEXVERB.SE",
                             "LEXOMON.SE", "NAMES.SE", "ALGO.SE"})
      std::ofstream(dir_ / "source" / data) << "table";
    device_ = dir_ / "device";
  }
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::string& command, const std::string& input = "") {
    std::ofstream(dir_ / "in") << input;
    std::string line = command + " < " + (dir_ / "in").string() + " > " + (dir_ / "out").string() + " 2> " +
                       (dir_ / "err").string();
    int raw = std::system(line.c_str());
    auto slurp = [](const fs::path& p) {
      std::ifstream in(p, std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir_ / "out"), slurp(dir_ / "err")};
  }
  Result LayOut() {
    std::string lists = ZELVO_LISTS;
    return Run(std::string(ZELVO_DEVICE_TOOL) + " --device " + device_.string() + " --source " +
               (dir_ / "source").string() + " " + lists + "/install " + lists + "/installSE");
  }
  Result Translate(const std::string& arguments, const std::string& input = "") {
    return Run(std::string(ZELVO_TRANSLATE) + " --device " + device_.string() + " " + arguments, input);
  }

  fs::path dir_;
  fs::path device_;
};

TEST_F(TranslateCliTest, TranslatesThroughTheDirectionTheListsInstall) {
  Result made = LayOut();
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_TRUE(fs::exists(device_ / "Program Files" / "Pocket Zelvo" / "SE" / "SEXLAT32.DLL"));
  Result listed = Translate("--list");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "SE\tes-en\tSpanish-English\n");

  Result hola = Translate("--direction es-en", "Hola, niño…\r\n\r\nAdiós.\n");
  EXPECT_EQ(hola.status, 0) << hola.err;
  EXPECT_EQ(hola.out, "<Hola, niño…>\r\n\r\n<Adiós.>\n");
  EXPECT_EQ(hola.err, "");
  EXPECT_EQ(Translate("--direction=se", "uno").out, "<uno>");

  std::ofstream(dir_ / "a.txt") << "uno\n";
  std::ofstream(dir_ / "b.txt") << "\xEF\xBB\xBF" "dos\n";
  Result files = Translate((dir_ / "a.txt").string() + " " + (dir_ / "b.txt").string());
  EXPECT_EQ(files.status, 0) << files.err;
  EXPECT_EQ(files.out, "<uno>\n<dos>\n");

  Result fromEnv = Run("ZELVO_DEVICE=" + device_.string() + " " + ZELVO_TRANSLATE, "tres");
  EXPECT_EQ(fromEnv.out, "<tres>");
}

TEST_F(TranslateCliTest, ReportsEachFailureOnStandardErrorWithStatusOne) {
  ASSERT_EQ(LayOut().status, 0);
  struct Case {
    const char* name;
    std::string arguments;
    void (*arrange)(TranslateCliTest& t);
    const char* message;
  };
  const Case cases[] = {
      {"missing device", "--device " + (dir_ / "nowhere").string(), nullptr, "no device at"},
      {"no direction", "--direction en-es", nullptr, "\"en-es\" is not installed (installed: SE)"},
      {"unreadable input", (dir_ / "missing.txt").string(), nullptr, "cannot read"},
      {"engine module missing", "",
       [](TranslateCliTest& t) { fs::remove(t.device_ / "Program Files" / "Pocket Zelvo" / "SE" / "SEXLAT32.DLL"); },
       "cannot load the direction Spanish-English: the engine module"},
      {"path escape in the registry", "",
       [](TranslateCliTest& t) {
         auto store = platform::RegistryStore::Open(t.device_ / "registry.db");
         platform::RegistryStore::KeyId key = 0;
         store->OpenKey(platform::RegistryStore::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE",
                        &key);
         std::vector<uint8_t> data = platform::StringData(u"\\..\\..\\..\\tmp");
         store->SetValue(key, u"Path", platform::REG_SZ, data.data(), data.size());
       },
       "refused"},
  };
  for (const Case& c : cases) {
    if (c.arrange) c.arrange(*this);
    Result r = Translate(c.arguments, "hola");
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
  }
  fs::remove(device_ / "registry.db");
  Result bare = Translate("", "hola");
  EXPECT_EQ(bare.status, 1);
  EXPECT_NE(bare.err.find("not installed on the device"), std::string::npos) << bare.err;
  EXPECT_EQ(Translate("--bogus").status, 2);
  EXPECT_EQ(Translate("--list " + (dir_ / "a.txt").string()).status, 2);
}

TEST_F(TranslateCliTest, LaysOutNothingWhenAListedFileIsMissing) {
  fs::remove(dir_ / "source" / "NAMES.SE");
  Result made = LayOut();
  EXPECT_EQ(made.status, 1);
  EXPECT_NE(made.err.find("NAMES.SE"), std::string::npos) << made.err;
  EXPECT_FALSE(fs::exists(device_ / "registry.db"));
  EXPECT_FALSE(fs::exists(device_ / "Program Files"));
}

}  // namespace
