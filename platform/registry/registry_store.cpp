// The registry store over SQLite: one table of keys (each row knows its
// parent), one of values. Names are kept as written and compared through
// their folded form, which carries the unique indexes.
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <initializer_list>
#include <thread>

#include "platform/device/name_fold.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_statement.h"
#include "platform/sqlite/memory_status.h"
#include "platform/text/utf.h"

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 10000;
constexpr size_t kMaxKeyName = 255;

[[maybe_unused]] const int g_memoryStatus = StopSqliteMemoryStatus();

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  parent INTEGER,
  name TEXT NOT NULL,
  fold TEXT NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS keys_child ON keys(parent, fold);
CREATE TABLE IF NOT EXISTS vals(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  fold TEXT NOT NULL,
  type INTEGER NOT NULL,
  data BLOB NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS vals_name ON vals(key, fold);
INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES
  (1, NULL, 'HKEY_CURRENT_USER', 'hkey_current_user'),
  (2, NULL, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine');
PRAGMA user_version = 1;
)sql";

std::string Fold(std::u16string_view name) { return Utf16ToUtf8(FoldName(name)); }

// The parts of a key path; false for an empty inner part or an overlong name.
bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string>* parts) {
  while (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  if (path.empty()) return true;
  size_t start = 0;
  while (true) {
    size_t end = path.find(u'\\', start);
    std::u16string_view part = path.substr(start, end == std::u16string_view::npos ? end : end - start);
    if (part.empty() || part.size() > kMaxKeyName) return false;
    parts->emplace_back(part);
    if (end == std::u16string_view::npos) return true;
    start = end + 1;
  }
}

// Runs a script, retrying while another process holds the lock that the busy
// handler does not wait for (switching the journal mode).
int ExecWithRetry(sqlite3* db, const char* sql) {
  int rc = SQLITE_BUSY;
  for (int attempt = 0; attempt < 200; ++attempt) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return rc;
}

}  // namespace

namespace {

// The reason of a failed call; the connection's own message when it has one
// for it, else the text of the code (never "not an error").
std::string Reason(sqlite3* db, int rc) {
  if (!db) return "out of memory";
  return sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Failures of a store whose bytes are not a sound registry.
bool IsDamage(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Opens the store for reading and writing, making its tables when missing.
int OpenWritable(const std::filesystem::path& file, sqlite3** out) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (rc == SQLITE_OK) rc = ExecWithRetry(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  if (rc == SQLITE_OK) rc = ExecWithRetry(db, "BEGIN IMMEDIATE;");
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    rc = sqlite3_exec(db, rc == SQLITE_OK ? "COMMIT;" : "ROLLBACK;", nullptr, nullptr, nullptr) == SQLITE_OK
             ? rc
             : SQLITE_ERROR;
  }
  *out = db;
  return rc;
}

// A file URI of a host path; every byte but the unreserved ones and '/' is
// escaped, so no character of the path reads as a URI parameter.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + parameters;
}

// A store on read-only media: opened for reading only, and, when even the
// shared-memory file of its journal cannot be made beside it, as a file
// nobody changes. Null when neither can read the keys; *damage then gets
// SQLite's words when the bytes are no sound store.
sqlite3* OpenReadOnly(const std::filesystem::path& file,
                      std::initializer_list<const char*> tries = {"mode=ro", "mode=ro&immutable=1"},
                      std::string* damage = nullptr) {
  for (const char* parameters : tries) {
    sqlite3* db = nullptr;
    const std::string uri = FileUri(file, parameters);
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM keys;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return db;
    if (damage && IsDamage(rc)) *damage = Reason(db, rc);
    sqlite3_close(db);
  }
  return nullptr;
}

// Failures that read-only media give a writer.
bool IsReadOnlyFailure(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
         primary == SQLITE_IOERR;
}

}  // namespace

std::unique_ptr<RegistryStore> RegistryStore::Open(const std::filesystem::path& file, std::string* error,
                                                   RegistryAccess access) {
  std::error_code ec;
  if (access == RegistryAccess::kRead) {
    // A reader would make the journal's files beside the store: without a
    // writer at work (no journal file) everything is in the store itself,
    // which is then read as a file nobody changes.
    std::filesystem::path journal = file;
    journal += "-wal";
    const bool writer = std::filesystem::exists(journal, ec);
    std::string damage;
    sqlite3* reader = !std::filesystem::is_regular_file(file, ec) ? nullptr
                      : writer ? OpenReadOnly(file, {"mode=ro"}, &damage)
                               : OpenReadOnly(file, {"mode=ro&immutable=1"}, &damage);
    if (reader) return std::unique_ptr<RegistryStore>(new RegistryStore(reader));
    if (error)
      *error = damage.empty() ? "cannot read the registry " + file.string()
                              : "the registry " + file.string() + " is damaged (" + damage + ")";
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int rc = OpenWritable(file, &db);
  if (rc == SQLITE_OK) return std::unique_ptr<RegistryStore>(new RegistryStore(db));
  const std::string why = Reason(db, rc);
  sqlite3_close(db);
  if (IsReadOnlyFailure(rc) && std::filesystem::is_regular_file(file, ec))
    if (sqlite3* reader = OpenReadOnly(file)) return std::unique_ptr<RegistryStore>(new RegistryStore(reader));
  if (error) *error = IsDamage(rc) ? "the registry " + file.string() + " is damaged (" + why + ")"
                                   : "cannot open the registry " + file.string() + ": " + why;
  return nullptr;
}

RegistryStore::RegistryStore(sqlite3* db) : db_(db) {}

RegistryStore::~RegistryStore() { sqlite3_close(db_); }

LONG RegistryStore::Begin(bool write) {
  const char* sql = inTransaction_ ? "SAVEPOINT call;" : write ? "BEGIN IMMEDIATE;" : "BEGIN;";
  return StatusOf(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

LONG RegistryStore::Finish(LONG result) {
  if (inTransaction_) {
    if (result != ERROR_SUCCESS) sqlite3_exec(db_, "ROLLBACK TO call;", nullptr, nullptr, nullptr);
    LONG released = StatusOf(sqlite3_exec(db_, "RELEASE call;", nullptr, nullptr, nullptr));
    return result != ERROR_SUCCESS ? result : released;
  }
  if (result == ERROR_SUCCESS) {
    LONG committed = StatusOf(sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr));
    if (committed == ERROR_SUCCESS) return ERROR_SUCCESS;
    result = committed;
  }
  sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return result;
}

LONG RegistryStore::BeginTransaction() {
  std::lock_guard<std::mutex> hold(lock_);
  if (inTransaction_) return ERROR_INVALID_PARAMETER;
  LONG result = StatusOf(sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr));
  inTransaction_ = result == ERROR_SUCCESS;
  return result;
}

LONG RegistryStore::EndTransaction(bool commit) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!inTransaction_) return ERROR_INVALID_PARAMETER;
  inTransaction_ = false;
  const int rc = commit ? sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) : SQLITE_ERROR;
  if (rc == SQLITE_OK) return ERROR_SUCCESS;
  sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  return commit ? StatusOf(rc) : ERROR_SUCCESS;
}

