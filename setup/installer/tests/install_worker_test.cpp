/*
 * Drives the install worker against a device kept in a folder, the way the wizard does: the checks
 * fill the component data, a test changes which components are selected, and the worker brings the
 * device in line with that selection. Selected components are put on the device; installed ones
 * that are no longer selected are taken off. Checks have to be repeated before a removal, since it
 * rests on what they found installed. The tests then look at files, registry, shortcuts, messages
 * and close requests. Further on, the set laid out by the build goes through the same round, and
 * the README's command is compared with the build's layout.
 */
#include "setup/installer/install_worker.h"

#include <cstdlib>

#include "setup/installer/device_checks.h"
#include "setup/installer/list_file.h"
#include "setup/installer/setup_strings.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

class InstallWorkerRun : public ::testing::Test {
 protected:
  InstallWorkerRun() : setup_(TestFolder("setup")), root_(TestFolder("device")) {
    source_ = setup_ / "Pocket" / "ARM";
    WriteInstallSet(source_, 100);
  }
  ~InstallWorkerRun() override {
    fs::remove_all(setup_);
    fs::remove_all(root_);
  }

  // What the wizard knows after its checks, with everything selected that is
  // installed.
  CComponentData Detect(CDeviceFixture& fixture, long extraDicts = 0) {
    CComponentData data;
    data.ini = {'S', 'E', extraDicts};
    fs::path source;
    EXPECT_EQ(RunDeviceChecks(fixture.link, setup_, &data, &source), DeviceCheck::kOk);
    EXPECT_EQ(source, source_);
    // Starting from selected equal to installed, a test only has to flip the component it is
    // about; the others are kept as they are.
    for (int c = 0; c < kComponentCount; ++c) data.component[c].selected = data.installed[c];
    return data;
  }

  int Run(CDeviceFixture& fixture, const CComponentData& data) {
    // The job holds pointers to the data and to the cancel flag, so both must live until the
    // worker returns. The host is shared by all runs of a test, and its count of close requests
    // adds up over them.
    CInstallJob job{&data, source_, &cancel_};
    return InstallWorker(job, fixture.link, host_);
  }

  void SelectAll(CComponentData* data) {
    // Not simply true for all: with extraDicts 0, for example, component 3 does not count and
    // stays unselected.
    for (int c = 0; c < kComponentCount; ++c) data->component[c].selected = data->TakenIntoAccount(c);
  }

  fs::path setup_, source_, root_;
  std::atomic<int> cancel_{0};
  CRecordingHost host_;
};

