/*
 * Recycles raw memory for readings, words, sentence positions, translations and frame lists
 * through bounded stacks, one per kind and, for frame lists, one per byte size. Acquiring pops a
 * kept block and turns to the allocator when the stack is empty; releasing pushes the block back
 * and frees it when the stack is full. No constructor or destructor runs here, so callers
 * construct in the block after acquiring it and destroy the object before releasing it.
 */
#include "engine/spanish_english/core/reading_pool.h"

#include <new>

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// The byte sizes of the frame lists a reading owns, one kept set each.
constexpr size_t kFrameListBytes[CReadingPool::kFrameListSizes] = {
    sizeof(ValencySlot) * kValencyFrameEntries, sizeof(ValencySlot) * kValencyListEntries,
    sizeof(ClauseGovernment) * kClauseGovernmentEntries, sizeof(GovernmentFrame) * kNounFrameEntries,
    sizeof(VerbFrame) * kVerbFrameEntries};

// Sets are told apart by size alone: if two list types had equal sizes, both would use the first
// matching set, which is harmless because the blocks are interchangeable.
int FrameListSet(size_t bytes) {
  for (int i = 0; i < CReadingPool::kFrameListSizes; ++i)
    if (kFrameListBytes[i] == bytes) return i;
  return -1;
}

template <class Kept>
void* Take(Kept& kept) {
  // Last in, first out; entries at or above count are stale and must not be read.
  return kept.count > 0 ? kept.blocks[--kept.count] : nullptr;
}

template <class Kept>
bool Keep(Kept& kept, void* block) {
  constexpr int kBound = sizeof kept.blocks / sizeof kept.blocks[0];
  if (kept.count == kBound) return false;
  kept.blocks[kept.count++] = block;
  return true;
}

// A kept block, else a new one of `bytes`.
template <class Kept>
void* TakeOrNew(Kept& kept, size_t bytes) {
  if (void* block = Take(kept)) return block;
  return ::operator new(bytes, std::nothrow);
}

// The block kept, else freed.
template <class Kept>
void KeepOrDelete(Kept& kept, void* block) {
  // Null is dropped here, since a kept null would come out of Take looking like an empty set.
  if (block != nullptr && !Keep(kept, block)) ::operator delete(block);
}

template <class Kept>
void MoveBlocks(Kept& from, Kept& to, int keepShare) {
  constexpr int kBound = sizeof from.blocks / sizeof from.blocks[0];
  // With a bound of 256 and keepShare 4, 64 blocks stay here; a frame list set of 64 keeps 16. A
  // keepShare of 1 moves nothing.
  const int keep = keepShare > 0 ? kBound / keepShare : 0;
  while (from.count > keep && to.count < kBound) to.blocks[to.count++] = from.blocks[--from.count];
}

}  // namespace

void CReadingPool::MoveKept(CReadingPool* to, int keepShare) {
  MoveBlocks(readings_, to->readings_, keepShare);
  MoveBlocks(words_, to->words_, keepShare);
  MoveBlocks(slots_, to->slots_, keepShare);
  MoveBlocks(translations_, to->translations_, keepShare);
  for (int i = 0; i < kFrameListSizes; ++i) MoveBlocks(frameLists_[i], to->frameLists_[i], keepShare);
}

CReadingPool::~CReadingPool() {
  for (int i = 0; i < readings_.count; ++i) ::operator delete(readings_.blocks[i]);
  for (int i = 0; i < words_.count; ++i) ::operator delete(words_.blocks[i]);
  for (int i = 0; i < slots_.count; ++i) ::operator delete(slots_.blocks[i]);
  for (int i = 0; i < translations_.count; ++i) ::operator delete(translations_.blocks[i]);
  // Frame lists come from operator new[], so they need the array form of delete, unlike the four
  // kinds above.
  for (auto& kept : frameLists_)
    for (int i = 0; i < kept.count; ++i) ::operator delete[](kept.blocks[i]);
}

void* CReadingPool::Acquire() { return TakeOrNew(readings_, sizeof(CHomonym)); }
void CReadingPool::Release(void* block) { KeepOrDelete(readings_, block); }
void* CReadingPool::AcquireWord() { return TakeOrNew(words_, sizeof(CWord)); }
void CReadingPool::ReleaseWord(void* block) { KeepOrDelete(words_, block); }
void* CReadingPool::AcquireSlot() { return TakeOrNew(slots_, sizeof(CWordSlot)); }
void CReadingPool::ReleaseSlot(void* block) { KeepOrDelete(slots_, block); }
void* CReadingPool::AcquireTranslation() { return TakeOrNew(translations_, sizeof(TranslationVariant)); }
void CReadingPool::ReleaseTranslation(void* block) { KeepOrDelete(translations_, block); }

void* CReadingPool::AcquireFrameList(size_t bytes) {
  const int set = FrameListSet(bytes);
  if (void* block = set >= 0 ? Take(frameLists_[set]) : nullptr) return block;
  return ::operator new[](bytes, std::nothrow);
}

// The size must be the one given to AcquireFrameList, because it picks the set; a wrong size would
// later hand out a block too small for its list.
void CReadingPool::ReleaseFrameList(void* block, size_t bytes) {
  if (block == nullptr) return;
  const int set = FrameListSet(bytes);
  if (set < 0 || !Keep(frameLists_[set], block)) ::operator delete[](block);
}

}  // namespace es_en
