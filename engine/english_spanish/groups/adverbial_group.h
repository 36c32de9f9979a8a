// The builder of '0' words (BuildAdverbialGroup, group_services.h): its
// call state, shared by the rule families of the word's subclass, and the
// table from subclass letter to family.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// One call of the builder. *w is the current word; rules that move it write
// through the pointer.
struct AdverbialCall {
  CEngine* e = nullptr;
  int16_t* w = nullptr;
  int16_t previousClauseEnd = 0;
  char* pendingMark = nullptr;
  int16_t* pendingValue = nullptr;
  int fragment = 0;
  int mode = 0;
  // Positions 29, 30 and 1232 of the word as they were at entry.
  char entry29 = '0', entry30 = '0', entry1232 = '0';

  bool NoGroups() const { return (mode & 1) != 0; }
  int16_t W() const { return *w; }
  int16_t At(int d) const { return static_cast<int16_t>(*w + d); }
  int16_t ClauseStart() const { return static_cast<int16_t>(previousClauseEnd + 1); }
};

// How a family ends: with the closing rule and the group push, or at once.
enum class AdverbialEnd { kClose, kEndNow };

using AdverbialFamily = AdverbialEnd (*)(AdverbialCall& call);

// The family of a subclass letter (grammar-code position 2), or null.
AdverbialFamily FindAdverbialFamily(char subclass);

// ---- Families of the nominal readings -----------------------------------------------
AdverbialEnd RunNoClassFamily(AdverbialCall& call);           // '0'
AdverbialEnd RunAdverbOrPrepositionFamily(AdverbialCall& call);  // '2'
AdverbialEnd RunAdjectiveOrNounFamily(AdverbialCall& call);   // '8'

// ---- Correlatives, connectors and particles -------------------------------------------
AdverbialEnd RunCorrelativeFamily(AdverbialCall& call);       // 'c'
AdverbialEnd RunConnectorFamily(AdverbialCall& call);         // 'l'
AdverbialEnd RunParticleFamily(AdverbialCall& call);          // 'p'
AdverbialEnd RunDegreePronounFamily(AdverbialCall& call);     // 't'
AdverbialEnd RunPreModifierFamily(AdverbialCall& call);       // 0xEF

// ---- Quantity, degree, focus and position words --------------------------------------------
AdverbialEnd RunQuantityFamily(AdverbialCall& call);          // 'q'
AdverbialEnd RunComparativeDegreeFamily(AdverbialCall& call); // 'r'
AdverbialEnd RunFocusFamily(AdverbialCall& call);             // 's'
AdverbialEnd RunPositionFamily(AdverbialCall& call);          // 0xA1
// The 0xA1 family from its second step, for '9' words.
AdverbialEnd RunPositionFamilyFromStep2(AdverbialCall& call);
AdverbialEnd RunOpeningDegreeFamily(AdverbialCall& call);     // 0xA8

// '9' words: '9' at 1145, then the 0xA1 family from its second step.
AdverbialEnd RunSubclass9Family(AdverbialCall& call);

// ---- Shared steps -------------------------------------------------------------------------
// MakeAdjectiveOnly on the current word.
void MakeAdverbialAdjective(AdverbialCall& call);
// Fixed (not inflected) Spanish text for word i; "" leaves it without text.
void SetFixedTranslation(CEngine* engine, int16_t i, const char* text);
// "d0000000" and 22 blanks over positions 1 to 30.
void SetLongAdverbTemplate(CEngine* engine, int16_t i);

}  // namespace en_es
