/*
 * Checks the CDynArray container: growth in blocks of eight, positions counted from 1, and deep
 * copies. Plain ints cover sizes and stray positions, while CStr and Record elements show whether
 * owned contents survive growth and assignment.
 */
#include "engine/core/dyn_array.h"

#include <gtest/gtest.h>

#include "engine/core/cstr.h"

namespace zelvo {

namespace {

TEST(CDynArray, grows_in_steps_of_eight) {
  CDynArray<int> a;
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.Capacity(), 8);
  struct Case { int size; int capacity; };
  // The cases run on one array in order: shrinking to 3 keeps 16 slots, and 17 then needs 24.
  constexpr Case kCases[] = {{8, 8}, {9, 16}, {16, 16}, {3, 16}, {17, 24}};
  for (const Case& c : kCases) {
    EXPECT_EQ(a.SetSize(c.size), c.size);
    EXPECT_EQ(a.Count(), c.size);
    EXPECT_EQ(a.Capacity(), c.capacity);
  }
  // A negative size answers 0 and changes neither count nor capacity.
  EXPECT_EQ(a.SetSize(-1), 0);
  EXPECT_EQ(a.Count(), 17);
  EXPECT_EQ(a.Capacity(), 24);
}

TEST(CDynArray, growth_keeps_the_elements_in_use) {
  CDynArray<CStr> a;
  for (int i = 1; i <= 20; ++i) a.Add(CStr::FromInt(i));
  EXPECT_EQ(a.Count(), 20);
  EXPECT_EQ(a.Capacity(), 24);
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(a.At(i).Equals(CStr::FromInt(i))) << i;
}

// Lowering the count does not reset the elements behind it, so raising it again brings the old
// values back.
TEST(CDynArray, shrinking_keeps_elements_behind_the_count) {
  CDynArray<CStr> a;
  a.SetSize(10);
  for (int i = 1; i <= 10; ++i) a.At(i) = CStr::FromInt(i * 11);
  a.SetSize(5);
  a.SetSize(10);
  for (int i = 6; i <= 10; ++i) EXPECT_TRUE(a.At(i).Equals(CStr::FromInt(i * 11))) << i;
}

// A write through an out-of-range position must not land on a live element.
TEST(CDynArray, out_of_range_write_does_not_touch_live_elements) {
  CDynArray<int> a;
  a.SetSize(8);  // the last slot of the block is element 8, in use
  for (int i = 1; i <= 8; ++i) a.At(i) = i;
  for (int bad : {0, 9, -3}) {
    a.At(bad) = 99;
    EXPECT_EQ(a.At(bad), 0) << bad;  // the scratch element is handed out fresh
  }
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(a.At(i), i);
  const CDynArray<int>& view = a;
  EXPECT_EQ(view.At(100), 0);
}

TEST(CDynArray, add_copies_its_own_element_across_growth) {
  CDynArray<CStr> a;
  for (int i = 0; i < 8; ++i) a.Add(CStr("same block"));
  // The eight slots are full, so this call grows the array while its argument still refers to an
  // element inside it.
  EXPECT_EQ(a.Add(a.At(1)), 9);
  EXPECT_TRUE(a.At(9).Equals("same block"));
}

// Both members own storage, so a shallow copy would share it and later changes would show in both
// arrays.
struct Record {
  CStr name;
  CDynArray<int> values;
};

TEST(CDynArray, assign_copies_records_deeply) {
  CDynArray<Record> a;
  a.SetSize(2);
  a.At(1).name = CStr("first");
  a.At(1).values.Add(7);
  CDynArray<Record> b;
  b.Assign(a);
  a.At(1).name = CStr("changed");
  a.At(1).values.At(1) = 8;
  EXPECT_EQ(b.Count(), 2);
  EXPECT_TRUE(b.At(1).name.Equals("first"));
  EXPECT_EQ(b.At(1).values.At(1), 7);

  CDynArray<Record> empty;
  b.Assign(empty);
  EXPECT_EQ(b.Count(), 0);
  // Assigning an array to itself must not clear the source first.
  a.Assign(a);
  EXPECT_EQ(a.Count(), 2);
  CDynArray<Record> copy(a);
  EXPECT_TRUE(copy.At(1).name.Equals("changed"));
}

}  // namespace

}  // namespace zelvo
