// Output assembly: the word records of a window, after the later stages have
// rewritten them, become the window's Spanish text in engine->outputText
// (code page 850, new[]; the driver frees it with delete[]), with one output
// span per word in the word-information table.
//
// The driver calls, per window, CompactWordRecords and then
// AssembleOutputText. Lengths and positions of the output are 32-bit inside
// the engine (outputSize, outputCapacity); only the length handed out for the
// sink is 16-bit, and a window whose output would pass 32767 characters is cut
// there so the length cannot wrap.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct AlternativesList;

inline constexpr int32_t kOutputBlock = 1024;
inline constexpr int32_t kOutputSinkMax = 32767;

// Removes the words without a translation (their word-information records get
// state 2, the group end positions are lowered), sets the long-variants
// option bit and tidies every word's alternatives.
void CompactWordRecords(CEngine* engine);
// Builds the window's text; *length receives its length (at most 32767).
void AssembleOutputText(CEngine* engine, int16_t* length);
// Frees the output buffer (null is fine); size and capacity become 0.
void FreeWindowOutput(CEngine* engine);

// Removes the alternatives whose Spanish text equals an earlier one's.
void DropDuplicateAlternativeForms(CEngine* engine, AlternativesList* list);
// DropDuplicateAlternativeForms, then the variant properties of word i.
void TidyWordAlternatives(CEngine* engine, AlternativesList* list, int16_t i);

// Replaces count characters at position by text, growing the buffer and
// shifting the later output spans; 0 (nothing changed) for a negative
// position or count, position + count past the output, or no memory.
int ReplaceWindowOutput(CEngine* engine, int32_t position, int32_t count, const char* text);
// Adds one 1024-byte block; 0 when it cannot be had.
int GrowWindowOutput(CEngine* engine);

// In the work text from the case cursor: the next letter past quotes, blanks,
// TAB, '/', '`' and opening brackets is put in capitals (up to the first '/'
// for a slash word), the cursor moves past it and the capitalise-next flag is
// cleared. 1 when a character was changed.
int CapitaliseNextLetter(CEngine* engine, const char* code);
// The closing partner of a quote, '*', '+' or bracket; '0' for others.
char GetClosingMark(CEngine* engine, char ch);
// Position 4 '1' of a gives position 5 '1'; position 30 'L' of b becomes a
// blank; answers value.
int AdjustOutputCodes(int value, char* a, char* b);

}  // namespace en_es
