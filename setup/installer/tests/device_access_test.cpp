/*
 * Tests the installer's file, registry and shortcut functions against a device root that is an
 * ordinary folder. A test calls a function through the fixture's link and then looks at three
 * places: the files under the root, the calls the fake device has recorded, and the messages that
 * would have been shown. Device errors are injected by path through the fake's maps. The
 * recordings add up within a test, so loops over cases clear them where a count or list is
 * compared.
 */
#include "setup/installer/device_access.h"

#include "setup/installer/setup_strings.h"
#include "setup/installer/tests/test_support.h"

namespace setup::testing {
namespace {

// Gives each test an empty-handed start with two folders, one playing the desktop and one the
// device, and removes both afterwards.
class DeviceAccess : public ::testing::Test {
 protected:
  DeviceAccess() : desktop_(TestFolder("desktop")), root_(TestFolder("device")), fixture_(root_) {}
  ~DeviceAccess() override {
    fs::remove_all(desktop_);
    fs::remove_all(root_);
  }

  // Writes a fresh desktop file of `size` bytes and copies it under the same name, so a later call
  // replaces the earlier source. Returns what CopyFileToDevice returns: 1 for success, 0 for
  // failure.
  int Copy(size_t size, const std::string& folder, uint32_t* error) {
    WriteBytes(desktop_ / "file.bin", std::string(size, 'z'));
    return CopyFileToDevice(fixture_.link, desktop_ / "file.bin", folder, "file.bin", error);
  }

  // The fixture is built from root_, so the paths must stay declared before it.
  fs::path desktop_, root_;
  CDeviceFixture fixture_;
};

// The copy goes on until a write is shorter than 65535 bytes. A size that is an exact multiple
// therefore ends with a write of 0 bytes: 131070 gives 65535, 65535, 0, while 65536 gives 65535,
// 1. An empty file makes a single write of 0 bytes and still appears on the device.
TEST_F(DeviceAccess, WritesInChunksOf65535Bytes) {
  struct Case {
    size_t size;
    std::vector<uint32_t> writes;
  };
  const Case kCases[] = {{65535, {65535, 0}}, {0, {0}}, {65536, {65535, 1}}, {131070, {65535, 65535, 0}}};
  for (const Case& c : kCases) {
    // Each case copies over the file of the one before, so the size check after the 0 byte case
    // also shows that old content is cut off.
    fixture_.device.writes.clear();
    uint32_t error = 0;
    ASSERT_EQ(Copy(c.size, "\\Program Files", &error), 1) << c.size;
    EXPECT_EQ(fixture_.device.writes, c.writes) << c.size;
    EXPECT_EQ(fs::file_size(root_ / "Program Files" / "file.bin"), c.size);
  }
  EXPECT_TRUE(fixture_.messages.shown.empty());
}

// The full folder is tried first, in the hope that only its last part is missing. When that does
// not do, each leading part is created in turn, which is why the full path appears twice in the
// record.
TEST_F(DeviceAccess, CopyMakesMissingFoldersShortestFirst) {
  uint32_t error = 0;
  ASSERT_EQ(Copy(10, "\\Program Files\\Zelvo\\SE", &error), 1);
  EXPECT_EQ(fixture_.device.createdFolders,
            (std::vector<std::string>{"\\Program Files\\Zelvo\\SE", "\\Program Files", "\\Program Files\\Zelvo",
                                      "\\Program Files\\Zelvo\\SE"}));
  ASSERT_EQ(Copy(10, "\\Program Files\\Zelvo\\SE", &error), 1);  // the folder is there now
  EXPECT_TRUE(fixture_.messages.shown.empty());
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "SE" / "file.bin"));
}

