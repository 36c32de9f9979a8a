// A reading with a hand-set grammar code for the frame decoders: every
// position '0' (empty, as the dictionary writes it) but the ones a case sets.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace lexical_test {

using CodeLetters = std::initializer_list<std::pair<int, const char*>>;

inline void SetCode(CHomonym* h, CodeLetters letters) {
  for (const auto& [position, text] : letters) std::memcpy(h->grammarCode + position, text, std::strlen(text));
}

inline void InitCodedReading(CHomonym* h, char cls, CodeLetters letters) {
  std::memset(h->grammarCode, '0', kGrammarCodeSize);
  h->grammarCode[0] = cls;
  h->partOfSpeech = cls;
  SetCode(h, letters);
}

struct CodedReading {
  CHomonym h;
  CodedReading(char cls, CodeLetters letters) { InitCodedReading(&h, cls, letters); }
};

}  // namespace lexical_test

}  // namespace es_en
