// Steps shared by the compound rule files.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

inline constexpr int16_t kNounNounInGerund = 2;  // compound flag: a noun-noun rule inside a gerund

void TrimBlanks(char* text);
// Keeps the groups marked 'F' (readings meant for compounds), which lose the
// mark; no change when none is marked.
int16_t KeepCompoundReadings(CEngine* engine, DictEntryRecord* entry);
// Drops the marked groups, or normalises the variants when none was marked.
void TidyEntry(CEngine* engine, DictEntryRecord* entry);
// k = 1..4 for the link letters r, s, v, w; 0 otherwise.
int LinkLetterRank(char letter);
// The Spanish preposition of the letter, "con" when it names none.
void PrepositionOrCon(CEngine* engine, char letter, char* link);
// link and a blank before every group.
void PrependLink(CEngine* engine, const char* link, DictEntryRecord* entry);
// Letter (1-based) of the short or long block of class c.
char BlockLetter(CEngine* engine, const DictEntryRecord* entry, char c, int letter, bool extended);

}  // namespace en_es
