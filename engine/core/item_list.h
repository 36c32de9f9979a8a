// CItemList: the engine's own growable list of pointers to heap objects.
//
// Conventions of every list of the sentence model:
// - The list owns its items. An item handed to InsertAt, Append or SetAt is
//   either stored or deleted (also when the index is refused), so the caller
//   never keeps a refused item. RemoveAt, SetAt, DeleteAll and the destructor
//   delete through DeleteItem; DetachAt hands the item back undeleted.
// - Indexes are signed 16-bit and 0-based; failures answer 0 (null from
//   GetAt, -1 from Append) and leave the list as it was. Nothing is reported.
// - Storage grows in whole steps of growBy, one step before the last slot
//   would be used, and is freed as soon as the list becomes empty.
// - The pointer array is bounded as on the handheld (0xFFFE bytes of 32-bit
//   pointers), so a list never holds more than kMaxListSlots slots.
// - A list built with kInlineSlots keeps a pointer array of up to that many
//   slots inside itself instead of on the heap (capacity and growth as above).
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

namespace zelvo {

// 0xFFFE / 4: the slot limit of a pointer array of at most 0xFFFE bytes.
inline constexpr int kMaxListSlots = 0xFFFE / 4;

template <class T, int kInlineSlots = 0>
class CItemList {
 public:
  // count 0, no storage; a growBy below 1 becomes 1; then Reserve(initialCapacity).
  CItemList(int initialCapacity, int growBy) : growBy_(growBy < 1 ? 1 : static_cast<int16_t>(growBy)) {
    Reserve(initialCapacity);
  }
  CItemList(const CItemList&) = delete;
  CItemList& operator=(const CItemList&) = delete;
  // Every instance's destructor deletes its items; the base only frees what is left.
  virtual ~CItemList() { DeleteAll(); }

  // Destroys one item the way the instance requires (all instances here own
  // plain heap objects).
  virtual void DeleteItem(T* item) { delete item; }
  // First index whose pointer equals item, -1 when none.
  int16_t IndexOf(const T* item) const {
    for (int i = 0; i < count_; ++i)
      if (items_[i] == item) return static_cast<int16_t>(i);
    return -1;
  }

  int16_t Count() const { return count_; }
  int16_t Capacity() const { return capacity_; }
  int16_t GrowBy() const { return growBy_; }
  // 0-based; null for an index outside 0..count-1.
  T* GetAt(int i) const { return (i < 0 || i >= count_) ? nullptr : items_[i]; }

  // Sets the slot count to n raised to a multiple of growBy. Answers 0 and
  // changes nothing when that is below count, above kMaxListSlots, or the
  // allocation fails. Arithmetic is 32-bit so a large n cannot wrap.
  int Reserve(int n) {
    if (n < 0) return 0;
    long target = (static_cast<long>(n) + growBy_ - 1) / growBy_ * growBy_;
    if (target < count_ || target > kMaxListSlots) return 0;
    if (target == capacity_) return 1;
    if (target == 0) {  // only reachable while count is 0
      FreeStorage();
      return 1;
    }
    T** fresh = target <= kInlineSlots ? inline_ : new (std::nothrow) T*[target];
    if (fresh == nullptr) return 0;
    if (fresh != items_) {
      if (count_ > 0) std::memcpy(fresh, items_, sizeof(T*) * count_);
      FreeArray();
    }
    std::memset(fresh + count_, 0, sizeof(T*) * (target - count_));
    items_ = fresh;
    capacity_ = static_cast<int16_t>(target);
    return 1;
  }

  // Inserts at 0 <= i <= count; 1 when stored. A refused or null item is
  // deleted (null is never stored: GetAt's null means "no item").
  int InsertAt(int i, T* item) {
    if (item == nullptr) return 0;
    if (i < 0 || i > count_ || (count_ + 1 >= capacity_ && !Reserve(capacity_ + growBy_))) {
      DeleteItem(item);
      return 0;
    }
    std::memmove(items_ + i + 1, items_ + i, sizeof(T*) * (count_ - i));
    items_[i] = item;
    ++count_;
    return 1;
  }
  // The index given to the item, -1 when refused (the item is then deleted).
  int16_t Append(T* item) {
    int16_t at = count_;
    return InsertAt(at, item) ? at : static_cast<int16_t>(-1);
  }
  // 0 <= i < count: the old item is deleted and item takes its slot;
  // i == count: appended. Any other i: 0, and the item is deleted.
  int SetAt(int i, T* item) {
    if (i == count_) return Append(item) >= 0 ? 1 : 0;
    if (item == nullptr) return 0;
    if (i < 0 || i > count_) {
      DeleteItem(item);
      return 0;
    }
    if (items_[i] != item) {
      DeleteItem(items_[i]);
      items_[i] = item;
    }
    return 1;
  }
  // Deletes item i and closes the gap.
  int RemoveAt(int i) {
    if (i < 0 || i >= count_) return 0;
    DeleteItem(items_[i]);
    items_[i] = nullptr;
    return DetachAt(i);
  }
  // Takes item i out without deleting it; an emptied list frees its storage.
  int DetachAt(int i) {
    if (i < 0 || i >= count_) return 0;
    std::memmove(items_ + i, items_ + i + 1, sizeof(T*) * (count_ - i - 1));
    items_[--count_] = nullptr;
    if (count_ == 0) FreeStorage();
    return 1;
  }
  // Deletes every item, first to last, then frees the storage.
  void DeleteAll() {
    for (int i = 0; i < count_; ++i) {
      T* item = items_[i];
      items_[i] = nullptr;
      DeleteItem(item);
    }
    FreeStorage();
  }
  // Frees the pointer array only; the items are not touched.
  void FreeStorage() {
    FreeArray();
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }
  // Moves item from so that it stands directly before the item that stood at
  // to (to == count: at the end). 0 for bad indexes and for the two moves
  // that change nothing (to == from, to == from + 1).
  int MoveItem(int from, int to) {
    if (from < 0 || from >= count_ || to < 0 || to > count_) return 0;
    if (from == to || from + 1 == to) return 0;
    T* moved = items_[from];
    if (from < to) {
      std::memmove(items_ + from, items_ + from + 1, sizeof(T*) * (to - 1 - from));
      items_[to - 1] = moved;
    } else {
      std::memmove(items_ + to + 1, items_ + to, sizeof(T*) * (from - to));
      items_[to] = moved;
    }
    return 1;
  }

 protected:
  // Exchanges two valid, different slots.
  int SwapItems(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= count_ || b >= count_) return 0;
    T* keep = items_[a];
    items_[a] = items_[b];
    items_[b] = keep;
    return 1;
  }

 private:
  void FreeArray() {
    if (items_ != inline_) delete[] items_;
  }

  int16_t capacity_ = 0;
  int16_t count_ = 0;
  int16_t growBy_ = 1;
  T** items_ = nullptr;
  T* inline_[kInlineSlots > 0 ? kInlineSlots : 1];
};

}  // namespace zelvo
