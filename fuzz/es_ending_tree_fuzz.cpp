// The English-to-Spanish TREE and TREE2 loaders and the ending walk on
// arbitrary bytes: the input is a TREE file (494 nodes of 5 bytes) followed by
// a TREE2 file. Loading must end (a cyclic tree is refused), and a loaded pair
// must hold what the look-up relies on: every row number in range, every
// non-empty ending marking a node, and walks that end and name valid rows.
#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace en_es;

constexpr size_t kTreeFileSize = size_t(kTreeNodes) * kTreeRecordSize;

void CheckLoadedTables() {
  for (int k = 1; k <= kTreeNodes; ++k) FUZZ_CHECK(g_treeNodes[k].row >= 0 && g_treeNodes[k].row <= kTree2Rows);
  for (int j = 1; j <= kTree2Rows; ++j) {
    const Tree2Row& row = g_tree2Rows[j];
    FUZZ_CHECK(std::memchr(row.ending, '\0', kTree2EndingSize) != nullptr);
    for (int16_t value : row.values) FUZZ_CHECK(value >= 0 && value <= kTree2Rows);
    EndingMatch matches[kTree2EndingSize];
    const int n = WalkEndingTree(row.ending, matches, kTree2EndingSize);
    FUZZ_CHECK(n >= 0 && n <= kTree2EndingSize);
    for (int i = 0; i < n; ++i) {
      FUZZ_CHECK(matches[i].row >= 1 && matches[i].row <= kTree2Rows);
      FUZZ_CHECK(matches[i].length >= 1 && matches[i].length <= int(std::strlen(row.ending)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t treeSize = size < kTreeFileSize ? size : kTreeFileSize;
  const std::string tree = fuzz::WriteScratchFile("TREE.ES", data, treeSize);
  const std::string tree2 = fuzz::WriteScratchFile("TREE2.ES", data + treeSize, size - treeSize);
  if (LoadTree(tree.c_str()) != kLoadOk) return 0;
  if (LoadTree2(tree2.c_str()) == kLoadOk) CheckLoadedTables();
  return 0;
}
