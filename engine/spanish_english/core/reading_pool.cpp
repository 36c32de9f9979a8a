#include "engine/spanish_english/core/reading_pool.h"

#include <new>

#include "engine/spanish_english/core/words.h"

namespace es_en {

CReadingPool::~CReadingPool() {
  for (int i = 0; i < count_; ++i) ::operator delete(blocks_[i]);
}

void* CReadingPool::Acquire() {
  if (count_ > 0) return blocks_[--count_];
  return ::operator new(sizeof(CHomonym), std::nothrow);
}

void CReadingPool::Release(void* block) {
  if (block == nullptr) return;
  if (count_ < kKept) {
    blocks_[count_++] = block;
    return;
  }
  ::operator delete(block);
}

}  // namespace es_en
