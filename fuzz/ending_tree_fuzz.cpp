// The TREE and TREE2 loaders on arbitrary bytes: the input is a TREE file
// (12813 nodes of 5 bytes) followed by a TREE2 file. A loaded pair must hold
// what the analysis relies on: every record key, the merged ones too, ends at
// a trie node that names a record.
#include <cstring>

#include "engine/core/load_status.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "fuzz/fuzz_support.h"

using namespace es_en;

namespace {

constexpr size_t kTreeFileSize = size_t(kTrieNodes) * kTrieNodeFileSize;

void CheckLoadedTrie() {
  FUZZ_CHECK(g_endingRecordCount >= kEndingRecords && g_endingRecordCount <= 2 * kEndingRecords);
  for (int j = 1; j <= g_endingRecordCount; ++j) {
    const EndingRecord& record = g_endingRecords[j];
    FUZZ_CHECK(std::memchr(record.text, '\0', kEndingKeySize) != nullptr);
    const int32_t node = FindTrieNode(record.text);
    FUZZ_CHECK(node >= 1 && node <= kTrieNodes);
    const int16_t named = g_endingTrie[node].record;
    FUZZ_CHECK(named >= 1 && named <= g_endingRecordCount);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t treeSize = size < kTreeFileSize ? size : kTreeFileSize;
  const std::string tree = fuzz::WriteScratchFile("TREE.SE", data, treeSize);
  const std::string tree2 = fuzz::WriteScratchFile("TREE2.SE", data + treeSize, size - treeSize);
  if (LoadTree(tree.c_str()) != kLoadOk) return 0;
  if (LoadTree2(tree2.c_str()) == kLoadOk) CheckLoadedTrie();
  return 0;
}
