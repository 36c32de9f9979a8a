// English word forms of translations, from the paradigms of the dictionary
// database (the FLEX data).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "platform/com/com.h"

namespace es_en {

class CEngine;

// The text of form `index` of paradigm `code`: its ending, or "&" when the
// paradigm has no such form; at most 255 characters (out holds 256 bytes).
// A code or index of 0 or below fails without asking the database; on any
// failure out is empty.
HRESULT GetDictionaryText(CEngine* engine, char* out, int16_t code, int16_t index);

// The word form of a translation with stem `stem`, paradigm `code` and
// requested form `form` into out (at most 1024 characters and a NUL):
//   code 32000 (fixed text): the stem;
//   a form above 1000 counts without its thousands (the flag ranges of a
//     translation's form);
//   a form of the paradigm's range: the stem and the form's ending;
//   a form the paradigm lacks: "&" when flags bit 1 (2) is set, else the stem.
void BuildWordForm(CEngine* engine, const char* stem, int16_t code, int16_t form, char* out,
                   uint32_t flags);

}  // namespace es_en