std::string RegistryStore::CheckIntegrity() {
  std::lock_guard<std::mutex> hold(lock_);
  Statement s(db_, "PRAGMA quick_check");
  std::string found;
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW) {
    const std::string line = s.Text(0);
    if (line != "ok") found += (found.empty() ? "" : "; ") + line;
  }
  if (rc != SQLITE_DONE && found.empty()) found = Reason(db_, rc);
  return found;
}

LONG RegistryStore::CheckKeyLocked(KeyId key) {
  if (key == kNoKey) return ERROR_INVALID_HANDLE;
  Statement s(db_, "SELECT 1 FROM keys WHERE id = ?1");
  s.Bind(1, key);
  int rc = s.Step();
  if (rc == SQLITE_ROW) return ERROR_SUCCESS;
  return rc == SQLITE_DONE ? ERROR_KEY_DELETED : StatusOf(rc);
}

LONG RegistryStore::FindChild(KeyId parent, const std::u16string& name, KeyId* out) {
  Statement s(db_, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2");
  s.Bind(1, parent);
  s.Bind(2, Fold(name));
  int rc = s.Step();
  if (rc == SQLITE_ROW) {
    *out = s.Int64(0);
    return ERROR_SUCCESS;
  }
  return rc == SQLITE_DONE ? ERROR_FILE_NOT_FOUND : StatusOf(rc);
}

LONG RegistryStore::InsertChild(KeyId parent, const std::u16string& name, KeyId* out) {
  Statement s(db_, "INSERT INTO keys(parent, name, fold) VALUES (?1, ?2, ?3)");
  s.Bind(1, parent);
  s.Bind(2, Utf16ToUtf8(name));
  s.Bind(3, Fold(name));
  int rc = s.Step();
  if (rc != SQLITE_DONE) return StatusOf(rc);
  *out = sqlite3_last_insert_rowid(db_);
  return ERROR_SUCCESS;
}

LONG RegistryStore::Walk(KeyId parent, std::u16string_view path, bool create, KeyId* out, bool* created) {
  std::vector<std::u16string> parts;
  if (!SplitKeyPath(path, &parts)) return ERROR_INVALID_PARAMETER;
  LONG result = CheckKeyLocked(parent);
  KeyId key = parent;
  bool made = false;
  for (size_t i = 0; i < parts.size() && result == ERROR_SUCCESS; ++i) {
    KeyId child = kNoKey;
    result = FindChild(key, parts[i], &child);
    if (result == ERROR_FILE_NOT_FOUND && create) {
      result = InsertChild(key, parts[i], &child);
      made = true;
    }
    key = child;
  }
  if (result != ERROR_SUCCESS) return result;
  *out = key;
  if (created) *created = made;
  return ERROR_SUCCESS;
}

LONG RegistryStore::OpenKey(KeyId parent, std::u16string_view path, KeyId* out) {
  if (!out) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(false);
  if (result != ERROR_SUCCESS) return result;
  return Finish(Walk(parent, path, false, out, nullptr));
}

LONG RegistryStore::CreateKey(KeyId parent, std::u16string_view path, KeyId* out, bool* created) {
  if (!out) return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(true);
  if (result != ERROR_SUCCESS) return result;
  return Finish(Walk(parent, path, true, out, created));
}

LONG RegistryStore::CheckKey(KeyId key) {
  std::lock_guard<std::mutex> hold(lock_);
  return CheckKeyLocked(key);
}

LONG RegistryStore::DeleteKey(KeyId parent, std::u16string_view path) {
  static constexpr const char* kDeleteTree[] = {
      "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id)"
      " DELETE FROM vals WHERE key IN tree",
      "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id)"
      " DELETE FROM keys WHERE id IN tree",
  };
  std::lock_guard<std::mutex> hold(lock_);
  LONG result = Begin(true);
  if (result != ERROR_SUCCESS) return result;
  KeyId key = kNoKey;
  result = Walk(parent, path, false, &key, nullptr);
  if (result == ERROR_SUCCESS && (key == kCurrentUser || key == kLocalMachine)) result = ERROR_ACCESS_DENIED;
  for (const char* sql : kDeleteTree) {
    if (result != ERROR_SUCCESS) break;
    Statement s(db_, sql);
    s.Bind(1, key);
    result = StatusOf(s.Step());
  }
  return Finish(result);
}

}  // namespace platform
