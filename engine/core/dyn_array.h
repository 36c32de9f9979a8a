// CDynArray<T>: the engines' growable array. Positions are 1-based; the block
// grows in steps of 8 elements and never shrinks. Problems go to
// ReportArrayError and the operation goes on with a soft result; nothing throws.
//
// Out-of-range access hands out a scratch element of the array (reset to T()
// on every such access), never a live element, so a careless write lands
// nowhere. T needs a default constructor and a copy assignment that do not throw.
#pragma once

#include <cstdint>
#include <cstddef>
#include <new>

#include "engine/core/error_hooks.h"

namespace zelvo {

template <typename T>
class CDynArray {
 public:
  static constexpr int kGrowthStep = 8;

  CDynArray() : data_(Allocate(kGrowthStep)), capacity_(data_ ? kGrowthStep : 0) {
    if (data_ == nullptr) ReportArrayError(__LINE__, "Out of memory");
  }
  ~CDynArray() { delete[] data_; }
  CDynArray(const CDynArray& other) : CDynArray() { Assign(other); }
  CDynArray& operator=(const CDynArray& other) {
    Assign(other);
    return *this;
  }

  int Count() const { return count_; }
  int Capacity() const { return capacity_; }

  // n < 0: 0 and no change. Growing past the capacity allocates a block of n
  // rounded up to a multiple of 8 and keeps the first Count() elements; on
  // failure reports "Out of memory" and answers 0 with nothing changed.
  // Shrinking only lowers the count: the elements behind it stay and come back
  // when the count grows again within the capacity. Answers n.
  int SetSize(int n) {
    if (n < 0) return 0;
    if (n > capacity_ && !Grow(n)) return 0;
    count_ = n;
    return n;
  }

  // Element i, 1 <= i <= Count(); otherwise reports "Index out of bounds (%d)"
  // and answers the scratch element.
  T& At(int i) {
    if (i >= 1 && i <= count_) return data_[i - 1];
    ReportArrayError(__LINE__, "Index out of bounds (%d)", i);
    scratch_ = T();
    return scratch_;
  }
  const T& At(int i) const { return const_cast<CDynArray*>(this)->At(i); }

  // Appends a copy of element (which may be an element of this array). Answers
  // the new count, or 0 when the array could not grow (nothing is written).
  int Add(const T& element) {
    if (count_ < capacity_) {
      data_[count_] = element;
      return ++count_;
    }
    T copy = element;  // the block may move under element
    if (SetSize(count_ + 1) == 0) return 0;
    data_[count_ - 1] = copy;
    return count_;
  }

  // Becomes a copy of other. When it cannot grow, reports "assign failed" and
  // keeps its elements.
  void Assign(const CDynArray& other) {
    if (&other == this) return;
    if (other.count_ == 0) {
      SetSize(0);
      return;
    }
    if (SetSize(other.count_) != other.count_) {
      ReportArrayError(__LINE__, "assign failed");
      return;
    }
    for (int i = 0; i < count_; ++i) data_[i] = other.data_[i];
  }

 private:
  static T* Allocate(int64_t n) { return new (std::nothrow) T[std::size_t(n)](); }

  bool Grow(int n) {
    int64_t capacity = (int64_t(n) + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
    T* block = capacity <= INT32_MAX ? Allocate(capacity) : nullptr;
    if (block == nullptr) {
      ReportArrayError(__LINE__, "Out of memory");
      return false;
    }
    for (int i = 0; i < count_; ++i) block[i] = data_[i];
    delete[] data_;
    data_ = block;
    capacity_ = int(capacity);
    return true;
  }

  T* data_ = nullptr;
  int count_ = 0;
  int capacity_ = 0;
  T scratch_{};
};

}  // namespace zelvo