TEST_F(InstallWorkerRun, InstallsEverythingThenRemovesAModuleThenAll) {
  CDeviceFixture fixture(root_);
  // Taken after the fixture is built, so whatever the fixture itself puts on the device is in both
  // snapshots.
  const std::set<std::string> before = Snapshot(root_);
  CComponentData data = Detect(fixture);
  ASSERT_FALSE(data.AnyInstalled());
  SelectAll(&data);
  EXPECT_EQ(Run(fixture, data), 1);
  EXPECT_EQ(host_.closeRequests, 1);
  // The text after << is evaluated only when the check fails, so shown[0] is not touched while the
  // list is empty.
  EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.shown[0].text;

  const fs::path kernel = root_ / "Program Files" / "Zelvo";
  for (const char* file : {"pzelvo.exe", "zelvoldb.dll", "uninstall.exe", "SE/SEXLAT32.DLL", "SE/TREE.SE",
                           "ES/ESXLAT32.DLL"})
    EXPECT_TRUE(fs::exists(kernel / file)) << file;
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "pzlaunch.exe"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "AppMgr" / "Pocket Zelvo.dll"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "Pocket Zelvo 4.0.unload"));
  // Only the kernel's tavrim.dll goes to the application manager.
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "Pocket Zelvo Help" / "tavrim.dll"));
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, "Software\\Zelvo Labs\\Pocket Zelvo", "Path"),
            "\\Program Files\\Zelvo");
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\SE", "DirID"), "65568");
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES", "Path"),
            "\\Program Files\\Zelvo\\ES");
  EXPECT_EQ(fixture.Registry(rapi::Hive::kLocalMachine, "Software\\Apps\\Pocket Zelvo 4.0", "InstlDir"),
            "\\Program Files\\Zelvo");
  std::u16string target;
  ASSERT_EQ(fixture.device.ReadShortcut(u"\\Windows\\Start Menu\\Programs\\Pocket Zelvo.lnk", &target), 0u);
  EXPECT_EQ(platform::Utf16ToUtf8(target), "\"\\Program Files\\Zelvo\\pzelvo.exe\"");
  ASSERT_EQ(fixture.device.ReadShortcut(u"\\Windows\\StartUp\\Launcher.lnk", &target), 0u);

  // Maintenance: the E-S modules go, the rest stays.
  data = Detect(fixture);
  EXPECT_TRUE(data.installed[0] && data.installed[1] && data.installed[2] && data.installed[5]);
  // Installed but not selected is what asks for a removal; index 2 is the E-S direction.
  data.component[2].selected = false;
  EXPECT_EQ(Run(fixture, data), 1);
  EXPECT_FALSE(fs::exists(kernel / "ES"));
  EXPECT_TRUE(fs::exists(kernel / "SE" / "SEXLAT32.DLL"));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));
  EXPECT_TRUE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\SE"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "AppMgr" / "Pocket Zelvo.dll"));

  // Remove All: the device is as it was.
  data = Detect(fixture);
  // With nothing selected, the entries that the components share go as well, and not only the
  // files of each component.
  for (ComponentRecord& record : data.component) record.selected = false;
  EXPECT_EQ(Run(fixture, data), 1);
  EXPECT_TRUE(fixture.messages.shown.empty()) << fixture.messages.shown[0].text;
  EXPECT_EQ(Snapshot(root_), before);
}

TEST_F(InstallWorkerRun, FullDeviceStopsTheRunBeforeTheRegistry) {
  // The kernel takes 60 bytes and the check file of its folder; two module
  // files fit, the third does not.
  const size_t checkFile =
      platform::FormatSums({{"pzelvo.exe", {10, 0}}, {"zelvoldb.dll", {10, 0}}, {"uninstall.exe", {10, 0}}}).size();
  // Apart from the check file there is room for 290 bytes. The kernel's 60 leave 230, two module
  // files of 100 leave 30, and the third cannot be stored. The file is written before the fixture,
  // so that the device has this size from the start.
  WriteBytes(root_ / "device.ini", "[Device]\nStoreSize=" + std::to_string(290 + checkFile) + "\n");
  CDeviceFixture fixture(root_);
  CComponentData data = Detect(fixture);
  SelectAll(&data);
  // A full device ends with 1 and a close request, just like a success; only the message tells
  // them apart.
  EXPECT_EQ(Run(fixture, data), 1);
  EXPECT_EQ(host_.closeRequests, 1);
  const fs::path se = root_ / "Program Files" / "Zelvo" / "SE";
  EXPECT_TRUE(fs::exists(se / "SEXLAT32.DLL"));
  EXPECT_TRUE(fs::exists(se / "PREFIX.SE"));
  EXPECT_FALSE(fs::exists(se / "TREE.SE"));
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "ES"));
  // Files come before registry entries, so a run that stops while copying registers nothing, not
  // even the kernel that is already complete.
  EXPECT_EQ(fixture.device.registryWrites, 0);
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_EQ(fixture.messages.shown[0].text, SetupString(kIdsWriteErrorFull));
}

