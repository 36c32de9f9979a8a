// The record of one output word of a window, filled by the translate driver
// and read by the output assembly, and the output assembly's state in the
// engine.
//
// The engine holds kOutputWordCount records, numbered from 1; record 0 stands
// before the first word (the lexical phase marks it). The record after the
// last filled one has grammarCode[0] == 0. The fields the driver fills are
// fixed here; the output assembly completes the record and its state with
// what it keeps.
#pragma once

#include <cstdint>

constexpr int kOutputCodeArea = 1024;
constexpr int kOutputVariantMax = 50;   // code, form and homonym pairs of a record
constexpr int kOutputWordIdSlot = 49;   // codes[49] holds the word id when codes[48] is 0
constexpr int kOutputCodeHead = 30;     // grammar-code characters the record carries
constexpr int kOutputRecordMax = 249;   // records a window fills

struct OutputWord {
  int16_t endPos = 0;                      // the word's endPos (window position)
  char grammarCode[kOutputCodeArea] = {};  // first 30 of the first reading's code, NUL at 30;
                                           // 28 = enclosure mark, 29 = case mark
  char text[kOutputCodeArea] = {};         // translation text of the word (at most 1023)
  int16_t value = 0;                       // the output assembly's
  int16_t codes[kOutputVariantMax] = {};   // per translation in reading order; 0 ends
  int16_t forms[kOutputVariantMax] = {};
  int16_t homonyms[kOutputVariantMax] = {};  // the reading's tag
};

// Counters and small buffers of the output assembly.
struct COutputAssemblyState {
  int16_t placeholder = 0;
};
