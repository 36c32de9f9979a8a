/*
 * Creates the tables and indexes of a dictionary file in one batch, and turns a file path into the
 * percent-escaped SQLite URI that opens it as immutable.
 */
#include "platform/zelvoldb/store_schema.h"

#include <sqlite3.h>

namespace zelvoldb {

namespace {

// entries_by_first follows the order a look-up wants: equal first_word and kind, then the entries
// with the most words first, ties in source order by id.
constexpr const char* kSchema = R"sql(
CREATE TABLE meta(key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;
CREATE TABLE entries(
  id INTEGER PRIMARY KEY,
  first_word BLOB NOT NULL,
  headword BLOB NOT NULL,
  words INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  code BLOB NOT NULL,
  pairs BLOB NOT NULL,
  text BLOB NOT NULL);
CREATE INDEX entries_by_first ON entries(first_word, kind, words DESC, id);
CREATE INDEX entries_by_headword ON entries(headword, id);
CREATE TABLE flex_header(idx INTEGER PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE flex_entries(idx INTEGER PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE paradigms(code INTEGER PRIMARY KEY, name TEXT NOT NULL, forms INTEGER NOT NULL);
CREATE TABLE forms(code INTEGER NOT NULL, form INTEGER NOT NULL, text BLOB NOT NULL,
                   PRIMARY KEY(code, form)) WITHOUT ROWID;
)sql";

}  // namespace

bool CreateStoreSchema(sqlite3* db, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (error) *error = message ? message : "cannot create the tables";
  // The message was copied above, so it can go; sqlite3_free accepts null, which covers the
  // fallback text.
  sqlite3_free(message);
  return false;
}

std::string ImmutableUri(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      // With c unsigned, c >> 4 stays within 0 to 15; a blank (0x20) becomes "%20".
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri + "?immutable=1";
}

}  // namespace zelvoldb
