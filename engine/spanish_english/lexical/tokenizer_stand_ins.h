// Operations of later stages that the tokenizer calls, declared here until
// their owners land. Each is defined in tokenizer_stand_ins.cpp, weak, with the
// least behaviour the tokenizer needs; its owner's definition replaces it (the
// owner moves the declaration into its own header and deletes both entries).
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

class CEngine;

// A word with the prefix "re" translated from its stem: 1. Stand-in: 0.
int16_t TranslateRePrefix(CEngine* engine, const char* text, DictEntryRecord* record);
