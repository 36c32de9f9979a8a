// Verb forms with enclitic pronouns attached ("dándole", "cómelo").
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Builds the verb form of stem (kWordFormSize bytes, in place) for the
// infinitive, the gerund or an imperative, writes its written accent and
// appends the clitics first and second; paradigm and form become 32000 and 0.
// 1 when built; 0, nothing changed, for a missing text, a paradigm that is no
// verb paradigm or a form that takes no enclitics.
int16_t AttachEncliticToForm(CEngine* engine, const char* first, const char* second, char* stem, int16_t* paradigm,
                             int16_t* form);

}  // namespace en_es
