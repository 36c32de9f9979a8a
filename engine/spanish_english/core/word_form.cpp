/*
 * Joins a translation's stem to the ending of the requested form. BuildWordForm settles fixed text
 * first, then strips the thousands from the form and checks the result against the header's ranges
 * before it reads the ending through GetDictionaryText. That read runs under a guard on the engine
 * and leaves an empty string on failure, so a failed read yields the bare stem.
 */
#include "engine/spanish_english/core/word_form.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

constexpr int16_t kFixedText = 32000;
constexpr int kFormTextMax = 1024;
constexpr int16_t kFormFlagRange = 1000;
constexpr uint32_t kFlagMissingAsAmp = 2;

// The paradigm ranges of translation codes (lower bound exclusive, upper
// inclusive) with the header values that bound their forms.
struct FormRange {
  int low, high, highestForm;
};

// The first range that holds the code decides; a code in none of them has no forms. With h[15] =
// 10, h[16] = 20 and h[9] = 5, code 20 still falls in the first range and has forms 1 to 5.
bool FormExists(int16_t code, int16_t form) {
  const int16_t* h = g_flexHeader;
  const FormRange ranges[] = {
      {h[15], h[16], h[9]},
      {h[16], h[17], h[10]},
      {h[17], h[17] + h[5], h[11]},
  };
  for (const FormRange& r : ranges)
    if (code > r.low && code <= r.high) return form >= 1 && form <= r.highestForm;
  return false;
}

}  // namespace

HRESULT GetDictionaryText(CEngine* engine, char* out, int16_t code, int16_t index) {
  if (out == nullptr) return E_POINTER;
  out[0] = 0;
  if (code <= 0 || index <= 0) return E_INVALIDARG;
  if (engine == nullptr || engine->dictionary == nullptr) return E_UNEXPECTED;
  CDictionaryGuard guard(engine);
  HRESULT hr = engine->dictionary->GetDictionaryText(code, index, kDictTextMax, out);
  if (hr != S_OK) out[0] = 0;
  return hr;
}

void BuildWordForm(CEngine* engine, const char* stem, int16_t code, int16_t form, char* out,
                   uint32_t flags) {
  if (code == kFixedText) {
    CopyString(stem, out, kFormTextMax);
    return;
  }
  // Forms of the 2000 range (and above) carry flags too: all thousands go.
  while (form > kFormFlagRange) form = static_cast<int16_t>(form - kFormFlagRange);
  // A form of 2003 has become 3 here, while 1000 itself stays 1000.
  if (FormExists(code, form)) {
    char ending[kDictTextMax + 1];
    GetDictionaryText(engine, ending, code, form);
    if (std::strcmp(ending, "&") != 0) {
      ConcatStrings(stem, ending, out, kFormTextMax);
      return;
    }
  }
  CopyString((flags & kFlagMissingAsAmp) ? "&" : stem, out, kFormTextMax);
}

}  // namespace es_en
