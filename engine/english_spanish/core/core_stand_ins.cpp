// Stand-ins for the services and context members whose owners have not
// landed: each owner deletes its part here when it lands.
#include "engine/english_spanish/core/core_stand_ins.h"

#include <cstring>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;  // paradigm of a fixed text
constexpr int16_t kEncliticBase = 1000;
constexpr int kFormSize = 1025;
constexpr int kShortTextMax = 255;

}  // namespace

// ---- Word-information service (owner: word-information service) ------------

int32_t GetWordInfo(CEngine*, int32_t, const char*, unsigned char*, int32_t, int32_t) { return 0; }

int32_t GetWordInfoEx(CEngine*, int32_t, const char*, unsigned char*, int32_t, int32_t*, int32_t) { return 0; }

// ---- Spanish synthesis (owner: Spanish word forms) --------------------------

void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t) {
  out[0] = '\0';
  std::strncat(out, stem, kFormSize - 1);
  if (paradigm == kFixedText) return;
  if (form > kEncliticBase) form = static_cast<int16_t>(form - kEncliticBase);
  char ending[256] = {};
  GetDictionaryText(engine, ending, paradigm, form);
  if (ending[0] == '\0') {
    std::strcpy(out, "&");
    return;
  }
  std::strncat(out, ending, kFormSize - 1 - std::strlen(out));
}

void CopyShortText(CEngine*, const char* text, char* out) {
  const size_t n = strnlen(text, kShortTextMax);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

}  // namespace en_es
