#include "platform/zelvoldb/shared_entries.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/zelvoldb/shared_key_index.h"

namespace zelvoldb {

std::shared_ptr<CSharedEntries> CSharedEntries::For(const std::string& path, int64_t lastId) {
  lastId = std::max<int64_t>(lastId, 0);
  const std::string key = FileIdentity(path);
  if (key.empty()) return std::shared_ptr<CSharedEntries>(new CSharedEntries(lastId));
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<CSharedEntries>> known;
  std::lock_guard<std::mutex> lock(mutex);
  for (auto it = known.begin(); it != known.end();) it = it->second.expired() ? known.erase(it) : std::next(it);
  std::weak_ptr<CSharedEntries>& slot = known[key];
  std::shared_ptr<CSharedEntries> entries = slot.lock();
  if (!entries || entries->lastId_ != lastId) {
    entries.reset(new CSharedEntries(lastId));
    slot = entries;
  }
  return entries;
}

CSharedEntries::CSharedEntries(int64_t lastId)
    : lastId_(lastId), slots_(std::make_unique<std::atomic<const StoredEntry*>[]>(static_cast<size_t>(lastId))) {}

CSharedEntries::~CSharedEntries() {
  for (int64_t i = 0; i < lastId_; ++i) delete slots_[i].load(std::memory_order_relaxed);
}

const StoredEntry* CSharedEntries::Keep(int64_t id, std::unique_ptr<StoredEntry> entry) {
  const StoredEntry* kept = nullptr;
  if (slots_[id - 1].compare_exchange_strong(kept, entry.get(), std::memory_order_acq_rel)) return entry.release();
  return kept;
}

}  // namespace zelvoldb
