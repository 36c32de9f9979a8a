// Stand-ins for services of later stages that the token and grammar-code
// operations call; each owner deletes its part here when it lands.
#include "engine/english_spanish/core/grammar_codes.h"

namespace en_es {

// ---- Code letters (owner: clause analysis) -----------------------------------

// The plain code position for now: the shifted layouts come with the clause
// stage.
char GetCodeLetter(CEngine*, int16_t position, const char* code) {
  if (code == nullptr || position < 1 || position > kCodePositions) return 0;
  return code[position - 1];
}

}  // namespace en_es
