// The analysis of one English word (or a word that begins a dictionary
// phrase in the window) for the compound, slash-word and hyphenated-word
// analyses: the word as written, in lower case and capitalised, hyphens read
// as blanks, a final period, the endings "s", "es", "ies" and "'s", the
// P/R/S re-coding, ordinals, currency amounts, plain numbers and numbers
// with units.
//
// Each routine writes into the entry the caller passes, uses the token at
// the current word index as its work place (it holds a literal entry of the
// word after AnalyseSingleWord's first step), and sets the engine's case
// letter (tokenCase: 'C' capitals, 'L' capital first letter) and token class
// letter ('W', or 'H' for numbers). The flag argument has no effect on the
// result (1 from the compound analyses, 0 from the hyphen split).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

class CEngine;

// Results of AnalyseSingleWord.
inline constexpr int kWordNotFound = 0;
inline constexpr int kWordFound = 1;
inline constexpr int kWordRecoded = 5;  // a P/R/S-coded form re-coded
inline constexpr int kWordNounEnding = 6;  // a noun with a plural ending or "'s"

// 0, 1, 5 or 6. The text is changed in place only while a final period is
// tried.
int AnalyseSingleWord(CEngine* engine, char* text, DictEntryRecord* entry, int flag);
// 1 for the longest phrase that begins with the word and ends at a blank of
// the window (the scan position then moves to its end); otherwise the
// result of AnalyseSingleWord.
int AnalysePhraseOrWord(CEngine* engine, char* text, DictEntryRecord* entry, int flag);
// AnalyseSingleWord (compound flag bit 4) or AnalysePhraseOrWord, then the
// derivational prefixes: 0, 1, or the result of the routine it ran.
int AnalyseWord(CEngine* engine, char* text, DictEntryRecord* entry, int flag);

// The compound flag word as it was on entry, given back on every way out, so
// that no later word of the window is analysed as a single word.
class CompoundFlagsGuard {
 public:
  explicit CompoundFlagsGuard(CEngine* engine) : engine_(engine), saved_(engine->compoundFlags) {}
  ~CompoundFlagsGuard() { engine_->compoundFlags = saved_; }
  CompoundFlagsGuard(const CompoundFlagsGuard&) = delete;
  CompoundFlagsGuard& operator=(const CompoundFlagsGuard&) = delete;

 private:
  CEngine* engine_;
  int16_t saved_;
};

}  // namespace en_es
