// The engine a translation target drives, as its build chooses it: the
// Spanish-to-English one, or with ZELVO_FUZZ_ENGLISH_SPANISH the
// English-to-Spanish one. The module, data and dictionary paths come from
// the build (ZELVO_FUZZ_ENGINE_MODULE, ZELVO_FUZZ_DATA_DIR,
// ZELVO_FUZZ_DICTIONARY_DIR).
#pragma once

#include <cstdint>

#include "engine/core/itranslator.h"

namespace fuzz {

struct FuzzEngine {
  const char* prefix;         // the direction's prefix, also its dictionaries'
  const char16_t* widePrefix;
  const char16_t* name;       // the direction's display name
  uint32_t dirId;             // source language in the low word, target in the high
  CLSID clsid;
};

#if ZELVO_FUZZ_ENGLISH_SPANISH
inline constexpr FuzzEngine kFuzzEngine = {"ES", u"ES", u"English-Spanish", 0x00200001,
                                           zelvo::CLSID_EnglishSpanishEngine};
#else
inline constexpr FuzzEngine kFuzzEngine = {"SE", u"SE", u"Spanish-English", 0x00010020,
                                           zelvo::CLSID_SpanishEnglishEngine};
#endif

}  // namespace fuzz