TEST_F(InstallWorkerRun, ComponentWithoutItsFileListIsNeverRegistered) {
  // Removed before the checks, which therefore note the reason, and the worker then passes over
  // the component without a message although SelectAll selects it.
  fs::remove(source_ / "installES.ini");
  CDeviceFixture fixture(root_);
  CComponentData data = Detect(fixture);
  EXPECT_EQ(data.unavailable[2], "not in the install set: installES.ini");
  SelectAll(&data);
  EXPECT_EQ(Run(fixture, data), 1);
  EXPECT_TRUE(fixture.messages.shown.empty());
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "Pocket Zelvo Help" / "pzlaunch.htc"));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));

  // A list gone between the checks and the run is reported, and its
  // component's entries are not written either.
  data.unavailable[2].clear();
  EXPECT_EQ(Run(fixture, data), 1);
  // The first run showed nothing, so this one message belongs to the second.
  ASSERT_EQ(fixture.messages.shown.size(), 1u);
  EXPECT_EQ(fixture.messages.shown[0].text, "File is not found:" + (source_ / "installES.ini").string());
  EXPECT_EQ(fixture.messages.shown[0].caption, SetupString(kIdsErrorCaption));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES"));
}

TEST_F(InstallWorkerRun, CancelStopsAtTheNextListLine) {
  CDeviceFixture fixture(root_);
  CComponentData data = Detect(fixture);
  SelectAll(&data);
  // The user says Yes while the first module file is being copied.
  struct CCancellingHost : CRecordingHost {
    std::atomic<int>* cancel = nullptr;
    void SetStatus(const std::string& text) override {
      if (text.find("SEXLAT32.DLL") != std::string::npos) *cancel = 1;
    }
  } host;
  // Must be the very flag that the job points to, or the worker would never see it.
  host.cancel = &cancel_;
  CInstallJob job{&data, source_, &cancel_};
  // 0 stands for a cancelled run, which asks for no close either. The file in progress is
  // finished; PREFIX.SE, the next one, is not begun.
  EXPECT_EQ(InstallWorker(job, fixture.link, host), 0);
  EXPECT_EQ(host.closeRequests, 0);
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"));
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "PREFIX.SE"));
  EXPECT_EQ(fixture.device.registryWrites, 0);
}

TEST_F(InstallWorkerRun, RemovingAModuleKeepsTheKeyOfItsSelectedDictionaries) {
  CDeviceFixture fixture(root_);
  // The 1 brings the extra dictionaries into account, so that component 3 can be selected and
  // found installed.
  CComponentData data = Detect(fixture, 1);
  SelectAll(&data);
  ASSERT_EQ(Run(fixture, data), 1);
  const std::string se = std::string(kDirections) + "\\SE";
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, se + "\\Templates\\Medical", "0"), "MEDICAL.SE");
  data = Detect(fixture, 1);
  ASSERT_TRUE(data.installed[3]);
  // Takes away the S-E module while its dictionaries, component 3, stay selected. Both use the
  // same registry key and the same folder, so the removal may delete neither as a whole, only what
  // belongs to the module.
  data.component[1].selected = false;
  ASSERT_EQ(Run(fixture, data), 1);
  // The fixture answers "<missing>" for a value that is not there; the subkey checked next must
  // have survived.
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, se, "Path"), "<missing>");
  EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, se + "\\Templates\\Medical", "0"), "MEDICAL.SE");
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "MEDICAL.SE"));
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "SEXLAT32.DLL"));
}

