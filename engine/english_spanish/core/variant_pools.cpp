/*
 * Hands out reusable part buffers and alternatives lists from slot tables, each with a parallel
 * array of free flags and a count of the flags that are set. Acquire takes the lowest free slot
 * and grows the table when none is left; Release finds the block by its address and sets its flag
 * again. Callers get a list through a holder, which remembers the pools it came from and gives the
 * list back when it is destroyed.
 */
#include "engine/english_spanish/core/variant_pools.h"

#include <new>

#include "engine/english_spanish/core/engine.h"

namespace en_es {
namespace {

constexpr int kPoolGrowth = 10;

AlternativePart* MakePartBlock(CAlternativePools*) { return new (std::nothrow) AlternativePart[kAltParts](); }
void DestroyPartBlock(AlternativePart* block) { delete[] block; }

AlternativesList* MakeList(CAlternativePools* pools) {
  auto* list = new (std::nothrow) AlternativesList;
  if (list != nullptr) InitAlternativesList(pools, list);
  return list;
}
void DestroyList(AlternativesList* list) {
  FreeAlternativesList(list);
  delete list;
}

}  // namespace

template <typename Block>
CBlockPool<Block>::~CBlockPool() {
  for (int i = 0; i < capacity_; ++i)
    if (slots_[i] != nullptr) destroy_(slots_[i]);
  delete[] slots_;
  delete[] free_;
}

template <typename Block>
Block* CBlockPool<Block>::Acquire(CAlternativePools* owner) {
  // A count above zero means some flag is set, so the search below needs no upper bound.
  if (freeCount_ == 0 && !Grow()) return nullptr;
  int i = 0;
  while (!free_[i]) ++i;
  if (slots_[i] == nullptr) slots_[i] = make_(owner);
  // The flag and the count are still untouched here, so a slot whose block could not be made stays
  // free for a later call.
  if (slots_[i] == nullptr) return nullptr;
  free_[i] = 0;
  --freeCount_;
  return slots_[i];
}

template <typename Block>
void CBlockPool<Block>::Release(Block* block) {
  if (block == nullptr) return;
  int i = 0;
  while (i < capacity_ && slots_[i] != block) ++i;
  if (i == capacity_) {
    // A block already marked free is left alone, so releasing it twice does not raise the count
    // twice.
    destroy_(block);
  } else if (!free_[i]) {
    free_[i] = 1;
    ++freeCount_;
  }
}

// The new free slots come first, the old ones keep their order behind them.
template <typename Block>
bool CBlockPool<Block>::Grow() {
  const int capacity = capacity_ + kPoolGrowth;
  Block** slots = new (std::nothrow) Block*[size_t(capacity)]();
  int* free = new (std::nothrow) int[size_t(capacity)]();
  // Both arrays are obtained before the old ones are touched; on failure the pool stays as it was.
  if (slots == nullptr || free == nullptr) {
    delete[] slots;
    delete[] free;
    return false;
  }
  for (int i = 0; i < kPoolGrowth; ++i) free[i] = 1;
  for (int i = 0; i < capacity_; ++i) {
    slots[kPoolGrowth + i] = slots_[i];
    free[kPoolGrowth + i] = free_[i];
  }
  delete[] slots_;
  delete[] free_;
  slots_ = slots;
  free_ = free;
  capacity_ = capacity;
  freeCount_ += kPoolGrowth;
  return true;
}

// The member bodies live in this source file, so these instantiations are what other files link
// against; a new block type needs its own line here.
template class CBlockPool<AlternativePart>;
template class CBlockPool<AlternativesList>;

CAlternativePools::CAlternativePools() : partBlocks(MakePartBlock, DestroyPartBlock), lists(MakeList, DestroyList) {}

AlternativePart* AcquirePartBlock(CAlternativePools* pools) { return pools->partBlocks.Acquire(pools); }
void ReleasePartBlock(CAlternativePools* pools, AlternativePart* block) {
  if (pools != nullptr) pools->partBlocks.Release(block);
}
PoolCounts PartPoolCounts(const CAlternativePools* pools) { return pools->partBlocks.Counts(); }
PoolCounts ListPoolCounts(const CAlternativePools* pools) { return pools->lists.Counts(); }

void InitAlternativesList(CEngine* engine, AlternativesList* list) {
  InitAlternativesList(&engine->alternativePools, list);
}

AlternativesList* AcquireAlternativesList(CEngine* engine, AlternativesHolder* holder) {
  // A holder that still has a list gives it up first, otherwise that slot would stay taken with
  // nobody left to release it.
  ReleaseAlternativesList(holder);
  CAlternativePools* pools = &engine->alternativePools;
  holder->list = pools->lists.Acquire(pools);
  if (holder->list != nullptr) {
    holder->pools = pools;
    // A list made before the buffer pool could give one tries again.
    if (holder->list->parts == nullptr) holder->list->parts = AcquirePartBlock(pools);
    ResetAlternativesList(holder->list);
  }
  return holder->list;
}

void ReleaseAlternativesList(AlternativesHolder* holder) {
  if (holder->list == nullptr) return;
  holder->pools->lists.Release(holder->list);
  // With both pointers cleared, a second release, such as the one from the destructor, does
  // nothing.
  holder->list = nullptr;
  holder->pools = nullptr;
}

AlternativesHolder::~AlternativesHolder() { ReleaseAlternativesList(this); }

}  // namespace en_es
