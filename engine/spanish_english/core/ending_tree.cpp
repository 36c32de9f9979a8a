/*
 * Loads the ending trie and its records from two data files into global tables and answers
 * look-ups in them. LoadTree must run before LoadTree2, because LoadTree2 finds the end node of
 * each record's key in the trie and writes the record number there. LoadTree clears those numbers
 * along with the nodes, so a reloaded trie needs LoadTree2 again. A walk goes from a word's last
 * character towards its first, through EndingChild one step at a time or FindTrieNode for a whole
 * key. After merging, a node's record number can exceed kEndingRecords, so it indexes
 * g_endingRecords and not g_endingRecordsAsLoaded.
 */
#include "engine/spanish_english/core/ending_tree.h"

#include <cstring>
#include <vector>

#include "engine/core/char_class.h"
#include "engine/core/data_file.h"
#include "engine/core/load_status.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/kelds40/kelds40.h"

namespace es_en {

EndingTrieNode g_endingTrie[kTrieNodes + 1];
EndingRecord g_endingRecordsAsLoaded[kEndingRecords + 1];
EndingRecord g_endingRecords[2 * kEndingRecords + 1];
int32_t g_endingRecordCount = 0;

namespace {

constexpr int16_t kSpanishLanguage = 32;

// EndingChild's answers for the root's list (first node g_rootList), by
// character; the walks start there and the list is long.
int32_t g_rootList = 0;
int16_t g_rootChildren[256];

// Relies on a list's characters ascending: for 'D' in a list a, c, e the scan passes a and c and
// gives up at e, because 'd' is not above 'e'. A character that is no letter is compared with the
// first node only.
int32_t ScanEndingList(int32_t first, char c) {
  const uint8_t lower = static_cast<uint8_t>(ToLowerCp850(nullptr, c));
  const bool letter = (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER)) != 0;
  int32_t n = first;
  for (int steps = 0; steps < kTrieNodes; ++steps) {
    const uint8_t nodeChar = g_endingTrie[n].character;
    if (nodeChar == static_cast<uint8_t>(c) || nodeChar == lower) break;
    const int32_t sibling = g_endingTrie[n].sibling;
    if (!letter || lower <= nodeChar || sibling <= 0 || sibling > kTrieNodes) return 0;
    n = sibling;
  }
  return n;
}

int16_t ReadLe16(const unsigned char* p) {
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}

// Links that pass can index g_endingTrie once a negative one has its sign turned, so the walks
// need no further range check on child links.
bool IsNodeLink(int link) { return link >= -kTrieNodes && link <= kTrieNodes; }

// The node among `node` and its siblings whose character is c; 0 when none.
// The chain is bounded so that a sibling cycle cannot hang the walk.
int32_t FindSibling(int32_t node, unsigned char c) {
  for (int steps = 0; node > 0 && steps < kTrieNodes; ++steps) {
    if (g_endingTrie[node].character == c) return node;
    node = g_endingTrie[node].sibling;
  }
  return 0;
}

int CountValues(const EndingRecord& record) {
  int n = 0;
  while (n < ENDING_SLOTS && record.slots[n] != 0) ++n;
  return n;
}

// Reads up to the first 0, so a value behind a gap would not be seen; MergeValues therefore
// appends without leaving gaps.
bool HasValue(const EndingRecord& record, int16_t value) {
  for (int i = 0; i < ENDING_SLOTS && record.slots[i] != 0; ++i)
    if (record.slots[i] == value) return true;
  return false;
}

// Record k's values join record h's; false when h would reach 10 values.
bool MergeValues(EndingRecord& h, const EndingRecord& k) {
  int count = CountValues(h);
  for (int i = 0; i < ENDING_SLOTS && k.slots[i] != 0; ++i) {
    if (HasValue(h, k.slots[i])) continue;
    // The last slot stays 0 to end the list. With 8 values in h and two new ones in k, the first
    // goes to slot 8 and makes 9, and the second is refused; h keeps what was added before the
    // refusal.
    if (count + 1 >= ENDING_SLOTS) return false;
    h.slots[count++] = k.slots[i];
  }
  return true;
}

void DecodeRecord(const unsigned char* bytes, EndingRecord* record) {
  std::memcpy(record->text, bytes, kEndingKeySize);
  for (int i = 0; i < ENDING_SLOTS; ++i) record->slots[i] = ReadLe16(bytes + kEndingKeySize + 2 * i);
}

// Gives every record its end node; false on a key that is too long, missing
// from the trie, or ending where another key ended.
bool NumberRecords() {
  for (int j = 1; j <= kEndingRecords; ++j) {
    const EndingRecord& record = g_endingRecordsAsLoaded[j];
    // The NUL must be found before FindTrieNode, which takes the key's length with strlen and
    // would run on into the slots.
    if (std::memchr(record.text, '\0', kEndingKeySize) == nullptr) return false;
    const int32_t node = FindTrieNode(record.text);
    if (node == 0 || g_endingTrie[node].record != 0) return false;
    g_endingTrie[node].record = static_cast<int16_t>(j);
  }
  return true;
}

// Folds each record, from the second on, into the record that its normalised
// key names; a normalised key without a record gets a copy of its own.
bool MergeNormalisedKeys() {
  for (int k = 2; k <= kEndingRecords; ++k) {
    char key[128] = {};
    std::memcpy(key, g_endingRecords[k].text, kEndingKeySize);
    NormalizeTreeKey(kSpanishLanguage, key);
    if (std::strlen(key) >= static_cast<size_t>(kEndingKeySize)) return false;
    const int32_t node = FindTrieNode(key);
    // No node spells the normalised key, so no walk could end there and the record stays reachable
    // under its own key only.
    if (node == 0) continue;
    const int16_t named = g_endingTrie[node].record;
    if (named == k) continue;
    // The first record with this normalised key makes the copy and numbers the node; later ones
    // with the same form find that number and merge into the copy. A record without values makes
    // none.
    if (named <= 0) {
      if (g_endingRecords[k].slots[0] == 0) continue;
      EndingRecord& copy = g_endingRecords[++g_endingRecordCount];
      copy = g_endingRecords[k];
      // The old key may be longer than the normalised one, so the text is cleared first to leave
      // no tail behind the new key.
      std::memset(copy.text, 0, kEndingKeySize);
      std::memcpy(copy.text, key, std::strlen(key));
      g_endingTrie[node].record = static_cast<int16_t>(g_endingRecordCount);
    } else if (!MergeValues(g_endingRecords[named], g_endingRecords[k])) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Takes a positive node number, so a caller passes a node's child link with its sign turned.
int32_t EndingChild(int32_t first, char c) {
  if (first == g_rootList) return g_rootChildren[static_cast<uint8_t>(c)];
  return first > 0 && first <= kTrieNodes ? ScanEndingList(first, c) : 0;
}

// For the key "ar" the walk looks for 'r' among the root's children, then for 'a' among the
// children of that node. Bytes must match exactly here, while ScanEndingList also accepts the
// lower-case form.
int32_t FindTrieNode(const char* key) {
  int32_t node = 1;
  for (size_t i = std::strlen(key); i > 0; --i) {
    const int32_t child = g_endingTrie[node].child;
    node = FindSibling(child < 0 ? -child : child, static_cast<unsigned char>(key[i - 1]));
    if (node == 0) return 0;
  }
  return node;
}

int16_t LoadTree(const char* name) {
  std::memset(g_endingTrie, 0, sizeof g_endingTrie);
  g_rootList = 0;
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, "tree not found");
  CDataFileCloser closer(&file);
  std::vector<unsigned char> bytes(size_t(kTrieNodes) * kTrieNodeFileSize);
  if (ReadDataFile(&file, bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
    return LoadFailure(kLoadReadError, "tree read error");
  for (int i = 0; i < kTrieNodes; ++i) {
    const unsigned char* p = &bytes[size_t(i) * kTrieNodeFileSize];
    const int16_t child = ReadLe16(p + 1);
    const int16_t sibling = ReadLe16(p + 3);
    if (!IsNodeLink(child) || !IsNodeLink(sibling)) return LoadFailure(kLoadReadError, "tree read error");
    // Entry i of the file becomes node i + 1. A positive child link is negated, so 300 and -300 in
    // the file both end up as -300.
    g_endingTrie[i + 1] = {p[0], static_cast<int16_t>(child > 0 ? -child : child), sibling, 0};
  }
  const int32_t rootList = -g_endingTrie[1].child;
  if (rootList > 0) {
    for (int c = 0; c < 256; ++c)
      g_rootChildren[c] = static_cast<int16_t>(ScanEndingList(rootList, static_cast<char>(c)));
    g_rootList = rootList;
  }
  return kLoadOk;
}

int16_t LoadTree2(const char* name) {
  std::memset(g_endingRecordsAsLoaded, 0, sizeof g_endingRecordsAsLoaded);
  std::memset(g_endingRecords, 0, sizeof g_endingRecords);
  g_endingRecordCount = 0;
  // Numbers left from an earlier load would make NumberRecords take every key for a duplicate.
  for (EndingTrieNode& node : g_endingTrie) node.record = 0;
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, "tree not found");
  CDataFileCloser closer(&file);
  std::vector<unsigned char> bytes(size_t(kEndingRecords) * kEndingRecordFileSize);
  if (ReadDataFile(&file, bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
    return LoadFailure(kLoadReadError, "tree2 read error");
  for (int j = 0; j < kEndingRecords; ++j)
    DecodeRecord(&bytes[size_t(j) * kEndingRecordFileSize], &g_endingRecordsAsLoaded[j + 1]);
  if (!NumberRecords()) return LoadFailure(kLoadReadError, "tree2 error");
  // Copies indexes 0 to kEndingRecords only; the upper part stays zero for the copies, which are
  // numbered on from the count set next.
  std::memcpy(g_endingRecords, g_endingRecordsAsLoaded, sizeof g_endingRecordsAsLoaded);
  g_endingRecordCount = kEndingRecords;
  if (!MergeNormalisedKeys()) return LoadFailure(kLoadReadError, "tree2 error");
  return kLoadOk;
}

}  // namespace es_en
