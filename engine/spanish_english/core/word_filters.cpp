// Keep and drop filters over a word's readings, and its short-code marks.
//
// Every filter counts first and acts second. A drop filter acts only when some
// but not all counted readings pass, a keep filter only when at least one
// passes, so no filter leaves a word without a reading.
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

bool HasAnyOf(const CHomonym& h, const char* chars) { return h.CodeHasAnyOf(chars) != 0; }

bool HasEveryChar(const CHomonym& h, const char* chars) {
  for (const char* c = chars; *c != '\0'; ++c)
    if (!FindChar(*c, h.shortCode)) return false;
  return true;
}

template <class Match>
bool HasTranslationWhere(const CHomonym& h, Match match) {
  for (int j = 0; j < h.Count(); ++j)
    if (match(h.GetAt(j)->code)) return true;
  return false;
}

// Deletes the readings the test picks; after a deletion the reading that moved
// into the freed index is tested next. Answers the number deleted.
template <class Test>
int DeleteWhere(CHomonymList& readings, Test test) {
  int deleted = 0;
  for (int i = 0; i < readings.Count();) {
    if (test(*readings.GetAt(i)))
      deleted += readings.RemoveAt(i);
    else
      ++i;
  }
  return deleted;
}

// Counted: readings of class cls (all for cls 0). When some but not all
// counted readings pass, every passing reading of any class is deleted.
template <class Test>
int DropSomeButNotAll(CHomonymList& readings, char cls, Test test) {
  if (readings.Count() < 2) return 0;  // one reading is all or none of those counted
  int counted = 0;
  int passing = 0;
  for (int i = 0; i < readings.Count(); ++i) {
    const CHomonym& h = *readings.GetAt(i);
    if (cls != 0 && h.partOfSpeech != cls) continue;
    ++counted;
    if (test(h)) ++passing;
  }
  if (passing < 1 || passing >= counted) return 0;
  return DeleteWhere(readings, test);
}

// When at least one reading passes, the others are deleted. Answers the
// number that pass.
template <class Test>
int16_t KeepPassing(CHomonymList& readings, Test test) {
  int16_t passing = 0;
  for (int i = 0; i < readings.Count(); ++i)
    if (test(*readings.GetAt(i))) ++passing;
  if (passing > 0) DeleteWhere(readings, [&](const CHomonym& h) { return !test(h); });
  return passing;
}

}  // namespace

int16_t CWord::DropByShortCode(const char* chars, char cls) {
  auto test = [chars](const CHomonym& h) { return HasAnyOf(h, chars); };
  return DropSomeButNotAll(homonyms, cls, test) > 0 ? 1 : 0;
}

int16_t CWord::DropByShortCodeByte(char ch, char cls) {
  const char chars[2] = {ch, '\0'};
  return DropByShortCode(chars, cls);
}

int16_t CWord::DropByAllShortCodeChars(const char* chars) {
  DropSomeButNotAll(homonyms, 0, [chars](const CHomonym& h) { return HasEveryChar(h, chars); });
  return 0;
}

int16_t CWord::DropByShortCodeWithout(const char* chars, const char* except) {
  auto test = [chars, except](const CHomonym& h) { return HasAnyOf(h, chars) && !HasAnyOf(h, except); };
  return DropSomeButNotAll(homonyms, 0, test) > 0 ? 1 : 0;
}

void CWord::DropHomonymsWithCode(int16_t lo, int16_t hi) {
  DropSomeButNotAll(homonyms, 0, [lo, hi](const CHomonym& h) {
    return HasTranslationWhere(h, [lo, hi](int16_t code) { return lo < code && code < hi; });
  });
}

int16_t CWord::KeepByShortCode(const char* chars) {
  return KeepPassing(homonyms, [chars](const CHomonym& h) { return HasAnyOf(h, chars); });
}

int16_t CWord::KeepByAllShortCodeChars(const char* chars) {
  return KeepPassing(homonyms, [chars](const CHomonym& h) { return HasEveryChar(h, chars); });
}

int16_t CWord::KeepHomonymsWithCodeRange(int16_t lo, int16_t hi) {
  return KeepPassing(homonyms, [lo, hi](const CHomonym& h) {
    return HasTranslationWhere(h, [lo, hi](int16_t code) { return lo < code && code < hi; });
  });
}

int16_t CWord::KeepHomonymsWithCode(int16_t code) {
  return KeepPassing(homonyms, [code](const CHomonym& h) {
    return HasTranslationWhere(h, [code](int16_t c) { return c == code; });
  });
}

int16_t CWord::EraseShortCodeChars(const char* chars) {
  int16_t erased = 0;
  for (int i = 0; i < homonyms.Count(); ++i) {
    char* code = homonyms.GetAt(i)->shortCode;
    for (const char* c = chars; *c != '\0'; ++c) {
      int at = FindChar(*c, code);
      if (at == 0) continue;
      DeleteChars(code, at - 1, 1);
      erased = 1;
    }
  }
  return erased;
}

int16_t CWord::FindHomonymWithCodeChar(const char* chars) const {
  for (int i = 0; i < homonyms.Count(); ++i)
    if (HasAnyOf(*homonyms.GetAt(i), chars)) return static_cast<int16_t>(i + 1);
  return 0;
}

int16_t CWord::HasHomonymCodeWithBoth(const char* chars1, const char* chars2) const {
  for (int i = 0; i < homonyms.Count(); ++i) {
    const CHomonym& h = *homonyms.GetAt(i);
    if (HasAnyOf(h, chars1) && HasAnyOf(h, chars2)) return 1;
  }
  return 0;
}

}  // namespace es_en
