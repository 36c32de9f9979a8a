// Callers reach the component by slot number, so every operation must stand in
// its slot. A pointer to a virtual member holds 1 + the slot's byte offset in
// the vtable (the Itanium C++ ABI of this platform).
#include <gtest/gtest.h>

#include <cstring>

#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

// Recovers the slot by undoing the encoding: copy the member pointer's first word, subtract 1,
// divide by the size of one vtable entry. With 8-byte pointers, slot 4 lies at offset 32 and is
// stored as 33, so (33 - 1) / 8 gives 4. Only virtual members may be passed: for others the first
// word is a code address.
template <class Member>
int SlotOf(Member member) {
  // Holds the two-word layout fixed, so that the copy below reads exactly the member pointer and
  // nothing past it.
  static_assert(sizeof(Member) == 2 * sizeof(void*));
  uintptr_t words[2];
  // The language has no cast from a member pointer to an integer, hence the byte copy.
  std::memcpy(words, &member, sizeof words);
  return static_cast<int>((words[0] - 1) / sizeof(void*));
}

TEST(SlotLayoutTest, OperationsStandInTheirSlots) {
  struct Case {
    int actual, expected;
    const char* name;
  };
  const Case cases[] = {
      {SlotOf(&IDictionaryBase::GetDictionary), 4, "GetDictionary"},
      {SlotOf(&IDictionaryBase::OpenDatabase), 6, "OpenDatabase"},
      {SlotOf(&IDictionaryBase::GetFlexHeader), 12, "GetFlexHeader"},
      {SlotOf(&IDictionaryBase::GetFlexEntry), 13, "GetFlexEntry"},
      {SlotOf(&IDictionaryBase::GetDictionaryText), 14, "GetDictionaryText"},
      {SlotOf(&IDictionaryBase::LookUp), 16, "LookUp"},
      {SlotOf(&IDictionaryBase::SetTemplate), 18, "SetTemplate"},
      {SlotOf(&IDictionaryBase::LookUpPhrase), 25, "LookUpPhrase"},
      {SlotOf(&IDictionaryLookup::LookUpEntries), 34, "LookUpEntries"},
      {SlotOf(&IDictionaryLookup::LookUpPhraseEntries), 35, "LookUpPhraseEntries"},
      {SlotOf(&IDictionaryLookup2::LookUpEx), 40, "LookUpEx"},
      {SlotOf(&IDictionaryLookup2::HeadsNothing), 41, "HeadsNothing"},
      {SlotOf(&IDictionaryBase2::OpenDatabaseEx), 43, "OpenDatabaseEx"},
      {SlotOf(&IDictionary::LookUpWord), 21, "LookUpWord"},
      {SlotOf(&IDictionary::LookUpPair), 36, "LookUpPair"},
      {SlotOf(&IDictionaryPhrase::LookUpPairInWindow), 42, "LookUpPairInWindow"},
      {SlotOf(&IDictionaryControl::GetDictionaryNumber), 44, "GetDictionaryNumber"},
      {SlotOf(&IDictionaryControl::GetOpenMode), 45, "GetOpenMode"},
      {SlotOf(&IDictionaryWordInfo::LookUpWordInfo), 65, "LookUpWordInfo"},
      {SlotOf(&IDictionaryEntry::IsValid), 6, "IsValid"},
      {SlotOf(&IDictionaryEntry::GetShortEntry), 11, "GetShortEntry"},
      {SlotOf(&IDictionaryEntry2::GetBlock), 15, "GetBlock"},
  };
  // EXPECT lets the loop run on after a mismatch, so one run reports each operation that moved;
  // the name tells the rows apart.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
