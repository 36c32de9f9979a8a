/*
 * Checks how CItemList stores, grows, reorders and deletes the items it holds, and how word slots
 * and word lists keep their numbering. The list tests fill lists with counted Probe objects and
 * compare both the values and the shared live count, so an ownership mistake shows even when the
 * order is right. The fixture checks that count again after the test body, once the local lists
 * are destroyed. The word tests build words from the fixtures and read the order back as one
 * string, such as "BCAD", built from the text of each word.
 */
#include "engine/core/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// An item that counts the live instances, so deletes and leaks show.
struct Probe {
  explicit Probe(int v) : value(v) { ++alive; }
  ~Probe() { --alive; }
  int value;
  static int alive;
};
int Probe::alive = 0;

using ProbeList = CItemList<Probe>;

std::vector<int> Values(const ProbeList& list) {
  std::vector<int> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetAt(i)->value);
  return out;
}

// A template, because a list with inline slots is a different type from ProbeList. The item values
// equal their append order, so an expected order can be read as the original indexes.
template <class List>
void Fill(List& list, int n) {
  for (int i = 0; i < n; ++i) list.Append(new Probe(i));
}

class ItemListTest : public ::testing::Test {
 protected:
  // Runs after the test body has returned, so its local lists are already gone. A positive count
  // means a leak, a negative one a double delete. The count is static, so an imbalance would also
  // carry over into later tests.
  void TearDown() override { EXPECT_EQ(Probe::alive, 0); }
};

// An append grows the list when it would fill the last slot, not when no slot is left. With 249
// items in 250 slots, the 250th item brings the capacity to 250 + 250 = 500.
TEST_F(ItemListTest, GrowsOneStepBeforeTheLastSlotIsUsed) {
  ProbeList list(250, 250);
  Fill(list, 249);
  EXPECT_EQ(list.Capacity(), 250);
  list.Append(new Probe(249));
  EXPECT_EQ(list.Capacity(), 500);
  EXPECT_EQ(list.Count(), 250);
}

// The 8192nd item would fill the last slot, so the list has to grow to 8192 + 8192 = 16384, which
// is beyond the limit. Append then answers -1 and deletes the new item, and the 8191 stored ones
// stay.
TEST_F(ItemListTest, RefusedGrowthDeletesTheItem) {
  ProbeList list(8192, 8192);
  Fill(list, 8191);
  ASSERT_EQ(list.Count(), 8191);
  EXPECT_EQ(list.Append(new Probe(-1)), -1);
  EXPECT_EQ(list.Count(), 8191);
  EXPECT_EQ(Probe::alive, 8191);
}

// In 16 bits 40000 becomes -25536, but 70000 becomes 4464, which looks like a valid size; the
// check therefore has to come before any narrowing. A refusal leaves the capacity as it was.
TEST_F(ItemListTest, reserve_refuses_targets_beyond_slot_limit) {
  // Targets that wrap in 16-bit arithmetic (40000, 70000) must not pass.
  for (int n : {16384, 40000, 70000, -1}) {
    ProbeList list(4, 4);
    EXPECT_EQ(list.Reserve(n), 0) << n;
    EXPECT_EQ(list.Capacity(), 4) << n;
  }
  // A step of 1 keeps the rounding to a multiple of growBy from changing the target, so the limit
  // itself is tested.
  ProbeList list(1, 1);
  EXPECT_EQ(list.Reserve(kMaxListSlots), 1);
  EXPECT_EQ(list.Capacity(), kMaxListSlots);
}

// A list with inline slots moves its items to the heap when it grows past
// them and back when it shrinks to them; the items, order and capacity are
// those of a list without.
TEST_F(ItemListTest, InlineSlotsKeepItemsAcrossGrowthAndShrinking) {
  // With a step of 2 the third item brings the capacity to 4, which still fits the inline slots.
  // The fourth would fill them, so it raises the capacity to 6 and moves the items to the heap.
  CItemList<Probe, 4> list(2, 2);
  Fill(list, 3);
  EXPECT_EQ(list.Capacity(), 4);
  list.Append(new Probe(3));
  list.InsertAt(0, new Probe(9));
  EXPECT_EQ(list.Capacity(), 6);
  // The list is 9, 0, 1, 2, 3 here. Removing index 4 and then index 1 leaves 9, 1, 2, few enough
  // for Reserve(4) to go back to the inline slots.
  list.RemoveAt(4);
  list.RemoveAt(1);
  EXPECT_EQ(list.Reserve(4), 1);
  EXPECT_EQ(list.Capacity(), 4);
  std::vector<int> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.GetAt(i)->value);
  EXPECT_EQ(values, (std::vector<int>{9, 1, 2}));
  list.DeleteAll();
  EXPECT_EQ(list.Capacity(), 0);
  // The capacity is 0 after DeleteAll, so this also checks that a list can grow again from nothing
  // and pass its inline slots a second time.
  Fill(list, 5);
  EXPECT_EQ(list.Count(), 5);
}

