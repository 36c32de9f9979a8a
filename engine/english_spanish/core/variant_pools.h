// The two pools of the alternatives lists, one pair per engine: 32-part
// buffers and lists. An engine is used by one thread at a time, so the pools
// take no lock; slots grow by 10 and never shrink, and a slot's block is made
// on its first use and kept until the engine goes.
#pragma once

#include "engine/english_spanish/core/alternatives.h"

namespace en_es {

template <typename Block>
class CBlockPool {
 public:
  using MakeFn = Block* (*)(CAlternativePools*);
  using DestroyFn = void (*)(Block*);
  CBlockPool(MakeFn make, DestroyFn destroy) : make_(make), destroy_(destroy) {}
  CBlockPool(const CBlockPool&) = delete;
  CBlockPool& operator=(const CBlockPool&) = delete;
  ~CBlockPool();

  // The first free block (made on first use); null when none can be had.
  Block* Acquire(CAlternativePools* owner);
  // A block the pool does not hold is destroyed at once.
  void Release(Block* block);
  PoolCounts Counts() const { return {capacity_, freeCount_}; }

 private:
  bool Grow();

  MakeFn make_;
  DestroyFn destroy_;
  Block** slots_ = nullptr;
  int* free_ = nullptr;
  int capacity_ = 0;
  int freeCount_ = 0;
};

class CAlternativePools {
 public:
  CAlternativePools();
  CAlternativePools(const CAlternativePools&) = delete;
  CAlternativePools& operator=(const CAlternativePools&) = delete;

  // Declared in this order, so the lists give their buffers back before the
  // buffer pool goes.
  CBlockPool<AlternativePart> partBlocks;
  CBlockPool<AlternativesList> lists;
};

}  // namespace en_es