TEST_F(InstallWorkerRun, RemovingOnlyHelpLeavesShortcutsAndSharedEntries) {
  CDeviceFixture fixture(root_);
  CComponentData data = Detect(fixture);
  SelectAll(&data);
  ASSERT_EQ(Run(fixture, data), 1);
  data = Detect(fixture);
  // The other components stay selected, so the launcher's shortcut and the application manager's
  // files are still needed and must not go along with Help.
  data.component[kHelp].selected = false;
  ASSERT_EQ(Run(fixture, data), 1);
  EXPECT_FALSE(fs::exists(root_ / "Windows" / "Pocket Zelvo Help"));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kCurrentUser, "Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "StartUp" / "Launcher.lnk"));
  EXPECT_TRUE(fs::exists(root_ / "Windows" / "AppMgr" / "Pocket Zelvo.dll"));
  EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(InstallWorkerRun, WithoutExtraDictsTheDictionariesAreLeftAlone) {
  CDeviceFixture fixture(root_);
  CComponentData data = Detect(fixture, 0);
  SelectAll(&data);
  // Overrides SelectAll, which leaves component 3 unselected when extraDicts is 0.
  data.component[3].selected = true;  // ticked or not, they do not count
  ASSERT_EQ(Run(fixture, data), 1);
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "MEDICAL.SE"));
  data = Detect(fixture, 0);
  for (ComponentRecord& record : data.component) record.selected = false;
  // Were this tick counted, one component would seem to remain, and the shared entries would stay
  // on the device.
  data.component[3].selected = true;
  ASSERT_EQ(Run(fixture, data), 1);
  // Everything that counts is gone, so the shared entries went too.
  EXPECT_FALSE(fs::exists(root_ / "Windows" / "AppMgr"));
  EXPECT_FALSE(fixture.KeyExists(rapi::Hive::kLocalMachine, "Software\\Apps\\Pocket Zelvo 4.0"));
}

}  // namespace
}  // namespace setup::testing

