// Weak defaults of the services the special constructions call before their
// owners land.
#include "engine/english_spanish/constructions/constructions_stand_ins.h"

#include <cstring>

#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

constexpr unsigned char kAny = 0xFF;

// The rows of the clause stage's choice table for the contexts the number,
// date and time rules pass (0xC8, 0xC9, '1', 0xA1, 0x04), with the rows for
// any context and the class defaults, in the table's order.
constexpr PrepositionChoice kRows[] = {
    {'f', 0xC8, "", 0},           {'f', '0', "en", 0},          {'l', 0xC8, "", 0},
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

// Stands in for the phrase boundary of the per-token rules, which own it.
__attribute__((weak)) int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i) {
  const int count = TokenCount(engine);
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || i >= count) return 1;
  const char* word = token->sourceText;
  const size_t n = std::strlen(word);
  const bool all = std::strcmp(word, "all") == 0 || (n > 3 && std::strcmp(word + n - 4, " all") == 0);
  const char* set = all ? "\xA8lsrpc" : "\xA8ltsrpc";
  const char next = Category(engine, i + 1);
  if (next != 0 && std::strchr("vi.p)\xAFjdm:;?!,=", next) != nullptr) return 1;
  if (next == 'z' && (CodeLetter(engine, i + 1, 4) == 'r' || CodeLetter(engine, i + 1, 2) == '6')) return 1;
  const char sub = CodeLetter(engine, i + 1, 2);
  if (next == '0' && sub != 0 && std::strchr(set, sub) != nullptr) return 1;
  if (i + 1 == count || next != 'c') return 0;
  const char after = CodeLetter(engine, i + 2, 2);
  return (after != 0 && std::strchr("8vbe", after) != nullptr) || Category(engine, i + 2) != 'a' ? 1 : 0;
}

}  // namespace en_es
