// The in-memory index of one dictionary file's keys: every entry's first word,
// kind and id, in the order the candidate search hands them out. Built once
// from the store, then read-only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zelvoldb/stored_entry.h"

namespace zelvoldb {

struct IndexedEntry {
  int64_t id;
  EntryKind kind;
};

class CKeyIndex {
 public:
  // Rows must come grouped by first word, each group in candidate order
  // (kind, words descending, id); the groups may come in any order.
  void Add(std::string_view firstWord, int64_t id, EntryKind kind);
  // Sorts the groups for the search; call once after the last Add.
  void Seal();

  // The group of the entries whose first word is `token` (byte for byte);
  // -1 when there is none.
  int Find(std::string_view token) const;
  // Its entries, in candidate order.
  std::span<const IndexedEntry> Entries(int group) const {
    const Group& g = groups_[group];
    return {entries_.data() + g.first, g.count};
  }
  int groupCount() const { return static_cast<int>(groups_.size()); }

 private:
  struct Group {
    uint32_t keyOffset;
    uint32_t keySize;
    uint32_t first;  // into entries_
    uint32_t count;
  };
  std::string_view KeyOf(const Group& g) const { return std::string_view(keys_).substr(g.keyOffset, g.keySize); }

  std::string keys_;  // the first words, back to back
  std::vector<Group> groups_;
  std::vector<IndexedEntry> entries_;
  // Open addressing over the sealed groups: group + 1 per slot, 0 free;
  // at most half full.
  std::vector<uint32_t> slots_;
  size_t mask_ = 0;
};

// The headwords of a file's entries of several words, by entry id. Built
// once from the store, then read-only.
class CHeadwordTable {
 public:
  void Add(int64_t id, std::string_view headword);
  // Sorts the rows for Find; call once after the last Add.
  void Seal();
  // The headword of entry `id`; empty when none was added.
  std::string_view Find(int64_t id) const;

 private:
  struct Row {
    int64_t id;
    uint32_t offset;  // into text_
    uint32_t size;
  };
  std::vector<Row> rows_;
  std::string text_;  // the headwords, back to back
};

}  // namespace zelvoldb
