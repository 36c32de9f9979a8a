// Numbers in context and the verbal double keys of compound parts.
#pragma once

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// A part entry whose code key (two characters, changed) is a verbal double
// key is reduced to its non-verbal reading; other keys leave it as it is.
void SplitVerbalToken(CEngine* engine, char* key, DictEntryRecord* entry);

}  // namespace en_es
