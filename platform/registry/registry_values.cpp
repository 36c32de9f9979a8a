// Values of a key, and enumeration of subkeys and values by index.
#include "platform/device/name_fold.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_statement.h"
#include "platform/text/utf.h"

namespace platform {

namespace {

// Counted in UTF-16 units without a terminator, and checked only when a value is written.
constexpr size_t kMaxValueName = 16383;

// Writing and looking up must fold alike, since rows are matched by their fold column.
std::string Fold(std::u16string_view name) { return Utf16ToUtf8(FoldName(name)); }

}  // namespace

// The key check and the read share one transaction and so see the same state. A missing key gives
// ERROR_KEY_DELETED, a missing value ERROR_FILE_NOT_FOUND; type and data may be null and are left
// untouched on failure.
LONG RegistryStore::QueryValue(KeyId key, std::u16string_view name, DWORD* type, std::vector<uint8_t>* data) {
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(false);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  if (result == ERROR_SUCCESS) {
    // The statement must end with this block, before Finish: a SELECT stopped at its row would
    // keep the read transaction open past the COMMIT.
    Statement s(db_, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2");
    s.Bind(1, key);
    s.Bind(2, Fold(name));
    int rc = s.Step();
    result = rc == SQLITE_ROW ? ERROR_SUCCESS : rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : StatusOf(rc);
    if (rc == SQLITE_ROW) {
      if (type) *type = static_cast<DWORD>(s.Int64(0));
      if (data) *data = s.Blob(1);
    }
  }
  return Finish(result);
}

LONG RegistryStore::SetValue(KeyId key, std::u16string_view name, DWORD type, const void* data, size_t size) {
  // No data with size 0 is a valid empty value; a size without data is refused.
  if (name.size() > kMaxValueName || (size && !data)) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> hold(lock_);
  // The write lock is taken before the key is checked. A transaction that began as a reader could
  // fail with SQLITE_BUSY on turning into a writer.
  LONG result = Begin(true);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  if (result == ERROR_SUCCESS) {
    // A value written again keeps its place in the enumeration and its name.
    Statement s(db_,
                "INSERT INTO vals(key, name, fold, type, data) VALUES (?1, ?2, ?3, ?4, ?5)"
                " ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data");
    s.Bind(1, key);
    s.Bind(2, Utf16ToUtf8(name));
    s.Bind(3, Fold(name));
    s.Bind(4, static_cast<int64_t>(type));
    s.BindBlob(5, data, size);
    result = StatusOf(s.Step());
  }
  return Finish(result);
}

LONG RegistryStore::DeleteValue(KeyId key, std::u16string_view name) {
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(true);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  if (result == ERROR_SUCCESS) {
    Statement s(db_, "DELETE FROM vals WHERE key = ?1 AND fold = ?2");
    s.Bind(1, key);
    s.Bind(2, Fold(name));
    result = StatusOf(s.Step());
    // SQLite counts a DELETE that matches nothing as success, so the changed rows decide whether
    // the value was there.
    if (result == ERROR_SUCCESS && sqlite3_changes(db_) == 0) result = ERROR_FILE_NOT_FOUND;
  }
  return Finish(result);
}

// The index is a position in id order, so deleting a subkey moves the later ones down by one. The
// capacity counts the terminator.
LONG RegistryStore::EnumKey(KeyId key, uint32_t index, std::u16string* name, size_t capacity) {
  if (!name) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(false);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  if (result == ERROR_SUCCESS) {
    Statement s(db_, "SELECT name FROM keys WHERE parent = ?1 ORDER BY id LIMIT 1 OFFSET ?2");
    s.Bind(1, key);
    s.Bind(2, static_cast<int64_t>(index));
    int rc = s.Step();
    result = rc == SQLITE_ROW ? ERROR_SUCCESS : rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : StatusOf(rc);
    if (rc == SQLITE_ROW) {
      *name = Utf8ToUtf16(s.Text(0));
      // The caller gets the full name even with ERROR_MORE_DATA.
      if (name->size() + 1 > capacity) result = ERROR_MORE_DATA;
    }
  }
  return Finish(result);
}

LONG RegistryStore::EnumValue(KeyId key, uint32_t index, std::u16string* name, DWORD* type,
                              std::vector<uint8_t>* data) {
  if (!name) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(false);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  if (result == ERROR_SUCCESS) {
    Statement s(db_, "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id LIMIT 1 OFFSET ?2");
    s.Bind(1, key);
    s.Bind(2, static_cast<int64_t>(index));
    int rc = s.Step();
    // An offset past the last value yields no row, which ends the enumeration rather than being an
    // error of the store.
    result = rc == SQLITE_ROW ? ERROR_SUCCESS : rc == SQLITE_DONE ? ERROR_NO_MORE_ITEMS : StatusOf(rc);
    if (rc == SQLITE_ROW) {
      *name = Utf8ToUtf16(s.Text(0));
      if (type) *type = static_cast<DWORD>(s.Int64(1));
      if (data) *data = s.Blob(2);
    }
  }
  return Finish(result);
}

// Counts direct subkeys only, not the whole tree. Either output may be null.
LONG RegistryStore::QueryInfo(KeyId key, uint32_t* subKeys, uint32_t* values) {
  static constexpr const char* kCounts[] = {"SELECT count(*) FROM keys WHERE parent = ?1",
                                            "SELECT count(*) FROM vals WHERE key = ?1"};
  uint32_t* outs[] = {subKeys, values};
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(false);
  if (result != ERROR_SUCCESS) return result;
  result = CheckKeyLocked(key);
  for (int i = 0; i < 2 && result == ERROR_SUCCESS; ++i) {
    Statement s(db_, kCounts[i]);
    s.Bind(1, key);
    int rc = s.Step();
    // count(*) yields a row even for an empty key, so a statement that ends without one is turned
    // into an error; StatusOf would take SQLITE_DONE for success.
    result = rc == SQLITE_ROW ? ERROR_SUCCESS : StatusOf(rc == SQLITE_DONE ? SQLITE_ERROR : rc);
    if (rc == SQLITE_ROW && outs[i]) *outs[i] = static_cast<uint32_t>(s.Int64(0));
  }
  return Finish(result);
}

}  // namespace platform
