// The host's reserved word at a text position as a dictionary entry record.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct DictEntryRecord;

// Asks the host for the reserved-word entry of the text and decodes it into
// out; every reserved-word marker ("AZJQ"/"ZAJQ", digits, one character) in
// its headword and translation is replaced by the text of the sink's table
// entry it names. 1 on success, 0 when the host has no entry or the entry
// does not decode.
int16_t FetchReservedWord(CEngine* engine, const char* position, DictEntryRecord* out);

// The markers of text replaced as above, the result cut to max characters
// (a marker naming no entry stays).
void SubstituteReservedMarkers(CEngine* engine, char* text, int max);

}  // namespace en_es
