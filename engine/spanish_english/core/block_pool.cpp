// CBlockPool: fixed-size blocks kept for reuse.
#include "engine/spanish_english/core/block_pool.h"

#include <new>

namespace es_en {

namespace spanish_english {

// Keeps two parallel arrays, block pointers and free flags. Acquire takes the first slot flagged
// free, allocates its memory on first use and grows the arrays by growBy_ slots when the free
// count is zero; Release finds the slot by its pointer and gives it back without freeing the
// memory. freeCount_ must match the number of set flags, since Acquire decides on growth from the
// count alone.
CBlockPool::CBlockPool() { Grow(growBy_); }

CBlockPool::~CBlockPool() {
  for (int32_t k = 0; k < capacity_; ++k) ::operator delete(blocks_[k]);
  delete[] blocks_;
  delete[] isFree_;
}

int CBlockPool::Grow(int32_t n) {
  if (capacity_ >= n) return 1;
  void** blocks = new (std::nothrow) void*[size_t(n)];
  uint8_t* isFree = new (std::nothrow) uint8_t[size_t(n)];
  // The members stay untouched until both arrays exist, so a failure leaves the pool as it was.
  if (blocks == nullptr || isFree == nullptr) {
    delete[] blocks;
    delete[] isFree;
    return 0;
  }
  const int32_t added = n - capacity_;
  for (int32_t k = 0; k < added; ++k) {
    blocks[k] = nullptr;
    isFree[k] = 1;
  }
  // The old slots move to the end, so the new free slots are found first.
  for (int32_t k = 0; k < capacity_; ++k) {
    blocks[added + k] = blocks_[k];
    isFree[added + k] = isFree_[k];
  }
  delete[] blocks_;
  delete[] isFree_;
  blocks_ = blocks;
  isFree_ = isFree;
  freeCount_ += added;
  capacity_ = n;
  return 1;
}

void* CBlockPool::Acquire() {
  if (freeCount_ == 0 && !Grow(capacity_ + growBy_)) return nullptr;
  for (int32_t k = 0; k < capacity_; ++k) {
    if (!isFree_[k]) continue;
    if (blocks_[k] == nullptr) blocks_[k] = ::operator new(size_t(kAlternativeBlockSize), std::nothrow);
    // The slot is still flagged free here, so a failed allocation loses no slot.
    if (blocks_[k] == nullptr) return nullptr;
    isFree_[k] = 0;
    --freeCount_;
    return blocks_[k];
  }
  return nullptr;
}

int CBlockPool::Release(void* block) {
  if (block == nullptr) return 0;
  for (int32_t k = 0; k < capacity_; ++k) {
    if (blocks_[k] != block) continue;
    if (isFree_[k]) return 0;  // released twice: keep the count right
    isFree_[k] = 1;
    ++freeCount_;
    return 1;
  }
  return 0;
}

}  // namespace spanish_english

}  // namespace es_en
