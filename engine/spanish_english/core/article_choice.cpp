// "a" or "an" before an English word: vowels take "an", a few silent-h words
// too, and words in u take "a" where the u is read "you" (unit, use, utensil)
// or stands before a hyphen or v (U-turn, uvula).
#include "engine/spanish_english/core/article_choice.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace es_en {

const char g_markCharacters[70] =
    "%:*-<\x06\x07\x0B\x0C\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x1A\x1C\x1E\x1F"
    "$*+=]^_`|}~\x7F\x97\x9D\x9F\xA6\xA7\xAA\xAB\xAC\xAE\xAF\xB1\xB2\xB3\xB4\xB5"
    "\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xC0\xC1\xC2\xC3\xCB\xCD\xEC\xF0\xF1\xF7";
static_assert(sizeof(g_markCharacters) == 70);

namespace {

bool IsMark(char c) { return c != '\0' && std::memchr(g_markCharacters, c, 69) != nullptr; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWith(const char* w, const char* prefix) { return std::strncmp(w, prefix, std::strlen(prefix)) == 0; }

bool IsOneOf(const char* w, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (std::strcmp(w, word) == 0) return true;
  return false;
}

// Words of the "one" kind are read with a w sound: "a one", "a once-famous";
// "onion" and "onerous" keep "an".
bool IsOneWord(const char* w) {
  char lowered[8] = {};
  for (int i = 0; i < 7 && w[i] != '\0'; ++i) lowered[i] = Lower(w[i]);
  return IsOneOf(lowered, {"one", "ones", "once"}) || StartsWith(lowered, "one-") ||
         StartsWith(lowered, "once-");
}

// "uni..." words read "you-ni" take "a".
bool IsYouNiWord(const char* w) {
  if (IsOneOf(w, {"unilateral", "unidimensional", "unisex", "unisexual", "unison", "unisonous", "unit",
                  "unitary", "unitarian", "unitarianism", "unite", "united", "unity", "unitized"}))
    return true;
  const char third = Lower(w[3]);
  return (third != '\0' && std::strchr("cfpqv", third) != nullptr) || (third == 'o' && Lower(w[4]) == 'n');
}

// "ut..." words read "you-t".
bool IsYouTWord(const char* w, size_t length) {
  if (IsOneOf(w, {"ute", "utensil", "uteri", "uterine", "uterus", "utricle", "utricular"})) return true;
  return (StartsWith(w, "util") || StartsWith(w, "utop")) && length >= 5;
}

}  // namespace

int16_t ChooseAOrAn(const char* text) noexcept {
  if (text == nullptr) return 0;
  const size_t length = std::strlen(text);
  const char* w = text;
  while (IsMark(*w)) ++w;
  if (IsOneWord(w)) return 0;
  if (*w != '\0' && std::strchr("aeioAEIO", *w) != nullptr) return 1;
  for (const char* silent : {"honor", "honour", "honest", "hour"})
    if (StartsWith(w, silent)) return 1;
  if (Lower(w[0]) != 'u') return 0;
  if (length <= 2) return 1;
  if (Lower(w[1]) == 'n' && Lower(w[2]) == 'i' && IsYouNiWord(w)) return 0;
  const char second = Lower(w[1]);
  if (second == 's' && w[2] != '\0' && std::strchr("aeu", Lower(w[2])) != nullptr) return 0;
  if (second == 't' && IsYouTWord(w, length)) return 0;
  if (second == '-' || second == 'v') return 0;
  return 1;
}

}  // namespace es_en
