/*
 * Reads a dictionary file's key index, then its phrase headwords, on a background thread with a
 * connection of its own. Each of the two parts is built in a local object, sealed, moved into its
 * member and only then announced by its own atomic flag, so the index can be used while headwords
 * are still loading. Token candidates are kept per index group, and the first set stored for a
 * group wins.
 */
#include "platform/zelvoldb/shared_key_index.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/zelvoldb/dictionary_file.h"
#include "platform/zelvoldb/store_schema.h"

namespace zelvoldb {

// Joins path, device, inode, size and modification time, so a file replaced or rewritten under the
// same path normally gets another identity. Empty when stat fails.
std::string FileIdentity(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return "";
  return path + '\n' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
         std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec);
}

std::shared_ptr<CSharedKeyIndex> CSharedKeyIndex::For(const std::string& path) {
  return KeptForFile<CSharedKeyIndex>(
      path, [&] { return std::shared_ptr<CSharedKeyIndex>(new CSharedKeyIndex(path)); },
      [](const CSharedKeyIndex&) { return true; });
}

CSharedKeyIndex::~CSharedKeyIndex() {
  // The loader uses this object's members, so it is told to stop and joined before anything is
  // freed. Without ready_ the candidates_ array was never made.
  cancel_ = true;
  if (loader_.joinable()) loader_.join();
  if (ready_)
    for (int group = 0; group < index_.groupCount(); ++group) delete candidates_[group].load(std::memory_order_relaxed);
}

const TokenCandidates* CSharedKeyIndex::KeepCandidates(int group, std::unique_ptr<TokenCandidates> found) {
  const TokenCandidates* kept = nullptr;
  if (candidates_[group].compare_exchange_strong(kept, found.get(), std::memory_order_acq_rel))
    return found.release();
  return kept;
}

void CSharedKeyIndex::Start() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (started_) return;
  // Set under the lock, so later calls return at once and the file is loaded once only.
  started_ = true;
  try {
    loader_ = std::thread([this] { Load(); });
  } catch (const std::system_error&) {
    Load();  // no thread to be had: read it here
  }
}

// On the loader's own connection.
void CSharedKeyIndex::Load() {
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  CKeyIndex index;
  int rc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, kIndexSql, -1, &s, nullptr);
  while (rc == SQLITE_OK && !cancel_ && (rc = sqlite3_step(s)) == SQLITE_ROW) {
    // The loop condition wants SQLITE_OK, so a row's code is reset here; only SQLITE_DONE or an
    // error is left in rc at the end.
    rc = SQLITE_OK;
    // The store's key search compares blobs: a key stored otherwise never matched.
    if (sqlite3_column_type(s, 0) != SQLITE_BLOB) continue;
    std::string_view firstWord(static_cast<const char*>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
    index.Add(firstWord, sqlite3_column_int64(s, 2), static_cast<EntryKind>(sqlite3_column_int(s, 1)));
  }
  sqlite3_finalize(s);
  s = nullptr;
  if (rc == SQLITE_DONE && !cancel_) {
    index.Seal();
    candidates_ = std::make_unique<std::atomic<const TokenCandidates*>[]>(static_cast<size_t>(index.groupCount()));
    index_ = std::move(index);
    // The release store comes after candidates_ and index_ are in place, so a thread that sees the
    // flag with an acquire load sees both complete.
    ready_.store(true, std::memory_order_release);
    // The candidates of a token then need no entry read for their headwords.
    CHeadwordTable headwords;
    rc = sqlite3_prepare_v2(db, kPhraseHeadwordSql, -1, &s, nullptr);
    while (rc == SQLITE_OK && !cancel_ && (rc = sqlite3_step(s)) == SQLITE_ROW) {
      rc = SQLITE_OK;
      if (sqlite3_column_type(s, 1) != SQLITE_BLOB) continue;
      headwords.Add(sqlite3_column_int64(s, 0),
                    std::string_view(static_cast<const char*>(sqlite3_column_blob(s, 1)), sqlite3_column_bytes(s, 1)));
    }
    sqlite3_finalize(s);
    if (rc == SQLITE_DONE && !cancel_) {
      headwords.Seal();
      headwords_ = std::move(headwords);
      headwordsReady_.store(true, std::memory_order_release);
    }
  }
  sqlite3_close(db);
}

}  // namespace zelvoldb
