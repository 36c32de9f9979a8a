// Word primitives: part-of-speech tests over the class letters of a word's
// readings. Conventions: word_access.h. A has-class test (IsNounAt, ...)
// answers whether the first reading of the class has a non-NUL letter at
// grammar-code position 1; WordHasClass compares the letters only.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/member_forms.h"

namespace es_en {

// Punctuation words carry their mark as class letter; the two fixed sets.
inline constexpr char kSeparatorLetters[] = "//-,c|";
inline constexpr char kClauseDelimiterLetters[] = ".:;?!|\xE9\xA8\xAD";

// 1 when the first reading of class cls has a non-NUL letter 1. Inline: the
// rules ask it more than any other test.
inline int16_t WordHasClassReading(CEngine* engine, CWord* word, char cls) {
  return WordGetCodeOfClass(engine, word, cls, 1) != 0;
}

#define ZELVO_RESULT_ClassIs int16_t
#define ZELVO_EXTRA_ClassIs
#define ZELVO_BODY_ClassIs(e, w, cls, k, fixed) WordHasClassReading(e, w, cls)
#define ZELVO_MEMBER ZELVO_MEMBER_INLINE
#include "engine/spanish_english/core/class_members.inc"
#undef ZELVO_MEMBER
#undef ZELVO_BODY_ClassIs

// 1 when some reading's letter equals cls.
inline int16_t WordHasClass(CEngine*, CWord* word, char cls) {
  return AnyReading(word, [cls](const CHomonym* h) { return h->partOfSpeech == cls; }) ? 1 : 0;
}
// 1 when the first reading's letter is '0'.
int16_t IsNullWordAt(CEngine* engine, int16_t pos);
int16_t WordIsNullWord(CEngine* engine, CWord* word);
// 1 when every reading has / some reading lacks the first reading's letter.
// Inline: the rules ask them in their inner loops.
inline int16_t WordHasSingleClass(CEngine* e, CWord* word) {
  if (FirstHomonym(word) == nullptr) return 0;
  char first = WordGetClassLetter(e, word);
  return !AnyReading(word, [&](CHomonym* h) { return h->partOfSpeech != first; });
}
inline int16_t HasSingleClassAt(CEngine* e, int16_t pos) { return WordHasSingleClass(e, GetWordAt(e, pos)); }
inline int16_t WordHasMixedClasses(CEngine* e, CWord* word) {
  return FirstHomonym(word) != nullptr && !WordHasSingleClass(e, word);
}
inline int16_t HasMixedClassesAt(CEngine* e, int16_t pos) { return WordHasMixedClasses(e, GetWordAt(e, pos)); }

// Article, pronominal adjective, pronoun, numeral, preposition, particle,
// conjunction or subordinator reading.
int16_t IsFunctionWordAt(CEngine* engine, int16_t pos);
int16_t WordIsFunctionWord(CEngine* engine, CWord* word);
// 1-based position of the first reading's letter in the separator / clause
// delimiter set; 0 when it is not there. Inline, by table: the clause rules
// ask them at every position they scan.
namespace class_letters {
// The 1-based position of each byte's first occurrence in a letter set, 0
// for the bytes outside it and for NUL.
struct LetterPlaces {
  uint8_t place[256] = {};
  explicit constexpr LetterPlaces(const char* set) {
    for (int i = 0; set[i] != '\0'; ++i) {
      const auto letter = static_cast<uint8_t>(set[i]);
      if (place[letter] == 0) place[letter] = static_cast<uint8_t>(i + 1);
    }
  }
};
inline constexpr LetterPlaces kSeparatorPlaces(kSeparatorLetters);
inline constexpr LetterPlaces kClauseDelimiterPlaces(kClauseDelimiterLetters);
// 1-based position of the first reading's letter in the set; 0 without a reading.
inline int16_t ClassLetterIn(CWord* word, const LetterPlaces& set) {
  const CHomonym* h = FirstHomonym(word);
  return h != nullptr ? set.place[static_cast<uint8_t>(h->partOfSpeech)] : 0;
}
}  // namespace class_letters
inline int16_t WordIsSeparator(CEngine*, CWord* word) {
  return class_letters::ClassLetterIn(word, class_letters::kSeparatorPlaces);
}
inline int16_t IsSeparatorAt(CEngine* e, int16_t pos) { return WordIsSeparator(e, GetWordAt(e, pos)); }
inline int16_t WordIsClauseDelimiter(CEngine*, CWord* word) {
  return class_letters::ClassLetterIn(word, class_letters::kClauseDelimiterPlaces);
}
inline int16_t IsClauseDelimiterAt(CEngine* e, int16_t pos) { return WordIsClauseDelimiter(e, GetWordAt(e, pos)); }
// 1 when the enclosure marks are equal or both are "none" ('0' or blank).
int16_t SameEnclosureAt(CEngine* engine, int16_t posA, int16_t posB);
int16_t WordsSameEnclosure(CEngine* engine, CWord* wordA, CWord* wordB);
// Sentence only: skips leading preposition, separator + preposition and
// pronoun alternatives of slot pos (never the last one); null out of range.
CWord* SkipPrepositionPronounAltsAt(CEngine* engine, int16_t pos);

}  // namespace es_en
