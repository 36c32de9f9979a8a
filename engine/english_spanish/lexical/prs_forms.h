// Readings of words whose English ending was stripped before the look-up:
// 'R' the possessive 's (boy's), 'P' the plural possessive apostrophe
// (boys'), 'S' the plain -s ending. The engine's token class letter records
// the ending; tokens store it folded to 'W', so the code letters written
// here are what tells the later stages about it: noun position 4 'm'
// (plural) and 5 's' (possessive), verb position 4 '8' (third person).
//
// RecodePrsForm, AcceptPhraseMatch and StubPrsPreCheck are declared with
// the phases that call them.
#pragma once

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// 1 when the entry's reading can carry the ending of kind ('P', 'R', 'S' or
// a blank), 0 when the caller must try its next entry.
int AcceptPrsReading(CEngine* engine, char kind, const DictEntryRecord* entry);

}  // namespace en_es
