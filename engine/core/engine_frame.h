// The part of an engine context that the framework's own routines read and
// write: the window cutter, the sink calls, the option tests and the prescan.
//
// Each engine module has its own CEngine with its own fields; both derive
// from CEngineFrame, so the framework serves either without knowing the rest.
// The frame covers the request's sink and output adapter, the option flags,
// the window buffer and its counters, the scan position of the lexical
// analysis, and the word-information table's position maps and output items
// (CWordInfoMaps). The engine's construction sets `maps` to its table and
// `window` to its buffer.
#pragma once

#include <cstdint>
#include <vector>

struct IUnknown;

namespace zelvo {

struct ITranslationSink;
class COutputSink;
class CWordInfoMaps;

constexpr int kCarryTextSize = 1000;

struct CEngineFrame {
  // ---- Request objects -------------------------------------------------------
  ITranslationSink* sink = nullptr;   // the caller's sink during a request
  IUnknown* outerObject = nullptr;    // outer object of the wide-text path
  COutputSink* outputSink = nullptr;  // set on text-object and wide paths
  int32_t optionFlags = 0;            // GetOptionFlags of the request
  int32_t prescanResult = 0;          // PrescanText: 1 when the input ends a sentence
  CEngineFrame* sinkEngine = nullptr;  // what PutSourceWord receives as its engine

  // ---- Window cutter ---------------------------------------------------------
  char* window = nullptr;  // the engine's window buffer
  int16_t firstWindow = 0;
  int16_t leadingBlanks = 0;
  int16_t trailingBlanks = 0;
  int16_t outputLength = 0;
  int16_t windowLength = 0;
  int16_t endOfInput = 0;
  int16_t carryLength = 0;
  int16_t nextSourcePos = 0;
  char carryText[kCarryTextSize] = {};
  int16_t scanPos = 0;  // window position the lexical analysis reads next (0-based)

  // ---- Word information ------------------------------------------------------
  CWordInfoMaps* maps = nullptr;  // the engine's table; never null once built
  // The word offsets one window sends, kept so each window refills the same
  // block (four values per output item of a window; emptied before each use).
  std::vector<int32_t> wordOffsets;
};

}  // namespace zelvo
