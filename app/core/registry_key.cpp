/*
 * Wraps one registry key at a time, remembered as a root handle plus a path, so moving to a parent
 * or child is a fresh open of a recomputed path. The opening methods meet in Reopen, which closes
 * the current key before trying the new one, so a failed open leaves the object closed. Query
 * fetches the data behind the string and number reads, and Record keeps the latest result for
 * GetLastError. The profile names and the string loader are process-wide and must be set before
 * the opens that rely on them.
 */
#include "app/core/registry_key.h"

#include <algorithm>
#include <cstring>

#include "app/core/path_functions.h"

using platform::LONG;
using platform::RegistryStore;

namespace {

constexpr LONG kDataTypeMismatch = 1629;  // the platform's ERROR_DATATYPE_MISMATCH
constexpr LONG kResourceNameNotFound = 1814;  // the platform's ERROR_RESOURCE_NAME_NOT_FOUND
constexpr size_t kSubKeyNameChars = 262;

std::u16string g_registryKey = u"Zelvo Labs\\Pocket Zelvo";
std::u16string g_appName = u"Pocket Zelvo";
RegistryStringLoader g_loadString = nullptr;

bool IsStringType(DWORD type) { return type == platform::REG_SZ || type == platform::REG_EXPAND_SZ; }

// Copies text into buffer (capacity units with the terminator), cut to fit.
size_t CopyToBuffer(std::u16string_view text, WCHAR* buffer, size_t capacity) {
  if (!buffer || capacity == 0) return 0;
  // The capacity is at least 1 here, so the subtraction cannot wrap; "Hello" with capacity 4 is
  // stored as "Hel" plus the terminator, and 3 is returned.
  size_t n = std::min(text.size(), capacity - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return n;
}

}  // namespace

void SetRegistryProfile(std::u16string_view registryKey, std::u16string_view appName) {
  g_registryKey = registryKey;
  g_appName = appName;
}

std::u16string ProfileKeyPath() { return u"Software\\" + g_registryKey + u"\\" + g_appName; }

void SetRegistryStringTable(RegistryStringLoader load) { g_loadString = load; }

CRegistryKey::CRegistryKey(RegistryStore* store) : store_(store) {}

CRegistryKey::~CRegistryKey() { Close(); }

RegistryStore* CRegistryKey::Store() const { return store_ ? store_ : platform::DeviceRegistry(); }

bool CRegistryKey::Record(LONG result) {
  lastError_ = result;
  return result == platform::ERROR_SUCCESS;
}

bool CRegistryKey::Reopen(HKEY rootParent, const std::u16string& path, bool create) {
  // Close also clears path_, so the path argument must not refer to that member; OpenParent and
  // OpenSubKey build a local string first.
  Close();
  RegistryStore* store = Store();
  if (!store) return Record(platform::ERROR_INVALID_HANDLE);
  HKEY key = RegistryStore::kNoKey;
  LONG result = create ? store->CreateKey(rootParent, path, &key) : store->OpenKey(rootParent, path, &key);
  if (!Record(result)) return false;
  key_ = key;
  rootParent_ = rootParent;
  path_ = path;
  return true;
}

bool CRegistryKey::Open(HKEY parent, std::u16string_view path, bool create) {
  // With registry key A and application name B, the path Options opens Software\A\B\Options under
  // HKEY_CURRENT_USER.
  if (parent == RegistryStore::kNoKey) return Reopen(HKEY_CURRENT_USER, JoinPath(ProfileKeyPath(), path), create);
  return Reopen(parent, std::u16string(path), create);
}

bool CRegistryKey::LoadPathString(uint32_t id, std::u16string* text) {
  text->clear();
  if (g_loadString && g_loadString(id, text) && !text->empty()) return true;
  // Closing comes before recording, because Close may overwrite the last error with success.
  Close();
  Record(kResourceNameNotFound);
  return false;
}

bool CRegistryKey::OpenById(HKEY parent, uint32_t id, bool create) {
  std::u16string path;
  return LoadPathString(id, &path) && Open(parent, path, create);
}

bool CRegistryKey::OpenSubKeyById(uint32_t id, bool create) {
  std::u16string name;
  return LoadPathString(id, &name) && OpenSubKey(name, create);
}

bool CRegistryKey::Close() {
  subKeyIndex_ = -1;
  path_.clear();
  // Closing an open key resets the last error to success; on an object already closed the old
  // error stays and decides the answer.
  if (key_ != RegistryStore::kNoKey) Record(platform::ERROR_SUCCESS);
  key_ = RegistryStore::kNoKey;
  rootParent_ = RegistryStore::kNoKey;
  return lastError_ == platform::ERROR_SUCCESS;
}

bool CRegistryKey::OpenParent() {
  // Path A\B\C gives A\B, while a path without a backslash, such as A, returns false with the key
  // still open.
  size_t slash = path_.rfind(u'\\');
  if (slash == std::u16string::npos || slash == 0) return false;
  std::u16string parentPath = path_.substr(0, slash);
  return Reopen(rootParent_, parentPath, false);
}

bool CRegistryKey::OpenSubKey(std::u16string_view name, bool create) {
  HKEY root = rootParent_;
  std::u16string path = JoinPath(path_, name);
  return Reopen(root, path, create);
}

std::unique_ptr<CRegistryKey> CRegistryKey::CreateChildKey(std::u16string_view name) {
  auto child = std::make_unique<CRegistryKey>(store_);
  // The child shares this key's store and root but has its own last error; when its open fails,
  // that object is destroyed and only null comes back.
  if (!child->Reopen(rootParent_, JoinPath(path_, name), true)) return nullptr;
  return child;
}

LONG CRegistryKey::Query(std::u16string_view name, DWORD* type, std::vector<uint8_t>* data) {
  RegistryStore* store = Store();
  LONG result = store ? store->QueryValue(key_, name, type, data) : platform::ERROR_INVALID_HANDLE;
  Record(result);
  return result;
}

std::u16string CRegistryKey::GetString(std::u16string_view name, std::u16string_view defaultText) {
  DWORD type = 0;
  std::vector<uint8_t> data;
  if (Query(name, &type, &data) != platform::ERROR_SUCCESS || data.empty()) return std::u16string(defaultText);
  // Only string data are read as text, and only up to their terminator.
  if (!IsStringType(type)) {
    Record(kDataTypeMismatch);
    return std::u16string(defaultText);
  }
  return platform::TextOfStringData(data);
}

size_t CRegistryKey::GetStringToBuffer(std::u16string_view name, std::u16string_view defaultText, WCHAR* buffer,
                                       size_t length) {
  return CopyToBuffer(GetString(name, defaultText), buffer, length);
}

bool CRegistryKey::SetString(std::u16string_view name, std::u16string_view text) {
  std::vector<uint8_t> data = platform::StringData(text);
  RegistryStore* store = Store();
  return Record(store ? store->SetValue(key_, name, platform::REG_SZ, data.data(), data.size())
                      : platform::ERROR_INVALID_HANDLE);
}

DWORD CRegistryKey::GetDWORD(std::u16string_view name, DWORD defaultValue) {
  DWORD type = 0;
  std::vector<uint8_t> data;
  if (Query(name, &type, &data) != platform::ERROR_SUCCESS) return defaultValue;
  if (data.size() != 4 || (type != platform::REG_DWORD && type != platform::REG_BINARY)) {
    Record(kDataTypeMismatch);
    return defaultValue;
  }
  // Bytes are stored lowest first: 78 56 34 12 (hex) reads as 0x12345678. The top byte is cast
  // before its shift because a 32-bit int could not hold the result for values of 0x80 and above.
  return static_cast<DWORD>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<DWORD>(data[3]) << 24);
}

