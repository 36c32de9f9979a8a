// Numbers in context and the verbal double keys of compound parts.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// The number token at the current word in its context: a year after a year
// noun or with the preposition before it, a possessive ending after a noun,
// the numbers after a noun that takes them, and "10p". 1 when the list or the
// token changed; the current word may step back.
int16_t TranslateApproximateQuantity(CEngine* engine);
// A part entry whose code key (two characters, changed) is a verbal double
// key is reduced to its non-verbal reading; other keys leave it as it is.
void SplitVerbalToken(CEngine* engine, char* key, DictEntryRecord* entry);

}  // namespace en_es
