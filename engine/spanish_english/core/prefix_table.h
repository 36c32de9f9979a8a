// The PREFIX table: 40 Spanish prefixes with the English text that replaces
// them, and their grouping (a prefix heads the longer prefixes that start with
// it). Process-wide, loaded once by the first engine and freed with the last.
//
// File: 40 records of 19 bytes, strictly ascending by prefix in byte order.
// Bytes 0-7: length byte and at most 7 characters (the prefix); bytes 8-18:
// length byte and at most 10 characters. In memory both strings are turned
// into C strings in place (prefix at offset 0, second string at offset 8).
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

constexpr int kPrefixRecords = 40;
constexpr int kPrefixRecordSize = 19;
constexpr int kPrefixFileSize = kPrefixRecords * kPrefixRecordSize;  // 760
constexpr int kPrefixMaxLength = 7;
constexpr int kPrefixTextMaxLength = 10;
constexpr int kPrefixTextOffset = 8;

// The 760-byte image; null while not loaded.
extern char* g_Spk;
// Per record: a head holds the number of records that follow in its group; a
// member the negative distance back to its head (head index - own index).
extern int32_t* g_piPrefGroup;

// Loads the file. 0; -21 ": cannot open pref"; -22 ": pref read error" (short
// file, or a length byte beyond its field); -30 ": prefs must be sorted"; 40
// when the tables cannot be allocated. A previous table is freed first.
int16_t LoadPrefixes(const char* name);

void FreePrefixes();

inline const char* PrefixAt(int i) { return g_Spk + i * kPrefixRecordSize; }
inline const char* PrefixTextAt(int i) { return g_Spk + i * kPrefixRecordSize + kPrefixTextOffset; }

}  // namespace es_en