TEST_F(ItemListTest, ReserveShrinksButNeverBelowCount) {
  ProbeList list(16, 4);
  Fill(list, 5);
  // Three slots cannot hold five items, so the call is refused and nothing is dropped.
  EXPECT_EQ(list.Reserve(3), 0);
  EXPECT_EQ(list.Capacity(), 16);
  EXPECT_EQ(list.Reserve(6), 1);
  EXPECT_EQ(list.Capacity(), 8);  // raised to a multiple of growBy
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ItemListTest, RemovingTheLastItemFreesTheStorage) {
  ProbeList list(16, 4);
  list.Append(new Probe(7));
  EXPECT_EQ(list.RemoveAt(0), 1);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.GetAt(0), nullptr);
  list.Append(new Probe(8));  // usable again
  EXPECT_EQ(Values(list), std::vector<int>{8});
}

// With two items, index 2 would still be accepted as an append; -1 and 3 are the nearest indexes
// that are refused on either side.
TEST_F(ItemListTest, list_deletes_refused_items) {
  // One ownership rule for every insert: a refused item is deleted, never left
  // to the caller (SetAt used to hand it back, and its callers leaked it).
  struct Refusal {
    const char* op;
    int index;
  };
  constexpr Refusal kRefusals[] = {{"insert", -1}, {"insert", 3}, {"set", -1}, {"set", 3}};
  for (const Refusal& r : kRefusals) {
    ProbeList list(4, 4);
    Fill(list, 2);
    Probe* item = new Probe(99);
    int answer = std::string(r.op) == "insert" ? list.InsertAt(r.index, item) : list.SetAt(r.index, item);
    EXPECT_EQ(answer, 0) << r.op << r.index;
    EXPECT_EQ(Probe::alive, 2) << r.op << r.index;
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1}));
  }
}

TEST_F(ItemListTest, SetAtReplacesOrAppends) {
  ProbeList list(4, 4);
  Fill(list, 2);
  // Replacing deletes the old item and index 2, equal to the count, appends. That makes 2 + 2 new
  // - 1 deleted = 3 live probes.
  EXPECT_EQ(list.SetAt(0, new Probe(10)), 1);
  EXPECT_EQ(list.SetAt(2, new Probe(12)), 1);
  EXPECT_EQ(Values(list), (std::vector<int>{10, 1, 12}));
  EXPECT_EQ(Probe::alive, 3);
  Probe* same = list.GetAt(1);
  EXPECT_EQ(list.SetAt(1, same), 1);  // storing the item already there keeps it alive
  EXPECT_EQ(list.GetAt(1)->value, 1);
}

TEST_F(ItemListTest, DetachHandsTheItemBack) {
  ProbeList list(4, 4);
  Fill(list, 3);
  Probe* item = list.GetAt(1);
  // Detaching takes the item out without deleting it, so the test has to delete it itself or
  // TearDown would count it as alive.
  EXPECT_EQ(list.DetachAt(1), 1);
  EXPECT_EQ(list.IndexOf(item), -1);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.DetachAt(2), 0);
  delete item;
}

struct MoveCase {
  int from;
  int to;
  int answer;
  std::vector<int> order;
};

// The target is a gap between items, counted before the item is taken out. From 0 to 5 therefore
// means behind the last of five items, and 6 is out of range. Moving 1 to 2 or 3 to 3 names a gap
// next to the item itself, so nothing changes and the answer is 0.
TEST_F(ItemListTest, MoveItemCases) {
  const MoveCase kCases[] = {
      {2, 0, 1, {2, 0, 1, 3, 4}}, {0, 5, 1, {1, 2, 3, 4, 0}}, {1, 2, 0, {0, 1, 2, 3, 4}},
      {4, 1, 1, {0, 4, 1, 2, 3}}, {3, 3, 0, {0, 1, 2, 3, 4}}, {5, 0, 0, {0, 1, 2, 3, 4}},
      {0, 6, 0, {0, 1, 2, 3, 4}}, {-1, 2, 0, {0, 1, 2, 3, 4}},
  };
  for (const MoveCase& c : kCases) {
    ProbeList list(8, 4);
    Fill(list, 5);
    EXPECT_EQ(list.MoveItem(c.from, c.to), c.answer) << c.from << "->" << c.to;
    EXPECT_EQ(Values(list), c.order) << c.from << "->" << c.to;
  }
}

// --- Sentence positions --------------------------------------------------------

using word_fixtures::Reading;
using word_fixtures::Word;

std::string Order(const CWordArray& words) {
  std::string out;
  for (int i = 0; i < words.Count(); ++i) out += words.GetAt(i)->text;
  return out;
}

