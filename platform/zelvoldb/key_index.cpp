#include "platform/zelvoldb/key_index.h"

#include <algorithm>

namespace zelvoldb {

void CKeyIndex::Add(std::string_view firstWord, int64_t id, EntryKind kind) {
  if (groups_.empty() || KeyOf(groups_.back()) != firstWord) {
    groups_.push_back({static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(firstWord.size()),
                       static_cast<uint32_t>(entries_.size()), 0});
    keys_.append(firstWord);
  }
  entries_.push_back({id, kind});
  ++groups_.back().count;
}

void CKeyIndex::Seal() {
  auto less = [this](const Group& a, const Group& b) { return KeyOf(a) < KeyOf(b); };
  if (!std::is_sorted(groups_.begin(), groups_.end(), less)) std::sort(groups_.begin(), groups_.end(), less);
}

int CKeyIndex::Find(std::string_view token) const {
  auto at = std::lower_bound(groups_.begin(), groups_.end(), token,
                             [this](const Group& g, std::string_view key) { return KeyOf(g) < key; });
  if (at == groups_.end() || KeyOf(*at) != token) return -1;
  return static_cast<int>(at - groups_.begin());
}

}  // namespace zelvoldb
