// Members of the engine context whose owners have not landed yet, in their
// smallest working form: construction, defaults and clearing only. Each owner
// replaces its type here with the real one behind the same name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants

class COutputSink;
struct ITranslationSink;

namespace en_es {

class CEngine;


// ---- Services of the later parts of the engine ------------------------------

// The word-information service; both answer 0 (nothing written) for now.
int32_t GetWordInfo(CEngine* engine, int32_t type, const char* word, unsigned char* buffer, int32_t length,
                    int32_t flags);
int32_t GetWordInfoEx(CEngine* engine, int32_t type, const char* word, unsigned char* buffer, int32_t length,
                      int32_t* status, int32_t flags);
// The Spanish word form of the stem (out: 1025 bytes): for now the stem and
// the paradigm's form text; "&" for a missing form, the stem alone for
// paradigm 32000, a form above 1000 read as form - 1000.
void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t options);
// Copies at most 255 characters of text into out (256 bytes); the
// transliteration step, which changes nothing in this engine.
void CopyShortText(CEngine* engine, const char* text, char* out);

// Framework services of the output assembly that have no version for this
// engine yet.
// 1 when word i's translation starts with one of the output adapter's
// reserved texts followed by '&'.
int16_t HasReservedPrefix(CEngine* engine, int16_t i);
// 1 when an output adapter is set, no outer object is, and the adapter's
// option cache holds the named option (with the value, when one is given).
int16_t IsOptionSet(CEngine* engine, const char* name, const char* value);

}  // namespace en_es
