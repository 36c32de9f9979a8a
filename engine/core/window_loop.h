// The window loop every translation request of either engine ends in: the
// request is copied, cut into windows, each window runs through the engine's
// phases, and its target text and word offsets go to the sink (the host's
// ITranslationSink, or the engine's COutputSink when one is given). Sink
// failures are ignored; the loop has no result. It runs under the
// translator's object lock and keeps its state in the engine.
//
// The engine's phases come as a class of static functions (Phases):
//   BeginRequest(e)            the engine's request fields, before the options are read
//   ResetWindowCounts(e)       the word-information counts of a new window
//   PrepareWindows(e, length)  after the version query, before the first window
//   AnalyseWindow(e)           from the cut window to the output records; false
//                              ends the request (earlier windows stay sent)
//   AssembleWindow(e, &length) the output records into outputText (new[])
//   FreeWindow(e)              the window's objects freed and their fields
//                              cleared, also on the way out of a FatalStop
// The engine context names the request fields alike in both engines
// (callerText, callerLength, inputCopy, outputText) besides its CEngineFrame.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/engine_frame.h"
#include "engine/core/kept_tokens.h"
#include "engine/core/module_state.h"
#include "engine/core/sink_calls.h"
#include "engine/core/text_windows.h"
#include "engine/core/version_reply.h"
#include "engine/core/word_info_maps.h"

namespace zelvo {

class COutputSink;
struct ITranslationSink;

constexpr int kRequestMax = 32747;  // characters of a request that are translated

namespace window_loop {

// Frees the window's objects whatever way the window is left.
template <class Engine, class Phases>
class CWindowScope {
 public:
  explicit CWindowScope(Engine* engine) : engine_(engine) {}
  ~CWindowScope() { Phases::FreeWindow(engine_); }
  CWindowScope(const CWindowScope&) = delete;
  CWindowScope& operator=(const CWindowScope&) = delete;

 private:
  Engine* engine_;
};

template <class Engine>
void CopyRequest(Engine* engine, const char* text, int16_t length) {
  delete[] engine->inputCopy;
  engine->inputCopy = new (std::nothrow) char[size_t(length) + 1];
  if (engine->inputCopy == nullptr) FatalStop();
  std::memcpy(engine->inputCopy, text, size_t(length));
  engine->inputCopy[length] = '\0';
}

// The target text and word offsets of the window AnalyseWindow left, to the
// sink; *sent counts the target characters sent before it in the request.
template <class Engine, class Phases>
void SendWindow(Engine* engine, int32_t* sent) {
  engine->outputLength = 0;
  Phases::AssembleWindow(engine, &engine->outputLength);
  if (engine->outputText != nullptr) {
    RestoreKeptMarks(*engine->maps, engine->callerText, engine->callerLength, engine->outputText,
                     engine->outputLength);
    BlankControlCharacters(engine->outputText, engine->outputLength);
  }
  EmitWordOffsets(engine, *sent);
  EmitTranslation(engine, engine->outputText != nullptr ? engine->outputText : "", engine->outputLength);
  *sent += engine->outputLength;
}

template <class Engine, class Phases>
bool RunWindow(Engine* engine, const int16_t* length, int32_t* sent) {
  Phases::ResetWindowCounts(engine);
  NextWindow(engine, engine->inputCopy, length);
  CWindowScope<Engine, Phases> scope(engine);
  if (!Phases::AnalyseWindow(engine)) return false;
  SendWindow<Engine, Phases>(engine, sent);
  return true;
}

// A request's state before its first window: the sinks, the options (asked of
// the sink when askOptions, else left as they are), the window cutter and the
// request copy. Answers the reply of a version query (then nothing is to be
// cut), else null; *length is the request's length.
template <class Engine, class Phases>
std::unique_ptr<char[]> StartRequest(Engine* engine, const char* text, ITranslationSink* sink,
                                     COutputSink* outputSink, bool askOptions, int16_t* length) {
  engine->outputSink = outputSink;
  engine->sink = sink;
  Phases::BeginRequest(engine);
  if (askOptions) GetSinkOptionFlags(engine);
  engine->firstWindow = 1;
  CWordInfoMaps& maps = *engine->maps;
  maps.cutShift = 0;
  maps.carriedCount = 0;
  maps.ResetPositions();
  if (text == nullptr) text = "";
  // The rest of a longer text is dropped.
  *length = static_cast<int16_t>(strnlen(text, kRequestMax));
  engine->callerText = text;
  engine->callerLength = *length;
  CopyRequest(engine, text, *length);
  Phases::ResetWindowCounts(engine);
  return AnswerVersionQuery(engine->inputCopy, *length);
}

// Sends a version query's reply.
template <class Engine>
void SendVersionReply(Engine* engine, const char* reply) {
  EmitTranslation(engine, reply, static_cast<int16_t>(strnlen(reply, kVersionReplySize)));
}

}  // namespace window_loop

// Translates text (NUL-terminated, may be null; only its first 32747
// characters) window by window: per window PutWordOffsets, then
// PutTranslation. A request copy that cannot be allocated ends the request
// through FatalStop.
template <class Engine, class Phases>
void TranslateWindows(Engine* engine, const char* text, ITranslationSink* sink, COutputSink* outputSink) {
  int16_t length = 0;
  if (auto reply = window_loop::StartRequest<Engine, Phases>(engine, text, sink, outputSink, true, &length)) {
    window_loop::SendVersionReply(engine, reply.get());
    return;
  }
  Phases::PrepareWindows(engine, length);
  int32_t sent = 0;
  do {
    if (!window_loop::RunWindow<Engine, Phases>(engine, &length, &sent)) return;
  } while (engine->endOfInput == 0);
}

}  // namespace zelvo
