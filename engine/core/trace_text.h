// Text of the stage trace, shared by both engines: engine text to UTF-8, the
// head of a grammar code, and the stream the debugging switch writes to.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zelvo {

// Engine text (code page 850) to UTF-8; with showMarks, bytes below a blank
// are shown as \xNN (the rules use them as marks inside translations).
std::string TraceTextToUtf8(const char* text, size_t length, bool showMarks = false);
// The first `width` characters of a grammar code, trailing blanks and NULs cut.
std::string TraceCodeHead(const char* code, size_t width, bool showMarks = false);
// stderr when the environment variable ZELVO_STAGE_TRACE is "1", else null.
std::FILE* StageTraceStreamFromEnvironment();
// Write text to the stream and flush; nothing when it is null or text empty.
void WriteTraceText(std::FILE* stream, const std::string& text);

// One trace point of an engine: what describe() gives goes to the engine's
// traceStream; while the trace is off describe is not run.
template <class Engine, class Describe>
void TraceStage(Engine* engine, Describe&& describe) {
  if (engine != nullptr && engine->traceStream != nullptr) WriteTraceText(engine->traceStream, describe());
}

}  // namespace zelvo
