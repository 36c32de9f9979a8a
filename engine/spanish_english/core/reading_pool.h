// The engine's kept reading blocks: the memory of up to 256 deleted sentence
// positions and words,
// of up to 256 of their readings, of up to 256 of the readings' translations
// and of up to 64 frame lists of each size a reading owns, handed to its next readings instead of
// the allocator. The blocks are plain allocations of one object's (or one
// list's) size, so an object made from the pool may also be deleted the
// ordinary way, and an ordinary one may be given back. A pool belongs to its
// engine, used by one thread at a time, so it takes no lock.
#pragma once

#include <cstddef>

namespace es_en {

class CReadingPool {
 public:
  static constexpr int kKept = 256;
  static constexpr int kKeptWords = 256;
  static constexpr int kKeptSlots = 256;
  static constexpr int kKeptTranslations = 256;
  static constexpr int kKeptFrameLists = 64;  // of each frame list size
  static constexpr int kFrameListSizes = 5;

  CReadingPool() = default;
  ~CReadingPool();
  CReadingPool(const CReadingPool&) = delete;
  CReadingPool& operator=(const CReadingPool&) = delete;

  // A block of one reading's size (not cleared), or null when out of memory.
  void* Acquire();
  // Keeps the block of a destroyed reading while fewer than kKept are kept,
  // else frees it.
  void Release(void* block);

  // The same for one word (CWord, from operator new).
  void* AcquireWord();
  void ReleaseWord(void* block);

  // The same for one sentence position (CWordSlot, from operator new).
  void* AcquireSlot();
  void ReleaseSlot(void* block);

  // The same for one translation (TranslationVariant, from operator new).
  void* AcquireTranslation();
  void ReleaseTranslation(void* block);

  // The same for a frame list of the given byte size (from operator new[]);
  // a size no reading list has is allocated and freed the ordinary way.
  void* AcquireFrameList(size_t bytes);
  void ReleaseFrameList(void* block, size_t bytes);

  int KeptCount() const { return readings_.count; }
  // Hands kept blocks of every kind to `to` while `to` has room and this pool
  // keeps more than 1/keepShare of its bound for the kind (0: all go). For
  // pools whose threads take turns: a batch's two engines.
  void MoveKept(CReadingPool* to, int keepShare);

 private:
  template <int N>
  struct CKept {
    void* blocks[N] = {};
    int count = 0;
  };

  CKept<kKept> readings_;
  CKept<kKeptWords> words_;
  CKept<kKeptSlots> slots_;
  CKept<kKeptTranslations> translations_;
  CKept<kKeptFrameLists> frameLists_[kFrameListSizes];
};

}  // namespace es_en
