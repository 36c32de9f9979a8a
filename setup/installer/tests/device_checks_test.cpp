/*
 * Tests what the installer finds out before its first page: the platform folder, the storage
 * cards, the components already installed, their sizes and the space needed. The plain
 * calculations run on a component data object filled by hand. The others use a folder as the
 * device and a second one as the install set, with registry and list files written by each test.
 * Component indexes mean the same throughout: 0 is the program, 1 and 2 the two language
 * directions, 3 and 4 their extra dictionaries, 5 the help.
 */
#include "setup/installer/device_checks.h"

#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

// An empty result means the device is not supported. ARM with version 3 depends on the class, and
// the Pocket class also allows 4.20 but not 5.0. SH3 and MIPS are accepted at 3.0 and refused at
// 4.0 and 3.1 respectively; MIPS leads to the Pocket folder even for class HPC.
TEST(DeviceChecks, PlatformFolderByClassVersionAndProcessor) {
  struct Case {
    const char* deviceClass;
    uint32_t major, minor;
    const char* processor;
    const char* folder;
  };
  constexpr Case kCases[] = {
      {"HPC", 3, 0, "ARM", "\\HPC\\ARM\\"},    {"HPC", 4, 0, "ARM", ""},
      {"PPC", 3, 0, "ARM", "\\Pocket\\ARM\\"}, {"PPC", 4, 20, "ARM", "\\Pocket\\ARM\\"},
      {"PPC", 5, 0, "ARM", ""},                {"PPC", 3, 0, "SH3", "\\Pocket\\SH3\\"},
      {"PPC", 4, 0, "SH3", ""},                {"HPC", 3, 0, "MIPS", "\\Pocket\\MIPS\\"},
      {"PPC", 3, 1, "MIPS", ""},               {"PPC", 3, 0, "Unsupported", ""},
  };
  for (const Case& c : kCases) {
    CComponentData data;
    data.deviceClass = c.deviceClass;
    data.majorVersion = c.major;
    data.minorVersion = c.minor;
    data.processor = c.processor;
    EXPECT_EQ(GetPlatformFolder(data), c.folder) << c.deviceClass << " " << c.major << "." << c.minor << " " << c.processor;
  }
  // The device-style path becomes a desktop one: backslashes turn into separators, and the outer
  // ones do not make it absolute.
  EXPECT_EQ(PlatformSourceFolder("/opt/setup", "\\Pocket\\ARM\\"), fs::path("/opt/setup/Pocket/ARM"));
}

// Card names are held in lower case and compared without regard to case, and a slash counts as a
// separator too. A destination must lie below the card's folder, so "\Storage Card" alone is not
// on the card.
TEST(DeviceChecks, StorageCardMedium) {
  CComponentData data;
  data.cardMatch[0] = "storage card";
  struct Case {
    const char* destination;
    bool onCard;
  };
  constexpr Case kCases[] = {{"\\Storage Card\\Zelvo", true}, {"\\STORAGE CARD/Zelvo", true},
                             {"\\Storage Card", false},        {"\\Program Files\\Zelvo", false},
                             {"\\x...\\Zelvo", false}};
  for (const Case& c : kCases) EXPECT_EQ(IsOnStorageCard(data, c.destination), c.onCard) << c.destination;
}

// A chosen component that is not installed adds its size, and an installed one that is no longer
// chosen subtracts it. Main memory gets 300 K - 500 K = -200 K, a negative need meaning that space
// is freed; the card gets 100 K on its own account.
TEST(DeviceChecks, RequiredSpaceIsTheNetChangePerMedium) {
  CComponentData data;
  data.cardMatch[0] = "card";
  data.component[0] = {"\\Program Files\\Zelvo", true, 300 * 1024};  // to install
  data.component[1] = {"\\Card\\Zelvo\\SE", true, 100 * 1024};       // to install, on the card
  data.component[2] = {"\\Program Files\\Zelvo\\ES", false, 500 * 1024};
  data.installed[2] = true;                                          // to remove
  data.component[3] = {"\\Program Files\\Zelvo\\SE", true, 999};     // without ExtraDicts: not counted
  RecomputeRequired(&data);
  EXPECT_EQ(data.requiredMain, -200 * 1024);
  EXPECT_EQ(data.requiredCard, 100 * 1024);
}

