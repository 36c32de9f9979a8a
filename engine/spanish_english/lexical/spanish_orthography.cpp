// Spanish written accents in code page 850: placing and removing them,
// comparisons that ignore them, and the apostrophe accents of text typed
// without accent keys ("informacio'n").
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

// Plain vowels and their accented forms, at the same index.
constexpr char kPlainVowels[] = "aeiouAEIOU";
constexpr char kAccentedVowels[] = "\xA0\x82\xA1\xA2\xA3\xB5\x90\xD6\xE0\xE9";
static_assert(sizeof(kPlainVowels) == sizeof(kAccentedVowels));
// Lower-case accented vowels (the ones the accent removals know).
constexpr char kLowerAccented[] = "\xA0\x82\xA1\xA2\xA3";
constexpr char kLowerPlain[] = "aeiou";
constexpr char kAccentedLetters[] = "\xA0\x82\xA1\xA2\xA3\xA4\xB5\x90\xD6\xE0\xE9\xA5\x84\x89\x8B\x94\x81\x8E\xD3\xD8\x9A";
static_assert(sizeof(kAccentedLetters) - 1 == 21);
// Letters that match one another when accents and case are ignored.
constexpr const char* kLooseGroups[] = {"aA\xA0\xB5\x85\xB7", "eE\x82\x90\x8A\xD4", "iI\xA1\xD6\x8D\xDE",
                                        "oO\xA2\xE0\x95\xE3", "uU\xA3\xE9\x97\xEB\x81\x9A", "nN\xA4\xA5"};
// Pairs that differ only by an accent.
constexpr const char* kAccentPairs[] = {"a\xA0", "e\x82", "i\xA1", "o\xA2", "u\xA3", "n\xA4"};

int IndexIn(const char* set, char c) {
  if (c == '\0') return -1;
  const char* p = std::strchr(set, c);
  return p == nullptr ? -1 : static_cast<int>(p - set);
}

bool SameGroup(const char* group, char a, char b) { return IndexIn(group, a) >= 0 && IndexIn(group, b) >= 0; }

template <size_t N>
bool InOneGroup(const char* const (&groups)[N], char a, char b) {
  for (const char* group : groups)
    if (SameGroup(group, a, b)) return true;
  return false;
}

// Replaces a lower-case accented vowel by its plain form; false otherwise.
bool Unaccent(char* c) {
  const int k = IndexIn(kLowerAccented, *c);
  if (k < 0) return false;
  *c = kLowerPlain[k];
  return true;
}

bool IsApostropheAt(const CEngine* e, int i) { return i >= 0 && i < e->windowLength && e->window[i] == '\''; }

bool IsLetterOrDigit(char c) { return (CharClassOf(c) & 0x2F) != 0; }

// Characters that may wrap the apostrophe in the caller's text.
bool IsQuoteLike(CEngine* e, char c) {
  return c == '\'' || c == '`' || c == '"' || IsQuoteChar(e, c) || IsBracketChar(e, c);
}

// The quoted form: the window holds "vowel blank apostrophe" where the caller
// wrote the apostrophe against the vowel at a word's end ("esta'").
bool QuotedFormTakesAccent(CEngine* e, int i) {
  CWordInfoTable& t = e->wordInfo;
  if (i < 0 || i > t.mappedCount || i >= t.positionCapacity) return false;
  int32_t s = t.startMap[i];
  int32_t end = t.endMap[i];
  if (s < 0 || end < 0 || e->callerText == nullptr || end >= e->callerLength) return false;
  const char* text = e->callerText;
  if (IsQuoteLike(e, text[end])) {
    if (s > 0 && (text[s - 1] == '\'' || text[s - 1] == '`' || text[s - 1] == '"')) --s;
    if (end + 1 < e->callerLength && (text[end + 1] == '\'' || text[end + 1] == '`' || text[end + 1] == '"')) ++end;
  }
  const bool letterBefore = s > 0 && IsLetterOrDigit(text[s - 1]);
  const bool letterAfter = end + 1 < e->callerLength && IsLetterOrDigit(text[end + 1]);
  return letterBefore && !letterAfter;
}

// Removes n window characters at pos; the position maps (and the carried
// text's maps behind the window) move with the characters.
void RemoveWindowChars(CEngine* e, int pos, int n) {
  std::memmove(e->window + pos, e->window + pos + n, size_t(e->windowLength - pos - n));
  std::memset(e->window + e->windowLength - n, ' ', size_t(n));
  e->windowLength = static_cast<int16_t>(e->windowLength - n);
  CWordInfoTable& t = e->wordInfo;
  if (pos + n < t.positionCapacity) {
    const size_t moved = sizeof(int32_t) * size_t(t.positionCapacity - pos - n);
    for (int32_t* map : {t.startMap, t.endMap, t.startMap2, t.endMap2}) {
      if (map == nullptr) continue;
      std::memmove(map + pos, map + pos + n, moved);
      for (int k = t.positionCapacity - n; k < t.positionCapacity; ++k) map[k] = -1;
    }
  }
  if (t.mappedCount > pos) t.mappedCount = t.mappedCount - n < pos ? pos : t.mappedCount - n;
  if (t.cutShift > pos) t.cutShift -= n;
}