// A slot of the alternatives "A", "B", "C", "D".
CWordSlot* SlotABCD() {
  CWord* a = Word({Reading('n', "", {{"a"}})}, "A");
  // The slot takes its own copy of this word, so the original is deleted here. The words appended
  // below are handed over to the slot instead.
  CWordSlot* slot = new CWordSlot(*a, 0);
  delete a;
  for (const char* t : {"B", "C", "D"}) slot->Append(Word({}, t));
  return slot;
}

char At(const CWordSlot& s, int16_t index) { return s.GetAt(index) ? s.GetAt(index)->text[0] : '-'; }

// Each edit must shift the three stored indexes so that they still name the same words. After
// moving 0 to 3 the order is BCAD: current goes from 1 to 0 for B, second stays 3 for D, and third
// goes from 0 to 2 for A.
TEST(WordSlotTest, IndexesStayOnTheirWords) {
  struct Step {
    const char* name;
    int (*apply)(CWordSlot&);
    const char* order;
  };
  const Step kSteps[] = {
      {"move 0 to 3", [](CWordSlot& s) { return s.Move(0, 3); }, "BCAD"},
      {"move 3 to 0", [](CWordSlot& s) { return s.Move(3, 0); }, "DABC"},
      {"swap 1 and 3", [](CWordSlot& s) { return s.SwapAlternatives(1, 3); }, "ADCB"},
      {"insert at 1", [](CWordSlot& s) { return s.InsertAt(1, Word({}, "X")); }, "AXBCD"},
      {"remove 2", [](CWordSlot& s) { return s.RemoveAt(2); }, "ABD"},
  };
  for (const Step& step : kSteps) {
    CWordSlot* slot = SlotABCD();
    slot->current = 1;  // B
    slot->second = 3;   // D
    slot->third = 0;    // A
    EXPECT_EQ(step.apply(*slot), 1) << step.name;
    EXPECT_EQ(Order(*slot), step.order) << step.name;
    EXPECT_EQ(At(*slot, slot->current), 'B') << step.name;
    EXPECT_EQ(At(*slot, slot->second), 'D') << step.name;
    EXPECT_EQ(At(*slot, slot->third), 'A') << step.name;
    delete slot;
  }
}

TEST(WordSlotTest, RemovingAlternativeZeroMovesSecondToTheNewCurrent) {
  CWordSlot* slot = SlotABCD();
  slot->current = 2;
  slot->second = 0;
  slot->third = 0;
  // Current named C at index 2 and follows it to 1. Second named the removed word, so it takes the
  // new current, 1, while third stays at 0, which is now B.
  EXPECT_EQ(slot->RemoveAt(0), 1);
  EXPECT_EQ(slot->current, 1);
  EXPECT_EQ(slot->second, 1);
  EXPECT_EQ(slot->third, 0);
  CWord* taken = slot->GetAt(0);
  EXPECT_EQ(slot->DetachAt(0), 1);  // detach keeps the word alive
  EXPECT_STREQ(taken->text, "B");
  delete taken;
  EXPECT_EQ(slot->RemoveAt(7), 0);
  delete slot;
}

TEST(WordSlotTest, CopiesAreDeep) {
  CWordSlot* slot = SlotABCD();
  slot->current = 2;
  slot->role = 'S';
  CWordSlot copy(*slot);
  // This constructor copies the words but sets all three indexes to the given alternative, where
  // the plain copy keeps them.
  CWordSlot reset(*slot, 1);
  delete slot;  // the copies own their own words
  EXPECT_EQ(Order(copy), "ABCD");
  EXPECT_EQ(copy.current, 2);
  EXPECT_EQ(copy.role, 'S');
  EXPECT_EQ(reset.current, 1);
  EXPECT_EQ(reset.second, 1);
  EXPECT_EQ(reset.third, 1);
  EXPECT_STREQ(copy.GetAt(0)->homonyms.GetAt(0)->GetAt(0)->text, "a");
}

TEST(WordListTest, OneBasedAccessRemovalAndSwap) {
  CWordList list(nullptr, nullptr);
  for (const char* t : {"A", "B", "C"}) list.Append(Word({}, t));
  EXPECT_STREQ(list.Get(1)->text, "A");
  EXPECT_EQ(list.Get(0), nullptr);
  list.Swap(1, 3);
  EXPECT_EQ(Order(list), "CBA");
  list.Swap(1, 4);
  EXPECT_EQ(Order(list), "CBA");
  EXPECT_EQ(list.RemoveWord(0), 0);
  EXPECT_EQ(list.RemoveWord(4), 0);
  EXPECT_EQ(list.RemoveWord(2), 1);
  EXPECT_EQ(Order(list), "CA");
  // Unlike Get, Swap and RemoveWord, this call counts from 0 and takes a gap as its target: item 0
  // of "CA" goes behind the last word.
  EXPECT_EQ(list.MoveWordListItem(0, 2), 1);
  EXPECT_EQ(Order(list), "AC");
}

}  // namespace

}  // namespace es_en
