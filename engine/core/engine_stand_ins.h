// Operations of later stages that the translator calls, declared here until
// their owners land. Each is defined in engine_stand_ins.cpp with the least
// behaviour the translator needs; its owner moves the declaration into its own
// header and deletes both entries here.
#pragma once

#include <cstdint>

#include "engine/core/word_form.h"  // BuildWordForm, which landed there
#include "engine/spanish_english/core/framework_names.h"

namespace zelvo {

class CStr;
class COutputSink;
struct ITranslationSink;

}  // namespace zelvo

namespace es_en {

class CEngine;

// Defined by the engine module's lexical analysis (the Spanish one:
// engine/spanish_english/lexical/quote_pairs.cpp), which the framework calls:
// 1 when the dictionary look-up, or the analysis of a missing word, knows the
// word (lowered once when it was capitalised).
int16_t LookUpSingleWord(CEngine* engine, const char* word);
// The phrase step: `in` (length-prefixed) made a C string in place, `out` a
// length-prefixed copy of at most 255 characters.
void CopyPascalText(CEngine* engine, char* in, char* out);


// The case class of a text: ' ' empty; 'C' at least two characters, all
// upper-case letters in the mode; 'L' the first one is; else ' '.
char GetCaseClass(const CStr& text, int mode);

}  // namespace es_en
