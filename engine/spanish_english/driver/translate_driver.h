// The translate driver of the Spanish-to-English engine: every translation
// request ends in TranslateText, which runs the framework's window loop over
// the engine's phases.
#pragma once

#include <cstdint>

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

// TranslateText(texts[i], sinks[i], null) for i from 0 to count - 1 in that
// order, *done counting the requests finished (a failure thrown belongs to
// request *done). Unless the stages are traced or the weights may train, the
// window cut, the tokenizer and the lexical phase run on a second engine of
// this one (made on first use) on a thread of their own, ahead of the stages
// after them: the output is the same.
void TranslateBatch(CEngine* engine, int32_t count, const char* const* texts, ITranslationSink* const* sinks,
                    int32_t* done);

}  // namespace es_en
