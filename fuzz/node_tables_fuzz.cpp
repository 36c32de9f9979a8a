// The node-table loaders (LEXNOUN, LEXADJ, LEXVERB) on arbitrary bytes; the
// first byte picks the table, the rest is the file.
#include "engine/core/load_status.h"
#include "engine/spanish_english/core/group_tables.h"
#include "fuzz/fuzz_support.h"

using namespace es_en;

namespace {

struct NodeTable {
  const char* file;
  int16_t (*load)(const char*);
};
constexpr NodeTable kTables[] = {
    {"LEXNOUN.SE", LoadGrammar},
    {"LEXADJ.SE", LoadAdjGram},
    {"LEXVERB.SE", LoadVerbGram},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const NodeTable& table = kTables[data[0] % 3];
  const std::string path = fuzz::WriteScratchFile(table.file, data + 1, size - 1);
  const int16_t code = table.load(path.c_str());
  FUZZ_CHECK(code == kLoadOk || code == kLoadReadError);
  return 0;
}
