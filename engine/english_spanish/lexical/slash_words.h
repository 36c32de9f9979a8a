// Words joined by slashes (and/or, his/her, red/green/blue) and words with a
// slash at one end. AnalyseSlashWord (declared with the lexical phase) puts
// the current token's words into the word list; FixNoEntry turns the entry
// of "no" into the fixed adverb.
#pragma once

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

// Trims the headword; the entry of "no" becomes the fixed adverb "no".
void FixNoEntry(CEngine* engine, DictEntryRecord* entry);

}  // namespace en_es
