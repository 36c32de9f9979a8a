// The record of one output word of a window, filled by the translate driver and
// read by the output assembly, and the output assembly's state in the engine.
//
// The fields the driver fills are fixed here; the output assembly completes the
// record and its state with what it keeps.
#pragma once

#include <cstdint>

constexpr int kOutputCodeArea = 1024;
constexpr int kOutputVariantMax = 50;

struct OutputWord {
  int16_t endPos = 0;
  char grammarCode[kOutputCodeArea] = {};  // first 30 of the first reading's code
  char text[kOutputCodeArea] = {};         // translation text of the word
  int16_t value = 0;
  int16_t codes[kOutputVariantMax] = {};
  int16_t forms[kOutputVariantMax] = {};
  int16_t homonyms[kOutputVariantMax] = {};
};

// Counters and small buffers of the output assembly.
struct COutputAssemblyState {
  int16_t placeholder = 0;
};
