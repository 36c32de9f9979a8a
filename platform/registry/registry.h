// The device registry: two hives (current user, local machine) of keys with
// named values, kept in one SQLite file in the device root so that the main
// program, the launcher, the installer and the uninstaller can use it at the
// same time.
//
// Conventions:
// - Results are the platform's registry codes (LONG): ERROR_SUCCESS, or the
//   reason; nothing throws.
// - Key paths are relative to a parent key, parts separated by '\'; a leading
//   or trailing '\' is ignored, an empty inner part is refused. Key and value
//   names compare without regard to letter case and keep the case they were
//   first written with. A key name holds at most 255 characters.
// - Enumeration by index follows creation order, so an index stays meaningful
//   while nobody adds or deletes.
// - Deleting a key deletes its whole tree, as the device does.
// - Value data are raw bytes; a string (REG_SZ) is UTF-16 with its terminator,
//   as the device stores it (see the helpers at the end).
// - Every write is one transaction: another process sees all of it or nothing,
//   and a process that dies mid-write loses only that write. A store may be
//   used from several threads; each call is serialised on the store's lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com.h"

struct sqlite3;

namespace platform {

class Device;

using LONG = int32_t;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;  // no such key or value
constexpr LONG ERROR_ACCESS_DENIED = 5;   // a hive cannot be deleted
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_BUSY = 170;  // another process held the store too long
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_KEY_DELETED = 1018;  // the key was deleted meanwhile
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

// How a store is opened: for reading and writing, or for reading only (no
// write reaches the file; every write call is refused).
enum class RegistryAccess { kReadWrite, kRead };

class RegistryStore {
 public:
  // A key of this store; ids are never reused, so an id of a deleted key
  // answers ERROR_KEY_DELETED rather than reaching another key.
  using KeyId = int64_t;
  static constexpr KeyId kNoKey = 0;
  static constexpr KeyId kCurrentUser = 1;
  static constexpr KeyId kLocalMachine = 2;

  // Opens the store file, creating it (and its tables) when missing; on
  // read-only media it falls back to reading. With RegistryAccess::kRead the
  // file must exist and is only read. Null, with the reason in *error, when it
  // cannot be opened.
  static std::unique_ptr<RegistryStore> Open(const std::filesystem::path& file, std::string* error = nullptr,
                                             RegistryAccess access = RegistryAccess::kReadWrite);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // Opens an existing key below `parent`; an empty path opens `parent` itself.
  LONG OpenKey(KeyId parent, std::u16string_view path, KeyId* out);
  // Opens the key, creating it and every missing key on the way.
  LONG CreateKey(KeyId parent, std::u16string_view path, KeyId* out, bool* created = nullptr);
  // Deletes the key at `path` below `parent` with all its values and subkeys.
  // An empty path deletes `parent` itself; a hive cannot be deleted.
  LONG DeleteKey(KeyId parent, std::u16string_view path);
  // Whether the key still exists.
  LONG CheckKey(KeyId key);

  // The value's type and data; ERROR_FILE_NOT_FOUND when it is missing. The
  // empty name is the key's unnamed (default) value.
  LONG QueryValue(KeyId key, std::u16string_view name, DWORD* type, std::vector<uint8_t>* data);
  LONG SetValue(KeyId key, std::u16string_view name, DWORD type, const void* data, size_t size);
  LONG DeleteValue(KeyId key, std::u16string_view name);

  // The subkey (value) at `index` in creation order; ERROR_NO_MORE_ITEMS past
  // the last. ERROR_MORE_DATA when the name with its terminator needs more
  // than `capacity` characters (the name is still answered).
  LONG EnumKey(KeyId key, uint32_t index, std::u16string* name, size_t capacity = SIZE_MAX);
  LONG EnumValue(KeyId key, uint32_t index, std::u16string* name, DWORD* type = nullptr,
                 std::vector<uint8_t>* data = nullptr);
  LONG QueryInfo(KeyId key, uint32_t* subKeys, uint32_t* values);

  // Makes every write until EndTransaction one transaction: other processes
  // see all of them or none, and a process that dies before the end loses
  // them all. Meanwhile the store is this caller's alone (one thread); a
  // failed write inside takes back only itself. A second Begin is refused.
  LONG BeginTransaction();
  // Keeps (commit) or takes back what was written since BeginTransaction.
  LONG EndTransaction(bool commit);

  // Empty when the store's pages are sound, else what SQLite finds wrong.
  std::string CheckIntegrity();

 private:
  explicit RegistryStore(sqlite3* db);
  LONG CheckKeyLocked(KeyId key);
  LONG FindChild(KeyId parent, const std::u16string& name, KeyId* out);
  LONG InsertChild(KeyId parent, const std::u16string& name, KeyId* out);
  LONG Walk(KeyId parent, std::u16string_view path, bool create, KeyId* out, bool* created);
  LONG Begin(bool write);
  LONG Finish(LONG result);

  sqlite3* db_;
  std::mutex lock_;
  bool inTransaction_ = false;
};

// The store of the device this process works on: AttachDeviceRegistry opens
// the registry of `device`, DeviceRegistry answers it (null before). A
// program that only reads asks for RegistryAccess::kRead.
bool AttachDeviceRegistry(const Device& device, std::string* error = nullptr,
                          RegistryAccess access = RegistryAccess::kReadWrite);
RegistryStore* DeviceRegistry();
void DetachDeviceRegistry();
// Attaches the device at `root` with its registry, for a program that works
// on an installed device: a folder without a registry store holds no device,
// and nothing is made in it. False, with the reason, when it cannot.
bool AttachInstalledDevice(const std::filesystem::path& root, std::string* error = nullptr);

// A hive by the name the lists give it ("HKCU", "HKLM"); kNoKey for any other.
RegistryStore::KeyId HiveByName(std::string_view name);

// REG_SZ data of a text (UTF-16 with its terminator), and a text from such
// data: the units up to the first terminator, or all of them when the data
// lack one (an odd last byte is dropped).
std::vector<uint8_t> StringData(std::u16string_view text);
std::u16string TextOfStringData(const std::vector<uint8_t>& data);

}  // namespace platform
