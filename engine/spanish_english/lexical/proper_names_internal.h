// Internal to the proper-name rules: the state passed along a chain, the node
// tests of the rule graph, and the join of a chain into one name word.
#pragma once

#include <cstdint>
#include <string>

namespace es_en {

class CEngine;
class CWord;

// Every reading of the word gets positions 0-14 and 30-49 of the name-reading
// template (true) or the table-name template, and the class letter 'n'.
void WriteNameTemplate(CWord* word, bool readingTemplate);
// Letter k of every reading (a byte: small numbers and values over 127 too).
void SetNameCodeLetter(CWord* word, int k, char letter);
// Every reading's feature matrix decoded again.
void RebuildNameFeatures(CWord* word);

// The word's text at word-list position i as it was written.
std::string CasedTextAt(CEngine* engine, int i);
bool EndsWith(const std::string& s, const char* tail);

// The value passed along a chain of name rules. A state without engine, or
// with position 0, is no match.
struct NameMatchState {
  CEngine* engine = nullptr;
  std::string path;          // tags of the matched tests, each with a blank ("fN1 fN0 ")
  int position = 0;          // next word to test (1-based); 0 = no match
  int surnameCount = 0;      // surname steps of the chain
  int flags = 0;             // kChainEndsWithElA1
  const std::string* trace = nullptr;  // node names met by the search so far
};

inline constexpr int kChainEndsWithElA1 = 0x01;

// Node tests: on a match they advance `state` (position, counters, word marks)
// and answer true; they may mark words even when the chain is not chosen.
bool TestNameRoot(NameMatchState* state);
bool TestGivenName(NameMatchState* state);
bool TestSurname(NameMatchState* state);
bool TestParticleSurname(NameMatchState* state);
bool TestTwoWordParticleSurname(NameMatchState* state);
bool TestSurnameConjunction(NameMatchState* state);
bool TestArticleAdjective(NameMatchState* state);
bool TestUnknownAfterVerb(NameMatchState* state);
bool TestInitial(NameMatchState* state);
bool TestDoubleInitial(NameMatchState* state);
bool TestTitle(NameMatchState* state);
bool TestRomanNumeral(NameMatchState* state);
bool TestBracketedYear(NameMatchState* state);
bool TestPersonNoun(NameMatchState* state);
bool TestAbbreviatedTitle(NameMatchState* state);
bool TestVanDer(NameMatchState* state);

// The longest chain from the start position (the search over the rule graph);
// the node names it met go to *trace when trace is not null.
NameMatchState SearchNameRulesFrom(CEngine* engine, int16_t start, std::string* trace);

// Joins words c..e-1 into word c (the chain's path decides the readings).
void JoinNameChain(CEngine* engine, int16_t c, int16_t e, const NameMatchState& chain);

}  // namespace es_en
