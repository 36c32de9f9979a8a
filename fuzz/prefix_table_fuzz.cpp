// The PREFIX loader on arbitrary bytes. A loaded table must keep its grouping
// inside the 40 records: the analysis walks a group from its head by these
// counts.
#include "engine/core/load_status.h"
#include "engine/spanish_english/core/prefix_table.h"
#include "fuzz/fuzz_support.h"

#include <cstring>

using namespace es_en;

namespace {

void CheckLoadedTable() {
  for (int i = 0; i < kPrefixRecords; ++i) {
    FUZZ_CHECK(std::strlen(PrefixAt(i)) <= kPrefixMaxLength);
    FUZZ_CHECK(std::strlen(PrefixTextAt(i)) <= kPrefixTextMaxLength);
    const int32_t group = g_piPrefGroup[i];
    FUZZ_CHECK(i + group < kPrefixRecords);
    FUZZ_CHECK(i + group >= 0);
    // A member names a head, and the head's group reaches the member.
    if (group < 0) FUZZ_CHECK(g_piPrefGroup[i + group] >= -group);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratchFile("PREFIX.SE", data, size);
  if (LoadPrefixes(path.c_str()) == kLoadOk) CheckLoadedTable();
  FreePrefixes();
  return 0;
}
