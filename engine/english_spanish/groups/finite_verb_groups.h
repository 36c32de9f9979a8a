// The finite-verb group builder for the English forms that are also nouns,
// adjectives or connectors: 'x' (-s form), 'y' (base form) and 'z' (past
// form) words. The frame finds the reference word p before w and copies its
// code into R; the rules of past_form_words.cpp ('z') and base_form_words.cpp
// ('x', 'y') then choose one outcome, which the frame carries out.
//
// BuildFiniteVerbGroup itself is declared in group_services.h.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

enum class VerbOutcome : char {
  kNone,            // no decision yet
  kPastVerb,        // one-word past finite verb group
  kFiniteVerb,      // one-word finite verb group
  kThirdPerson,     // third-person verb group ('v' '3' 'e' 'r')
  kParticiple,      // participle, may open a verb chain
  kFreeParticiple,  // participle without the last-verb position
  kAdjective,
  kBoundAdjective,  // adjective with the last-verb position
  kNonVerb,         // keeps a non-verb reading
  kPending,         // left for the clause end
  kDone,            // the rule carried out a reading of its own
};

// The outcome a rule chose and the rule's label ("Z5", "Q7", "T", ...).
struct VerbDecision {
  VerbOutcome outcome = VerbOutcome::kNone;
  const char* rule = "";
};

// The pending list of the clause holds at most this many entries.
inline constexpr int kPendingMax = 30;

// The reference word, its code copy and the state every rule reads.
struct FiniteVerbFrame {
  CEngine* e = nullptr;
  int16_t* lastVerb = nullptr;
  int16_t w = 0;      // the word being decided
  int16_t b = 0;      // the previous clause end
  int16_t p = 0;      // the reference word
  int16_t first = 1;  // the sentence's first and last word
  int16_t count = 0;
  int16_t g0 = 0;     // the start of the nominal group ending at p ('z' words)
  char R[kCodeSize + 1] = {};

  void TakeReference();  // R := p's code (the sentinel's before the first word)
};

// Runs the frame and the rules for word w and answers the decision without
// carrying out the outcome (readings the rules make themselves are done and
// answered as kDone). reference (kCodeSize + 1 bytes, or null) receives R.
VerbDecision DecideFiniteVerbGroup(CEngine* engine, int16_t* lastVerb, int16_t w, int16_t previousClauseEnd,
                                   char* reference = nullptr);
// Carries out an outcome for word w.
void ApplyVerbOutcome(CEngine* engine, int16_t* lastVerb, int16_t w, const char* reference, VerbOutcome outcome);

// The rule sets (past_form_words.cpp, base_form_words.cpp).
VerbDecision RunPastFormRules(FiniteVerbFrame& f);
VerbDecision RunBaseFormRules(FiniteVerbFrame& f);

}  // namespace en_es
