// Inside the output text assembly: the per-word working storage (made once
// per engine, kept in its output state) and the steps the assembly files
// share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/spanish_english/core/alternatives_list.h"
#include "engine/spanish_english/core/output_word.h"

namespace es_en {

class CEngine;

// One part of the word being written.
struct COutputPart {
  std::string text;    // as cut from the template
  char separator = 0;  // '&' or '#' as written in the template
  char working = 0;    // the separator written behind it (0: none yet)
  std::string output;  // the part's English text
  int joinHolder = -1;  // last part of its alternative, at or behind it, with a join byte
  int16_t code = 0;
  int16_t form = 0;
};

struct COutputWorkspace {
  COutputWorkspace();
  COutputPart parts[kAlternativePartsMax];
  int partCount = 0;
  std::vector<std::string> alternativeTexts;  // the word's alternatives, when it has several
  std::string collecting;                     // the alternative being collected
};

namespace spanish_english {

// The window-wide state of one assembly.
struct CWordWriter {
  CEngine* engine;
  COutputWorkspace& work;
  int w = 0;                // the output word being written (1-based)
  int firstWordIndex = 1;   // counts up while words begin a sentence
  bool longVariants = false;  // the named option "LONG_VARIANTS"
};

// The output word w of the window (1-based); the empty record for an index
// outside the window.
const OutputWord& WordAt(const CEngine* engine, int w);

// Sentence capitalisation of part o of the word (the output text may change).
void CapitalizeSentenceStart(CWordWriter& writer, int o);
// Case marks of part o; c is where capitals may begin in its output text.
void ApplyCaseMark(CWordWriter& writer, int o, int32_t c);

// The output text: append (growing it; false when it would not fit), the
// last character, and dropping a blank that ends it.
bool AppendOutput(CEngine* engine, const char* text, int32_t length);
char LastOutputChar(const CEngine* engine, int32_t back = 1);
void DropTrailingBlank(CEngine* engine);
// The tidy passes over the finished window text (blanks around punctuation,
// doubled blanks, stray commas, the hash marker).
void TidyOutputText(CEngine* engine);

}  // namespace spanish_english

}  // namespace es_en