// Creates the install set folder and the device, but no platform folder, so a test that needs one
// has to make it.
class DeviceChecksOnDevice : public ::testing::Test {
 protected:
  DeviceChecksOnDevice() : setup_(TestFolder("setup")), root_(TestFolder("device")), fixture_(root_) {
    // The letters S and E give the direction folders SE and ES that the tests expect; the 0
    // switches the extra dictionaries off.
    data_.ini = {'S', 'E', 0};
  }
  ~DeviceChecksOnDevice() override {
    fs::remove_all(setup_);
    fs::remove_all(root_);
  }
  fs::path setup_, root_;
  CDeviceFixture fixture_;
  CComponentData data_;
};

TEST_F(DeviceChecksOnDevice, ChecksInOrder) {
  fs::path source;
  // The device itself is fine, but the install set has no folder for it yet. The run stops before
  // the component lists are read, so it adds nothing to the six messages counted below.
  EXPECT_EQ(RunDeviceChecks(fixture_.link, setup_, &data_, &source), DeviceCheck::kNotSupported);
  fs::create_directories(setup_ / "Pocket" / "ARM");
  EXPECT_EQ(RunDeviceChecks(fixture_.link, setup_, &data_, &source), DeviceCheck::kOk);
  EXPECT_EQ(source, setup_ / "Pocket" / "ARM");
  EXPECT_EQ(data_.deviceClass, "PPC");
  EXPECT_EQ(data_.version, "3.0");
  EXPECT_FALSE(data_.hpcShortcuts);
  EXPECT_EQ(data_.component[2].destination, "\\Program Files\\Zelvo\\ES");
  EXPECT_EQ(data_.component[5].destination, "\\Windows\\Pocket Zelvo Help");
  // Six registry lists are missing: one message each.
  EXPECT_EQ(fixture_.messages.shown.size(), 6u);
  SetDeviceRegValue(fixture_.link, {"HKCU", "Software\\Zelvo Labs\\Pocket Zelvo", "Path", "0x00000002", "\\Old"});
  // A recorded path alone does not count as an older version: the folder \Old holds no program
  // file yet.
  EXPECT_EQ(RunDeviceChecks(fixture_.link, setup_, &data_, &source), DeviceCheck::kOk);
  WriteBytes(root_ / "Old" / "WEMBAR.DLL", "");
  EXPECT_EQ(RunDeviceChecks(fixture_.link, setup_, &data_, &source), DeviceCheck::kPreviousVersion);
  // No folder can be created under /proc, so this device root cannot come into being and
  // connecting must fail.
  rapi::CDeviceRootRapi unusable("/proc/no-such-device");
  CDeviceLink nowhere{&unusable, &fixture_.messages};
  EXPECT_EQ(RunDeviceChecks(nowhere, setup_, &data_, &source), DeviceCheck::kNoDevice);
}

// The TopDir value from the registry replaces \Program Files as the base of the default
// destination, and the components' folders follow it.
TEST_F(DeviceChecksOnDevice, DefaultDestinationAndCards) {
  WriteBytes(root_ / "device.ini", "[Device]\nStorageCards=Storage Card,CF\n");
  fs::create_directories(root_ / "Storage Card");
  fs::create_directories(root_ / "CF");
  // Connects only after device.ini and the card folders are in place.
  ASSERT_EQ(fixture_.device.Connect(), S_OK);
  SetDeviceRegValue(fixture_.link, {"HKLM", "\\PMail\\Attachments", "TopDir", "0x00000002", "\\My Documents"});
  ReadDeviceProperties(fixture_.link, &data_);
  EXPECT_EQ(data_.defaultDestination, "\\My Documents\\Zelvo");
  EXPECT_EQ(data_.component[1].destination, "\\My Documents\\Zelvo\\SE");
  // The cards do not keep the order of device.ini, where Storage Card comes first. The display
  // name keeps its case, while the name for matching at the same index is in lower case.
  EXPECT_EQ(data_.cardDisplay[0], "CF");
  EXPECT_EQ(data_.cardDisplay[1], "Storage Card");
  EXPECT_EQ(data_.cardMatch[1], "storage card");
}

