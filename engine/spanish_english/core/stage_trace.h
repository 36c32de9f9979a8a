// The stage trace of the debugging switch: the sentence after the lexical
// phase, each clause frame after its synthesis and the output words before
// assembly, written as UTF-8 lines to the engine's traceStream, so a wrong
// translation can be traced to the stage that made it.
//
// The trace is off (traceStream null) unless the environment variable
// ZELVO_STAGE_TRACE is set to "1" when the engine is created; then it goes to
// standard error. The callers test traceStream themselves, so the normal path
// pays one pointer test per stage. Writing never changes the sentence.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/trace_text.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;

// The texts of the three stages (engine text converted to UTF-8). Each starts
// with a header line naming the stage and ends with a newline; empty when the
// engine has no sentence (or no records).
std::string DescribeSentence(CEngine* engine, const char* stage);
std::string DescribeClauseFrame(CEngine* engine, int16_t level, char mode);
std::string DescribeOutputWords(CEngine* engine);

// Write the texts above to traceStream; nothing when it is null.
void TraceSentence(CEngine* engine, const char* stage);
void TraceClauseFrame(CEngine* engine, int16_t level, char mode);
void TraceOutputWords(CEngine* engine);

}  // namespace es_en
