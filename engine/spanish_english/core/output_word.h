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
#include <memory>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

constexpr int kOutputCodeArea = 1024;
constexpr int kOutputVariantMax = 50;   // code, form and homonym pairs of a record
constexpr int kOutputWordIdSlot = 49;   // codes[49] holds the word id when codes[48] is 0
constexpr int kOutputCodeHead = 30;     // grammar-code characters the record carries
constexpr int kOutputRecordMax = 249;   // records a window fills
// Only the code head and its NUL are ever read, so the grammar-code area is
// cut to them: a 1024-byte area would cost every engine 250 KB it never uses.
constexpr int kOutputCodeHeadArea = 32;
static_assert(kOutputCodeHeadArea > kOutputCodeHead, "the code head and its NUL fit the area");

struct OutputWord {
  int16_t endPos = 0;                          // the word's endPos (window position)
  char grammarCode[kOutputCodeHeadArea] = {};  // first 30 of the first reading's code, NUL at 30;
                                               // 28 = enclosure mark, 29 = case mark
  char text[kOutputCodeArea] = {};         // translation text of the word (at most 1023)
  int16_t value = 0;                       // the output assembly's
  int16_t codes[kOutputVariantMax] = {};   // per translation in reading order; 0 ends
  int16_t forms[kOutputVariantMax] = {};
  int16_t homonyms[kOutputVariantMax] = {};  // the reading's tag
};

// The output assembly's per-word working storage; defined by the output
// stage, made once per engine on first use.
struct COutputWorkspace;

// Counters and small buffers of the output assembly. Sizes are 32-bit here;
// the output text never passes kOutputTextMax characters, so its length and
// positions fit the 16-bit fields of the host interfaces.
constexpr int kOutputBlockSize = 1024;
constexpr int32_t kOutputTextMax = 32767;
struct COutputAssemblyState {
  int16_t placeholder = 0;
  int32_t outputBlocks = 0;    // 1024-byte blocks of the engine's outputText
  int32_t outputCapacity = 0;  // outputBlocks * 1024
  int32_t outputUsed = 0;      // characters written so far
  int32_t capCursor = 0;       // next character of capBuffer to look at
  int16_t sentenceStart = 0;   // 1 while the next word begins a sentence
  char capBuffer[kOutputBlockSize + 2] = {};
  std::shared_ptr<COutputWorkspace> workspace;
};

}  // namespace es_en
