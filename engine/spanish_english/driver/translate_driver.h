// The translate driver of the Spanish-to-English engine: every translation
// request ends in TranslateText, which runs the framework's window loop over
// the engine's phases.
#pragma once

#include "engine/spanish_english/core/framework.h"

namespace zelvo {
class COutputSink;
struct ITranslationSink;
}  // namespace zelvo

namespace es_en {

class CEngine;

// Translates text (engine text, NUL-terminated; only its first 32747
// characters) window by window: per window PutWordOffsets, then
// PutTranslation. A request copy, word list or sentence that cannot be
// allocated ends the request through FatalStop (E_OUTOFMEMORY at the module
// boundary); per-window objects are freed on the way out.
void TranslateText(CEngine* engine, const char* text, ITranslationSink* sink, COutputSink* outputSink);

}  // namespace es_en
