// Interrupted installations: a run that dies at any one of its device
// operations leaves every component's registry entries whole or absent, and a
// second run brings the device to what an uninterrupted run makes. A run over
// a device with missing or damaged files or values repairs them and says so.
#include "setup/installer/full_install.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

// The device root, dying at its n-th change (a write stores half its bytes
// first): from then on nothing reaches the device, as after a kill -9; what the
// registry had open is lost when the device is destroyed.
class CDyingDevice : public rapi::IRemoteDevice {
 public:
  // Changes count from 1. With dieAt 3, two changes reach the device, the third fails and
  // everything after it fails too; with dieAt 1 nothing is ever changed.
  CDyingDevice(const fs::path& root, int dieAt) : inner_(root), dieAt_(dieAt) {}
  bool Died() const { return changes_ >= dieAt_; }
  int Changes() const { return changes_; }

  // Connecting is neither counted nor refused, so a run with dieAt 1 still gets as far as its
  // first change.
  HRESULT Connect() override { return inner_.Connect(); }
  std::string ConnectError() const override { return inner_.ConnectError(); }
  // Queries fail once the device is dead but do not advance the count: dying between two changes
  // leaves the same device wherever the reads fall, so only changes are worth trying as points of
  // death.
  DWORD GetProcessorType(DWORD* p) override { return Read([&] { return inner_.GetProcessorType(p); }); }
  DWORD GetVersion(DWORD* a, DWORD* b) override { return Read([&] { return inner_.GetVersion(a, b); }); }
  DWORD GetScreenSize(int* w, int* h) override { return Read([&] { return inner_.GetScreenSize(w, h); }); }
  DWORD GetStoreFreeSpace(int64_t* f) override { return Read([&] { return inner_.GetStoreFreeSpace(f); }); }
  DWORD GetSpecialFolderPath(int f, std::u16string* p) override {
    return Read([&] { return inner_.GetSpecialFolderPath(f, p); });
  }
  DWORD FindAllFiles(std::u16string_view f, std::vector<rapi::FoundFile>* o) override {
    return Read([&] { return inner_.FindAllFiles(f, o); });
  }
  DWORD CreateDirectory(std::u16string_view p) override { return Change([&] { return inner_.CreateDirectory(p); }); }
  DWORD RemoveDirectory(std::u16string_view p) override { return Change([&] { return inner_.RemoveDirectory(p); }); }
  DWORD CreateFileForWrite(std::u16string_view p, std::unique_ptr<rapi::IDeviceFileWriter>* w) override {
    std::unique_ptr<rapi::IDeviceFileWriter> real;
    // The real writer lands in a local first, so the caller's pointer is set only on success, and
    // then to a wrapper that counts its writes as well.
    DWORD error = Change([&] { return inner_.CreateFileForWrite(p, &real); });
    if (error == 0) *w = std::make_unique<CWriter>(this, std::move(real));
    return error;
  }
  DWORD DeleteFile(std::u16string_view p) override { return Change([&] { return inner_.DeleteFile(p); }); }
  DWORD GetFileAttributes(std::u16string_view p, DWORD* a) override {
    return Read([&] { return inner_.GetFileAttributes(p, a); });
  }
  DWORD ReadFile(std::u16string_view p, std::vector<uint8_t>* d) override {
    return Read([&] { return inner_.ReadFile(p, d); });
  }
  DWORD CreateShortcut(std::u16string_view p, std::u16string_view t) override {
    return Change([&] { return inner_.CreateShortcut(p, t); });
  }
  DWORD ReadShortcut(std::u16string_view p, std::u16string* t) override {
    return Read([&] { return inner_.ReadShortcut(p, t); });
  }
  DWORD SetValue(rapi::Hive h, std::u16string_view k, std::u16string_view n, DWORD t,
                 const std::vector<uint8_t>& d) override {
    return Change([&] { return inner_.SetValue(h, k, n, t, d); });
  }
  DWORD QueryValue(rapi::Hive h, std::u16string_view k, std::u16string_view n, size_t m, DWORD* t,
                   std::vector<uint8_t>* d) override {
    return Read([&] { return inner_.QueryValue(h, k, n, m, t, d); });
  }
  DWORD DeleteValue(rapi::Hive h, std::u16string_view k, std::u16string_view n) override {
    return Change([&] { return inner_.DeleteValue(h, k, n); });
  }
  DWORD DeleteKey(rapi::Hive h, std::u16string_view k) override {
    return Change([&] { return inner_.DeleteKey(h, k); });
  }
  DWORD CountSubKeys(rapi::Hive h, std::u16string_view k, DWORD* s, DWORD* v) override {
    return Read([&] { return inner_.CountSubKeys(h, k, s, v); });
  }
  // Opening and ending a transaction count as changes of their own, so the loop of the first test
  // also dies right before a commit, when all the values are written but none may survive.
  DWORD BeginRegistryTransaction() override { return Change([&] { return inner_.BeginRegistryTransaction(); }); }
  DWORD EndRegistryTransaction(bool commit) override {
    return Change([&] { return inner_.EndRegistryTransaction(commit); });
  }

