// The output stage of a text window, after the framework has filled the
// window's OutputWord records (engine->outputWords, 1-based, wordCount of
// them): ApplyReductionForm reworks the templates, AssembleOutputText
// joins them into the English text in engine->outputText with one target
// span per word; both are phases of the translate driver.
//
// Engine text is code page 850. The output text never passes kOutputTextMax
// characters; a piece that would pass it is left out. A buffer that cannot be
// allocated ends the request through FatalStop (E_OUTOFMEMORY to the host).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
struct AlternativesList;
struct OutputWord;

// Clean-up of OutputWord records 1..wordCount before the sentence goes.
void ApplyReductionForm(CEngine* engine);
// Joins the OutputWord records into the window's target text: outputText
// (allocated with new[]; the driver deletes it with delete[] after sending),
// *outputLength its length; one output span per output word in wordInfo;
// leadingBlanks blanks before the first window's text, trailingBlanks after
// the last; clears firstWindow.
void AssembleOutputText(CEngine* engine, int16_t* outputLength);

namespace spanish_english {

// Class-code position p (1 to 28; 1 is the part-of-speech letter or the
// punctuation mark itself, grammar-code index 0) of an output word; 0
// outside that range.
char ClassCodeAt(const OutputWord& word, int p);
// The word's enclosure and case marks as the record carries them.
char EnclosureMarkOf(const OutputWord& word);
char CaseMarkOf(const OutputWord& word);
// The word id the record carries in codes[49] (0 when codes[48] is set).
int32_t OutputWordId(const OutputWord& word);

// The English form of one part (BuildWordForm): the stem with the ending of
// the requested form, or the text itself for fixed text.
void InflectPart(CEngine* engine, const char* text, int16_t code, int16_t form, char* out);

// Drops every alternative that reads like an earlier one.
void DropDuplicateAlternatives(CEngine* engine, AlternativesList* list);
// DropDuplicateAlternatives, then ExportWordVariants for output word index;
// the export's answer.
int ExportAlternatives(CEngine* engine, AlternativesList* list, int index);

// Adds one 1024-byte block to the output text, keeping its text. 0 when the
// text would pass kOutputTextMax; out of memory stops the request.
int GrowOutputBuffer(CEngine* engine);
// Upper-cases the first letter at or behind capCursor of capBuffer (passing
// quotes, brackets, blanks and tabs), clears sentenceStart and leaves
// capCursor behind it; at the end of capBuffer changes nothing but capCursor.
void CapitalizeNextLetter(CEngine* engine);
// Replaces count characters at position of the output text by text and moves
// the target spans behind it. 0 (nothing changed) for a bad position or
// count or when the result would not fit; 1 done.
int ReplaceOutputText(CEngine* engine, int32_t position, int32_t count, const char* text);

}  // namespace spanish_english

}  // namespace es_en
