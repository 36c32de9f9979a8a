/*
 * Collects keys and headwords into shared strings that the rows refer to by offset, then orders
 * the rows and looks them up. CKeyIndex sorts its groups and hashes their positions into a slot
 * table, while CHeadwordTable relies on a sort and a binary search. The offsets stay right while
 * the strings grow and the rows move.
 */
#include "platform/zelvoldb/key_index.h"

#include <algorithm>
#include <cstring>

namespace zelvoldb {

void CKeyIndex::Add(std::string_view firstWord, int64_t id, EntryKind kind) {
  // The word is compared with the last group alone, so one that comes back after another word
  // opens a second group. Rows a, a, b give a group with first 0, count 2 and one with first 2,
  // count 1.
  if (groups_.empty() || KeyOf(groups_.back()) != firstWord) {
    groups_.push_back({static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(firstWord.size()),
                       static_cast<uint32_t>(entries_.size()), 0});
    keys_.append(firstWord);
  }
  entries_.push_back({id, kind});
  ++groups_.back().count;
}

namespace {

// FNV-1a over the key's bytes.
uint64_t HashOf(std::string_view key) {
  uint64_t h = 14695981039346656037ull;
  for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

void CKeyIndex::Seal() {
  auto less = [this](const Group& a, const Group& b) { return KeyOf(a) < KeyOf(b); };
  if (!std::is_sorted(groups_.begin(), groups_.end(), less)) std::sort(groups_.begin(), groups_.end(), less);
  // The mask needs a power of two, and the free slots end the probing in Find for an absent token:
  // 9 groups get 32 slots. The sort must come before, as the slots hold group positions.
  size_t size = 16;
  while (size < groups_.size() * 2) size *= 2;
  slots_.assign(size, 0);
  mask_ = size - 1;
  for (size_t g = 0; g < groups_.size(); ++g) {
    size_t at = HashOf(KeyOf(groups_[g])) & mask_;
    while (slots_[at] != 0) at = (at + 1) & mask_;
    slots_[at] = static_cast<uint32_t>(g + 1);
  }
}

int CKeyIndex::Find(std::string_view token) const {
  // Before Seal there are no slots, and the binary search finds a token reliably if the groups
  // were added in key order.
  if (slots_.empty()) {
    auto at = std::lower_bound(groups_.begin(), groups_.end(), token,
                               [this](const Group& g, std::string_view key) { return KeyOf(g) < key; });
    if (at == groups_.end() || KeyOf(*at) != token) return -1;
    return static_cast<int>(at - groups_.begin());
  }
  for (size_t at = HashOf(token) & mask_; slots_[at] != 0; at = (at + 1) & mask_) {
    uint32_t g = slots_[at] - 1;
    const Group& group = groups_[g];
    if (group.keySize == token.size() && std::memcmp(keys_.data() + group.keyOffset, token.data(), token.size()) == 0)
      return static_cast<int>(g);
  }
  return -1;
}

void CHeadwordTable::Add(int64_t id, std::string_view headword) {
  rows_.push_back({id, static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(headword.size())});
  text_.append(headword);
}

void CHeadwordTable::Seal() {
  std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
  // Kept for the process: no room beyond the rows.
  rows_.shrink_to_fit();
  text_.shrink_to_fit();
}

// The view points into text_, so a later Add or Seal can invalidate it.
std::string_view CHeadwordTable::Find(int64_t id) const {
  auto at = std::lower_bound(rows_.begin(), rows_.end(), id, [](const Row& r, int64_t wanted) { return r.id < wanted; });
  if (at == rows_.end() || at->id != id) return {};
  return std::string_view(text_).substr(at->offset, at->size);
}

}  // namespace zelvoldb
