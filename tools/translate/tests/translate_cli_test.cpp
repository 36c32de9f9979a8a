/*
 * Runs the installer and the translator as separate programs through the shell and compares their
 * exit status, standard output and standard error with what is expected. Each test first builds a
 * small install set in a temporary folder of its own, with fakes in place of the engine and the
 * database. The installer then turns that set into a device folder, and the translator reads that
 * device, so a test that translates has to install first. The failure tests change the set or the
 * device between runs and look for the message that results.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/registry/registry.h"
#include "platform/text/utf.h"

namespace fs = std::filesystem;

namespace {

// Runs a command line through the shell: its exit status and what it wrote.
struct Result {
  // The exit status, or -1 when the shell did not end normally.
  int status;
  std::string out;
  std::string err;
};

// The members are public because the tables' arrange functions reach them through a reference to
// this class, which protected access would not allow from a test's derived class.
class TranslateCliTest : public ::testing::Test {
 public:
  void SetUp() override { MakeSet(); }
  void TearDown() override { fs::remove_all(dir_); }

  // An install set with the build's own lists and setup.ini, and stand-ins
  // for the engine and the database; the direction's tables are left out.
  void MakeSet() {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("zelvo-cli-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes the device along with the set, so a second call within one test starts from nothing.
    fs::remove_all(dir_);
    set_ = dir_ / "setup";
    const fs::path built = ZELVO_SETUP_DIR;
    fs::create_directories(set_ / "Pocket" / "ARM");
    fs::copy_file(built / "setup.ini", set_ / "setup.ini");
    for (const auto& entry : fs::directory_iterator(built / "Pocket" / "ARM")) {
      std::string extension = entry.path().extension().string();
      if (extension == ".ini" || extension == ".reg")
        fs::copy_file(entry.path(), set_ / "Pocket" / "ARM" / entry.path().filename());
    }
    // The fakes are copied before the loop below, which skips names that exist; after it, the
    // names would already be taken and the copy would fail.
    fs::copy_file(ZELVO_FAKE_ENGINE, set_ / "Pocket" / "ARM" / "SEXLAT32.DLL");
    fs::copy_file(ZELVO_FAKE_DATABASE, set_ / "Pocket" / "ARM" / "zelvoldb.dll");
    // The installer installs only a component whole: stand-ins for the other
    // files of the kernel and the S-E direction.
    for (const char* list : {"install.ini", "installSE.ini"}) {
      std::ifstream in(set_ / "Pocket" / "ARM" / list);
      for (std::string line; std::getline(in, line);) {
        // The name is what stands before the first space: "a.dll b c" gives "a.dll". Without a
        // space find gives npos and the whole line is the name; an empty line or a leading space
        // gives an empty name, which is skipped.
        const std::string name = line.substr(0, line.find(' '));
        if (!name.empty() && !fs::exists(set_ / "Pocket" / "ARM" / name))
          std::ofstream(set_ / "Pocket" / "ARM" / name) << "stand-in";
      }
    }
    // Just the path: the folder is left for the installer to make.
    device_ = dir_ / "device";
  }

  // Every call reuses the files in, out and err, so the results are read into strings before the
  // next run overwrites them. The paths are not quoted, so they must hold no spaces.
  Result Run(const std::string& command, const std::string& input = "") {
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens it.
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
  Result Install(const std::string& arguments = "") {
    return Run(std::string(ZELVO_DEVICE_TOOL) + " --device " + device_.string() + " --setup " + set_.string() + " " +
               arguments);
  }
  // The arguments come after --device, so a row can pass a second --device and expect that one to
  // count.
  Result Translate(const std::string& arguments, const std::string& input = "") {
    return Run(std::string(ZELVO_TRANSLATE) + " --device " + device_.string() + " " + arguments, input);
  }

  fs::path dir_;
  fs::path set_;
  fs::path device_;
};

TEST_F(TranslateCliTest, TranslatesThroughTheDirectionTheInstallerInstalls) {
  Result made = Install();
  ASSERT_EQ(made.status, 0) << made.err;
  // A component the set does not hold whole is left out, with what it lacks.
  EXPECT_NE(made.err.find("zelvo-device: left out: Pocket Zelvo E-S modules (not in the install set: ESXLAT32.DLL"),
            std::string::npos)
      << made.err;
  EXPECT_EQ(made.err.find("File is not found"), std::string::npos) << made.err;
  EXPECT_TRUE(fs::exists(device_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"));
  Result listed = Translate("--list");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "SE\tes-en\tSpanish-English\n");

  // Line ends and the blank line must come through unchanged, while the fake engine puts each
  // piece of text in angle brackets.
  Result hola = Translate("--direction es-en", "Hola, niño…\r\n\r\nAdiós.\n");
  EXPECT_EQ(hola.status, 0) << hola.err;
  EXPECT_EQ(hola.out, "<Hola, niño…>\r\n\r\n<Adiós.>\n");
  EXPECT_EQ(hola.err, "");
  EXPECT_EQ(Translate("--direction=se", "uno").out, "<uno>");

  std::ofstream(dir_ / "a.txt") << "uno\n";
  // The literal is split because "d" is a hex digit and would otherwise be read as part of the
  // \xBF escape. The byte order mark must not reach the output.
  std::ofstream(dir_ / "b.txt") << "\xEF\xBB\xBF" "dos\n";
  Result files = Translate((dir_ / "a.txt").string() + " " + (dir_ / "b.txt").string());
  EXPECT_EQ(files.status, 0) << files.err;
  EXPECT_EQ(files.out, "<uno>\n<dos>\n");

  // Goes through Run because Translate always adds --device, and here the environment variable
  // alone must name the device.
  Result fromEnv = Run("ZELVO_DEVICE=" + device_.string() + " " + ZELVO_TRANSLATE, "tres");
  EXPECT_EQ(fromEnv.out, "<tres>");

  for (const char* training : {"--no-training", "--training"}) {
    Result r = Translate(training, "cuatro");
    EXPECT_EQ(r.status, 0) << training << ": " << r.err;
    EXPECT_EQ(r.out, "<cuatro>") << training;
  }
}

TEST_F(TranslateCliTest, ReportsEachFailureOnStandardErrorWithStatusOne) {
  // One installation serves all the rows, and what a row changes stays changed for those after it,
  // so the order of the table matters.
  ASSERT_EQ(Install().status, 0);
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
       [](TranslateCliTest& t) { fs::remove(t.device_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"); },
       "SEXLAT32.DLL does not exist"},
      {"path escape in the registry", "",
       [](TranslateCliTest& t) {
         // The engine module is already gone when this row runs, so "refused" has to come from the
         // path and not from the absent file.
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
  // Comes after the table, whose last row still opens the registry.
  fs::remove(device_ / "registry.db");
  Result bare = Translate("", "hola");
  EXPECT_EQ(bare.status, 1);
  EXPECT_NE(bare.err.find("not installed on the device"), std::string::npos) << bare.err;
  EXPECT_EQ(Translate("--bogus").status, 2);
  // This test never creates a.txt, so status 2 shows that the combination is rejected as wrong
  // usage; an unreadable input would give 1.
  EXPECT_EQ(Translate("--list " + (dir_ / "a.txt").string()).status, 2);
}

TEST_F(TranslateCliTest, InstallerReportsWhyItStopped) {
  struct Case {
    const char* name;
    std::string arguments;
    void (*arrange)(TranslateCliTest& t);
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"no setup.ini", "", [](TranslateCliTest& t) { fs::remove(t.set_ / "setup.ini"); }, 1,
       "File 'setup.ini' was not found. Installation aborted."},
      {"no platform folder", "", [](TranslateCliTest& t) { fs::remove_all(t.set_ / "Pocket"); }, 1,
       "Your device is not supported!"},
      {"full device", "",
       [](TranslateCliTest& t) {
         fs::create_directories(t.device_);
         std::ofstream(t.device_ / "device.ini") << "[Device]\nStoreSize=100\n";
       },
       1, "Error occurred while writing data to the mobile device. Probably, not enough program memory.\n"},
      {"bad option", "--bogus", nullptr, 2, "usage: zelvo-device"},
  };
  for (const Case& c : cases) {
    // A fresh set for each row, with the old device removed, so a deleted file or the tiny
    // StoreSize does not carry over into the next.
    MakeSet();
    if (c.arrange) c.arrange(*this);
    Result r = Install(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
  }
  // A folder cannot be made under /proc, even by root, so this fails whoever runs the test.
  Result nowhere = Run(std::string(ZELVO_DEVICE_TOOL) + " --device /proc/no-device --setup " + set_.string());
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("Your device was not detected. Verify"), std::string::npos) << nowhere.err;
  // The reason follows the message: here a file stands where the device would be.
  std::ofstream(dir_ / "a-file") << "not a folder";
  Result onFile = Run(std::string(ZELVO_DEVICE_TOOL) + " --device " + (dir_ / "a-file").string() + " --setup " +
                      set_.string());
  EXPECT_EQ(onFile.status, 1);
  EXPECT_NE(onFile.err.find("Your device was not detected."), std::string::npos) << onFile.err;
  EXPECT_NE(onFile.err.find("cannot make the device folder " + (dir_ / "a-file").string()), std::string::npos)
      << onFile.err;
}

}  // namespace
