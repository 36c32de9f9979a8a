// The engine's kept reading blocks: the memory of up to 64 deleted readings
// of its words, handed to its next readings instead of the allocator. The
// blocks are plain allocations of one reading's size, so a reading from the
// pool may also be deleted the ordinary way. A pool belongs to its engine,
// used by one thread at a time, so it takes no lock.
#pragma once

#include <cstddef>

namespace es_en {

class CReadingPool {
 public:
  static constexpr int kKept = 64;

  CReadingPool() = default;
  ~CReadingPool();
  CReadingPool(const CReadingPool&) = delete;
  CReadingPool& operator=(const CReadingPool&) = delete;

  // A block of one reading's size (not cleared), or null when out of memory.
  void* Acquire();
  // Keeps the block of a destroyed reading while fewer than kKept are kept,
  // else frees it.
  void Release(void* block);

  int KeptCount() const { return count_; }

 private:
  void* blocks_[kKept] = {};
  int count_ = 0;
};

}  // namespace es_en
