// Decades and year pairs written in digits: "1960s", "1960's", "60s",
// "60's" become the year word of their digits, "1999/2000" an adjective.
#include <cstring>
#include <iterator>

#include "engine/core/char_class.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/synthesis/decade_tokens.h"

namespace en_es {
namespace {

struct DecadeForm {
  size_t length;
  size_t digits;
  bool apostrophe;  // "'s" ends the text, else 's' alone
};
constexpr DecadeForm kDecadeForms[] = {{6, 4, true}, {4, 2, true}, {5, 4, false}, {3, 2, false}};
static_assert(std::size(kDecadeForms) == 4);
constexpr size_t kPairSlash = 4;  // "1999/2000": the slash after four digits
constexpr size_t kPairMin = 6;

constexpr unsigned kDigitClass = 0x20;  // the digit class of the character table

bool DigitsLead(const char* t, size_t count) {
  for (size_t k = 0; k < count; ++k)
    if ((CharClassOf(t[k]) & kDigitClass) == 0) return false;
  return true;
}

bool IsApostropheToken(const CToken* token) {
  return token != nullptr && (std::strcmp(token->tokenText, "'") == 0 || std::strcmp(token->sourceText, "'") == 0);
}

}  // namespace

int16_t TranslateDecadeToken(CEngine* e, char* t) {
  if (e == nullptr || t == nullptr) return 0;
  const size_t n = std::strlen(t);
  for (const DecadeForm& f : kDecadeForms) {
    if (n != f.length || (t[n - 1] != 's' && t[n - 1] != 'S')) continue;
    if (f.apostrophe && t[n - 2] != '\'') continue;
    if (!DigitsLead(t, f.digits)) return 0;
    if (f.length == 3 && e->wordList != nullptr && IsApostropheToken(e->wordList->Get(e->wordList->Count())))
      e->wordList->RemoveWord(e->wordList->Count());
    if (t[n - 1] == 'S') e->tokenCase = 'C';
    t[f.digits] = '\0';
    TranslateYearWord(e, t, &e->entryRecords[0], f.apostrophe ? 0 : 1);
    e->tokenClass = 'W';
    return 1;
  }
  if (n >= kPairMin && t[kPairSlash] == '/' && std::memchr(t, '/', kPairSlash) == nullptr) {
    if (!DigitsLead(t, kPairSlash)) return 0;
    e->entryRecords[0].code[0] = 'a';
    return 1;
  }
  return 0;
}

}  // namespace en_es
