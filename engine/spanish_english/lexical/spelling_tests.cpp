#include "engine/spanish_english/lexical/spelling_tests.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/case_maps.h"

namespace es_en {

namespace {

// Each pair: a plain letter and its marked lower-case form.
constexpr char kAccentPairs[][3] = {"a\xA0", "e\x82", "i\xA1", "o\xA2", "u\xA3", "n\xA4"};

// Each group: the spellings of one letter that a loose comparison takes as one.
constexpr const char* kLetterGroups[] = {
    "aA\xA0\xB5\x85\xB7", "eE\x82\x90\x8A\xD4", "iI\xA1\xD6\x8D\xDE",
    "oO\xA2\xE0\x95\xE3", "uU\xA3\xE9\x97\xEB\x81\x9A", "nN\xA4\xA5"};

// A byte's group in kLetterGroups plus one; 0 for a byte of no group. The
// groups share no byte.
constexpr auto kLetterGroupOf = [] {
  std::array<uint8_t, 256> groups{};
  for (size_t g = 0; g < std::size(kLetterGroups); ++g)
    for (const char* c = kLetterGroups[g]; *c != '\0'; ++c) groups.at(static_cast<uint8_t>(*c)) = uint8_t(g + 1);
  return groups;
}();

bool IsAccentPair(char a, char b) {
  for (const char* pair : kAccentPairs)
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
  return false;
}

bool SameLetterGroup(char a, char b) {
  const uint8_t group = kLetterGroupOf[static_cast<uint8_t>(a)];
  return group != 0 && group == kLetterGroupOf[static_cast<uint8_t>(b)];
}

}  // namespace

int16_t DiffersOnlyByAccent(CEngine*, const char* a, const char* b, int n) {
  bool differs = false;
  for (int i = 0; i < n && a[i] != '\0' && b[i] != '\0'; ++i) {
    if (a[i] == b[i]) continue;
    if (!IsAccentPair(a[i], b[i])) return 0;
    differs = true;
  }
  return differs ? 1 : 0;
}

int16_t ResemblesText(CEngine* engine, const char* a, const char* b) {
  if (static_cast<int>(std::strlen(b)) < static_cast<int>(std::strlen(a)) - 1) return 0;
  for (int i = 0; a[i] != '\0' && b[i] != '\0'; ++i) {
    if (a[i] == b[i] || ToLowerCp850(engine, a[i]) == ToLowerCp850(engine, b[i])) continue;
    if (!SameLetterGroup(a[i], b[i])) return 0;
  }
  return 1;
}

bool HasMarkedLetter(const char* text) { return LastMarkedIndex(text) >= 0; }

int LastMarkedIndex(const char* text) {
  int last = -1;
  for (int i = 0; text[i] != '\0'; ++i)
    if (IsMarkedLetter(nullptr, text[i])) last = i;
  return last;
}

}  // namespace es_en
