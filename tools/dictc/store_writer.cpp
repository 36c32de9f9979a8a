/*
 * Builds a SQLite dictionary file beside its final path and renames it into place once its
 * transaction has committed. WriteDictionaryFile owns the connection and the part file; WriteAll
 * creates the schema and then fills the tables through CWriter, which prepares a statement once
 * and steps it row by row. A row writer returns false at the first failed step, which ends the
 * chain before COMMIT, and WriteAll then takes the message from the connection.
 */
#include "tools/dictc/store_writer.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/zelvoldb/store_schema.h"

namespace dictc {

namespace {

// Borrows the connection; WriteDictionaryFile opens and closes it.
class CWriter {
 public:
  explicit CWriter(sqlite3* db) : db_(db) {}

  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // Runs `sql` once per call of bind, which binds the parameters of one row.
  template <class Rows>
  bool Insert(const char* sql, Rows rows) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    // The callback gets a step function and the statement: it binds one row, calls step, and stops
    // with false when step fails. Step clears the bindings after the row, so a column left unbound
    // next time is NULL and not the previous value.
    bool ok = rows([&]() {
      bool done = sqlite3_step(s) == SQLITE_DONE;
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      return done;
    }, s);
    // Reached after success and failure alike, because sqlite3_close refuses a connection that
    // still has open statements.
    sqlite3_finalize(s);
    return ok;
  }

