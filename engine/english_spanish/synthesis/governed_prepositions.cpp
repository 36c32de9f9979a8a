// The Spanish preposition a government letter calls for before a clause
// element, with the personal "a" of an animate object.
#include "engine/english_spanish/synthesis/governed_prepositions.h"

#include <cstring>

#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/personal_a.h"

namespace en_es {

namespace {

// Gives 0 for a slot outside the array, so the caller may ask for k + 1 at the last element.
int16_t ElementWord(const CEngine* e, int k) {
  return k >= 1 && k < kElementSlots ? e->clause.elementHead[k] : int16_t(0);
}

}  // namespace

int16_t GetGovernedPreposition(CEngine* e, unsigned char letter, int16_t k, int16_t* value, char* text,
                               int16_t flags) {
  if (e == nullptr || value == nullptr || text == nullptr) return 0;
  const int16_t w = ElementWord(e, k);
  const int16_t v = ElementWord(e, k + 1);
  // MakeGerundNoun writes these two letters in place of 'f' and 'd'. 0xE4 survives only when the
  // next element's head is class 'n' or 'i'; otherwise both are looked up as 'E'.
  if (letter == 0xE4) {
    const unsigned char next = static_cast<unsigned char>(GetWordCode(e, v)[0]);
    if (next != 'n' && next != 'i') letter = 'E';
  } else if (letter == 0xA4) {
    letter = 'E';
  }
  if ((flags & (2 | 4)) != 0 && (letter == 'f' || letter == 'b')) letter = 't';
  // Leaves value and text untouched when element k has no word.
  if (!IsWordIndex(e, w)) return 0;
  *value = 0;
  text[0] = '\0';
  int16_t found = 0;
  if (const SpanishPreposition* row = FindSpanishPreposition(letter); row != nullptr) {
    // strncpy pads with zeros up to 1024 bytes, so the buffer must hold 1025 even for a short
    // preposition.
    std::strncpy(text, row->text, 1024);
    text[1024] = '\0';
    *value = row->value;
    found = 1;
  }
  const char* code = GetWordCode(e, w);
  // An 'f' or 'd' without a table row counts as found whatever ApplyPersonalA does. The call after
  // this block then runs with found already 1.
  if (found == 0 && (letter == 'f' || letter == 'd')) {
    ApplyPersonalA(e, static_cast<char>(letter), text, code, &found, flags);
    found = 1;
  }
  ApplyPersonalA(e, static_cast<char>(letter), text, code, &found, flags);
  return found != 0 ? 1 : 0;
}

}  // namespace en_es