// Accents the vowel at k and drops the `removed` characters behind it;
// false (nothing changed) when the letter takes no accent.
bool AccentVowelAt(CEngine* e, int k, int removed) {
  const int v = IndexIn(kPlainVowels, e->window[k]);
  if (v < 0) return false;
  e->window[k] = kAccentedVowels[v];
  RemoveWindowChars(e, k + 1, removed);
  return true;
}

}  // namespace

int16_t IsAccentedLetter(CEngine*, char ch) { return IndexIn(kAccentedLetters, ch) >= 0 ? 1 : 0; }

int16_t AccentInitialVowel(CEngine* engine, char* text) {
  bool opens = engine->tokenCaseMark == 'L' || engine->wordCount == 1;
  if (!opens && engine->wordCount >= 2) {
    const char cls = GetClassLetterAt(engine, static_cast<int16_t>(engine->wordCount - 1));
    opens = cls != '\0' && std::strchr(".!?\xE9", cls) != nullptr;
  }
  if (!opens || text == nullptr) return 0;
  const int k = IndexIn("aeinou", text[0]);
  if (k < 0) return 0;
  text[0] = "\xA0\x82\xA1\xA4\xA2\xA3"[k];
  return 1;
}

int16_t RemoveWrittenAccent(CEngine* engine, char* text) {
  const int n = static_cast<int>(std::strlen(text));
  for (int i = n - 1; i >= 0; --i) {
    if (!IsVowelChar(engine, text[i])) continue;
    if (i == n - 1 && n >= 3) continue;  // a final vowel keeps its accent (esta')
    if (Unaccent(&text[i])) return 1;
  }
  return 0;
}

int16_t RemoveLastAccent(CEngine*, char* text) {
  for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i)
    if (Unaccent(&text[i])) return 1;
  return 0;
}

int16_t UnaccentMonosyllable(CEngine* engine, char* text) {
  const int n = static_cast<int>(std::strlen(text));
  if (n == 0 || (text[n - 1] != 's' && text[n - 1] != 'n')) return 0;
  int vowel = -1;
  for (int i = 0; i < n; ++i) {
    if (!IsVowelChar(engine, text[i])) continue;
    if (vowel >= 0) return 0;
    vowel = i;
  }
  return vowel >= 0 && Unaccent(&text[vowel]) ? 1 : 0;
}

int16_t MatchIgnoringAccentsAndCase(CEngine* engine, const char* a, const char* b) {
  if (std::strlen(b) + 1 < std::strlen(a)) return 0;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (*a == *b || ToLowerCp850(engine, *a) == *b || *a == ToLowerCp850(engine, *b)) continue;
    if (!InOneGroup(kLooseGroups, *a, *b)) return 0;
  }
  return 1;
}

int16_t DiffersOnlyByAccents(CEngine*, const char* a, const char* b, int maxLength) {
  bool differs = false;
  for (int i = 0; a[i] != '\0' && b[i] != '\0' && i < maxLength; ++i) {
    if (a[i] == b[i]) continue;
    if (!InOneGroup(kAccentPairs, a[i], b[i])) return 0;
    differs = true;
  }
  return differs ? 1 : 0;
}

int16_t ConvertApostropheAccents(CEngine* engine) {
  if (engine->accentsPresent || engine->window == nullptr) return 0;
  const int16_t before = engine->windowLength;
  bool open = false;
  int i = 0;
  while (i < engine->windowLength) {
    if (engine->window[i] != '\'') {
      ++i;
      continue;
    }
    open = !open;
    if (IsApostropheAt(engine, i + 1)) {  // a doubled apostrophe stays
      i += 2;
      continue;
    }
    const char* w = engine->window;
    // A capital behind the apostrophe is a name (O'Brien), not an accent.
    const bool nameFollows = i + 1 < engine->windowLength && (CharClassOf(w[i + 1]) & CHAR_UPPER) != 0;
    int k = -1;
    if (i > 2 && w[i - 1] == ' ' && open && QuotedFormTakesAccent(engine, i)) {
      k = i - 2;
    } else if (i > 0 && !nameFollows && IsVowelChar(engine, w[i - 1])) {
      k = i - 1;
    }
    if (k >= 0 && AccentVowelAt(engine, k, i - k)) {
      i = k + 2;
      continue;
    }
    ++i;
  }
  if (engine->windowLength == before) return 0;
  engine->accentsPresent = 1;
  return 1;
}

}  // namespace es_en
