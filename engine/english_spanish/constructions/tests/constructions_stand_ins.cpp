// Weak defaults of the services the special constructions call before their
// owners land.
#include "engine/english_spanish/constructions/tests/constructions_stand_ins.h"

#include <cstring>

#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

constexpr unsigned char kAny = 0xFF;

// The rows of the clause stage's choice table for the contexts the number,
// date and time rules pass (0xC8, 0xC9, '1', 0xA1, 0x04), with the rows for
// any context and the class defaults, in the table's order.
constexpr PrepositionChoice kRows[] = {
    {'f', 0xC8, "", 0},           {'f', '1', "", 0},            {'f', '0', "en", 0},
    {'l', 0xC8, "", 0},
    {'l', '1', "", 0},            {'l', '0', "durante", 0},     {'z', 0xC9, "a", 0},
    {'z', 0xC8, "", 0},           {'z', '0', "en", 0},          {0xE4, '0', "dentro de", 0},
    {'t', kAny, "durante", 0x2},  {'t', kAny, "para", 0x200},   {'t', kAny, "para", 0x800},
    {'t', 0xC8, "hacia", 0},      {'t', 0xC9, "hacia", 0},      {'t', 0xA1, "para", 0},
    {'t', 0x04, "para", 0},       {'t', '1', "para", 0},        {'t', '0', "durante", 0},
    {'m', kAny, "de", 0x80},      {'m', 0xA1, "desde", 0},      {'m', '0', "a partir de", 0},
    {'3', 0xA1, "en", 0},         {'=', kAny, "a", 0x100},      {'=', 0xC8, "hasta", 0},
    {'=', 0x04, "hasta", 0},      {'=', 0xA1, "hasta", 0},      {'=', 0xC9, "hasta", 0},
    {'w', kAny, "a", 0x100},      {'w', 0xA1, "en", 0},         {'w', 0x04, "en", 0},
    {'w', '1', "hasta", 0},       {'w', kAny, "a lo largo de", 0x44},
    {'w', '0', "durante", 0},     {0xE7, '0', "a lo largo de", 0},
    {'d', 0xC8, "hacia", 0},      {'d', 0xA1, "hacia", 0},      {'d', 0x04, "hacia", 0},
    {'d', 0xC9, "hacia", 0},      {'d', '0', "antes de", 0},    {'o', kAny, "a lo largo de", 0x44},
    {'o', 0xA1, "en", 0},         {'o', '0', "durante", 0},     {0xA4, '0', "hasta", 0},
    {'h', 0xC8, "de", 0},         {0x03, '0', "desde", 0},      {0x02, '0', "despu\x82s de", 0},
    {0x04, '0', "antes de", 0},   {0x01, kAny, "a", 0x100},
};

}  // namespace

__attribute__((weak)) bool FindPrepositionChoice(CEngine*, unsigned char classLetter, unsigned char context,
                                                 uint32_t bits, const PrepositionChoice** row) {
  for (const PrepositionChoice& r : kRows) {
    if (r.key != classLetter) continue;
    const bool letter = r.context == context || r.context == kAny;
    if ((letter && (r.bits & bits) == r.bits) || (r.context == '0' && r.bits == 0)) {
      if (row != nullptr) *row = &r;
      return true;
    }
  }
  return false;
}

// No pair is written.
__attribute__((weak)) int16_t SetGovernmentPair(CEngine*, char*, char, unsigned char, unsigned char) { return 0; }

// Referenced by constructions_test_hooks.cpp, so that every test binary over the
// stage links the weak defaults above.
void LinkConstructionsStandIns() {}

}  // namespace en_es
