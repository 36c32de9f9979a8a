// The start of the output stage's template parse: the marks of the record's
// grammar code that decide how an output word's template is read.
#pragma once

#include <cstdint>

namespace es_en {

struct AlternativesList;

// Prepares list for the template of one output word and parses it
// (ParseAlternatives): the list's enclosure mark := sourceCode[28]; leading
// marks are kept in the text of a number (code position 28 'N', positions 1
// and 2 '0', or position 28 0xE9 on a '.' or 0xE9 word) and of a text that
// begins with '$'. sourceCode is the OutputWord's grammarCode (30 bytes).
// values: the forms followed by the homonym tags (i16[100]). The parse's
// answer: 1, or 0 with the list invalid.
int BeginTemplateParse(AlternativesList* list, const char* text, const int16_t* codes, const int16_t* values,
                       const char* sourceCode);

}  // namespace es_en
