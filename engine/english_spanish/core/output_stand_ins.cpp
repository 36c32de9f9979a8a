// Stand-ins of framework services for the output assembly.
#include "engine/english_spanish/core/output_stand_ins.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

// Stands in for the framework's reserved-prefix test of this engine.
int16_t HasReservedPrefix(CEngine* e, int16_t i) {
  if (e->outputSink == nullptr || i < 1 || i > e->wordCount) return 0;
  const std::string text = e->words[i].translation;
  for (const std::string& reserved : e->outputSink->reservedTexts)
    if (!reserved.empty() && text.compare(0, reserved.size(), reserved) == 0 && text.size() > reserved.size() &&
        text[reserved.size()] == '&')
      return 1;
  return 0;
}

// Stands in for the framework's option test, whose sink operations this
// engine does not link: reads the adapter's option cache only.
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

namespace en_es {

// Stands in for the element start of the transfer stage: the word after E(g).
__attribute__((weak)) int16_t GetElementStart(CEngine* e, int16_t g) {
  return g >= 0 && g < kGroupEndSlots ? int16_t(e->groupEnds[g] + 1) : int16_t(0);
}

// Stands in for the tail trim of a translation: the text stays.
__attribute__((weak)) void TrimTranslationTail(CEngine*, int16_t, int16_t) {}

// Stands in for the translation setter: one fixed part.
__attribute__((weak)) void SetWordTranslation(CEngine* e, int16_t i, const char* text, int16_t paradigm,
                                              int16_t form) {
  if (e->words == nullptr || i < 1 || i > e->wordCount || i >= kWordRecordCount) return;
  WordRecord& w = e->words[i];
  std::snprintf(w.translation, sizeof w.translation, "%s#", text);
  std::memset(w.paradigms, 0, sizeof w.paradigms);
  std::memset(w.forms, 0, sizeof w.forms);
  w.paradigms[0] = paradigm;
  w.forms[0] = form;
}

}  // namespace en_es
