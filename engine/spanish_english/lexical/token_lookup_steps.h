// The state of one token look-up call and its class form step (internal to
// token_lookup.cpp and form_identification.cpp).
#pragma once

#include <cstdint>

#include "engine/spanish_english/lexical/form_identification.h"

namespace es_en {

class CEngine;

namespace lexical {

// One LookUpTokenWord call. Reading-group copies of the word stand right
// behind it: first the noun copies, then the verb copies.
struct CTokenLookupCall {
  const char* lookupText = "";  // the token and the window text after it
  int16_t tokenLength = 0;      // of the token (first blank-delimited part)
  char endingHint[kEndingMax + 1] = {};
  int16_t keepEndingCodes = 0;
  int16_t nounCopies = 0;       // 1 with a noun reading, plus the copies
  int16_t verbCopies = 0;
  int16_t lastForm = kNoForm;   // of the previous class step
  int16_t lastParadigm = 0;
  bool accentSeen = false;
  bool anyHandled = false;
  bool phraseRoute = false;

  int16_t NounExtra() const { return nounCopies > 1 ? nounCopies - 1 : 0; }
  int16_t VerbExtra() const { return verbCopies > 1 ? verbCopies - 1 : 0; }
  int16_t CopyCount() const { return NounExtra() + VerbExtra(); }
};

enum class StepResult {
  kHandled,     // a form was written
  kNotHandled,  // nothing written, or the class's readings were dropped
  kDeleted,     // the word or copy at the position was deleted (others remain)
  kGiveUp,      // the look-up gives up
};

// The form step of class cls (n, a, s, v) on the word or copy at pos.
StepResult RunClassFormStep(CEngine* engine, CTokenLookupCall& call, char cls, int16_t pos);

}  // namespace lexical

}  // namespace es_en
