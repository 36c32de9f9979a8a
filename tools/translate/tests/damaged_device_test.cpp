// A copy of the build's device (BUILD/device) with one file damaged at a time:
// every file a direction loads, and the check files beside them, missing,
// empty, cut to half or overwritten with random bytes of the same length. The
// direction that loads it is refused with a sentence that names the file, and
// nothing is loaded (so nothing crashes); the other direction still binds. A
// few rows go through zelvo-translate, and a damaged registry says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/translation_kernel.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kEnglishSpanish = 2097153;
constexpr DWORD kSpanishEnglish = 65568;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Bytes of a xorshift generator: tens of megabytes quickly, the same each run.
std::string RandomBytes(size_t size, uint64_t seed) {
  std::string bytes(size, '\0');
  uint64_t state = seed | 1;
  for (size_t i = 0; i < size; ++i) {
    if (i % 8 == 0) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
    }
    bytes[i] = static_cast<char>(state >> (8 * (i % 8)));
  }
  return bytes;
}

// A copy of a device whose files are links to the original's: a damaged file
// is always written as a new file (its link moved aside first), so the
// original is never touched. The registry is copied.
void CopyDevice(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      fs::create_directories(target);
      continue;
    }
    std::error_code ec;
    if (entry.path().filename().string().rfind("registry.db", 0) == 0) fs::copy_file(entry.path(), target);
    else if (fs::create_hard_link(entry.path(), target, ec); ec) fs::copy_file(entry.path(), target);
  }
}

enum class Damage { kMissing, kEmpty, kHalf, kRandom };
constexpr Damage kDamages[] = {Damage::kMissing, Damage::kEmpty, Damage::kHalf, Damage::kRandom};
constexpr const char* kDamageNames[] = {"missing", "empty", "half", "random"};

// The file moved aside while it is damaged, and put back.
fs::path Aside(const fs::path& file) { return file.string() + ".sound"; }
void PutBack(const fs::path& file) {
  fs::remove(file);
  fs::rename(Aside(file), file);
}

// Damages a file (moved aside first, unless it is already).
void Apply(Damage damage, const fs::path& file, const std::string& original) {
  if (!fs::exists(Aside(file))) fs::rename(file, Aside(file));
  fs::remove(file);
  switch (damage) {
    case Damage::kMissing: break;
    case Damage::kEmpty: Spit(file, ""); break;
    case Damage::kHalf: Spit(file, original.substr(0, original.size() / 2)); break;
    case Damage::kRandom: Spit(file, RandomBytes(original.size(), original.size())); break;
  }
}

struct Result {
  int status;
  std::string out;
  std::string err;
};

class DamagedDeviceTest : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelvo-damaged-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    device_ = dir_ / "device";
    CopyDevice(ZELVO_BUILT_DEVICE, device_);
    kernel_ = device_ / "Program Files" / "Zelvo";
  }
  void TearDown() override {
    platform::DetachDeviceRegistry();
    platform::DetachDevice();
    fs::remove_all(dir_);
  }

  Result Translate(const std::string& direction, const std::string& input) {
    Spit(dir_ / "in", input);
    const std::string line = std::string(ZELVO_TRANSLATE) + " --device '" + device_.string() + "' --direction " +
                             direction + " < " + (dir_ / "in").string() + " > " + (dir_ / "out").string() + " 2> " +
                             (dir_ / "err").string();
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
  }

  // Binds the direction of dirId on the device copy: empty when it binds,
  // else its error (or a note when the catalogue is not read).
  std::string BindError(DWORD dirId) {
    CTranslationKernel kernel;
    if (!kernel.Init()) return "<no catalogue> " + kernel.GetInitError();
    for (int16_t i = 0; i < kernel.GetCount(); ++i) {
      if (kernel.GetDirID(i) != dirId) continue;
      if (kernel.SelectDirection(i)) return "";
      const std::string error = kernel.GetDirection(i)->GetBindError();
      return error.empty() ? "<refused without a reason>" : error;
    }
    return "<not listed>";
  }

  fs::path dir_, device_, kernel_;
};

// Which directions load a file of the device's program folder.
std::vector<DWORD> LoadersOf(const fs::path& relative) {
  const std::string folder = relative.parent_path().string();
  const std::string name = relative.filename().string();
  if (folder == "SE") return {kSpanishEnglish};
  if (folder == "ES") return {kEnglishSpanish};
  if (folder.empty() && (name == "zelvoldb.dll" || name == "zelvo.sum")) return {kSpanishEnglish, kEnglishSpanish};
  return {};  // the programs: no direction loads them
}

