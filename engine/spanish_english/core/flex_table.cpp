/*
 * Fills the process-wide paradigm data from the dictionary: the header first, then the bases and
 * range ends taken from it, then the entries one by one. The first failed read ends the load with
 * an error status.
 */
#include "engine/spanish_english/core/flex_table.h"

#include <cstring>

#include "engine/core/load_status.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

int16_t g_flexHeader[kFlexHeaderValues];
int16_t g_adjectiveParadigmBase = 0;
int16_t g_verbParadigmBase = 0;
int16_t g_adjectiveCodeEnd = 0;
int16_t g_verbCodeEnd = 0;
int16_t g_flexTable[kFlexEntries];

int16_t LoadFlex(const char*, IDictionaryBase* dictionary) {
  // Read into a local copy, so a failed header read leaves the globals as they were.
  int16_t header[kFlexHeaderValues] = {};
  if (dictionary == nullptr || dictionary->GetFlexHeader(header, 0) != S_OK)
    return LoadFailure(kLoadReadError, "flex read error");
  std::memcpy(g_flexHeader, header, sizeof header);
  g_adjectiveParadigmBase = header[13];
  g_verbParadigmBase = header[14];
  g_adjectiveCodeEnd = static_cast<int16_t>(header[16] + 80);
  g_verbCodeEnd = static_cast<int16_t>(header[17] + header[5]);
  for (int16_t n = 1; n <= kFlexEntries; ++n)
    if (dictionary->GetFlexEntry(n, &g_flexTable[n - 1]) != S_OK)
      return LoadFailure(kLoadReadError, "flex read error");
  return kLoadOk;
}

}  // namespace es_en
