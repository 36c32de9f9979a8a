/*
 * Reads one dictionary store through SQLite and turns its rows into candidate lists, entries and
 * paradigm tables. Open checks the meta rows, prepares three statements that live until the
 * destructor, and attaches the entries shared under the path. The first Candidates or HeadsNoEntry
 * call asks for the shared key index; until it is ready, Candidates queries the store into
 * queried_, and afterwards it gathers lists by index group and keeps them in the shared index.
 * Entry, SharedEntry and LoadEntry all go through KeptEntry, which reads a row only when the
 * shared entries lack it. The statements and queried_ belong to the object, so calls on one object
 * must not overlap.
 */
#include "platform/zelvoldb/dictionary_file.h"

#include "platform/zelvoldb/entry_packer.h"

#include <sqlite3.h>

#include <string>

#include "platform/sqlite/memory_status.h"
#include "platform/zelvoldb/store_schema.h"

namespace zelvoldb {

// Within a kind, entries with more words come first and id settles ties, so the lists arrive
// longest first and in a stable order. QueryCandidates relies on this and does not sort.
const char* const kCandidatesSql =
    "SELECT id, kind, headword FROM entries WHERE first_word = ?1 ORDER BY kind, words DESC, id";
// ReadEntry takes these columns by position, 0 to 3; change both together.
const char* const kEntrySql = "SELECT headword, code, pairs, text FROM entries WHERE id = ?1";
const char* const kHeadwordSql = "SELECT id FROM entries WHERE headword = ?1 ORDER BY id";
// Every key, grouped by first word and in candidate order within the group.
const char* const kIndexSql = "SELECT first_word, kind, id FROM entries ORDER BY first_word, kind, words DESC, id";
// The headwords of several words (phrases and expressions), for the index.
const char* const kPhraseHeadwordSql = "SELECT id, headword FROM entries WHERE instr(headword, x'20') > 0";

namespace {

// Initialised with this file's statics, so the call is made before code here opens a connection.
// Only the call matters, the value is not read.
[[maybe_unused]] const int g_memoryStatus = platform::StopSqliteMemoryStatus();

// Resets a statement whatever way the caller leaves.
class CStatementUse {
 public:
  explicit CStatementUse(sqlite3_stmt* s) : s_(s) {}
  // The prepared statements are reused. One left in the middle of its rows would keep its read
  // transaction open and refuse the next binding, so every exit resets it, early returns included.
  ~CStatementUse() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  CStatementUse(const CStatementUse&) = delete;
  CStatementUse& operator=(const CStatementUse&) = delete;

 private:
  sqlite3_stmt* s_;
};

std::string ColumnBytes(sqlite3_stmt* s, int column) {
  // The blob is fetched before its size, the order SQLite asks for. NULL and zero-length values
  // both give a null pointer and become an empty string.
  const void* data = sqlite3_column_blob(s, column);
  int size = sqlite3_column_bytes(s, column);
  return data ? std::string(static_cast<const char*>(data), size) : std::string();
}

// Binds parameter 1 as a blob. SQLite never treats a BLOB and a TEXT value as equal, so the
// compared columns must hold blobs. SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need
// not outlive the call.
bool BindText(sqlite3_stmt* s, std::string_view text) {
  return sqlite3_bind_blob(s, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

// Each pair is four bytes, two little-endian 16-bit values: 2C 01 02 00 gives code 300 (44 + 256)
// and form 2. The bytes go through uint8_t because a signed char would extend its sign into the
// high half.
std::vector<CodeForm> DecodePairs(const std::string& bytes) {
  std::vector<CodeForm> pairs;
  auto value = [&](size_t at) {
    auto low = static_cast<uint8_t>(bytes[at]), high = static_cast<uint8_t>(bytes[at + 1]);
    return static_cast<int16_t>(low | (high << 8));
  };
  // One to three bytes left over at the end are ignored.
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) pairs.push_back({value(at), value(at + 2)});
  return pairs;
}

// Runs `sql` (no parameters) and calls row(statement) for each row.
template <class Row>
bool ForEachRow(sqlite3* db, const char* sql, Row row) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) row(s);
  sqlite3_finalize(s);
  // The loop also ends on an error. Only SQLITE_DONE means that all rows were seen; on false, row
  // may already have run for some of them.
  return rc == SQLITE_DONE;
}

// The phrase lists' lookup aids.
void IndexPhrases(TokenCandidates* candidates) {
  // Must run after the phrase list is complete, as all three aids are computed from it.
  candidates->phrasesBySecond = IndexBySecondWord(candidates->phrases);
  candidates->longestPhraseWords = LongestWordCount(candidates->phrases);
  candidates->gapSecondPhrases = GapSecondPhrases(candidates->phrases);
}

}  // namespace

