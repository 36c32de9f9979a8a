// The PREFIX table searches. Records are in ascending key order; a group is
// a key followed by the longer keys that begin with it, and g_piPrefGroup
// holds the member count at its head and the distance back at each member.
#include "engine/spanish_english/lexical/prefix_words.h"

#include <cstdio>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/prefix_table.h"

namespace es_en {

namespace {

constexpr int16_t kNone = kPrefixRecords;

bool Loaded() { return g_Spk != nullptr && g_piPrefGroup != nullptr; }
int Head(int i) { return g_piPrefGroup[i] < 0 ? i + g_piPrefGroup[i] : i; }
int LastMember(int head) { return head + g_piPrefGroup[head]; }
bool Begins(const char* text, int i) {
  const char* key = PrefixAt(i);
  return std::strncmp(text, key, std::strlen(key)) == 0;
}
// Text against the key over the key's length, by unsigned bytes.
int CompareToKey(const char* text, int i) {
  const char* key = PrefixAt(i);
  for (size_t n = 0; key[n] != 0; ++n) {
    const auto a = static_cast<unsigned char>(text[n]);
    const auto b = static_cast<unsigned char>(key[n]);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

// The group whose head begins text, by binary search over the groups.
int FindGroup(const char* text) {
  int lo = 0;
  int hi = kPrefixRecords - 1;
  while (lo <= hi) {
    const int head = Head((lo + hi) / 2);
    const int cmp = CompareToKey(text, head);
    if (cmp == 0) return head;
    if (cmp < 0)
      hi = head - 1;
    else
      lo = LastMember(head) + 1;
  }
  return -1;
}

// The last member of [from, to) counted down whose key begins text, else -1.
int LastBeginning(const char* text, int from, int to) {
  for (int i = to - 1; i >= from; --i)
    if (Begins(text, i)) return i;
  return -1;
}

}  // namespace

int16_t FindPrefixEntry(CEngine*, const char* text, int16_t& index) {
  if (index >= kNone) return 0;
  if (text == nullptr || !Loaded()) return index = kNone, 0;
  if (index >= 0) {
    if (g_piPrefGroup[index] >= 0) return index = kNone, 0;
    // Back to the previous member that begins the text; the head always does.
    const int head = Head(index);
    const int member = LastBeginning(text, head + 1, index);
    index = static_cast<int16_t>(member >= 0 ? member : head);
    return 1;
  }
  const int head = FindGroup(text);
  if (head < 0) return index = kNone, 0;
  const int member = LastBeginning(text, head + 1, LastMember(head) + 1);
  index = static_cast<int16_t>(member >= 0 ? member : head);
  return 1;
}

int16_t FindExactPrefixEntry(const char* text, int16_t& index) {
  if (text == nullptr || !Loaded()) return 0;
  int lo = 0;
  int hi = kPrefixRecords - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    index = static_cast<int16_t>(mid);
    const int cmp = CompareStrings(text, PrefixAt(mid));
    if (cmp == 0) return 1;
    if (cmp < 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return 0;
}

int16_t TranslatePrefix(CEngine*, char* text) {
  int16_t index = -1;
  if (text == nullptr || FindExactPrefixEntry(text, index) == 0) return 0;
  std::snprintf(text, 128, "%s", PrefixTextAt(index));
  return 1;
}

}  // namespace es_en
