// The translate driver's side in the core of the Spanish-to-English engine:
// every translation request ends in TranslateText (driver/translate_driver.h),
// which runs the framework's window loop (window_loop.h) over the engine's
// phases. Here the conversion of the sentence into the OutputWord records the
// output assembly reads.
//
// Sink calls go to the engine's outputSink when it is set, else to its sink;
// their answers are ignored except where noted. Everything runs on the
// caller's thread under the translator's object lock.
#pragma once

#include <cstdint>

#include "engine/core/sink_calls.h"
#include "engine/core/window_loop.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;
class CSentence;
class CWord;
struct OutputWord;

// ---- Steps of a window -------------------------------------------------------

// Positions and alternatives whose first translation is empty or "@" (code
// 32000) go when that translation is all they hold.
void RemoveEmptyTranslations(CEngine* engine);
// One record per alternative of every position, from record 1, at most 249;
// the record after the last gets grammarCode[0] = 0; *count = records filled.
void FillOutputWords(CSentence* sentence, int16_t* count);
// One word into one record (the fields of output_word.h).
void WordToOutputWord(const CWord& word, OutputWord* out);
// The table's dictionary number of every sentence word's record becomes the
// word's first reading's.
void StoreDictNumbers(CEngine* engine);

}  // namespace es_en