namespace setup::testing {
namespace {

// The install set the build lays out, installed whole onto a new device and
// removed again.
TEST(InstallSet, BuiltSetInstallsAndLeavesNothingWhenRemoved) {
  const fs::path setupFolder = ZELVO_SETUP_DIR;
  SetupIni ini;
  // Without a readable setup.ini the test is skipped and not failed, so the sources can be tested
  // before a set has been laid out.
  if (ReadSetupIni(setupFolder / "setup.ini", &ini) != SetupIniResult::kOk)
    GTEST_SKIP() << "the install set is not laid out in " << setupFolder;
  const fs::path root = TestFolder("device");
  CDeviceFixture fixture(root);
  const std::set<std::string> before = Snapshot(root);
  CComponentData data;
  // The prefixes and the extra dictionaries come from the set's own setup.ini here, not from fixed
  // values as in the tests above.
  data.ini = ini;
  fs::path source;
  ASSERT_EQ(RunDeviceChecks(fixture.link, setupFolder, &data, &source), DeviceCheck::kOk);
  EXPECT_TRUE(fixture.messages.shown.empty()) << "every list is there";
  // Components with missing files are selected too; it is up to the worker to leave them out.
  for (int c = 0; c < kComponentCount; ++c) data.component[c].selected = data.TakenIntoAccount(c);
  std::atomic<int> cancel{0};
  CRecordingHost host;
  CInstallJob job{&data, source, &cancel};
  ASSERT_EQ(InstallWorker(job, fixture.link, host), 1);

  // A component the build made whole is on the device; one it did not is
  // left out quietly: none of its files, none of its entries.
  EXPECT_TRUE(fixture.messages.shown.empty());
  for (int c = 0; c < kComponentCount; ++c) {
    if (!data.TakenIntoAccount(c)) continue;
    std::vector<std::string> lines;
    // The base name depends on the component and the prefixes: installES for component 2 with S
    // and E. The file list ends in .ini, the registry list in .reg.
    ASSERT_TRUE(ReadListFile(source / (ListBaseName(c, ini) + ".ini"), &lines));
    for (const std::string& line : lines) {
      std::string name = ListFileName(line), folder, deviceName;
      if (name.empty()) continue;
      // Works out the folder and the name on the device, which need not be those in the set.
      DeviceTarget(c, name, data.component[c].destination, &folder, &deviceName);
      DWORD attributes = 0;
      bool onDevice = fixture.device.GetFileAttributes(platform::Utf8ToUtf16(folder + "\\" + deviceName), &attributes) == 0;
      // pzlaunch.exe goes to \Windows from the kernel's list alone.
      if (name != "pzlaunch.exe") {
        // Compares in both directions: a file of an available component must be there, and one of
        // an incomplete component must not.
        EXPECT_EQ(onDevice, data.Available(c)) << name << " " << data.unavailable[c];
      }
    }
    std::vector<std::string> entries;
    ASSERT_TRUE(ReadListFile(source / (ListBaseName(c, ini) + ".reg"), &entries));
    if (entries.empty()) continue;
    // Only the first entry is looked up, the same one by which the checks recognise a component.
    RegistryEntry first = ParseRegistryLine(entries[0], false, "");
    EXPECT_EQ(QueryDeviceRegValue(fixture.link, &first) != 0, data.Available(c)) << entries[0];
  }
  if (data.Available(2)) {
    EXPECT_EQ(fixture.Registry(rapi::Hive::kCurrentUser, std::string(kDirections) + "\\ES\\Templates\\General", ""),
              "General");
  }

  // With every file of the kernel and the S-E direction built, the
  // command-line translator translates on that device.
  bool complete = true;
  for (const char* list : {"install.ini", "installSE.ini"}) {
    std::vector<std::string> lines;
    ReadListFile(source / list, &lines);
    for (const std::string& line : lines)
      complete = complete && (ListFileName(line).empty() || fs::exists(source / ListFileName(line)) ||
                              ListFileName(line) == "uninstall.exe" || ListFileName(line) == "pzlaunch.exe");
  }
  const char* bin = std::getenv("ZELVO_BIN");
  // With ZELVO_BIN unset the path stays empty, and the translation is not tried.
  fs::path translate = bin ? fs::path(bin) / "zelvo-translate" : fs::path();
  if (complete && !translate.empty() && fs::exists(translate)) {
    // The output is thrown away and only the exit status counts; in a pipeline that is the status
    // of the last command, here the translator.
    std::string command = "printf 'Hola.\\n' | '" + translate.string() + "' --device '" + root.string() +
                          "' --direction es-en > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  fixture.messages.shown.clear();
  // Assigned in place, because the job made for the installation still points to this object and
  // is used again for the removal.
  data = CComponentData{};
  data.ini = ini;
  ASSERT_EQ(RunDeviceChecks(fixture.link, setupFolder, &data, &source), DeviceCheck::kOk);
  // The wizard finds each component it installed by the first line of its
  // registry list: a list that starts with any other value hides it.
  for (int c = 0; c < kComponentCount; ++c)
    EXPECT_EQ(data.installed[c], data.TakenIntoAccount(c) && data.Available(c)) << c;
  for (ComponentRecord& record : data.component) record.selected = false;
  ASSERT_EQ(InstallWorker(job, fixture.link, host), 1);
  // Holds also for a set the build made only in part: whatever was installed has to go completely.
  EXPECT_EQ(Snapshot(root), before);
  fs::remove_all(root);
}

}  // namespace

namespace {

// The README's command for the wizard names the program where the build puts it.
TEST(Readme, NamesTheInstallerWhereTheBuildMakesIt) {
  std::ifstream readme(ZELVO_README);
  ASSERT_TRUE(readme) << ZELVO_README;
  std::string line, command;
  // The command is the text before the first space of the matching line; if several lines match,
  // the last one counts.
  while (std::getline(readme, line))
    if (line.find("the installer wizard") != std::string::npos) command = line.substr(0, line.find(' '));
  // Also fails when no line matched, since the command is then empty.
  ASSERT_EQ(command.rfind("build/", 0), 0u) << command;
  const fs::path build = fs::path(ZELVO_SETUP_DIR).parent_path();
  // The prefix "build/" is 6 characters long and gives way to the real build folder. If the set is
  // laid out in a folder X below it, the README has to say build/X/setup.
  EXPECT_EQ(build / command.substr(6), fs::path(ZELVO_SETUP_DIR) / "setup") << command;
}

}  // namespace
}  // namespace setup::testing