 private:
  // Counts each write and the closing of a file as changes of the device that made it. It keeps a
  // plain pointer to that device, which therefore has to outlive the writer.
  class CWriter : public rapi::IDeviceFileWriter {
   public:
    CWriter(CDyingDevice* device, std::unique_ptr<rapi::IDeviceFileWriter> inner)
        : device_(device), inner_(std::move(inner)) {}
    DWORD Write(const void* data, DWORD size, DWORD* written) override {
      *written = 0;
      // Without this check a write after the death would reach the last branch and store half its
      // bytes as well.
      if (device_->Died()) return rapi::kErrorNotConnected;
      // The fatal write goes past this line. For 100 bytes it stores 50 and then reports a lost
      // connection with written still 0, so a cut file stays behind that the caller knows nothing
      // about.
      if (++device_->changes_ < device_->dieAt_) return inner_->Write(data, size, written);
      DWORD half = 0;
      inner_->Write(data, size / 2, &half);
      return rapi::kErrorNotConnected;
    }
    // If the death falls here, or came earlier, the inner Close is not called and the inner writer
    // is merely destroyed.
    DWORD Close() override { return device_->Change([&] { return inner_->Close(); }); }

   private:
    CDyingDevice* device_;
    std::unique_ptr<rapi::IDeviceFileWriter> inner_;
  };

  template <class F>
  DWORD Read(F call) {
    return Died() ? rapi::kErrorNotConnected : call();
  }
  template <class F>
  DWORD Change(F call) {
    // The test of Died comes first, so the count stops at dieAt_. The fatal change itself is
    // dropped whole: unlike a write, it leaves nothing half done.
    if (Died() || ++changes_ >= dieAt_) return rapi::kErrorNotConnected;
    return call();
  }

  rapi::CDeviceRootRapi inner_;
  int dieAt_;
  int changes_ = 0;
};

// Answers every message with OK and keeps no record, since a dying run may complain in ways that
// do not matter here.
class CSilentMessages : public IUserMessages {
 public:
  MessageAnswer Show(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
    return MessageAnswer::kOk;
  }
};

// Every file with its bytes and every registry value with its type and data.
std::map<std::string, std::string> Contents(const fs::path& root) {
  // Being sorted by name, two of these maps compare equal whatever order the folder or the
  // registry was listed in.
  std::map<std::string, std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).string();
    // The database and its neighbours whose names begin the same way are left out as bytes; their
    // content is compared value by value below.
    if (name.rfind("registry.db", 0) == 0) continue;
    // Folders get an entry too, so an empty one left behind makes a difference.
    seen["file " + name] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
  }
  auto store = platform::RegistryStore::Open(root / "registry.db");
  // A std::function because the lambda calls itself for the subkeys. A key that holds neither
  // values nor subkeys adds nothing to the map.
  std::function<void(platform::RegistryStore::KeyId, const std::string&)> walk =
      [&](platform::RegistryStore::KeyId key, const std::string& path) {
        std::u16string name;
        DWORD type = 0;
        std::vector<uint8_t> data;
        for (uint32_t i = 0; store->EnumValue(key, i, &name, &type, &data) == platform::ERROR_SUCCESS; ++i)
          seen["value " + path + " : " + platform::Utf16ToUtf8(name)] =
              std::to_string(type) + ":" + std::string(data.begin(), data.end());
        for (uint32_t i = 0; store->EnumKey(key, i, &name) == platform::ERROR_SUCCESS; ++i) {
          platform::RegistryStore::KeyId id = 0;
          // Each level of the walk has its own name buffer, so the call below does not disturb
          // this listing.
          store->OpenKey(key, name, &id);
          walk(id, path + "\\" + platform::Utf16ToUtf8(name));
        }
      };
  walk(platform::RegistryStore::kCurrentUser, "HKCU");
  walk(platform::RegistryStore::kLocalMachine, "HKLM");
  return seen;
}

// Shared memory where the machine has it: the runs commit the registry many
// times, and a disk that syncs every commit would make this test slow.
fs::path FastFolder() {
  // With the error code, a machine without this folder gets false here and not an exception.
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path(::testing::TempDir());
}

class InstallFaults : public ::testing::Test {
 protected:
  InstallFaults()
      : setup_(TestFolder("setup")),
        reference_(TestFolder("reference", FastFolder())),
        root_(TestFolder("device", FastFolder())) {
    WriteInstallSet(setup_ / "Pocket" / "ARM", 100);
    WriteBytes(setup_ / "setup.ini", "[Info]\r\nPrefixX=S\r\nPrefixY=E\r\n");
  }
  ~InstallFaults() override {
    for (const fs::path& folder : {setup_, reference_, root_}) fs::remove_all(folder);
  }

  // A run on a sound device; what it repaired.
  std::vector<std::string> Install(const fs::path& root) {
    // The fixture goes out of scope when this returns, so the registry database is no longer held
    // by it when Contents opens it.
    CDeviceFixture fixture(root);
    CRecordingHost host;
    std::vector<std::string> leftOut;
    EXPECT_TRUE(RunFullInstall(fixture.link, setup_, host, &leftOut));
    return host.repaired;
  }

