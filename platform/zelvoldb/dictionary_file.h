// One dictionary file opened read-only. Look-ups answer from memory: the
// first search starts reading the file's keys into an in-memory index on a
// thread of its own (a short translation does not wait for it; until it is
// ready the store answers; every open of the file in the process shares the
// one index), and each entry is read from the store once in the process, the
// first time an open asks for it, and kept for every open (shared_entries.h).
// Not for use from two threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zelvoldb/key_index.h"
#include "platform/zelvoldb/key_search.h"
#include "platform/zelvoldb/shared_entries.h"
#include "platform/zelvoldb/shared_key_index.h"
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
  PhraseIndex phrasesBySecond;                 // IndexBySecondWord(phrases)
  size_t longestPhraseWords = 0;               // LongestWordCount(phrases)
  std::vector<int> gapSecondPhrases;           // GapSecondPhrases(phrases)
};

// The SQL of the translate path, for the test that checks their query plans.
extern const char* const kCandidatesSql;
extern const char* const kEntrySql;
extern const char* const kHeadwordSql;
extern const char* const kIndexSql;
extern const char* const kPhraseHeadwordSql;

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

  // The entries that begin with `token`; null on a storage error. The answer
  // stays valid until the next call (gathered once per index group in the
  // process once the shared index is ready, and kept with it).
  const TokenCandidates* Candidates(std::string_view token);
  // True when the shared index is ready and no entry begins with `token`
  // (Candidates would answer none); false when it does or the index is not
  // ready yet.
  bool HeadsNoEntry(std::string_view token);
  // Entry `id`; null when there is none or on a storage error. Valid while
  // the file is open.
  const StoredEntry* Entry(int64_t id);
  // The same, shared: it stays valid as long as it is held.
  std::shared_ptr<const StoredEntry> SharedEntry(int64_t id);

  // Room for the words of the key being searched, kept from search to search
  // so that a look-up does not allocate it again.
  std::vector<std::string_view>& KeyWords() { return keyWords_; }

  // Each answers false on a storage error (the out values are then partial).
  bool FindCandidates(std::string_view token, TokenCandidates* out);
  bool LoadEntry(int64_t id, StoredEntry* out);
  bool FindHeadword(std::string_view headword, std::vector<int64_t>* ids);
  bool LoadFlex(FlexData* out);
  // The paradigm data, read once per file (path and identity) in the process
  // and shared read-only by every open of it; null on a storage error.
  std::shared_ptr<const FlexData> SharedFlex();

 private:
  CDictionaryFile() = default;
  bool Prepare(std::string* error);
  void StartIndex();
  bool UseIndex();
  bool ReadEntry(int64_t id, StoredEntry* out);
  // Entry `id` as Entry answers it, without a hold.
  const StoredEntry* KeptEntry(int64_t id);
  bool QueryCandidates(std::string_view token, TokenCandidates* out);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* entry_ = nullptr;
  sqlite3_stmt* candidates_ = nullptr;
  sqlite3_stmt* headword_ = nullptr;
  std::string path_;
  bool indexAsked_ = false;
  std::shared_ptr<CSharedKeyIndex> shared_;
  const CKeyIndex* index_ = nullptr;  // shared_'s index once ready
  TokenCandidates queried_;
  std::vector<std::string_view> keyWords_;
  std::shared_ptr<CSharedEntries> entries_;
  // What the entries this open hands out hold: the shared entries, through a
  // count of this open's own, so that threads do not count on one.
  std::shared_ptr<const void> entryHold_;
  std::string direction_;
  std::string template_;
  std::string templateAnsi_;
  int number_ = 0;
  bool classBlocks_ = false;
};

}  // namespace zelvoldb
