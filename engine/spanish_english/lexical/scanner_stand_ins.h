// Operations of later stages that the compound rules call, declared here
// until their owners land. Each is defined in scanner_stand_ins.cpp, weak,
// with the least behaviour these callers need; the owner's definition replaces
// it (the owner moves the declaration into its own header and deletes both
// entries here).
#pragma once

#include <cstdint>

class CEngine;

// The PREFIX table's English for a Spanish prefix: when text (a buffer of at
// least 11 bytes) is the first string of a record, it is replaced by the
// record's second string and 1 is the answer; 0 otherwise. Stand-in: reads
// the loaded table itself.
int16_t TranslatePrefix(CEngine* engine, char* text);