  fs::path setup_, reference_, root_;
};

// Tries every point of death in turn. If a whole run makes N changes, dieAt 1 to N each cut it
// short, and N + 1 gets through and ends the loop, so the number of points never has to be known
// beforehand.
TEST_F(InstallFaults, ASecondRunAfterARunThatDiedAnywhereMakesTheWholeInstallation) {
  EXPECT_TRUE(Install(reference_).empty());
  const auto wanted = Contents(reference_);
  const std::string se = std::string(kDirections) + "\\SE";
  int points = 0;
  for (int dieAt = 1;; ++dieAt) {
    // Each point starts from a new device; leftovers of the point before would change the count.
    fs::remove_all(root_);
    bool died = false;
    {
      // The inner block destroys the device before its folder is examined, which drops a
      // transaction left open, as the end of the process would.
      CDyingDevice device(root_, dieAt);
      CSilentMessages messages;
      CRecordingHost host;
      std::vector<std::string> leftOut;
      ASSERT_EQ(device.Connect(), S_OK);
      // The result is ignored: only the state left on the device counts.
      RunFullInstall({&device, &messages}, setup_, host, &leftOut);
      died = device.Died();
    }
    if (!died) break;
    ++points;
    // The registry of a direction is whole or absent.
    auto found = Contents(root_);
    int seValues = 0;
    // The " :" after the key name keeps out subkeys such as SE\Templates, so only the values of
    // the direction's own key are counted; a whole registration has 3.
    for (const auto& [name, value] : found) seValues += name.rfind("value HKCU\\" + se + " :", 0) == 0;
    EXPECT_TRUE(seValues == 0 || seValues == 3) << "died at change " << dieAt << ": " << seValues << " SE values";
    Install(root_);
    EXPECT_EQ(Contents(root_), wanted) << "died at change " << dieAt;
  }
  // Guards the loop itself: if changes were no longer counted, it would end at once and prove
  // nothing.
  EXPECT_GT(points, 50);
}

// Each case spoils an installed device; a further run mends it and says what.
TEST_F(InstallFaults, ARunOverASpoiledDeviceRepairsItAndSaysWhat) {
  Install(reference_);
  const auto wanted = Contents(reference_);
  const fs::path se = root_ / "Program Files" / "Zelvo" / "SE";
  struct Case {
    const char* what;
    // A std::function and not a plain pointer, because the lambdas capture the folder and the
    // fixture.
    std::function<void()> spoil;
    const char* said;
  };
  // The third case keeps the length at 100 bytes, so a comparison of sizes alone would miss it.
  const Case kCases[] = {
      {"a dictionary deleted", [&] { fs::remove(se / "TREE.SE"); }, "TREE.SE was missing: copied again"},
      {"a module cut short", [&] { fs::resize_file(se / "SEXLAT32.DLL", 50); }, "SEXLAT32.DLL was damaged"},
      {"a file of the same length changed", [&] { WriteBytes(se / "PREFIX.SE", std::string(100, 'x')); },
       "PREFIX.SE was damaged"},
      {"the check file deleted", [&] { fs::remove(se / "zelvo.sum"); }, "zelvo.sum was missing or damaged"},
      {"the check file cut short", [&] { fs::resize_file(se / "zelvo.sum", 20); }, "zelvo.sum was missing or damaged"},
      {"a value of a direction deleted",
       [&] {
         // The store is opened and released inside the lambda, before the repairing run opens the
         // device.
         auto store = platform::RegistryStore::Open(root_ / "registry.db");
         platform::RegistryStore::KeyId key = 0;
         ASSERT_EQ(store->OpenKey(platform::RegistryStore::kCurrentUser,
                                  platform::Utf8ToUtf16(std::string(kDirections) + "\\SE"), &key),
                   platform::ERROR_SUCCESS);
         ASSERT_EQ(store->DeleteValue(key, u"DirID"), platform::ERROR_SUCCESS);
       },
       "Directions\\SE\\DirID was missing or wrong: written again"},
  };
  // One device serves all the cases: each relies on the one before having been mended completely,
  // which the last two checks of the loop make sure of.
  Install(root_);
  for (const Case& c : kCases) {
    c.spoil();
    const std::vector<std::string> repaired = Install(root_);
    std::string all;
    // The lines are joined because a case looks for a part of the text, in whichever line it
    // stands.
    for (const std::string& line : repaired) all += line + "\n";
    EXPECT_NE(all.find(c.said), std::string::npos) << c.what << ":\n" << all;
    EXPECT_EQ(Contents(root_), wanted) << c.what;
    // A third run must report nothing, which shows that the repair also put the check data right
    // and is not repeated each time.
    EXPECT_TRUE(Install(root_).empty()) << c.what << ": a sound device needs no repair";
  }
}

}  // namespace
}  // namespace setup::testing
