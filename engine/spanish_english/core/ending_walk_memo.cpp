/*
 * Remembers words in a table indexed by a hash of their text, with each slot stamped with the
 * number of the request that filled it. A slot counts as a hit only when number, length and bytes
 * all agree, so a new request number makes the old contents invisible without clearing them.
 */
#include "engine/spanish_english/core/ending_walk_memo.h"

#include <cstring>

namespace es_en {

void CEndingWalkMemo::BeginRequest() {
  if (depth_++ > 0) return;
  // A new number empties every slot; on wrapping the slots are cleared.
  if (++lastRequest_ == 0) {
    for (Slot& slot : slots_) slot.request = 0;
    // 0 marks an empty slot and a closed memo, so numbering resumes at 1.
    lastRequest_ = 1;
  }
  request_ = lastRequest_;
}

void CEndingWalkMemo::EndRequest() {
  if (depth_ > 0 && --depth_ == 0) request_ = 0;
}

int CEndingWalkMemo::SlotOf(const char* word, int length) {
  uint32_t hash = 2166136261u;
  for (int i = 0; i < length; ++i) hash = (hash ^ static_cast<uint8_t>(word[i])) * 16777619u;
  // Folds the upper half into the lower so that it also affects the index; the mask needs kSlots
  // to be a power of two.
  return static_cast<int>((hash ^ (hash >> 16)) & (kSlots - 1));
}

bool CEndingWalkMemo::Find(const char* word, int length, View* view) const {
  if (request_ == 0 || length <= 0 || length > kWordMax) return false;
  const Slot& slot = slots_[SlotOf(word, length)];
  if (slot.request != request_ || slot.length != length || std::memcmp(slot.text, word, size_t(length)) != 0)
    return false;
  *view = slot.view;
  return true;
}

void CEndingWalkMemo::Add(const char* word, int length, View view) {
  if (request_ == 0 || length <= 0 || length > kWordMax) return;
  Slot& slot = slots_[SlotOf(word, length)];
  slot.request = request_;
  slot.length = static_cast<int8_t>(length);
  slot.view = view;
  std::memcpy(slot.text, word, size_t(length));
}

}  // namespace es_en
