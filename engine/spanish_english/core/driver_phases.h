// The phases the translate driver calls for each window. Each engine module
// defines them with its rules (lexical analysis, syntax, transfer, synthesis
// and output assembly).
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;
struct DictEntryRecord;

// Tokenises the window (window, windowLength) into the empty wordList; leaves
// wordCount = the number of words made.
void TokenizeSentence(CEngine* engine);
// The lexical phase; ends with the words moved into sentence, wordList null
// and wordCount = the number of sentence positions.
void RunLexicalPhase(CEngine* engine);
// Moves every word of wordList into sentence (one CWordSlot per position),
// deletes the word list and sets wordList to null.
void BuildSentenceSlots(CEngine* engine);
// Syntax, transfer and synthesis of the window's sentence; leaves the final
// translations in the readings; may delete positions.
void ProcessSentence(CEngine* engine);
// Deletes word `position` of the word list while it exists, else sentence
// position `position` (shifting the positions stored in the engine).
void DeleteWordAt(CEngine* engine, int16_t position);
// Clean-up of OutputWord records 1..wordCount before the sentence goes.
void ApplyReductionForm(CEngine* engine);
// Joins the OutputWord records into the window's target text: outputText
// (allocated with new[]; the driver deletes it with delete[] after sending),
// *outputLength its length; one output span per output word in wordInfo;
// leadingBlanks blanks before the first window's text, trailingBlanks after
// the last; clears firstWindow.
void AssembleOutputText(CEngine* engine, int16_t* outputLength);
// A reserved word's category name in the record's grammar-code area becomes
// a noun grammar code (lexical analysis).
void CategoryToNounCode(CEngine* engine, DictEntryRecord* record);
// Hands the rules of later stages to the earlier stages that run them (the
// stage hooks); called at Initialize, before an engine translates.
void InstallStageHooks();

}  // namespace es_en
