// The remote device on this machine: a device root (platform/device) with its
// registry store (platform/registry) and its profile ("device.ini").
//
// Connecting makes a missing device root a new device: the folder, a profile
// of a supported Pocket PC, and the folders every such device has ("\Windows"
// with its start menu, start-up and desktop folders, "\Program Files").
// Paths that would leave the root are refused (kErrorBadPathName), and so are
// the layer's own files in the root (the profile, the registry store), which
// the device does not show.
//
// The store's free space: the profile's StoreSize less what the files outside
// the storage cards take, or the free space of the host's disk; a write beyond
// it stops short with kErrorDiskFull, as a full device does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/device.h"
#include "platform/rapi/device_profile.h"
#include "platform/rapi/rapi.h"
#include "platform/registry/registry.h"

namespace platform::rapi {

class CDeviceRootRapi final : public IRemoteDevice {
 public:
  explicit CDeviceRootRapi(const std::filesystem::path& root);
  ~CDeviceRootRapi() override;

  std::string ConnectError() const override { return connectError_; }
  const platform::Device& Device() const { return device_; }

  HRESULT Connect() override;

  DWORD GetProcessorType(DWORD* processor) override;
  DWORD GetVersion(DWORD* major, DWORD* minor) override;
  DWORD GetScreenSize(int* width, int* height) override;
  DWORD GetStoreFreeSpace(int64_t* freeBytes) override;
  DWORD GetSpecialFolderPath(int folder, std::u16string* path) override;

  DWORD FindAllFiles(std::u16string_view folder, std::vector<FoundFile>* found) override;
  DWORD CreateDirectory(std::u16string_view path) override;
  DWORD RemoveDirectory(std::u16string_view path) override;
  DWORD CreateFileForWrite(std::u16string_view path, std::unique_ptr<IDeviceFileWriter>* writer) override;
  DWORD DeleteFile(std::u16string_view path) override;
  DWORD GetFileAttributes(std::u16string_view path, DWORD* attributes) override;
  DWORD ReadFile(std::u16string_view path, std::vector<uint8_t>* data) override;

  DWORD CreateShortcut(std::u16string_view path, std::u16string_view target) override;
  DWORD ReadShortcut(std::u16string_view path, std::u16string* target) override;

  DWORD SetValue(Hive hive, std::u16string_view key, std::u16string_view name, DWORD type,
                 const std::vector<uint8_t>& data) override;
  DWORD QueryValue(Hive hive, std::u16string_view key, std::u16string_view name, size_t maxBytes,
                   DWORD* type, std::vector<uint8_t>* data) override;
  DWORD DeleteValue(Hive hive, std::u16string_view key, std::u16string_view name) override;
  DWORD DeleteKey(Hive hive, std::u16string_view key) override;
  DWORD CountSubKeys(Hive hive, std::u16string_view key, DWORD* subKeys, DWORD* values) override;
  DWORD BeginRegistryTransaction() override;
  DWORD EndRegistryTransaction(bool commit) override;

 private:
  // The host path of a device path; an error for a refused path or one of the
  // layer's own files.
  DWORD Map(std::u16string_view devicePath, std::filesystem::path* host) const;
  bool IsOwnFile(const std::filesystem::path& host) const;
  bool IsStorageCard(const std::filesystem::path& host) const;
  // Bytes the files outside the storage cards take.
  int64_t UsedStoreBytes() const;
  // Bytes a new write may still take; below 0: no limit but the host's.
  int64_t WriteAllowance(const std::filesystem::path& host) const;
  bool MakeNewDevice();

  platform::Device device_;
  DeviceProfile profile_;
  std::unique_ptr<RegistryStore> registry_;
  std::string connectError_;
  bool connected_ = false;

  friend class CDeviceRootWriter;
};

// Removes the device root when nothing is left in it but what a new device
// has: its profile, a registry that holds no value, and empty folders. True
// when it was removed. Nobody may have its registry open.
bool RemoveDeviceIfEmpty(const std::filesystem::path& root);

// The device error of a host errno.
DWORD DeviceErrorOfErrno(int error);

}  // namespace platform::rapi
