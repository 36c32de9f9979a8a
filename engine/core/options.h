// Options of a translation request: the option flags the driver fetches once
// per request through the sink, and the named options the rules test by name
// and expected value.
//
// On the plain ITranslator::Translate path there is no COutputSink, so every
// named option answers false and only the host sink's flags reach the engine;
// on the wide-text path (outer object present) every named option answers
// false too; on the text-object path the source text object's properties
// answer, cached for the request (COutputSink::QueryOption).
#pragma once

#include <cstdint>

#include "platform/text/utf.h"

namespace zelvo {

struct CEngineFrame;

// Bits of the engine's optionFlags.
constexpr int32_t OPTION_ALTERNATIVE_VARIANTS = 0x4;  // write the alternatives out
constexpr int32_t OPTION_TRANSLIT_UNKNOWN = 0x8;      // transliterate words missing from the dictionary
constexpr int32_t OPTION_LONG_VARIANTS = 0x10;        // long variants
constexpr int32_t OPTION_NEXT_PARAGRAPH = 0x10000;    // the text is the next paragraph

// The named options the rules of this engine ask, with the only expected
// values they compare with (null: asked without an expected value).
struct NamedOption {
  const char* name;
  const char* values[2];
};
inline constexpr NamedOption kNamedOptions[] = {
    {"TranslationOfLetters", {"yes", nullptr}},
    {"QuantityOfTranslations", {"Quantity_All", nullptr}},
    {"Imperative1", {"Imperative", nullptr}},
    {"GenderForJe", {"feminine", "both"}},
    {"PastTense", {"both", "PastTense"}},
    {"SelectSubject1", {"Subj_HeSheIt", "Subj_You"}},
    {"SelectSubject2", {"Subj_I", "Subj_You"}},
    {"ReductionForm", {"reduction", "reduction_negation"}},
    {"LONG_VARIANTS", {nullptr, nullptr}},
};
static_assert(sizeof(kNamedOptions) / sizeof(kNamedOptions[0]) == 9);

// False without a COutputSink or with an outer object; else the sink's
// cached answer. `expected` null asks whether the option is set at all.
bool IsOptionSet(CEngineFrame* engine, const char* name, const char* expected);

// Host string order: 0 when equal (both null too); only a null: -1, only b
// null: 1; else the difference of the first differing units, or -1 / 1 when
// one is a prefix of the other.
int CompareHostStrings(const WCHAR* a, const WCHAR* b);

}  // namespace zelvo
