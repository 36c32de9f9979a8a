// The per-word chain of the lexical phase (its numeral and number steps) over
// a tokenised window, for the tests of the numeral, clock-time, age, colour
// and interrogative rules; and a compact view of the words it leaves.
#pragma once

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/numerals.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace number_chain {

// Steps h of the chain at every word, as the phase runs them.
inline void RunChain(CEngine* e) {
  e->wordInfo.AssignWordIds(e->wordList);
  for (e->wordCount = 1; e->wordCount <= e->wordList->Count(); ++e->wordCount) {
    NumeralStep(e);
    ApplyNumberRulesAtWord(e);
  }
}

// The translations of reading 0 of word p, blank-separated.
inline std::string Translations(CEngine* e, int p) {
  const CHomonym* h = FirstHomonym(GetWordAt(e, static_cast<int16_t>(p)));
  std::string out;
  for (int t = 0; h != nullptr && t < h->Count(); ++t) out += std::string(t > 0 ? " " : "") + h->GetAt(t)->text;
  return out;
}

// Every word's translations, joined by " | ".
inline std::string Words(CEngine* e) {
  std::string out;
  for (int p = 1; p <= e->wordList->Count(); ++p) out += (p > 1 ? " | " : "") + Translations(e, p);
  return out;
}

// The tokenizer fixture over Dictionary with the chain run on a window.
template <const char* Dictionary>
class NumberChainTest : public tokenizer_fixture::TokenizerTestOver<Dictionary> {
 protected:
  std::string Chain(const std::string& window) {
    this->Tokenize(window);
    RunChain(this->e());
    return Words(this->e());
  }
};

}  // namespace number_chain

}  // namespace es_en