TEST_F(DamagedDeviceTest, EveryFileADirectionLoadsIsCheckedBeforeUse) {
  std::string error;
  ASSERT_TRUE(platform::AttachDevice(device_, false, &error)) << error;
  ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error, platform::RegistryAccess::kRead))
      << error;
  // The sound copy binds both, engines and all.
  ASSERT_EQ(BindError(kSpanishEnglish), "");
  ASSERT_EQ(BindError(kEnglishSpanish), "");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kernel_))
    if (entry.is_regular_file() && !LoadersOf(entry.path().lexically_relative(kernel_)).empty())
      files.push_back(entry.path());
  ASSERT_GT(files.size(), 15u);
  // Binding the other direction loads its engine: once per folder is enough.
  std::set<std::string> otherChecked;
  for (const fs::path& file : files) {
    const std::vector<DWORD> loaders = LoadersOf(file.lexically_relative(kernel_));
    const std::string original = Slurp(file);
    for (Damage damage : kDamages) {
      const std::string what = file.filename().string() + " " + kDamageNames[static_cast<int>(damage)];
      Apply(damage, file, original);
      for (DWORD dirId : {kSpanishEnglish, kEnglishSpanish}) {
        const bool loads = std::find(loaders.begin(), loaders.end(), dirId) != loaders.end();
        if (!loads && !otherChecked.insert(file.parent_path().string()).second) continue;
        const std::string why = BindError(dirId);
        if (!loads) {
          EXPECT_EQ(why, "") << what << ": the other direction still binds";
          continue;
        }
        EXPECT_NE(why.find(file.string()), std::string::npos) << what << ": " << why;
        const char* said = damage == Damage::kMissing                                 ? "does not exist"
                           : file.filename() == "zelvo.sum"                           ? "is damaged"
                           : damage == Damage::kEmpty && !original.empty()            ? "is empty"
                                                                                      : "is damaged";
        EXPECT_NE(why.find(said), std::string::npos) << what << ": " << why;
      }
    }
    PutBack(file);
  }
}

// The sentences of the report, through the command-line translator.
TEST_F(DamagedDeviceTest, TheTranslatorRefusesADamagedDirectionNamingTheFile) {
  struct Case {
    const char* file;
    Damage damage;
    const char* direction;
  };
  const Case kCases[] = {
      {"ES/ES_imported.zdb", Damage::kMissing, "en-es"}, {"ES/ES_imported.zdb", Damage::kHalf, "en-es"},
      {"SE/LEXNOUN.SE", Damage::kRandom, "es-en"},       {"SE/ALGO.SE", Damage::kMissing, "es-en"},
      {"SE/SEXLAT32.DLL", Damage::kHalf, "es-en"},       {"ES/ESXLAT32.DLL", Damage::kHalf, "en-es"},
      {"zelvoldb.dll", Damage::kHalf, "es-en"},
  };
  const Result sound = Translate("en-es", "The dog eats bread in the house.\n");
  ASSERT_EQ(sound.status, 0) << sound.err;
  for (const Case& c : kCases) {
    const fs::path file = kernel_ / c.file;
    if (!fs::exists(file)) {
      ADD_FAILURE() << c.file << " is not on the build's device";
      continue;
    }
    const std::string original = Slurp(file);
    Apply(c.damage, file, original);
    const Result r = Translate(c.direction, "The dog eats bread in the house.\n");
    EXPECT_EQ(r.status, 1) << c.file << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_NE(r.err.find("cannot load the direction"), std::string::npos) << c.file << ": " << r.err;
    EXPECT_NE(r.err.find(file.string()), std::string::npos) << c.file << ": " << r.err;
    PutBack(file);
  }
  // Flipped bytes in the middle of an engine module, the length kept.
  const fs::path engine = kernel_ / "ES" / "ESXLAT32.DLL";
  std::string flipped = Slurp(engine);
  for (size_t i = flipped.size() / 3; i < flipped.size() / 3 + 64; ++i) flipped[i] = static_cast<char>(~flipped[i]);
  fs::rename(engine, Aside(engine));
  Spit(engine, flipped);
  const Result r = Translate("en-es", "The dog eats bread in the house.\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("ESXLAT32.DLL is damaged"), std::string::npos) << r.err;
}

// A page of the registry overwritten: the translator says the registry is
// damaged, not that nothing is installed.
TEST_F(DamagedDeviceTest, ADamagedRegistryPageIsCalledDamaged) {
  const fs::path registry = device_ / "registry.db";  // a copy of its own
  std::string bytes = Slurp(registry);
  const size_t at = bytes.find("Directions");
  ASSERT_NE(at, std::string::npos);
  const size_t page = 4096, start = at / page * page;
  ASSERT_GT(start, 0u) << "the first page holds the store's header";
  bytes.replace(start, page, RandomBytes(page, 7));
  Spit(registry, bytes);
  const Result r = Translate("es-en", "tres\n");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("registry"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is damaged"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("no translation direction is installed"), std::string::npos) << r.err;
}

}  // namespace
