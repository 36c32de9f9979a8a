// Part-of-speech tests; the has-class members (class_members.inc) are inline in the header.
#include "engine/spanish_english/core/class_tests.h"

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

int16_t WordHasClass(CEngine*, CWord* word, char cls) {
  return AnyReading(word, [&](CHomonym* h) { return h->partOfSpeech == cls; });
}

int16_t WordIsNullWord(CEngine* e, CWord* word) {
  return FirstHomonym(word) != nullptr && WordGetClassLetter(e, word) == '0';
}
int16_t IsNullWordAt(CEngine* e, int16_t pos) { return WordIsNullWord(e, GetWordAt(e, pos)); }


int16_t WordIsFunctionWord(CEngine* e, CWord* word) {
  static constexpr char kFunctionClasses[] = "tsmhpkcj";  // the order of the tests
  for (char cls : kFunctionClasses)
    if (cls != 0 && WordHasClassReading(e, word, cls)) return 1;
  return 0;
}
int16_t IsFunctionWordAt(CEngine* e, int16_t pos) { return WordIsFunctionWord(e, GetWordAt(e, pos)); }

namespace {

// FindChar by table: the 1-based position of each byte's first occurrence in
// a letter set, 0 for the bytes outside it and for NUL.
struct LetterPlaces {
  uint8_t place[256] = {};
  explicit constexpr LetterPlaces(const char* set) {
    for (int i = 0; set[i] != '\0'; ++i) {
      const auto letter = static_cast<uint8_t>(set[i]);
      if (place[letter] == 0) place[letter] = static_cast<uint8_t>(i + 1);
    }
  }
};
constexpr LetterPlaces kSeparatorPlaces(kSeparatorLetters);
constexpr LetterPlaces kClauseDelimiterPlaces(kClauseDelimiterLetters);

// 1-based position of the first reading's letter in the set; 0 without a reading.
int16_t ClassLetterIn(CWord* word, const LetterPlaces& set) {
  const CHomonym* h = FirstHomonym(word);
  return h != nullptr ? set.place[static_cast<uint8_t>(h->partOfSpeech)] : 0;
}

}  // namespace

int16_t WordIsSeparator(CEngine*, CWord* word) { return ClassLetterIn(word, kSeparatorPlaces); }
int16_t IsSeparatorAt(CEngine* e, int16_t pos) { return WordIsSeparator(e, GetWordAt(e, pos)); }
int16_t WordIsClauseDelimiter(CEngine*, CWord* word) { return ClassLetterIn(word, kClauseDelimiterPlaces); }
int16_t IsClauseDelimiterAt(CEngine* e, int16_t pos) { return WordIsClauseDelimiter(e, GetWordAt(e, pos)); }

int16_t WordsSameEnclosure(CEngine*, CWord* wordA, CWord* wordB) {
  if (wordA == nullptr || wordB == nullptr) return 0;
  char a = wordA->enclosureMark, b = wordB->enclosureMark;
  return a == b || (FindChar(a, "0 ") != 0 && FindChar(b, "0 ") != 0);
}
int16_t SameEnclosureAt(CEngine* e, int16_t posA, int16_t posB) {
  return WordsSameEnclosure(e, GetWordAt(e, posA), GetWordAt(e, posB));
}

CWord* SkipPrepositionPronounAltsAt(CEngine* e, int16_t pos) {
  CWordSlot* slot = GetSlotAt(e, pos);
  if (slot == nullptr) return nullptr;
  int i = 0;
  const int n = slot->Count();
  while (i + 1 < n) {
    CWord* alt = slot->GetAt(i);
    if (WordIsPreposition(e, alt)) {
      i += 1;
    } else if (i + 2 < n && WordIsSeparator(e, alt) && WordIsPreposition(e, slot->GetAt(i + 1))) {
      i += 2;
    } else if (WordIsPronoun(e, alt)) {
      i += 1;
    } else {
      break;
    }
  }
  return slot->GetAt(i);
}

}  // namespace es_en