// A component counts as installed when the value named by the first line of its registry list
// exists on the device, and that value's text becomes its destination.
TEST_F(DeviceChecksOnDevice, DetectsComponentsByTheFirstRegistryLine) {
  fs::path source = setup_ / "Pocket" / "ARM";
  const char* kLists[] = {"install", "installSE", "installES", "installSEextra", "installESextra", "installHelp"};
  // Every list must exist, or its absence would be reported; a line that names no entry leaves the
  // component not installed. The list for SE is then overwritten with real entries.
  for (const char* list : kLists) WriteBytes(source / (std::string(list) + ".reg"), " no entries\r\n");
  WriteBytes(source / "installSE.reg",
             CrLf({"HKCU, Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE, Path, 0x00000002, %InstallDir%",
                   "HKCU, Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE, Prefix, 0x00000002, SE"}));
  // Only Path is set and not Prefix, which shows that the first line alone decides.
  SetDeviceRegValue(fixture_.link,
                    {"HKCU", "Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE", "Path", "0x00000002", "\\Card\\SE"});
  DetectInstalledComponents(fixture_.link, &data_, source);
  EXPECT_TRUE(fixture_.messages.shown.empty());
  for (int c = 0; c < kComponentCount; ++c) EXPECT_EQ(data_.installed[c], c == 1) << c;
  EXPECT_EQ(data_.component[1].destination, "\\Card\\SE");
  // The extra dictionaries of SE follow the destination found for the SE modules, although they
  // are not installed themselves.
  EXPECT_EQ(data_.component[3].destination, "\\Card\\SE");
}

// The sum goes on past a missing file: 1000 bytes of a.bin and 24 of b.bin make 1024. A list
// line's file name ends at the first blank, so "a.bin first" means a.bin, and an empty line is
// skipped.
TEST_F(DeviceChecksOnDevice, SizesSkipMissingFilesAfterOneMessage) {
  fs::path source = setup_ / "Pocket" / "ARM";
  WriteBytes(source / "install.ini", CrLf({"a.bin first", "", "gone.bin", "b.bin"}));
  WriteBytes(source / "a.bin", std::string(1000, 'a'));
  WriteBytes(source / "b.bin", std::string(24, 'b'));
  ComputeComponentSizes(&fixture_.messages, &data_, source, false);
  EXPECT_EQ(data_.component[0].size, 1024);
  // gone.bin, and the five lists of the other components.
  ASSERT_EQ(fixture_.messages.shown.size(), 6u);
  EXPECT_EQ(fixture_.messages.shown[0].text, "File is not found:" + (source / "gone.bin").string());
  // Adding up the total runs into the same missing files but must not report them again, so the
  // count stays at 6.
  EXPECT_EQ(GetTotalSize(&data_, source), 1024);
  EXPECT_EQ(fixture_.messages.shown.size(), 6u);
}

// Only the first character of each prefix is kept: "SE" gives S and "ES" gives E. A missing
// ExtraDicts line reads as 0 and is no error, whereas an empty prefix makes the whole file corrupt
// even though its other entries are valid.
TEST(SetupIni, ReadsTheFirstLetters) {
  fs::path folder = TestFolder("ini");
  SetupIni ini;
  EXPECT_EQ(ReadSetupIni(folder / "setup.ini", &ini), SetupIniResult::kMissing);
  WriteBytes(folder / "setup.ini", "[Info]\r\nPrefixX=SE\r\nPrefixY=ES\r\n");
  ASSERT_EQ(ReadSetupIni(folder / "setup.ini", &ini), SetupIniResult::kOk);
  EXPECT_EQ(ini.prefixX, 'S');
  EXPECT_EQ(ini.prefixY, 'E');
  EXPECT_EQ(ini.extraDicts, 0);
  WriteBytes(folder / "setup.ini", "[Info]\r\nPrefixX=S\r\nPrefixY=\r\nExtraDicts=1\r\n");
  EXPECT_EQ(ReadSetupIni(folder / "setup.ini", &ini), SetupIniResult::kCorrupt);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace setup::testing
