// The LEXOMON loader on arbitrary bytes. Weights step within 0..100 once
// loaded, whatever the file held.
#include "engine/core/load_status.h"
#include "engine/spanish_english/core/group_tables.h"
#include "fuzz/fuzz_support.h"

using namespace es_en;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratchFile("LEXOMON.SE", data, size);
  const int16_t code = LoadHomonymFactors(path.c_str());
  FUZZ_CHECK(code == kLoadOk || code == kLoadReadError);
  if (code != kLoadOk) return 0;
  int32_t score = 0;
  for (auto& row : g_homonymFactors)
    for (uint8_t& weight : row) AddRuleWeight(nullptr, &weight, 1, &score);
  return 0;
}
