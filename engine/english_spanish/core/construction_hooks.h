// Rules of the later stages (special constructions, clause stage, Spanish
// synthesis) that the special-construction phase of the lexical stage runs.
// The lexical stage must not include those stages, so it calls them through
// these hooks on the engine (CEngine::specialHooks); the driver or the module
// sets them. A null hook does nothing and answers 0, which is what every rule
// answers until its stage lands. Each hook keeps the name of its rule.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct SpecialHooks {
  // Special constructions: each answers non-zero when it changed the list.
  int16_t (*applyTimeConjunctionRules)(CEngine* engine) = nullptr;
  int16_t (*applyCapitalisedTokenRule)(CEngine* engine) = nullptr;
  int16_t (*recogniseProperNames)(CEngine* engine) = nullptr;
  int16_t (*recogniseNumbersAndDates)(CEngine* engine) = nullptr;
  int16_t (*applyTokenRules)(CEngine* engine) = nullptr;
  int16_t (*applyBeingParticipleRule)(CEngine* engine) = nullptr;
  int16_t (*applyComparisonRules)(CEngine* engine) = nullptr;
  // Clause-stage rules of the per-word pass, in this order.
  int16_t (*applyClVerbRule)(CEngine* engine) = nullptr;
  int16_t (*applyCaseMarkRules)(CEngine* engine) = nullptr;
  int16_t (*attachNumberToNoun)(CEngine* engine) = nullptr;
  int16_t (*applyLcClRule)(CEngine* engine) = nullptr;
  // Group stage: the word that the correlative adverb at i pairs with
  // (b is the word before the clause), 0 when there is none.
  int16_t (*findCorrelativePartner)(CEngine* engine, int16_t i, int16_t b) = nullptr;
  // Spanish synthesis: joins a hyphenated pair at the current word.
  int16_t (*mergeHyphenatedPair)(CEngine* engine) = nullptr;
};

// The hooks the module sets while it loads; every engine starts with a copy.
inline SpecialHooks g_specialHooks;

// hook(engine), or 0 for a null hook.
inline int16_t CallSpecialHook(int16_t (*hook)(CEngine*), CEngine* engine) {
  return hook != nullptr ? hook(engine) : 0;
}

}  // namespace en_es
