// CRegistryKey: one open key of the device registry, as the device programs
// use it. Host text is UTF-16. Every call that records a result keeps the
// platform's registry code in GetLastError (0 = success); nothing is shown and
// nothing throws. A key object is not shared between threads.
//
// Handles are the store's key ids. A null parent (0) means the application's
// profile key: HKEY_CURRENT_USER\Software\<registry key>\<application name>,
// named by SetRegistryProfile (the main program's by default).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/utf.h"

using HKEY = platform::RegistryStore::KeyId;
constexpr HKEY HKEY_CURRENT_USER = platform::RegistryStore::kCurrentUser;
constexpr HKEY HKEY_LOCAL_MACHINE = platform::RegistryStore::kLocalMachine;

// The application's registry key and name ("Zelvo Labs\Pocket Zelvo",
// "Pocket Zelvo" unless a program sets its own).
void SetRegistryProfile(std::u16string_view registryKey, std::u16string_view appName);
std::u16string ProfileKeyPath();

// The program's string table as the *ById operations read it: true and the
// text of string `id`, or false when the table holds no such string. A
// program sets its own at start; until then no id is found.
using RegistryStringLoader = bool (*)(uint32_t id, std::u16string* text);
void SetRegistryStringTable(RegistryStringLoader load);

class CRegistryKey {
 public:
  // Works on `store`, or on the attached device registry when null.
  explicit CRegistryKey(platform::RegistryStore* store = nullptr);
  ~CRegistryKey();
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  // Closes first, then opens `path` below `parent` (the profile key for 0),
  // creating it when `create` is set. True on success.
  bool Open(HKEY parent, std::u16string_view path, bool create);
  // Open with the path held by string `id` of the string table. An id the
  // table lacks (or holds empty) closes the key and fails with
  // ERROR_RESOURCE_NAME_NOT_FOUND; no key is reached by an empty path.
  bool OpenById(HKEY parent, uint32_t id, bool create);
  bool Close();
  // Reopens the part of the path before its last backslash; false when the
  // path has none after its first character.
  bool OpenParent();
  // Reopens at path + "\" + name from the same root parent.
  bool OpenSubKey(std::u16string_view name, bool create);
  // OpenSubKey with the name held by string `id`; a missing id fails as in
  // OpenById.
  bool OpenSubKeyById(uint32_t id, bool create);
  // A new key object opened with creation at path + "\" + name; null on
  // failure. This key stays as it was.
  std::unique_ptr<CRegistryKey> CreateChildKey(std::u16string_view name);
  HKEY GetHandle() const { return key_; }
  platform::LONG GetLastError() const { return lastError_; }
  bool IsOpen() const { return key_ != platform::RegistryStore::kNoKey; }

  // A string value (REG_SZ or REG_EXPAND_SZ); the default when it is missing,
  // empty, of another type or unreadable.
  std::u16string GetString(std::u16string_view name, std::u16string_view defaultText);
  // GetString copied into buffer, at most length units with the terminator;
  // answers the units copied without the terminator.
  size_t GetStringToBuffer(std::u16string_view name, std::u16string_view defaultText, WCHAR* buffer,
                           size_t length);
  bool SetString(std::u16string_view name, std::u16string_view text);
  // A 32-bit value (REG_DWORD or 4 bytes of REG_BINARY); the default otherwise.
  DWORD GetDWORD(std::u16string_view name, DWORD defaultValue);
  bool SetDWORD(std::u16string_view name, DWORD value);
  // Raw data into buffer; the size read, 0 when missing or larger than size.
  size_t GetBinary(std::u16string_view name, void* buffer, size_t size);
  bool SetBinary(std::u16string_view name, const void* data, size_t size);
  // The unnamed value into buffer (sizeBytes bytes with the terminator); the
  // default is copied there when it is missing, not a string or too long.
  // Answers whether the last recorded error is 0.
  bool GetDefaultString(std::u16string_view defaultText, WCHAR* buffer, size_t sizeBytes);
  bool GetDefaultStringEx(std::u16string_view defaultText, std::u16string* out);
  bool SetDefaultString(std::u16string_view text);
  bool DeleteValue(std::u16string_view name);
  bool HasValue(std::u16string_view name);
  DWORD GetValueType(std::u16string_view name);
  DWORD GetValueSize(std::u16string_view name);
  static constexpr size_t GetMaxStringLength() { return 1024; }

  void ResetSubKeyEnum() { subKeyIndex_ = 0; }
  // The next subkey's name; false at the end or on any failure (the index
  // then stays where it was).
  bool NextSubKey(std::u16string* name);
  void ResetValueEnum() { valueIndex_ = 0; }
  bool NextValue(std::u16string* name);

  // Deletes this key (with its subkeys first when recursive) and closes it.
  bool DeleteKey(bool recursive);
  // Opens the subkey and deletes it; false when it cannot be opened.
  bool DeleteSubKey(std::u16string_view name, bool recursive);

 private:
  platform::RegistryStore* Store() const;
  // The value's type and data; records the result.
  platform::LONG Query(std::u16string_view name, DWORD* type, std::vector<uint8_t>* data);
  bool Record(platform::LONG result);
  bool Reopen(HKEY rootParent, const std::u16string& path, bool create);
  // The text of string id; false (the key closed, the error recorded) when
  // the table has none.
  bool LoadPathString(uint32_t id, std::u16string* text);

  platform::RegistryStore* store_;
  std::u16string path_;
  HKEY key_ = platform::RegistryStore::kNoKey;
  HKEY rootParent_ = platform::RegistryStore::kNoKey;
  platform::LONG lastError_ = 0;
  int32_t subKeyIndex_ = -1;
  int32_t valueIndex_ = 0;
};
