// The stage trace of the debugging switch: the word records after the lexical
// stage, the groups of the main pass when a clause closes, each clause's
// records after its transfer and finishing, and the word records after the
// post-pass, written as UTF-8 lines ("== " headers) to the engine's
// traceStream, so a wrong Spanish sentence can be traced to the stage that
// made it.
//
// The trace is off (traceStream null) unless the environment variable
// ZELVO_STAGE_TRACE is "1" when the engine is created; it then goes to
// standard error. Writing never changes the sentence.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/trace_text.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CEngine;

// The texts of the trace points (engine text converted to UTF-8), each with a
// header line; empty when the engine has no word records.
std::string DescribeWordRecords(CEngine* engine, const char* stage, int16_t first, int16_t last);
std::string DescribeGroups(CEngine* engine);

// Write the texts above to traceStream; nothing when it is null.
void TraceWordRecords(CEngine* engine, const char* stage, int16_t first, int16_t last);
void TraceGroups(CEngine* engine);

}  // namespace en_es
