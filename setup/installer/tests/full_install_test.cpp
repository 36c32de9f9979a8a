/*
 * Runs a whole installation against a device kept in one folder, from an install set written into
 * another. The first test gives the set its missing files back over three runs on the same device,
 * and compares what was left out with what reached the device and what the wizard's own checks
 * would find there. The second spoils one precondition at a time and expects a single message, no
 * close request and no program folder. A set has to be in place before its run.
 */
#include "setup/installer/full_install.h"

#include "setup/installer/device_checks.h"
#include "setup/installer/setup_strings.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

class FullInstall : public ::testing::Test {
 protected:
  FullInstall() : setup_(TestFolder("setup")), root_(TestFolder("device")) {
    source_ = setup_ / "Pocket" / "ARM";
    WriteInstallSet(source_, 100);
    WriteBytes(setup_ / "setup.ini", "[Info]\r\nPrefixX=S\r\nPrefixY=E\r\n");
  }
  ~FullInstall() override {
    fs::remove_all(setup_);
    fs::remove_all(root_);
  }

  // What the wizard would find installed on the device.
  std::vector<bool> Installed(CDeviceFixture& fixture) {
    CComponentData data;
    // Set by hand to the letters that the constructor writes into setup.ini; the 0 leaves the
    // extra dictionaries out of account.
    data.ini = {'S', 'E', 0};
    fs::path source;
    EXPECT_EQ(RunDeviceChecks(fixture.link, setup_, &data, &source), DeviceCheck::kOk);
    return std::vector<bool>(std::begin(data.installed), std::end(data.installed));
  }

  fs::path setup_, source_, root_;
  CRecordingHost host_;
  std::vector<std::string> leftOut_;
};

TEST_F(FullInstall, LeavesOutWhatTheSetLacksWithoutAMessageAndAddsItLater) {
  // One gap is enough to keep the whole direction off the device, as the second run shows with
  // only PREFIX.ES lacking.
  for (const char* file : {"ESXLAT32.DLL", "PREFIX.ES"}) fs::remove(source_ / file);
  CDeviceFixture fixture(root_);
  ASSERT_TRUE(RunFullInstall(fixture.link, setup_, host_, &leftOut_));
  EXPECT_EQ(host_.closeRequests, 1);
  EXPECT_EQ(leftOut_, std::vector<std::string>{
                          "Pocket Zelvo E-S modules (not in the install set: ESXLAT32.DLL, PREFIX.ES)"});
  EXPECT_TRUE(fixture.messages.shown.empty());
  const fs::path kernel = root_ / "Program Files" / "Zelvo";
  for (const char* file : {"pzelvo.exe", "zelvoldb.dll", "SE/SEXLAT32.DLL", "SE/TREE.SE"})
    EXPECT_TRUE(fs::exists(kernel / file)) << file;
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "Pocket Zelvo Help" / "pzlaunch.htc"));
  EXPECT_FALSE(fs::exists(kernel / "ES"));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));
  // Index 2 is the E-S direction: false here, true after the third run.
  EXPECT_EQ(Installed(fixture), (std::vector<bool>{true, true, false, false, false, true}));

  // With only one of its files back, the direction still stays off the device.
  WriteBytes(source_ / "ESXLAT32.DLL", "engine");
  ASSERT_TRUE(RunFullInstall(fixture.link, setup_, host_, &leftOut_));
  // The vector still held the first run's entry, so equality also shows that a run drops old
  // entries instead of adding to them.
  EXPECT_EQ(leftOut_, std::vector<std::string>{"Pocket Zelvo E-S modules (not in the install set: PREFIX.ES)"});
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));

  // Once the set holds all of them, a further run adds that direction and
  // leaves the rest as it is.
  WriteBytes(source_ / "PREFIX.ES", "prefixes");
  ASSERT_TRUE(RunFullInstall(fixture.link, setup_, host_, &leftOut_));
  EXPECT_TRUE(leftOut_.empty());
  EXPECT_TRUE(fixture.messages.shown.empty());
  EXPECT_TRUE(fs::exists(kernel / "ES" / "ESXLAT32.DLL"));
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES", "DirID"), "2097153");
  EXPECT_EQ(Installed(fixture), (std::vector<bool>{true, true, true, false, false, true}));
}

TEST_F(FullInstall, StopsBeforeTheWorkerWithTheWizardsMessage) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and get the folder and the fixture
    // of their case as arguments.
    void (*arrange)(const fs::path& setup, CDeviceFixture& fixture);
    int message;
  };
  const Case kCases[] = {
      {"no setup.ini", [](const fs::path& setup, CDeviceFixture&) { fs::remove(setup / "setup.ini"); },
       kIdsNoSetupIni},
      {"corrupt setup.ini",
       [](const fs::path& setup, CDeviceFixture&) { WriteBytes(setup / "setup.ini", "[Info]\r\nPrefixX=S\r\n"); },
       kIdsBadSetupIni},
      {"no platform folder", [](const fs::path& setup, CDeviceFixture&) { fs::remove_all(setup / "Pocket"); },
       kIdsNotSupported},
      {"previous version",
       [](const fs::path&, CDeviceFixture& fixture) {
         SetDeviceRegValue(fixture.link,
                           {"HKCU", "Software\\Zelvo Labs\\Pocket Zelvo", "Path", "0x00000002", "\\Old"});
         // An ASSERT in here leaves the lambda only; the test itself goes on.
         ASSERT_EQ(fixture.device.CreateDirectory(u"\\Old"), 0u);
         std::unique_ptr<rapi::IDeviceFileWriter> writer;
         ASSERT_EQ(fixture.device.CreateFileForWrite(u"\\Old\\wembar.dll", &writer), 0u);
         writer->Close();
       },
       kIdsPreviousVersion},
  };
  for (const Case& c : kCases) {
    // The message numbers differ from case to case, which gives each case folders of its own.
    const fs::path setup = TestFolder("setup-" + std::to_string(c.message));
    const fs::path root = TestFolder("device-" + std::to_string(c.message));
    WriteInstallSet(setup / "Pocket" / "ARM", 10);
    WriteBytes(setup / "setup.ini", "[Info]\r\nPrefixX=S\r\nPrefixY=E\r\n");
    CDeviceFixture fixture(root);
    // Comes after the fixture is built, because the last case writes to the device through it.
    c.arrange(setup, fixture);
    CRecordingHost host;
    EXPECT_FALSE(RunFullInstall(fixture.link, setup, host, &leftOut_)) << c.name;
    // An ASSERT, since the next line reads shown[0].
    ASSERT_EQ(fixture.messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(fixture.messages.shown[0].text, SetupString(c.message)) << c.name;
    // A run that succeeds asks the host once to close; one that stops early must leave the wizard
    // open.
    EXPECT_EQ(host.closeRequests, 0) << c.name;
    EXPECT_FALSE(fs::exists(root / "Program Files" / "Zelvo")) << c.name;
    fs::remove_all(setup);
    fs::remove_all(root);
  }
}

}  // namespace
}  // namespace setup::testing
