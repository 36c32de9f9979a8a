#include "platform/rapi/device_root_rapi.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/text/utf.h"

namespace platform::rapi {
namespace {

namespace fs = std::filesystem;

class DeviceRootRapi : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("rapi-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A device root whose profile has these extra lines.
  void WriteProfile(const std::string& lines) {
    fs::create_directories(root_);
    std::ofstream(root_ / "device.ini") << "[Device]\n" << lines;
  }

  DWORD WriteFile(CDeviceRootRapi& device, std::u16string_view path, size_t size, DWORD* written) {
    std::unique_ptr<IDeviceFileWriter> writer;
    if (DWORD error = device.CreateFileForWrite(path, &writer)) return error;
    std::string bytes(size, 'x');
    DWORD error = writer->Write(bytes.data(), static_cast<DWORD>(size), written);
    writer->Close();
    return error;
  }

  fs::path root_;
};

TEST_F(DeviceRootRapi, ConnectMakesANewSupportedDevice) {
  CDeviceRootRapi device(root_);
  DWORD processor = 0, major = 0, minor = 9;
  EXPECT_EQ(device.GetProcessorType(&processor), kErrorNotConnected);
  ASSERT_EQ(device.Connect(), S_OK) << device.ConnectError();
  EXPECT_TRUE(fs::exists(root_ / "device.ini"));
  EXPECT_EQ(device.GetProcessorType(&processor), kErrorSuccess);
  EXPECT_EQ(processor, kProcessorStrongArm);
  device.GetVersion(&major, &minor);
  EXPECT_EQ(major, 3u);
  EXPECT_EQ(minor, 0u);
  int width = 0, height = 0;
  device.GetScreenSize(&width, &height);
  EXPECT_LT(width, height);
  for (int folder : {kFolderDesktop, kFolderPrograms, kFolderStartUp}) {
    std::u16string path;
    ASSERT_EQ(device.GetSpecialFolderPath(folder, &path), kErrorSuccess);
    DWORD attributes = 0;
    EXPECT_EQ(device.GetFileAttributes(path, &attributes), kErrorSuccess) << Utf16ToUtf8(path);
    EXPECT_EQ(attributes, kAttributeDirectory);
  }
  // The layer's own files are not the device's.
  std::vector<FoundFile> found;
  ASSERT_EQ(device.FindAllFiles(u"\\", &found), kErrorSuccess);
  for (const FoundFile& file : found) EXPECT_EQ(file.attributes, kAttributeDirectory) << Utf16ToUtf8(file.name);
  std::unique_ptr<IDeviceFileWriter> writer;
  EXPECT_EQ(device.CreateFileForWrite(u"\\DEVICE.INI", &writer), kErrorAccessDenied);
  EXPECT_EQ(device.DeleteFile(u"\\registry.db"), kErrorAccessDenied);
}

TEST_F(DeviceRootRapi, RefusesPathsThatLeaveTheRoot) {
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  std::unique_ptr<IDeviceFileWriter> writer;
  for (std::u16string_view path : {u"\\..\\outside.txt", u"\\Windows\\..\\..\\x", u"C:\\x"}) {
    EXPECT_EQ(device.CreateFileForWrite(path, &writer), kErrorBadPathName) << Utf16ToUtf8(path);
    EXPECT_EQ(device.CreateDirectory(path), kErrorBadPathName);
  }
  EXPECT_FALSE(fs::exists(root_.parent_path() / "outside.txt"));
}

TEST_F(DeviceRootRapi, FoldersAndFilesAnswerDeviceErrors) {
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  EXPECT_EQ(device.CreateDirectory(u"\\Program Files\\Zelvo\\SE"), kErrorPathNotFound);
  EXPECT_EQ(device.CreateDirectory(u"\\Program Files\\Zelvo"), kErrorSuccess);
  EXPECT_EQ(device.CreateDirectory(u"\\program files\\ZELVO"), kErrorAlreadyExists);
  DWORD written = 0;
  EXPECT_EQ(WriteFile(device, u"\\Program Files\\Zelvo\\Pzelvo.EXE", 10, &written), kErrorSuccess);
  EXPECT_EQ(device.RemoveDirectory(u"\\Program Files\\Zelvo"), kErrorDirNotEmpty);
  // Names are found in any case and keep the case they were written with.
  EXPECT_TRUE(fs::exists(root_ / "Program Files" / "Zelvo" / "Pzelvo.EXE"));
  EXPECT_EQ(device.DeleteFile(u"\\PROGRAM FILES\\zelvo\\pzelvo.exe"), kErrorSuccess);
  EXPECT_EQ(device.DeleteFile(u"\\Program Files\\Zelvo\\pzelvo.exe"), kErrorFileNotFound);
  EXPECT_EQ(device.DeleteFile(u"\\Nowhere\\pzelvo.exe"), kErrorPathNotFound);
  EXPECT_EQ(device.RemoveDirectory(u"\\Program Files\\Zelvo"), kErrorSuccess);
  EXPECT_EQ(device.RemoveDirectory(u"\\"), kErrorAccessDenied);
}

TEST_F(DeviceRootRapi, FullStoreStopsAWriteShort) {
  WriteProfile("StoreSize=1000\nStorageCards=Storage Card\n");
  fs::create_directories(root_ / "Storage Card");
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  int64_t free = 0;
  ASSERT_EQ(device.GetStoreFreeSpace(&free), kErrorSuccess);
  EXPECT_EQ(free, 1000);
  DWORD written = 0;
  EXPECT_EQ(WriteFile(device, u"\\a.bin", 600, &written), kErrorSuccess);
  device.GetStoreFreeSpace(&free);
  EXPECT_EQ(free, 400);
  EXPECT_EQ(WriteFile(device, u"\\b.bin", 500, &written), kErrorDiskFull);
  EXPECT_EQ(written, 400u);
  // Replacing a file frees what it took; a card is not the store.
  EXPECT_EQ(WriteFile(device, u"\\a.bin", 100, &written), kErrorSuccess);
  EXPECT_EQ(WriteFile(device, u"\\Storage Card\\big.bin", 5000, &written), kErrorSuccess);
  device.GetStoreFreeSpace(&free);
  EXPECT_EQ(free, 500);
}

TEST_F(DeviceRootRapi, ListsStorageCardsAsDirectoryAndTemporary) {
  WriteProfile("StorageCards=Storage Card, CF Card\n");
  for (const char* folder : {"Storage Card", "CF Card", "Windows"}) fs::create_directories(root_ / folder);
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  std::vector<FoundFile> found;
  ASSERT_EQ(device.FindAllFiles(u"\\", &found), kErrorSuccess);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, u"CF Card");
  EXPECT_EQ(found[0].attributes, kAttributeDirectory | kAttributeTemporary);
  EXPECT_EQ(found[1].attributes, kAttributeDirectory | kAttributeTemporary);
  EXPECT_EQ(found[2].attributes, kAttributeDirectory);
  EXPECT_EQ(device.RemoveDirectory(u"\\CF Card"), kErrorAccessDenied);
}

TEST_F(DeviceRootRapi, ShortcutHoldsItsTarget) {
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  const std::u16string target = u"\"\\Windows\\pzlaunch.exe\" /always";
  ASSERT_EQ(device.CreateShortcut(u"\\Windows\\StartUp\\Launcher.lnk", target), kErrorSuccess);
  std::ifstream in(root_ / "Windows" / "StartUp" / "Launcher.lnk");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "31#\"\\Windows\\pzlaunch.exe\" /always");
  std::u16string read;
  EXPECT_EQ(device.ReadShortcut(u"\\windows\\startup\\launcher.lnk", &read), kErrorSuccess);
  EXPECT_EQ(read, target);
  EXPECT_EQ(device.CreateShortcut(u"\\No Folder\\x.lnk", target), kErrorPathNotFound);
}

