// The host's reserved words as dictionary entries.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
struct DictEntryRecord;

// The reserved-word entry at position decoded into out, its category name
// made a noun grammar code; 1, or 0 when the sink has no entry.
int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out);

}  // namespace es_en