// A full device gives the same text whether creating or writing fails; other errors get a text for
// the step that failed. The device's error code must reach the caller in each case.
TEST_F(DeviceAccess, CopyFailuresAreShownAndReported) {
  struct Case {
    const char* what;
    bool failCreate;
    uint32_t deviceError;
    int text;
  };
  constexpr Case kCases[] = {
      {"full device at create", true, rapi::kErrorDiskFull, kIdsWriteErrorFull},
      {"refused create", true, rapi::kErrorAccessDenied, kIdsCannotCreate},
      {"full device while writing", false, rapi::kErrorDiskFull, kIdsWriteErrorFull},
      {"failed write", false, rapi::kErrorGeneric, kIdsWriteError},
  };
  for (const Case& c : kCases) {
    // An error left over from the case before would strike again, because each case copies to the
    // same device path.
    fixture_.device.failCreate.clear();
    fixture_.device.failWrite.clear();
    fixture_.messages.shown.clear();
    (c.failCreate ? fixture_.device.failCreate : fixture_.device.failWrite)["\\file.bin"] = c.deviceError;
    uint32_t error = 0;
    // The empty folder puts the file in the device's root, which gives the path "\file.bin" under
    // which the error was injected.
    EXPECT_EQ(Copy(1000, "", &error), 0) << c.what;
    EXPECT_EQ(error, c.deviceError) << c.what;
    ASSERT_EQ(fixture_.messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(fixture_.messages.shown[0].text, SetupString(c.text)) << c.what;
    EXPECT_EQ(fixture_.messages.shown[0].caption, SetupString(kIdsErrorCaption));
    // Nothing half-written stays on the device.
    EXPECT_FALSE(fs::exists(root_ / "file.bin")) << c.what;
  }
}

// The error variable starts at 77 to show that a failure on the desktop side leaves it alone: it
// carries device errors only.
TEST_F(DeviceAccess, MissingDesktopFileIsShownWithItsPath) {
  uint32_t error = 77;
  EXPECT_EQ(CopyFileToDevice(fixture_.link, desktop_ / "gone.dll", "\\Windows", "gone.dll", &error), 0);
  EXPECT_EQ(error, 77u);
  ASSERT_EQ(fixture_.messages.shown.size(), 1u);
  EXPECT_EQ(fixture_.messages.shown[0].text, "File is not found:" + (desktop_ / "gone.dll").string());
  // An empty source path fails as well, but silently, so the message count stays at 1.
  EXPECT_EQ(CopyFileToDevice(fixture_.link, "", "\\Windows", "x", &error), 0);
  EXPECT_EQ(fixture_.messages.shown.size(), 1u);
}

// The last argument decides whether a missing file is passed over quietly (true) or reported
// (false). The folder goes along with its last file in either case, and stays while other.bin is
// still in it.
TEST_F(DeviceAccess, DeleteRemovesTheFolderOnceEmpty) {
  uint32_t error = 0;
  ASSERT_EQ(Copy(10, "\\Program Files\\Zelvo", &error), 1);
  WriteBytes(root_ / "Program Files" / "Zelvo" / "other.bin", "x");
  DeleteDeviceFile(fixture_.link, "x", "\\Program Files\\Zelvo", "file.bin", true);
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo"));
  DeleteDeviceFile(fixture_.link, "x", "\\Program Files\\Zelvo", "FILE.BIN", true);  // gone: quiet
  EXPECT_TRUE(fixture_.messages.shown.empty());
  DeleteDeviceFile(fixture_.link, "x", "\\Program Files\\Zelvo", "other.bin", false);
  EXPECT_FALSE(fs::exists(root_ / "Program Files" / "Zelvo"));
  // The file and its folder are both gone now, and with false the message names the full device
  // path.
  DeleteDeviceFile(fixture_.link, "x", "\\Program Files\\Zelvo", "other.bin", false);
  ASSERT_EQ(fixture_.messages.shown.size(), 1u);
  EXPECT_EQ(fixture_.messages.shown[0].text, "File is not found:\\Program Files\\Zelvo\\other.bin");
}

// The root name must match exactly, so "hkcu" is refused. Of the type flag only the leading number
// counts, and of a number's data only the leading digits: "65568 and more" stores 65568, and "abc"
// stores 0. Flag 0 writes an empty value whatever the data says, and an unknown flag such as 7
// writes nothing.
TEST_F(DeviceAccess, RegistryEntriesByRootAndTypeFlag) {
  const std::string key = "Software\\Test";
  struct Case {
    RegistryEntry entry;
    bool written;
    std::string readBack;
  };
  const Case kCases[] = {
      {{"HKCU", key, "Text", "0x00000002", "\\Program Files\\Zelvo"}, true, "\\Program Files\\Zelvo"},
      {{"HKCU", key, "Number", "0x00010003 decimal", "65568 and more"}, true, "65568"},
      {{"HKCU", key, "NoDigits", "0x00010003", "abc"}, true, "0"},
      {{"HKCU", key, "Empty", "0x00000000", "ignored"}, true, ""},
      {{"HKCU", key, "Odd", "0x00000007", "x"}, false, "<missing>"},
      {{"hkcu", key, "Lower", "0x00000002", "x"}, false, "<missing>"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SetDeviceRegValue(fixture_.link, c.entry), c.written) << c.entry.valueName;
    EXPECT_EQ(fixture_.Registry(rapi::Hive::kCurrentUser, key, c.entry.valueName), c.readBack) << c.entry.valueName;
  }
  // The flag plays no part in a query; the data is filled from the device.
  RegistryEntry query{"HKCU", key, "Text", "0x00000002 ignored", ""};
  EXPECT_EQ(QueryDeviceRegValue(fixture_.link, &query), 1);
  EXPECT_EQ(query.data, "\\Program Files\\Zelvo");
  // A number is not text, and a missing value or key reads nothing.
  for (const char* name : {"Number", "Missing"}) {
    // The data starts as "kept" to show that a failed query does not touch it.
    RegistryEntry other{"HKCU", key, name, "", "kept"};
    EXPECT_EQ(QueryDeviceRegValue(fixture_.link, &other), 0) << name;
    EXPECT_EQ(other.data, "kept");
  }
  // The value exists under HKCU only, so the same key and name under HKLM must not find it.
  RegistryEntry elsewhere{"HKLM", key, "Text", "", ""};
  EXPECT_EQ(QueryDeviceRegValue(fixture_.link, &elsewhere), 0);
}

// A text of 200 characters is read back whole. One of 300 can be written, but the query then
// returns 0 and does not hand back a shortened path.
TEST_F(DeviceAccess, ReadsFolderTextsOfFullLength) {
  // 200 characters: beyond the 124 a 250-byte buffer would hold.
  std::string folder = "\\" + std::string(199, 'f');
  ASSERT_TRUE(SetDeviceRegValue(fixture_.link, {"HKCU", "K", "Path", "0x00000002", folder}));
  RegistryEntry read{"HKCU", "K", "Path", "", ""};
  EXPECT_EQ(QueryDeviceRegValue(fixture_.link, &read), 1);
  EXPECT_EQ(read.data, folder);
  ASSERT_TRUE(SetDeviceRegValue(fixture_.link, {"HKCU", "K", "Path", "0x00000002", std::string(300, 'f')}));
  EXPECT_EQ(QueryDeviceRegValue(fixture_.link, &read), 0);
}

// Deleting the value A leaves Sub empty, and pruning then climbs through Product and Vendor. It
// stops at Software, which still holds the key Other.
TEST_F(DeviceAccess, PruneLeavesNoEmptyKeys) {
  ASSERT_TRUE(SetDeviceRegValue(fixture_.link, {"HKCU", "Software\\Vendor\\Product\\Sub", "A", "0x00000002", "1"}));
  ASSERT_TRUE(SetDeviceRegValue(fixture_.link, {"HKCU", "Software\\Other", "B", "0x00000002", "1"}));
  DeleteDeviceRegValue(fixture_.link, {"HKCU", "Software\\Vendor\\Product\\Sub", "A", "", ""});
  PruneEmptyDeviceKeys(fixture_.link, "HKCU", "Software\\Vendor\\Product\\Sub");
  EXPECT_FALSE(fixture_.KeyExists(rapi::Hive::kCurrentUser, "Software\\Vendor"));
  EXPECT_TRUE(fixture_.KeyExists(rapi::Hive::kCurrentUser, "Software\\Other"));
}

// The flag swaps one shortcut: a handheld PC gets a desktop link where other devices get the
// launcher entry with /always. Programs are quoted because their paths may hold blanks, and
// arguments stay outside the quotes.
TEST_F(DeviceAccess, ShortcutsDependOnTheHandheldPcFlag) {
  struct Case {
    bool hpc;
    std::vector<std::pair<std::string, std::string>> shortcuts;  // device path, target
  };
  const Case kCases[] = {
      {false,
       {{"\\Windows\\Start Menu\\Programs\\Pocket Zelvo.lnk", "\"\\Program Files\\Zelvo\\pzelvo.exe\""},
        {"\\Windows\\Start Menu\\Programs\\Pocket Zelvo Launcher.lnk", "\"\\Windows\\pzlaunch.exe\" /always"},
        {"\\Windows\\StartUp\\Launcher.lnk", "\"\\Windows\\pzlaunch.exe\""}}},
      {true,
       {{"\\Windows\\Start Menu\\Programs\\Pocket Zelvo.lnk", "\"\\Program Files\\Zelvo\\pzelvo.exe\""},
        {"\\Windows\\Desktop\\Pocket Zelvo.lnk", "\"\\Program Files\\Zelvo\\pzelvo.exe\""},
        {"\\Windows\\StartUp\\Launcher.lnk", "\"\\Windows\\pzlaunch.exe\""}}},
  };
  for (const Case& c : kCases) {
    CreateDeviceShortcuts(fixture_.link, "\\Program Files\\Zelvo\\pzelvo.exe", "\\Windows\\pzlaunch.exe", c.hpc);
    // The count catches a shortcut too many; the loop after it catches a missing one or a wrong
    // target.
    size_t links = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "Windows")) links += entry.is_regular_file();
    EXPECT_EQ(links, c.shortcuts.size()) << c.hpc;
    for (const auto& [path, target] : c.shortcuts) {
      std::u16string read;
      ASSERT_EQ(fixture_.device.ReadShortcut(platform::Utf8ToUtf16(path), &read), 0u) << path;
      EXPECT_EQ(platform::Utf16ToUtf8(read), target);
    }
    // Deletion gets the same flag as creation, since the flag chooses the set of links. It also
    // clears the device for the next case; emptied folders may remain, because only regular files
    // are looked for.
    DeleteDeviceShortcuts(fixture_.link, c.hpc);
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "Windows"))
      EXPECT_FALSE(entry.is_regular_file()) << entry.path();
  }
}

}  // namespace
}  // namespace setup::testing
