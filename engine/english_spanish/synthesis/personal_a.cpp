// The personal "a" before an animate object, and the verb that refuses it.
#include "engine/english_spanish/synthesis/personal_a.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {

namespace {

constexpr unsigned char kNameWord = 0x1C;

bool In(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// The openings of an indefinite object: "a" or "an" ('t' with 'e' at 4), a
// numeral, a quantifier, an adjective, or the head noun itself when it is
// no name.
bool OpensIndefinitely(const char* first, bool firstIsHead) {
  const unsigned char category = CodeLetter(first, 1);
  if (category == 't') return CodeLetter(first, 4) == 'e';
  if (In(category, "hsa")) return true;
  return firstIsHead && category == 'n' && CodeLetter(first, 6) != kNameWord &&
         !(CodeLetter(first, 7) == 'p' && CodeLetter(first, 9) == 'g');
}

}  // namespace

int16_t ApplyPersonalA(CEngine* e, char letter, char* text, const char* complementCode, int16_t* result,
                       int16_t flags) {
  if (e == nullptr || text == nullptr || complementCode == nullptr || result == nullptr) return 0;
  char* code = const_cast<char*>(complementCode);
  const unsigned char p7 = CodeLetter(code, 7);
  bool animate = IsAnimateCode(e, code, 0, 0) != 0 && !((p7 == 'x' || p7 == 'S') && CodeLetter(code, 1171) != 'a');
  if ((flags & 1) != 0) animate = false;
  if (*result != 0 && letter != 't') return animate ? 1 : 0;
  if (!animate && letter != 'd' && letter != 'f') return static_cast<unsigned char>(letter);
  if (code[0] == 'm' && p7 != 'i' && p7 != 'f' && CodeLetter(code, 1141) != 'A' && CodeLetter(code, 1361) != 'w')
    return 0;
  std::strcpy(text, "a");
  *result = 1;
  return 1;
}

bool RefusesPersonalA(CEngine* e, const char* verbCode, int16_t k) {
  if (e == nullptr || verbCode == nullptr || CodeLetter(verbCode, 1209) != 'h') return false;
  if (k < 1 || k >= kElementSlots) return false;
  const int16_t head = e->clause.elementHead[k];
  const int16_t first = GetElementStart(e, k);
  if (!IsWordIndex(e, head) || !IsWordIndex(e, first)) return false;
  return OpensIndefinitely(GetWordCode(e, first), first == head);
}

}  // namespace en_es
