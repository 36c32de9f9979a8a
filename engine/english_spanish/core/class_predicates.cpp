// Class tests of a grammar code.
#include <cstring>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"

namespace en_es {

// Answers yes or no on the word class of a grammar code. The noun, verb and adverb tests accept a
// matching category letter at index 0 first and call the class lookup when that fails, so a code
// can pass for several classes at once. The subtype tests take a word index instead and fetch the
// code themselves.
bool IsNounCode(CEngine* engine, const char* code) {
  return code[0] == 'n' || HasCodeClass(engine, code, 'n');
}

bool HasParticipleClass(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'p'); }
bool IsAdjectiveCode(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'a'); }

bool IsVerbCode(CEngine* engine, const char* code) {
  // strchr also finds the terminating NUL, so without the zero test an empty code would count as a
  // verb.
  return (code[0] != 0 && std::strchr("vgie", code[0]) != nullptr) || HasAnyCodeClass(engine, code, "v7");
}

// With strict set, two kinds of code are refused even though they passed the class test.
bool IsAdverbCode(CEngine* engine, const char* code, bool strict) {
  if (!(code[0] == 'd' || HasCodeClass(engine, code, 'd'))) return false;
  if (!strict) return true;
  if (code[0] == ',') return false;
  return !(code[0] == '0' && code[1] == 'q' && code[7] == '0');
}

bool HasPronounClass(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'm'); }
bool HasClassT(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 't'); }
bool HasNumeralClass(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'h'); }
bool HasClassO(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'o'); }
bool HasClassS(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 's'); }
bool HasClass3(CEngine* engine, const char* code) { return HasCodeClass(engine, code, '3'); }
bool HasClassQ(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'q'); }
bool HasPrepositionClass(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'x'); }
bool HasClassR(CEngine* engine, const char* code) { return HasCodeClass(engine, code, 'r'); }

bool IsPlainAdverbCode(CEngine* engine, const char* code) {
  // Index 1299 is position 1300, so a code that passes the adverb test must reach that far.
  return code[0] != '.' && code[0] != ',' && IsAdverbCode(engine, code, false) && code[1299] != 'x';
}

// False for "v1" to "v4" and for "i1", "g1" and "z1"; "v5", "i2" and "n1" give true.
bool IsNotClass1Verb(CEngine*, const char* code) {
  if (code[0] == 'v' && code[1] >= '1' && code[1] <= '4') return false;
  return !(code[1] == '1' && (code[0] == 'i' || code[0] == 'g' || code[0] == 'z'));
}

namespace {
bool SubtypeIn(CEngine* engine, int16_t i, const char* set) {
  char letter = g_laterRules.getCodeLetter(engine, 5, GetWordCode(engine, i));
  // A letter of 0 means no match; strchr would otherwise find it at the set's end.
  return letter != 0 && std::strchr(set, letter) != nullptr;
}
}  // namespace

bool IsSubtypeDymh(CEngine* engine, int16_t i) { return SubtypeIn(engine, i, "dymh45D"); }
bool IsSubtypeHl46(CEngine* engine, int16_t i) { return SubtypeIn(engine, i, "hl46"); }

}  // namespace en_es
