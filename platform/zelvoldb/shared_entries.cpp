/*
 * Keeps one array of atomic pointers per dictionary file, indexed by entry id less one, which owns
 * each entry stored in it until the array itself is destroyed.
 */
#include "platform/zelvoldb/shared_entries.h"

#include <algorithm>

#include "platform/zelvoldb/shared_key_index.h"

namespace zelvoldb {

std::shared_ptr<CSharedEntries> CSharedEntries::For(const std::string& path, int64_t lastId) {
  lastId = std::max<int64_t>(lastId, 0);
  auto make = [lastId] { return std::shared_ptr<CSharedEntries>(new CSharedEntries(lastId)); };
  std::shared_ptr<CSharedEntries> kept =
      KeptForFile<CSharedEntries>(path, make, [lastId](const CSharedEntries& e) { return e.lastId_ == lastId; });
  return kept ? kept : make();
}

CSharedEntries::CSharedEntries(int64_t lastId)
    : lastId_(lastId), slots_(std::make_unique<std::atomic<const StoredEntry*>[]>(static_cast<size_t>(lastId))) {}

CSharedEntries::~CSharedEntries() {
  for (int64_t i = 0; i < lastId_; ++i) delete slots_[i].load(std::memory_order_relaxed);
}

const StoredEntry* CSharedEntries::Keep(int64_t id, std::unique_ptr<StoredEntry> entry) {
  const StoredEntry* kept = nullptr;
  // When another thread was first, the exchange fails and loads its pointer into `kept`; the
  // duplicate is then freed with `entry`.
  if (slots_[id - 1].compare_exchange_strong(kept, entry.get(), std::memory_order_acq_rel)) return entry.release();
  return kept;
}

}  // namespace zelvoldb
