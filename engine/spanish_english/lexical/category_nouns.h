// Category names of the host's reserved words to noun codes.
//
// A reserved word the host hands over (ITranslationSink::GetReservedWordEntry)
// carries a category name as text where a dictionary entry has its feature
// area; CategoryToNounCode turns it into the feature bytes of a noun, so the
// word becomes an ordinary noun reading. Names are the host's, compared
// exactly (engine text, code page 850).
#pragma once

#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

class CEngine;
struct DictEntryRecord;

// Rewrites the record's feature area in place when it holds one of the five
// category names (the first of the table found anywhere in the text decides):
// bytes 0..19 become the noun template "n00000000" and blanks with value 12
// (both numbers and genders) at byte 2 and '!' at byte 3, bytes 20..1022 '0'
// (empty) but byte 39 blank (no second block), and the category's semantic
// letters go to bytes 8 and 32. Unknown names leave the record unchanged.
// The engine argument is not read; a null record is ignored.
void CategoryToNounCode(CEngine* engine, DictEntryRecord* record);

}  // namespace es_en
