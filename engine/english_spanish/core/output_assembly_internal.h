// Helpers shared by the files of the output assembly.
#pragma once

namespace en_es {

class CEngine;

// Appends text to the window output (ReplaceWindowOutput at its end).
void AppendOutput(CEngine* engine, const char* text);
// The clean-up of the whole output: spacing around punctuation, double
// blanks, stray commas, "7gN5dS", the final blank and the trailing blanks.
void CleanUpWindowOutput(CEngine* engine);

}  // namespace en_es
