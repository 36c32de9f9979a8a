// The desktop installer's road to the handheld, in place of the remote API of
// the desktop synchronisation software: the connection, the device's
// properties, its files and folders, its registry, its special folders and its
// shortcuts.
//
// Conventions: device paths, key names, value names and string values are
// UTF-16 (the device's text); paths are written as on the device ("\Windows",
// "\Program Files\Zelvo"). Every operation answers a device error number
// (0 success, else one of kError...), never throws and never shows anything.
// The calls of one connection come from one thread at a time; the installer's
// wizard is idle while its worker uses the connection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com.h"

namespace platform::rapi {

// Device error numbers.
constexpr DWORD kErrorSuccess = 0;
constexpr DWORD kErrorFileNotFound = 2;
constexpr DWORD kErrorPathNotFound = 3;
constexpr DWORD kErrorAccessDenied = 5;
constexpr DWORD kErrorBadFormat = 11;
constexpr DWORD kErrorFileExists = 80;
constexpr DWORD kErrorInvalidParameter = 87;
constexpr DWORD kErrorDiskFull = 112;
constexpr DWORD kErrorDirNotEmpty = 145;
constexpr DWORD kErrorBadPathName = 161;
constexpr DWORD kErrorAlreadyExists = 183;
constexpr DWORD kErrorMoreData = 234;
constexpr DWORD kErrorDirectory = 267;  // a folder was expected
constexpr DWORD kErrorNoMoreItems = 259;
constexpr DWORD kErrorNotConnected = 1167;  // no connection was made
constexpr DWORD kErrorGeneric = 31;         // any other host failure

// Processor codes of the device's system information.
constexpr DWORD kProcessorStrongArm = 2577;
constexpr DWORD kProcessorSh3 = 10003;
constexpr DWORD kProcessorMips = 4000;

// Special folders.
constexpr int kFolderDesktop = 0;
constexpr int kFolderPrograms = 2;
constexpr int kFolderStartUp = 7;

// File attributes as the device lists them; a storage card is a root folder
// marked directory + temporary.
constexpr DWORD kAttributeDirectory = 0x10;
constexpr DWORD kAttributeNormal = 0x80;
constexpr DWORD kAttributeTemporary = 0x100;

// Registry hives and value types.
enum class Hive { kCurrentUser, kLocalMachine };
constexpr DWORD kRegString = 1;
constexpr DWORD kRegBinary = 3;
constexpr DWORD kRegDword = 4;

struct FoundFile {
  DWORD attributes = 0;
  std::u16string name;
};

// A device file opened for writing; closing happens at Close or destruction.
class IDeviceFileWriter {
 public:
  virtual ~IDeviceFileWriter() = default;
  // Writes size bytes (0 is allowed); *written gets what was stored. A short
  // write answers an error (kErrorDiskFull when the store is full).
  virtual DWORD Write(const void* data, DWORD size, DWORD* written) = 0;
  virtual DWORD Close() = 0;
};

class IRemoteDevice {
 public:
  virtual ~IRemoteDevice() = default;

  // Opens the connection; S_OK, or E_FAIL when there is no usable device.
  // Every other call answers kErrorNotConnected until a connection is made.
  virtual HRESULT Connect() = 0;
  // Why the last Connect failed, for a person; empty after a success.
  virtual std::string ConnectError() const = 0;

  // System information.
  virtual DWORD GetProcessorType(DWORD* processor) = 0;
  virtual DWORD GetVersion(DWORD* major, DWORD* minor) = 0;
  virtual DWORD GetScreenSize(int* width, int* height) = 0;
  // Free bytes of the object store (main memory), at most 2^31 - 1.
  virtual DWORD GetStoreFreeSpace(int64_t* freeBytes) = 0;
  // The device path of a special folder.
  virtual DWORD GetSpecialFolderPath(int folder, std::u16string* path) = 0;

  // Files and folders.
  // The entries of a folder ("\" for the root), in name order.
  virtual DWORD FindAllFiles(std::u16string_view folder, std::vector<FoundFile>* found) = 0;
  // kErrorAlreadyExists when it exists, kErrorPathNotFound when its parent is missing.
  virtual DWORD CreateDirectory(std::u16string_view path) = 0;
  // Removes an empty folder only (kErrorDirNotEmpty otherwise).
  virtual DWORD RemoveDirectory(std::u16string_view path) = 0;
  // Creates or replaces a file for writing.
  virtual DWORD CreateFileForWrite(std::u16string_view path,
                                   std::unique_ptr<IDeviceFileWriter>* writer) = 0;
  virtual DWORD DeleteFile(std::u16string_view path) = 0;
  virtual DWORD GetFileAttributes(std::u16string_view path, DWORD* attributes) = 0;
  // The whole content of a file.
  virtual DWORD ReadFile(std::u16string_view path, std::vector<uint8_t>* data) = 0;

  // Shortcuts: a small file holding the target command line.
  virtual DWORD CreateShortcut(std::u16string_view path, std::u16string_view target) = 0;
  virtual DWORD ReadShortcut(std::u16string_view path, std::u16string* target) = 0;

  // Registry. Keys are whole paths below the hive ("Software\Zelvo Labs").
  // SetValue creates the key and its missing parents.
  virtual DWORD SetValue(Hive hive, std::u16string_view key, std::u16string_view name, DWORD type,
                         const std::vector<uint8_t>& data) = 0;
  // kErrorFileNotFound for a missing key or value; kErrorMoreData when the
  // value holds more than maxBytes bytes.
  virtual DWORD QueryValue(Hive hive, std::u16string_view key, std::u16string_view name,
                           size_t maxBytes, DWORD* type, std::vector<uint8_t>* data) = 0;
  virtual DWORD DeleteValue(Hive hive, std::u16string_view key, std::u16string_view name) = 0;
  // Removes the key with all its values and sub-keys.
  virtual DWORD DeleteKey(Hive hive, std::u16string_view key) = 0;
  // kErrorFileNotFound when the key does not exist.
  virtual DWORD CountSubKeys(Hive hive, std::u16string_view key, DWORD* subKeys, DWORD* values) = 0;
  // The registry writes between these two are one transaction: the device
  // keeps all of them (commit) or none, also when the connection is lost
  // before the end.
  virtual DWORD BeginRegistryTransaction() = 0;
  virtual DWORD EndRegistryTransaction(bool commit) = 0;
};

}  // namespace platform::rapi
