// The working records of the multi-word entry check (internal to
// phrase_entry_check.cpp and phrase_noun_codes.cpp).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/features.h"

namespace es_en {

class CWord;

namespace lexical {

inline constexpr int kPhraseTextMax = 40;  // characters of a buffer entry's text
inline constexpr int kPhrasePartsMax = 4;

// One entry of the look-up's phrase buffer; only the entries in use are set
// (by the buffer's reading), the others stay unwritten.
struct PhraseEntry {
  char text[kPhraseTextMax + 1];     // the entry's word
  char written[kPhraseTextMax + 3];  // the word as written beyond it, or empty
  bool present;
};

// One inflected word of the phrase.
struct PhrasePart {
  int16_t word = 0;  // 1-based word number in the phrase; 0: no part
  char cls = '0';
  int16_t paradigm = 0;
  int16_t endingLength = 0;
  char ending[kPhraseTextMax + 2] = {};
  char text[kPhraseTextMax + 2] = {};
  bool matched = false;
  bool head = false;
  FeatureMatrix matrix = {};
};

struct CPhraseCheck {
  CEngine* e = nullptr;
  int16_t pos = 0;
  bool sentenceForm = false;
  CWord* word = nullptr;
  const char* hint = "";
  const char* lookupText = "";
  PhraseEntry entries[kPhraseWordMax];
  int16_t entryCount = 0;
  char prepared[87] = {};
  PhrasePart parts[kPhrasePartsMax];
  int16_t headWord = 1;
};

// Steps after the forms: the head's rows into the readings, the verb number,
// the noun-phrase mark and the noun codes borrowed from the noun part.
void ApplyHeadMatrix(CPhraseCheck& check);
void MarkNounPhrase(CPhraseCheck& check);
void BorrowNounCodes(CPhraseCheck& check);

}  // namespace lexical

}  // namespace es_en
