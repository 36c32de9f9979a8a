// The two process-wide pools of the alternatives lists: 32-part buffers and
// lists. Each has its own lock; slots grow by 10 and never shrink, and a
// slot's block is made on its first use and kept until the module unloads.
#include <cstdlib>
#include <new>

#include "engine/core/crit_sec.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {
namespace {

constexpr int kPoolGrowth = 10;

template <typename Block, Block* (*Make)(), void (*Destroy)(Block*)>
class CBlockPool {
 public:
  CBlockPool() = default;
  CBlockPool(const CBlockPool&) = delete;
  CBlockPool& operator=(const CBlockPool&) = delete;
  ~CBlockPool() {
    for (int i = 0; i < capacity_; ++i)
      if (slots_[i] != nullptr) Destroy(slots_[i]);
    delete[] slots_;
    delete[] free_;
  }

  Block* Acquire() {
    lock_.Enter();
    Block* block = nullptr;
    if (freeCount_ > 0 || Grow()) {
      int i = 0;
      while (!free_[i]) ++i;
      if (slots_[i] == nullptr) slots_[i] = Make();
      if (slots_[i] != nullptr) {
        free_[i] = 0;
        --freeCount_;
        block = slots_[i];
      }
    }
    lock_.Leave();
    return block;
  }

  void Release(Block* block) {
    if (block == nullptr) return;
    lock_.Enter();
    int i = 0;
    while (i < capacity_ && slots_[i] != block) ++i;
    if (i < capacity_ && !free_[i]) {
      free_[i] = 1;
      ++freeCount_;
    }
    lock_.Leave();
    if (i == capacity_) Destroy(block);
  }

  PoolCounts Counts() {
    lock_.Enter();
    const PoolCounts counts{capacity_, freeCount_};
    lock_.Leave();
    return counts;
  }

 private:
  // The new free slots come first, the old ones keep their order behind them.
  bool Grow() {
    const int capacity = capacity_ + kPoolGrowth;
    Block** slots = new (std::nothrow) Block*[size_t(capacity)]();
    int* free = new (std::nothrow) int[size_t(capacity)]();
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

  CCritSec lock_;
  Block** slots_ = nullptr;
  int* free_ = nullptr;
  int capacity_ = 0;
  int freeCount_ = 0;
};

AlternativePart* MakePartBlock() { return new (std::nothrow) AlternativePart[kAltParts](); }
void DestroyPartBlock(AlternativePart* block) { delete[] block; }

AlternativesList* MakeList() {
  auto* list = new (std::nothrow) AlternativesList;
  if (list != nullptr) InitAlternativesList(list);
  return list;
}
void DestroyList(AlternativesList* list) {
  FreeAlternativesList(list);
  delete list;
}

// Constructed in this order, so the lists give their buffers back before the
// buffer pool goes.
CBlockPool<AlternativePart, MakePartBlock, DestroyPartBlock> g_partBlocks;
CBlockPool<AlternativesList, MakeList, DestroyList> g_alternativeLists;

}  // namespace

AlternativePart* AcquirePartBlock() { return g_partBlocks.Acquire(); }
void ReleasePartBlock(AlternativePart* block) { g_partBlocks.Release(block); }
PoolCounts PartPoolCounts() { return g_partBlocks.Counts(); }
PoolCounts ListPoolCounts() { return g_alternativeLists.Counts(); }

AlternativesList* AcquireAlternativesList(AlternativesHolder* holder) {
  ReleaseAlternativesList(holder);
  holder->list = g_alternativeLists.Acquire();
  if (holder->list != nullptr) {
    // A list made before the buffer pool could give one tries again.
    if (holder->list->parts == nullptr) holder->list->parts = AcquirePartBlock();
    ResetAlternativesList(holder->list);
  }
  return holder->list;
}

void ReleaseAlternativesList(AlternativesHolder* holder) {
  if (holder->list == nullptr) return;
  g_alternativeLists.Release(holder->list);
  holder->list = nullptr;
}

AlternativesHolder::~AlternativesHolder() { ReleaseAlternativesList(this); }

}  // namespace en_es