std::unique_ptr<CDictionaryFile> CDictionaryFile::Open(const std::string& path,
                                                       std::string* error) {
  std::unique_ptr<CDictionaryFile> file(new CDictionaryFile);
  file->path_ = path;
  if (sqlite3_open_v2(ImmutableUri(path).c_str(), &file->db_,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
                      nullptr) != SQLITE_OK) {
    // SQLite usually supplies a handle even when opening fails, and the message belongs to it. It
    // is copied here, before the return destroys file and closes the handle.
    if (error) *error = file->db_ ? sqlite3_errmsg(file->db_) : "cannot open";
    return nullptr;
  }
  // Each entry is read once in the process and kept for every open, so a
  // small page cache serves each connection.
  sqlite3_exec(file->db_, "PRAGMA cache_size = -64", nullptr, nullptr, nullptr);
  // Unknown keys are skipped. A missing template leaves the name empty, which makes the file a
  // general dictionary; a missing format or direction fails the test below.
  std::string format, number;
  bool read = ForEachRow(file->db_, "SELECT key, value FROM meta", [&](sqlite3_stmt* s) {
    std::string key = ColumnBytes(s, 0), value = ColumnBytes(s, 1);
    if (key == kMetaFormat) format = value;
    if (key == kMetaDirection) file->direction_ = value;
    if (key == kMetaTemplate) file->template_ = value;
    if (key == kMetaTemplateAnsi) file->templateAnsi_ = value;
    if (key == kMetaNumber) number = value;
    if (key == kMetaCodeLayout) file->classBlocks_ = value == kLayoutClassBlocks;
  });
  long parsed = 0;
  // An absent number counts as 0, and "12" gives 12; "12a" and "12345" are refused. With at most
  // four digits std::stol can neither throw nor overflow.
  bool numbered = number.empty() || (number.size() <= 4 &&
                                     number.find_first_not_of("0123456789") == std::string::npos);
  if (numbered && !number.empty()) parsed = std::stol(number);
  file->number_ = static_cast<int>(parsed);
  if (!read || format != kFormatVersion || file->direction_.empty() || !numbered) {
    if (error) *error = "not a dictionary of format " + std::string(kFormatVersion);
    return nullptr;
  }
  if (!file->Prepare(error)) return nullptr;
  int64_t lastId = 0;
  // On an empty table max(id) still returns one row, holding NULL, which reads as 0.
  if (!ForEachRow(file->db_, "SELECT max(id) FROM entries",
                  [&](sqlite3_stmt* s) { lastId = sqlite3_column_int64(s, 0); })) {
    if (error) *error = sqlite3_errmsg(file->db_);
    return nullptr;
  }
  file->entries_ = CSharedEntries::For(path, lastId);
  // A separately counted holder around the shared pointer. SharedEntry raises the count of this
  // holder, not the one common to all opens, and the entries live while any such hold remains.
  file->entryHold_ = std::make_shared<std::shared_ptr<CSharedEntries>>(file->entries_);
  return file;
}

