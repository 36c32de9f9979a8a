// The entries of one dictionary file, shared by every open of that file in the
// process: each entry is read from the store once, by the first open that asks
// for it (on its own connection), and kept read-only until the last holder lets
// go. Any thread may read and keep; reading takes no lock. The file is known
// by its path and identity (shared_key_index.h), and its entry ids run from 1
// to the last id the store holds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/zelvoldb/stored_entry.h"

namespace zelvoldb {

class CSharedEntries {
 public:
  // The entries of the file at `path`, whose ids run from 1 to `lastId`; one
  // of its own when the file cannot be stat'ed.
  static std::shared_ptr<CSharedEntries> For(const std::string& path, int64_t lastId);
  ~CSharedEntries();
  CSharedEntries(const CSharedEntries&) = delete;
  CSharedEntries& operator=(const CSharedEntries&) = delete;

  // Whether the store can hold entry `id` at all.
  bool Holds(int64_t id) const { return id >= 1 && id <= lastId_; }
  // Entry `id` (held) once kept, else null.
  const StoredEntry* Find(int64_t id) const { return slots_[id - 1].load(std::memory_order_acquire); }
  // Keeps `entry` as entry `id` (held) unless another open kept it first;
  // answers the one kept.
  const StoredEntry* Keep(int64_t id, std::unique_ptr<StoredEntry> entry);

 private:
  explicit CSharedEntries(int64_t lastId);

  const int64_t lastId_;
  std::unique_ptr<std::atomic<const StoredEntry*>[]> slots_;
};

}  // namespace zelvoldb
