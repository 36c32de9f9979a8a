// The engine's pool of the alternatives lists' part arrays: fixed-size blocks
// kept for reuse; blocks go back to the system only with the pool. A pool
// belongs to its engine, used by one thread at a time, so it takes no lock.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/alternatives_list.h"

namespace es_en {

namespace spanish_english {

// One block holds the 50 parts of a list.
constexpr int kAlternativeBlockSize = int(sizeof(AlternativePart)) * kAlternativePartsMax;

class CBlockPool {
 public:
  CBlockPool();  // 10 free slots without blocks
  ~CBlockPool();
  CBlockPool(const CBlockPool&) = delete;
  CBlockPool& operator=(const CBlockPool&) = delete;

  // A block of kAlternativeBlockSize bytes (a reused block is not cleared),
  // or null when the pool cannot grow.
  void* Acquire();
  // 1 when the block is the pool's (kept for reuse); 0 for any other pointer,
  // which is left alone (the pool never frees memory it did not make).
  int Release(void* block);
  // 1 when the pool has at least n slots afterwards, 0 when memory ran out.
  // The new free slots come first.
  int Grow(int32_t n);

  int32_t Capacity() const { return capacity_; }
  int32_t FreeCount() const { return freeCount_; }

 private:
  int32_t growBy_ = 10;
  void** blocks_ = nullptr;   // null for a slot that never had a block
  uint8_t* isFree_ = nullptr;  // 1 = free
  int32_t capacity_ = 0;
  int32_t freeCount_ = 0;
};

}  // namespace spanish_english

}  // namespace es_en
