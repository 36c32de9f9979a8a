// The SQLite layout of one dictionary file (".zdb"), shared by the compiler that
// writes it and the component that reads it.
//
// One file holds one dictionary of one direction: the general dictionary (which
// also carries the direction's paradigm data) or one subject dictionary.
//   meta(key, value)            format, direction, template, template_ansi and,
//                               optionally, number and code_layout
//   entries(id, first_word, headword, words, kind, code, pairs, text)
//       id: source order; first_word/headword: engine text (code page 850);
//       kind: EntryKind; code: grammar code without trailing blanks; pairs:
//       little-endian int16 (code, form) per part; text: the translation text.
//   flex_header(idx 0..17, value), flex_entries(idx 1..300, value)
//   paradigms(code, name, forms), forms(code, form, text)
// Look-ups go through the indexes on (first_word, kind, words) and (headword).
#pragma once

#include <string>

struct sqlite3;

namespace zelvoldb {

inline constexpr const char* kFormatVersion = "1";
inline constexpr const char* kFileExtension = ".zdb";

// Meta keys.
inline constexpr const char* kMetaFormat = "format";
inline constexpr const char* kMetaDirection = "direction";
inline constexpr const char* kMetaTemplate = "template";          // UTF-8, "" general
inline constexpr const char* kMetaTemplateAnsi = "template_ansi";  // host 8-bit form
// The place of a main (non-template) dictionary among the direction's main
// dictionaries, a decimal number: 0 (the default) is the general one, which
// carries the paradigm data; the others follow it in ascending number.
inline constexpr const char* kMetaNumber = "number";
// The grammar-code layout: kLayoutClassBlocks for the English-to-Spanish
// direction (see dictionary_interfaces.h for what it changes); absent for the
// feature layout of the Spanish-to-English one.
inline constexpr const char* kMetaCodeLayout = "code_layout";
inline constexpr const char* kLayoutClassBlocks = "class-blocks";

// Creates the tables and indexes in an empty database. False with *error set
// when SQLite refuses.
bool CreateStoreSchema(sqlite3* db, std::string* error);

// An SQLite URI for `path` that opens it as immutable: the dictionaries are
// read-only data, so SQLite takes no file lock per statement (most of a
// look-up's cost otherwise). Every byte outside the unreserved set is escaped.
std::string ImmutableUri(const std::string& path);

}  // namespace zelvoldb
