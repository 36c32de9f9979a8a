// Enclitic pronouns on infinitives, gerunds and imperatives.
#include "engine/english_spanish/clause/enclitic_forms.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_form_limits.h"

namespace en_es {
namespace {

constexpr char kVowels[] = "aoiue";
// The accented twins of kVowels in code page 850.
constexpr char kAccented[] = "\xA0\xA2\xA1\xA3\x82";

bool IsVowel(char c) { return c != '\0' && std::strchr(kVowels, c) != nullptr; }

// The index of the vowel to accent in the imperative form; -1 when none.
int ImperativeAccent(const char* f, int n) {
  int counted[2] = {-1, -1};
  int count = 0;
  int last = -2;  // the index counted just before (to the right)
  for (int k = n - 1; k >= 0 && count < 2; --k) {
    const char c = f[k];
    if (!IsVowel(c)) continue;
    if (c == 'u' && k > 0 && f[k - 1] == 'q') continue;
    if ((c == 'i' || c == 'u') && ((k > 0 && IsVowel(f[k - 1])) || last == k + 1)) continue;
    counted[count++] = k;
    last = k;
  }
  return count == 2 ? counted[1] : counted[0];
}

// The vowel before the last occurrence of the ending; -1 when none.
int VowelBeforeEnding(const char* f, int n, const char* ending) {
  const int e = int(std::strlen(ending));
  for (int k = n - e; k >= 0; --k) {
    if (std::strncmp(f + k, ending, size_t(e)) != 0) continue;
    for (int j = k - 1; j >= 0; --j)
      if (IsVowel(f[j])) return j;
    return -1;
  }
  return -1;
}

void Append(char* out, const char* text) {
  const size_t have = std::strlen(out);
  if (have >= size_t(kWordFormSize - 1)) return;
  std::strncat(out, text, size_t(kWordFormSize - 1) - have);
}

}  // namespace

int16_t AttachEncliticToForm(CEngine* e, const char* first, const char* second, char* stem, int16_t* paradigm,
                             int16_t* form) {
  if (first == nullptr || second == nullptr || stem == nullptr || paradigm == nullptr || form == nullptr) return 0;
  if (!IsVerbParadigm(e, *paradigm)) return 0;
  int b = *form > 1000 ? *form - 1000 : *form;
  if (!IsOneOf12(b, 1, 62, 700) && !(b >= 56 && b <= 60)) return 0;
  int16_t f = *form;
  if (f == 700) f = 1;
  if (f == 1700) f = 1001;
  if (b == 700) b = 1;
  char built[kWordFormSize] = {};
  char source[kWordFormSize] = {};
  std::strncat(source, stem, kWordFormSize - 1);
  g_synthesisHooks.buildWordForm(e, source, *paradigm, f, built, 0);
  built[kWordFormSize - 1] = '\0';
  const int n = int(std::strlen(built));
  int at = -1;
  if ((b == 1 && second[0] != '\0') || b == 62) {
    at = VowelBeforeEnding(built, n, b == 62 ? "nd" : "r");
  } else if (b >= 56 && b <= 60 && std::strpbrk(built, kAccented) == nullptr) {
    at = ImperativeAccent(built, n);
  }
  if (at >= 0) built[at] = kAccented[std::strchr(kVowels, built[at]) - kVowels];
  // The imperative of "nosotros" loses its -s before "nos" and "se"
  // ("sentemonos", "compremoselo").
  const int last = int(std::strlen(built)) - 1;
  const bool nosOrSe = std::strncmp(first, "nos", 3) == 0 || std::strncmp(first, "se", 2) == 0;
  if (b == kImperativeNosotros && last > 0 && built[last] == 's' && nosOrSe) built[last] = '\0';
  Append(built, first);
  Append(built, second);
  std::memcpy(stem, built, kWordFormSize);
  *paradigm = kFixedParadigm;
  *form = 0;
  return 1;
}

}  // namespace en_es