  std::string Message() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
};

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary such as the result of
// PairBytes may be passed. A blob keeps code page 850 bytes as they are, and an empty string
// becomes an empty blob, not NULL.
void BindBytes(sqlite3_stmt* s, int column, const std::string& bytes) {
  sqlite3_bind_blob(s, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// Four bytes per pair, code before form, low byte first on any host: {301, 1} is 0x012D and
// 0x0001, stored as 2D 01 01 00.
std::string PairBytes(const std::vector<zelvoldb::CodeForm>& pairs) {
  std::string bytes;
  for (const zelvoldb::CodeForm& pair : pairs) {
    for (int16_t value : {pair.code, pair.form}) {
      auto bits = static_cast<uint16_t>(value);
      bytes.push_back(static_cast<char>(bits & 0xFF));
      bytes.push_back(static_cast<char>(bits >> 8));
    }
  }
  return bytes;
}

bool WriteMeta(CWriter& w, const CompiledDictionary& d) {
  std::pair<const char*, std::string> rows[] = {
      {zelvoldb::kMetaFormat, zelvoldb::kFormatVersion},
      {zelvoldb::kMetaDirection, d.prefix},
      {zelvoldb::kMetaTemplate, d.templateName},
      {zelvoldb::kMetaTemplateAnsi, ToHostAnsi(d.templateName)},
      {zelvoldb::kMetaNumber, std::to_string(d.number)},
      {zelvoldb::kMetaCodeLayout, d.classBlocks ? zelvoldb::kLayoutClassBlocks : ""},
  };
  return w.Insert("INSERT INTO meta(key, value) VALUES(?1, ?2)", [&](auto step, sqlite3_stmt* s) {
    for (const auto& [key, value] : rows) {
      // SQLITE_STATIC stores just the pointer, which is enough because the keys outlive the
      // statement.
      sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
      BindBytes(s, 2, value);
      if (!step()) return false;
    }
    return true;
  });
}

bool WriteEntries(CWriter& w, const CompiledDictionary& d) {
  const char* sql =
      "INSERT INTO entries(id, first_word, headword, words, kind, code, pairs, text) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
  return w.Insert(sql, [&](auto step, sqlite3_stmt* s) {
    // Ids count from 1 in the order of d.entries.
    int64_t id = 1;
    for (const CompiledEntry& e : d.entries) {
      sqlite3_bind_int64(s, 1, id++);
      BindBytes(s, 2, e.firstWord);
      BindBytes(s, 3, e.entry.headword);
      sqlite3_bind_int(s, 4, e.words);
      sqlite3_bind_int(s, 5, static_cast<int>(e.kind));
      BindBytes(s, 6, e.entry.code);
      BindBytes(s, 7, PairBytes(e.entry.pairs));
      BindBytes(s, 8, e.entry.text);
      if (!step()) return false;
    }
    return true;
  });
}

// Stores values[i] under idx i + first. The header counts from 0 and the paradigm entries from 1,
// so entry values[100] gets idx 101.
bool WriteNumbers(CWriter& w, const char* table, const int16_t* values, int count, int first) {
  // SQL takes no parameter for a table name, so it is joined into the text; the callers pass
  // literals.
  std::string sql = std::string("INSERT INTO ") + table + "(idx, value) VALUES(?1, ?2)";
  return w.Insert(sql.c_str(), [&](auto step, sqlite3_stmt* s) {
    for (int i = 0; i < count; ++i) {
      sqlite3_bind_int(s, 1, i + first);
      sqlite3_bind_int(s, 2, values[i]);
      if (!step()) return false;
    }
    return true;
  });
}

bool WriteParadigms(CWriter& w, const CParadigmSet& paradigms) {
  bool ok = WriteNumbers(w, "flex_header", paradigms.header().data(), kHeaderValues, 0) &&
            WriteNumbers(w, "flex_entries", paradigms.entries().data(), kParadigmEntries, 1);
  ok = ok && w.Insert("INSERT INTO paradigms(code, name, forms) VALUES(?1, ?2, ?3)",
                      [&](auto step, sqlite3_stmt* s) {
                        for (const Paradigm& p : paradigms.paradigms()) {
                          sqlite3_bind_int(s, 1, p.code);
                          sqlite3_bind_text(s, 2, p.name.c_str(), -1, SQLITE_STATIC);
                          sqlite3_bind_int(s, 3, static_cast<int>(p.forms.size()));
                          if (!step()) return false;
                        }
                        return true;
                      });
  return ok && w.Insert("INSERT INTO forms(code, form, text) VALUES(?1, ?2, ?3)",
                        [&](auto step, sqlite3_stmt* s) {
                          for (const Paradigm& p : paradigms.paradigms()) {
                            for (size_t k = 0; k < p.forms.size(); ++k) {
                              // A form "&" gets no row, but k still counts it: the forms a, &, b
                              // are stored as forms 1 and 3.
                              if (p.forms[k] == "&") continue;
                              sqlite3_bind_int(s, 1, p.code);
                              sqlite3_bind_int(s, 2, static_cast<int>(k + 1));
                              BindBytes(s, 3, p.forms[k]);
                              if (!step()) return false;
                            }
                          }
                          return true;
                        });
}

bool WriteAll(sqlite3* db, const CompiledDictionary& d, const CParadigmSet& paradigms,
              std::string* error) {
  CWriter w(db);
  // CreateStoreSchema has set *error itself, so this returns before Message() could replace it.
  if (!zelvoldb::CreateStoreSchema(db, error)) return false;
  // Paradigms are written just for a dictionary with no template name and number 0; "dictionary ES
  // 2" gets none. There is no ROLLBACK on failure, since closing the connection drops the open
  // transaction.
  bool ok = w.Exec("BEGIN") && WriteMeta(w, d) && WriteEntries(w, d) &&
            (!d.templateName.empty() || d.number != 0 || WriteParadigms(w, paradigms)) &&
            w.Exec("COMMIT");
  if (!ok) *error = w.Message();
  return ok;
}

}  // namespace

bool WriteDictionaryFile(const std::string& path, const CompiledDictionary& dictionary,
                         const CParadigmSet& paradigms, std::string* error) {
  std::string part = path + ".part";
  std::error_code ignored;
  // A part file left by an earlier run would otherwise be opened with its old tables.
  std::filesystem::remove(part, ignored);
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(part.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK;
  // SQLite normally hands back a connection even when opening fails, and it holds the message. It
  // is null when memory ran out.
  if (!ok) *error = db ? sqlite3_errmsg(db) : "cannot create the file";
  ok = ok && WriteAll(db, dictionary, paradigms, error);
  // Must come before the rename and the removal, which can fail on an open file. Closing a null
  // connection does nothing.
  sqlite3_close(db);
  std::error_code renamed;
  if (ok) std::filesystem::rename(part, path, renamed);
  if (ok && renamed) {
    *error = "cannot replace " + path + ": " + renamed.message();
    ok = false;
  }
  if (!ok) std::filesystem::remove(part, ignored);
  return ok;
}

}  // namespace dictc
