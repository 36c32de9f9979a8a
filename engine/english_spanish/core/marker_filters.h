// Marker letters of translation groups: tests on a translation text and
// filters that keep or drop the marked groups of a looked-up entry.
//
// A group is one alternative of the text (ended by '#'); its marks are the
// bytes before the TAB at its start. A marker byte anywhere else (behind the
// TAB, or in a group without TAB) does not count. The filters parse the entry
// into an alternatives list and write text and arrays back only when they
// kept a group; they answer 1 then, and 0 with the entry unchanged otherwise.
// A filter never removes the last group.
#pragma once

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// Every marker the lexical stage filters or strips wholesale (0xF8 and 0xFE
// stand twice).
inline constexpr char ALL_VARIANT_MARKS[] =
    "\x03\x05\x06\x11}_>^\xF8\\\x10\xFE\xB0\xB9\xBA\xBB\x0F\x14\xBC\xB1\x19\xBD\xBE"
    "SVWZGR1234$=|!%+~"
    "\xFB\xF8\xFE\x7F\xCE])\x1D\xB8\x1A";
static_assert(sizeof(ALL_VARIANT_MARKS) == 51);

// Some group carries m.
int HasVariantMarker(CEngine* engine, const char* text, char m);
// Some group carries a marker of the set.
int HasVariantMarkerInSet(const char* text, const char* set);
// Some group carries none of the set's markers; 0 for a text without '#'.
int HasVariantMarkerInSetOf(CEngine* engine, const char* text, const char* set);
int HasEntryVariantMarker(CEngine* engine, const DictEntryRecord* entry, char m);

// Keeps the groups marked m, which lose the mark (and their TAB when no mark
// is left).
int FilterEntryVariantsByMarker(CEngine* engine, DictEntryRecord* entry, char m);
// Drops the groups marked m.
int FilterDictEntryVariantsByMarker(CEngine* engine, DictEntryRecord* entry, char m);
int FilterRawEntryVariantsByMarker(CEngine* engine, LookupRecord* entry, char m);
// Keeps the groups that carry a marker of the set; the marks stay.
int KeepVariantsWithAnyMarker(CEngine* engine, DictEntryRecord* entry, const char* set);
// Drops the groups that carry a marker of ALL_VARIANT_MARKS.
int DropMarkedEntryGroups(CEngine* engine, DictEntryRecord* entry);
// Empties every group's marks when some group carries one of ALL_VARIANT_MARKS.
int ClearVariantMarks(CEngine* engine, DictEntryRecord* entry);

}  // namespace en_es
