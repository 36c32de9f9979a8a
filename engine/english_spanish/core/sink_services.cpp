// The transliteration step and the two output-adapter services of this
// engine's output assembly.
#include <cstring>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {
namespace {

constexpr int kShortTextMax = 255;

}  // namespace

void CopyShortText(CEngine*, const char* text, char* out) {
  const size_t n = strnlen(text, kShortTextMax);
  std::memcpy(out, text, n);
  out[n] = '\0';
}

int16_t HasReservedPrefix(CEngine* e, int16_t i) {
  if (e->outputSink == nullptr || i < 1 || i > e->wordCount) return 0;
  const std::string text = e->words[i].translation;
  for (const std::string& reserved : e->outputSink->reservedTexts)
    if (!reserved.empty() && text.compare(0, reserved.size(), reserved) == 0 && text.size() > reserved.size() &&
        text[reserved.size()] == '&')
      return 1;
  return 0;
}

// Reads the adapter's option cache only: this engine does not link the
// sink's option operations.
int16_t IsOptionSet(CEngine* e, const char* name, const char* value) {
  COutputSink* sink = e->outputSink;
  if (sink == nullptr || e->outerObject != nullptr || name == nullptr) return 0;
  for (int32_t k = 1; k <= sink->optionCount && k <= sink->optionCache.Count(); ++k) {
    const OptionEntry* entry = sink->optionCache.At(k);
    if (entry == nullptr || entry->name == nullptr || std::strcmp(entry->name, name) != 0 || entry->absent) continue;
    return value == nullptr || (entry->value != nullptr && std::strcmp(entry->value, value) == 0);
  }
  return 0;
}

}  // namespace en_es
