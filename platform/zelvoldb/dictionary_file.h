// One dictionary file opened read-only, with the prepared statements of the
// translate path.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zelvoldb/key_search.h"
#include "platform/zelvoldb/stored_entry.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zelvoldb {

// The paradigm data of a direction (its general dictionary).
struct FlexData {
  std::array<int16_t, 18> header{};
  std::array<int16_t, 300> entries{};    // entry i at [i - 1]
  std::vector<std::vector<std::string>> forms;  // [code] -> form k at [k - 1]; "&" none
  std::vector<bool> known;                      // [code]: a paradigm of that code exists
};

// The entries of one dictionary that begin with a token.
struct TokenCandidates {
  std::vector<int64_t> words;                  // one-word entries, source order
  std::vector<PhraseCandidate> phrases;        // longest first
  std::vector<PhraseCandidate> expressions;    // longest first
};

// The SQL of the translate path, for the test that checks their query plans.
extern const char* const kCandidatesSql;
extern const char* const kEntrySql;
extern const char* const kHeadwordSql;

class CDictionaryFile {
 public:
  // Opens `path` read-only and immutable (no locks: the file must not be
  // rewritten in place while open; the compiler replaces files by renaming) and
  // reads its meta data. Null with *error set when the file is no dictionary of
  // this format.
  static std::unique_ptr<CDictionaryFile> Open(const std::string& path, std::string* error);
  ~CDictionaryFile();
  CDictionaryFile(const CDictionaryFile&) = delete;
  CDictionaryFile& operator=(const CDictionaryFile&) = delete;

  const std::string& direction() const { return direction_; }
  const std::string& templateName() const { return template_; }      // UTF-8
  const std::string& templateAnsi() const { return templateAnsi_; }  // host 8-bit
  bool isGeneral() const { return template_.empty(); }
  // A main dictionary's number (0 the general one); 0 for templates.
  int number() const { return number_; }
  // The file holds class-block codes (the English-to-Spanish layout).
  bool classBlocks() const { return classBlocks_; }

  // Each answers false on a storage error (the out values are then partial).
  bool FindCandidates(std::string_view token, TokenCandidates* out);
  bool LoadEntry(int64_t id, StoredEntry* out);
  bool FindHeadword(std::string_view headword, std::vector<int64_t>* ids);
  bool LoadFlex(FlexData* out);

 private:
  CDictionaryFile() = default;
  bool Prepare(std::string* error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* candidates_ = nullptr;
  sqlite3_stmt* entry_ = nullptr;
  sqlite3_stmt* headword_ = nullptr;
  std::string direction_;
  std::string template_;
  std::string templateAnsi_;
  int number_ = 0;
  bool classBlocks_ = false;
};

}  // namespace zelvoldb
