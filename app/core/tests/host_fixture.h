// A device of its own for each test: a temporary device root attached to the
// process with its registry, and helpers that install the fake database and
// engine modules and write the registry entries an installer would write.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/core/registry_key.h"
#include "app/core/tests/fake_modules.h"
#include "platform/com/module_loader.h"
#include "platform/device/device.h"
#include "platform/device/file_sums.h"
#include "platform/registry/registry.h"

namespace fs = std::filesystem;

inline constexpr DWORD kSpanishEnglish = 0x00010020;  // source 32, target 1
inline constexpr DWORD kEnglishSpanish = 0x00200001;  // source 1, target 32
inline constexpr char16_t kProgramFolder[] = u"\\Program Files\\Pocket Zelvo";
inline constexpr char16_t kDirectionsPath[] = u"Software\\Zelvo Labs\\Pocket Zelvo\\Directions";

class HostFixture : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zelvo-host-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    std::string error;
    ASSERT_TRUE(platform::AttachDevice(root_, true, &error)) << error;
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error)) << error;
  }
  void TearDown() override {
    platform::DetachDeviceRegistry();
    platform::DetachDevice();
    fs::remove_all(root_);
  }

  fs::path Host(std::u16string_view devicePath) {
    fs::path host;
    EXPECT_TRUE(platform::CurrentDevice()->MapPath(devicePath, &host));
    return host;
  }

  // Writes one value; an empty key path is the key itself below HKCU.
  void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
    CRegistryKey k;
    ASSERT_TRUE(k.Open(HKEY_CURRENT_USER, key, true));
    ASSERT_TRUE(k.SetString(name, text));
  }
  void SetDWORD(std::u16string_view key, std::u16string_view name, DWORD value) {
    CRegistryKey k;
    ASSERT_TRUE(k.Open(HKEY_CURRENT_USER, key, true));
    ASSERT_TRUE(k.SetDWORD(name, value));
  }
  void CreateKey(std::u16string_view key) {
    CRegistryKey k;
    ASSERT_TRUE(k.Open(HKEY_CURRENT_USER, key, true));
  }

  // The product key with its Path and the fake database in the program folder.
  void InstallProduct(std::u16string_view folder = kProgramFolder) {
    SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", folder);
    fs::create_directories(Host(folder));
    fs::copy_file(ZELVO_FAKE_DATABASE, Host(folder) / "zelvoldb.dll", fs::copy_options::overwrite_existing);
    WriteCheckFile(Host(folder));
  }

  // The check file an installer writes beside the files of a folder.
  static void WriteCheckFile(const fs::path& folder) { ASSERT_TRUE(platform::WriteCheckFileOf(folder)) << folder; }

  // A direction subkey; with a prefix the fake engine goes into its folder.
  std::u16string Direction(std::u16string_view subKey) {
    return std::u16string(kDirectionsPath) + u"\\" + std::u16string(subKey);
  }
  void InstallDirection(std::u16string_view subKey, DWORD dirId, std::u16string_view prefix,
                        std::u16string_view name = u"") {
    std::u16string key = Direction(subKey);
    SetDWORD(key, u"DirID", dirId);
    if (!prefix.empty()) SetString(key, u"Prefix", prefix);
    if (!name.empty()) SetString(key, u"Name", name);
    if (prefix.empty()) return;
    std::u16string folder = std::u16string(kProgramFolder) + u"\\" + std::u16string(prefix);
    fs::create_directories(Host(folder));
    fs::copy_file(ZELVO_FAKE_ENGINE, Host(folder + u"\\" + std::u16string(prefix) + u"XLAT32.DLL"),
                  fs::copy_options::overwrite_existing);
    WriteCheckFile(Host(folder));
  }
  // A template with its display name and items.
  void AddTemplate(std::u16string_view subKey, std::u16string_view name, std::initializer_list<const char16_t*> items) {
    std::u16string key = Direction(subKey) + u"\\Templates\\" + std::u16string(name);
    CreateKey(key);
    int i = 0;
    for (const char16_t* item : items) SetString(key, platform::Utf8ToUtf16(std::to_string(i++)), item);
  }

  // An export of a loaded fake module, by the module's host path.
  template <class F>
  F Export(const fs::path& module, const char* name) {
    platform::ModuleHandle handle = platform::OpenModule(module.string());
    EXPECT_NE(handle, nullptr) << module;
    F f = reinterpret_cast<F>(platform::FindExport(handle, name));
    platform::CloseModule(handle);  // the host keeps its own reference
    return f;
  }
  std::string EngineLog(std::u16string_view prefix = u"SE") {
    return Export<PFN_FakeLog>(EngineFile(prefix), "FakeLog")();
  }
  std::string DatabaseLog() { return Export<PFN_FakeLog>(DatabaseFile(), "FakeLog")(); }
  fs::path EngineFile(std::u16string_view prefix = u"SE") {
    return Host(std::u16string(kProgramFolder) + u"\\" + std::u16string(prefix) + u"\\" + std::u16string(prefix) +
                u"XLAT32.DLL");
  }
  fs::path DatabaseFile() { return Host(std::u16string(kProgramFolder) + u"\\zelvoldb.dll"); }

  fs::path root_;
};