bool CDictionaryFile::Prepare(std::string* error) {
  // On a failure the statements already prepared stay in their members, and the destructor
  // finalizes them.
  for (auto [sql, statement] : {std::pair{kCandidatesSql, &candidates_}, std::pair{kEntrySql, &entry_},
                                std::pair{kHeadwordSql, &headword_}}) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
        SQLITE_OK) {
      if (error) *error = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

// Statements go before the connection, since sqlite3_close refuses while any is open. A file that
// failed halfway through Open comes here too: SQLite accepts null in both calls.
CDictionaryFile::~CDictionaryFile() {
  sqlite3_finalize(candidates_);
  sqlite3_finalize(entry_);
  sqlite3_finalize(headword_);
  sqlite3_close(db_);
}

// Once per open: later look-ups only check whether the index is ready.
void CDictionaryFile::StartIndex() {
  if (indexAsked_) return;
  // Set before the request, so a null answer is not asked for again; this open then stays with the
  // store's query.
  indexAsked_ = true;
  shared_ = CSharedKeyIndex::For(path_);
  if (shared_) shared_->Start();
}

bool CDictionaryFile::UseIndex() {
  if (index_) return true;
  // The pointer is kept once it is non-null, so later calls skip Ready. shared_ keeps the index
  // alive behind it.
  return shared_ && (index_ = shared_->Ready()) != nullptr;
}

const TokenCandidates* CDictionaryFile::Candidates(std::string_view token) {
  static const TokenCandidates kNone;
  StartIndex();
  // Null stands for a storage error only. A token that heads nothing gets an empty list, so
  // callers can tell the two apart.
  if (!UseIndex()) return QueryCandidates(token, &queried_) ? &queried_ : nullptr;
  int group = index_->Find(token);
  if (group < 0) return &kNone;
  // Lists gathered earlier for this group, perhaps through another open of the file, are used as
  // they stand.
  if (const TokenCandidates* kept = shared_->KeptCandidates(group)) return kept;
  auto found = std::make_unique<TokenCandidates>();
  const CHeadwordTable* headwords = shared_->Headwords();
  for (const IndexedEntry& row : index_->Entries(group)) {
    if (row.kind == EntryKind::kWord) {
      found->words.push_back(row.id);
      continue;
    }
    // The loader's headwords once read, else the entry's.
    std::string_view headword = headwords ? headwords->Find(row.id) : std::string_view();
    if (headword.empty()) {
      const StoredEntry* entry = Entry(row.id);
      // The partial lists are dropped and nothing is kept for the group, so the next call tries
      // again.
      if (!entry) return nullptr;
      headword = entry->headword;
    }
    if (row.kind == EntryKind::kPhrase) found->phrases.push_back({row.id, std::string(headword)});
    if (row.kind == EntryKind::kExpression) found->expressions.push_back({row.id, std::string(headword)});
  }
  IndexPhrases(found.get());
  // found has been moved away, so the caller gets the pointer that KeepCandidates returns.
  return shared_->KeepCandidates(group, std::move(found));
}

bool CDictionaryFile::HeadsNoEntry(std::string_view token) {
  StartIndex();
  // While the index is not ready this is false even for an unknown token: false means "search",
  // not "exists".
  return UseIndex() && index_->Find(token) < 0;
}

// The store's own search, while the index is not ready.
bool CDictionaryFile::QueryCandidates(std::string_view token, TokenCandidates* out) {
  *out = {};
  // Declared before the binding, so the statement is reset even when BindText fails.
  CStatementUse use(candidates_);
  if (!BindText(candidates_, token)) return false;
  int rc;
  while ((rc = sqlite3_step(candidates_)) == SQLITE_ROW) {
    int64_t id = sqlite3_column_int64(candidates_, 0);
    auto kind = static_cast<EntryKind>(sqlite3_column_int(candidates_, 1));
    if (kind == EntryKind::kWord) out->words.push_back(id);
    if (kind == EntryKind::kPhrase) out->phrases.push_back({id, ColumnBytes(candidates_, 2)});
    if (kind == EntryKind::kExpression) out->expressions.push_back({id, ColumnBytes(candidates_, 2)});
  }
  IndexPhrases(out);
  // After an error in the middle, out holds the rows read so far and the answer is false.
  return rc == SQLITE_DONE;
}

const StoredEntry* CDictionaryFile::Entry(int64_t id) { return KeptEntry(id); }

std::shared_ptr<const StoredEntry> CDictionaryFile::SharedEntry(int64_t id) {
  const StoredEntry* entry = KeptEntry(id);
  // The aliasing constructor points at the entry but counts on entryHold_, so a held entry
  // outlives this object without being copied.
  return entry ? std::shared_ptr<const StoredEntry>(entryHold_, entry) : nullptr;
}

const StoredEntry* CDictionaryFile::KeptEntry(int64_t id) {
  // Ids that the shared entries cannot hold are answered without touching the store.
  if (!entries_->Holds(id)) return nullptr;
  if (const StoredEntry* kept = entries_->Find(id)) return kept;
  auto entry = std::make_unique<StoredEntry>();
  // A missing row and a storage error both give null, and neither is remembered, so a later call
  // reads again.
  if (!ReadEntry(id, entry.get())) return nullptr;
  // Packed here, before the entry is shared: every block of it wants the
  // same. Only class-block blocks carry the packed text.
  if (classBlocks_) {
    entry->packed.packs = PackBlockText(*entry, &entry->packed.text);
    entry->packed.made = true;
  }
  // Ownership passes to the shared entries; the returned pointer is theirs, and the entry is not
  // changed here after this.
  return entries_->Keep(id, std::move(entry));
}

// Copies the lists, so out stays good after later calls, unlike the pointer from Candidates.
bool CDictionaryFile::FindCandidates(std::string_view token, TokenCandidates* out) {
  const TokenCandidates* found = Candidates(token);
  *out = found ? *found : TokenCandidates{};
  return found != nullptr;
}

// When there is no entry, out is left as it was.
bool CDictionaryFile::LoadEntry(int64_t id, StoredEntry* out) {
  const StoredEntry* entry = Entry(id);
  if (entry) *out = *entry;
  return entry != nullptr;
}

bool CDictionaryFile::ReadEntry(int64_t id, StoredEntry* out) {
  CStatementUse use(entry_);
  if (sqlite3_bind_int64(entry_, 1, id) != SQLITE_OK || sqlite3_step(entry_) != SQLITE_ROW)
    return false;
  out->headword = ColumnBytes(entry_, 0);
  out->code = ColumnBytes(entry_, 1);
  out->pairs = DecodePairs(ColumnBytes(entry_, 2));
  out->text = ColumnBytes(entry_, 3);
  out->valid = true;
  return true;
}

bool CDictionaryFile::FindHeadword(std::string_view headword, std::vector<int64_t>* ids) {
  ids->clear();
  CStatementUse use(headword_);
  if (!BindText(headword_, headword)) return false;
  int rc;
  while ((rc = sqlite3_step(headword_)) == SQLITE_ROW) ids->push_back(sqlite3_column_int64(headword_, 0));
  // Several ids mean several entries with the same headword, in id order. No match is a success
  // with an empty list.
  return rc == SQLITE_DONE;
}

bool CDictionaryFile::LoadFlex(FlexData* out) {
  *out = {};
  auto inRange = [](int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
  bool ok = ForEachRow(db_, "SELECT idx, value FROM flex_header", [&](sqlite3_stmt* s) {
    int64_t i = sqlite3_column_int64(s, 0);
    // The ranges here and in the next query match the array sizes, so a stray index is skipped and
    // cannot write outside them. Indexes without a row stay 0.
    if (inRange(i, 0, 17)) out->header[i] = static_cast<int16_t>(sqlite3_column_int(s, 1));
  });
  ok = ok && ForEachRow(db_, "SELECT idx, value FROM flex_entries", [&](sqlite3_stmt* s) {
    int64_t i = sqlite3_column_int64(s, 0);
    if (inRange(i, 1, 300)) out->entries[i - 1] = static_cast<int16_t>(sqlite3_column_int(s, 1));
  });
  // Has to run before the forms query, which only fills slots made here.
  ok = ok && ForEachRow(db_, "SELECT code, forms FROM paradigms", [&](sqlite3_stmt* s) {
    int64_t code = sqlite3_column_int64(s, 0), forms = sqlite3_column_int64(s, 1);
    // The limit 32767 is the largest code an int16_t argument can name.
    if (!inRange(code, 1, 32767) || !inRange(forms, 0, 1000)) return;
    if (out->forms.size() <= static_cast<size_t>(code)) {
      out->forms.resize(code + 1);
      out->known.resize(code + 1);
    }
    // Every form starts as "&", meaning none. Code 5 with 3 forms grows both tables to 6 and
    // stores three "&"; the forms row (5, 2) then replaces the one at [1].
    out->forms[code].assign(forms, "&");
    out->known[code] = true;
  });
  ok = ok && ForEachRow(db_, "SELECT code, form, text FROM forms", [&](sqlite3_stmt* s) {
    int64_t code = sqlite3_column_int64(s, 0), form = sqlite3_column_int64(s, 1);
    if (code < 1 || static_cast<size_t>(code) >= out->forms.size()) return;
    auto& texts = out->forms[code];
    // A form beyond the declared count is dropped. Codes in a gap have an empty list, so their
    // rows drop out here as well.
    if (form >= 1 && static_cast<size_t>(form) <= texts.size()) texts[form - 1] = ColumnBytes(s, 2);
  });
  return ok;
}

}  // namespace zelvoldb
