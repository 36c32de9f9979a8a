// The English-to-Spanish PREFIX loader on arbitrary bytes. A loaded table must
// keep every string inside its field, hold no empty prefix, and keep its
// grouping inside the 38 records.
#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace en_es;

void CheckLoadedTable() {
  for (int i = 0; i < kPrefixRecords; ++i) {
    const char* record = g_Spk + i * kPrefixRecordSize;
    const size_t length = strnlen(record, kRenderingOffset);
    FUZZ_CHECK(length >= 1 && length <= size_t(kPrefixMax));
    FUZZ_CHECK(strnlen(record + kRenderingOffset, kRenderingMax + 1) <= size_t(kRenderingMax));
    if (i > 0) FUZZ_CHECK(std::strcmp(record - kPrefixRecordSize, record) < 0);
    const int32_t group = g_piPrefGroup[i];
    FUZZ_CHECK(i + group < kPrefixRecords);
    FUZZ_CHECK(i + group >= 0);
    if (group < 0) FUZZ_CHECK(g_piPrefGroup[i + group] >= -group);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratchFile("PREFIX.ES", data, size);
  const int16_t code = LoadPrefixes(path.c_str());
  if (code == kLoadOk) CheckLoadedTable();
  else FUZZ_CHECK(g_Spk == nullptr && g_piPrefGroup == nullptr);
  FreeSharedTables();
  return 0;
}