bool CRegistryKey::SetDWORD(std::u16string_view name, DWORD value) {
  const uint8_t data[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  RegistryStore* store = Store();
  return Record(store ? store->SetValue(key_, name, platform::REG_DWORD, data, 4) : platform::ERROR_INVALID_HANDLE);
}

// Leaves the last error untouched, and 0 can mean no store, no buffer, a failed read, a value
// larger than size or an empty one. Oversized data are not copied in part.
size_t CRegistryKey::GetBinary(std::u16string_view name, void* buffer, size_t size) {
  RegistryStore* store = Store();
  std::vector<uint8_t> data;
  if (!store || !buffer || store->QueryValue(key_, name, nullptr, &data) != platform::ERROR_SUCCESS ||
      data.size() > size)
    return 0;
  if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
  return data.size();
}

bool CRegistryKey::SetBinary(std::u16string_view name, const void* data, size_t size) {
  RegistryStore* store = Store();
  return store && store->SetValue(key_, name, platform::REG_BINARY, data, size) == platform::ERROR_SUCCESS;
}

bool CRegistryKey::GetDefaultString(std::u16string_view defaultText, WCHAR* buffer, size_t sizeBytes) {
  DWORD type = 0;
  std::vector<uint8_t> data;
  bool read = Query(u"", &type, &data) == platform::ERROR_SUCCESS;
  // Record answers false for an error code, so each failed check both stores its reason and
  // selects the default; once read is false the later checks are skipped and the first error is
  // kept.
  if (read && data.size() > sizeBytes) read = Record(platform::ERROR_MORE_DATA);
  if (read && !IsStringType(type)) read = Record(kDataTypeMismatch);
  // sizeBytes counts bytes while CopyToBuffer counts units: 64 bytes allow 31 units and the
  // terminator.
  CopyToBuffer(read ? platform::TextOfStringData(data) : std::u16string(defaultText), buffer, sizeBytes / 2);
  return lastError_ == platform::ERROR_SUCCESS;
}

bool CRegistryKey::GetDefaultStringEx(std::u16string_view defaultText, std::u16string* out) {
  std::u16string buffer(GetMaxStringLength() + 1, u'\0');
  bool ok = GetDefaultString(defaultText, buffer.data(), 1024);
  if (out) *out = buffer.c_str();
  return ok;
}

bool CRegistryKey::SetDefaultString(std::u16string_view text) { return SetString(u"", text); }

bool CRegistryKey::DeleteValue(std::u16string_view name) {
  RegistryStore* store = Store();
  return Record(store ? store->DeleteValue(key_, name) : platform::ERROR_INVALID_HANDLE);
}

// A value that exists with no data counts as absent, because its size is 0.
bool CRegistryKey::HasValue(std::u16string_view name) { return GetValueSize(name) > 0; }

DWORD CRegistryKey::GetValueType(std::u16string_view name) {
  DWORD type = 0;
  return Query(name, &type, nullptr) == platform::ERROR_SUCCESS ? type : 0;
}

DWORD CRegistryKey::GetValueSize(std::u16string_view name) {
  std::vector<uint8_t> data;
  return Query(name, nullptr, &data) == platform::ERROR_SUCCESS ? static_cast<DWORD>(data.size()) : 0;
}

bool CRegistryKey::NextSubKey(std::u16string* name) {
  RegistryStore* store = Store();
  // The index is -1 after each open or close, so ResetSubKeyEnum must run before the first call.
  if (!store || !name || subKeyIndex_ < 0) return false;
  std::u16string found;
  if (store->EnumKey(key_, static_cast<uint32_t>(subKeyIndex_), &found, kSubKeyNameChars) !=
      platform::ERROR_SUCCESS)
    return false;
  ++subKeyIndex_;
  *name = found;
  return true;
}

bool CRegistryKey::NextValue(std::u16string* name) {
  RegistryStore* store = Store();
  if (!store || !name) return false;
  std::u16string found;
  if (store->EnumValue(key_, static_cast<uint32_t>(valueIndex_), &found) != platform::ERROR_SUCCESS) return false;
  ++valueIndex_;
  *name = found;
  return true;
}

bool CRegistryKey::DeleteKey(bool recursive) {
  if (recursive) {
    // The names are gathered before anything is deleted, since removing subkeys during the walk
    // could shift the indexes and skip some.
    std::vector<std::u16string> names;
    std::u16string name;
    ResetSubKeyEnum();
    while (NextSubKey(&name)) names.push_back(name);
    // A failed child delete does not stop the loop; what this call answers is the result of
    // deleting the key itself.
    for (const std::u16string& child : names) DeleteSubKey(child, true);
  }
  // Close clears root and path, which the delete by path still needs.
  HKEY root = rootParent_;
  std::u16string path = path_;
  Close();
  RegistryStore* store = Store();
  return Record(store ? store->DeleteKey(root, path) : platform::ERROR_INVALID_HANDLE);
}

bool CRegistryKey::DeleteSubKey(std::u16string_view name, bool recursive) {
  // A separate object does the work, so this key stays open and its own last error does not show a
  // failure here.
  CRegistryKey sub(store_);
  if (!sub.Reopen(rootParent_, JoinPath(path_, name), false)) return false;
  return sub.DeleteKey(recursive);
}