TEST_F(DeviceRootRapi, RegistryByKeyPaths) {
  CDeviceRootRapi device(root_);
  ASSERT_EQ(device.Connect(), S_OK);
  const std::u16string key = u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions\\SE";
  std::vector<uint8_t> path = {'\\', 0, 'x', 0, 0, 0};
  ASSERT_EQ(device.SetValue(Hive::kCurrentUser, key, u"Path", kRegString, path), kErrorSuccess);
  DWORD type = 0;
  std::vector<uint8_t> read;
  EXPECT_EQ(device.QueryValue(Hive::kCurrentUser, u"software\\zelvo labs\\pocket zelvo\\directions\\se", u"PATH",
                              520, &type, &read),
            kErrorSuccess);
  EXPECT_EQ(read, path);
  EXPECT_EQ(type, kRegString);
  EXPECT_EQ(device.QueryValue(Hive::kCurrentUser, key, u"Path", 5, &type, &read), kErrorMoreData);
  EXPECT_EQ(device.QueryValue(Hive::kLocalMachine, key, u"Path", 520, &type, &read), kErrorFileNotFound);
  DWORD keys = 0, values = 0;
  ASSERT_EQ(device.CountSubKeys(Hive::kCurrentUser, u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions", &keys, &values),
            kErrorSuccess);
  EXPECT_EQ(keys, 1u);
  EXPECT_EQ(device.DeleteKey(Hive::kCurrentUser, u"Software\\Zelvo Labs"), kErrorSuccess);
  EXPECT_EQ(device.CountSubKeys(Hive::kCurrentUser, u"Software\\Zelvo Labs", &keys, &values), kErrorFileNotFound);
}

}  // namespace
}  // namespace platform::rapi
