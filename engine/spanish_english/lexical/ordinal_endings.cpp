// The endings that follow the digits of an ordinal number: "1\xA7", "2\xA6",
// "2da", "3ros", "2nda".
#include <cstring>

#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

namespace {

constexpr const char* kOrdinalEndings[] = {
    "o",  "a",  "os",  "as",  "\xA7", "\xA6", "do",  "da",   "dos",
    "das", "ro", "ra", "ros", "ras",  "ndo",  "nda", "ndos", "ndas",
};

}  // namespace

int16_t IsOrdinalSuffix(CEngine*, const char* text) {
  if (text == nullptr) return 0;
  for (const char* ending : kOrdinalEndings)
    if (std::strcmp(text, ending) == 0) return 1;
  return 0;
}

}  // namespace es_en
