// Operations of later stages that the tokenizer calls, declared here until
// their owners land. Each is defined in tokenizer_stand_ins.cpp with the least
// behaviour the tokenizer needs; its owner moves the declaration into its own
// header and deletes both entries here.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

class CEngine;

// An ordinal numeral token ("1o", "3a") made into its word: 1. Stand-in: 0.
int16_t RecognizeOrdinalNumeral(CEngine* engine, const char* text);
// A word with the prefix "re" translated from its stem: 1. Stand-in: 0.
int16_t TranslateRePrefix(CEngine* engine, const char* text, DictEntryRecord* record);
// The readings of the class at position take the plural. Stand-in: nothing.
void ForcePluralAt(CEngine* engine, int16_t position, char cls);
