// The translate driver of the English-to-Spanish engine and the known-word
// check.
//
// TranslateText is where every translating operation ends: it copies the
// caller's text (engine text, code page 850; at most its first 32747
// characters are translated), cuts the copy into windows and runs each window
// through the lexical stage, the word records, the later stages (through the
// engine's stage hooks) and the output assembly; each window's text and word
// offsets go to the sink (the host's ITranslationSink, or the engine's
// COutputSink when one is given). Failures of the sink are ignored; the
// driver has no result. It runs under the translator's object lock and keeps
// its state in the engine.
#pragma once

#include <cstdint>

#include "engine/core/window_loop.h"
#include "engine/english_spanish/core/framework_names.h"

namespace zelvo {
class COutputSink;
struct ITranslationSink;
}  // namespace zelvo

namespace en_es {

class CEngine;

// text may be null (translated as empty). sink and adapter may be null.
void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* adapter);
// 1 when the dictionary knows the word, directly or in lower case; else 0.
// Leaves no word list and the single-word mode 0.
int16_t CheckKnownWord(CEngine* engine, const char* word);
// The test behind CheckKnownWord; needs the engine's word list.
int16_t LookUpWholeWord(CEngine* engine, const char* word);

}  // namespace en_es
