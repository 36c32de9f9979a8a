// Part-of-speech tests; the has-class members (class_members.inc) are inline in the header.
#include "engine/spanish_english/core/class_tests.h"

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

// Answers class questions about a word from its readings; the position forms fetch the word and
// hand it to the word forms. SkipPrepositionPronounAltsAt instead walks the alternatives of one
// sentence slot.
int16_t WordIsNullWord(CEngine* e, CWord* word) {
  return FirstHomonym(word) != nullptr && WordGetClassLetter(e, word) == '0';
}
int16_t IsNullWordAt(CEngine* e, int16_t pos) { return WordIsNullWord(e, GetWordAt(e, pos)); }

int16_t WordIsFunctionWord(CEngine* e, CWord* word) {
  static constexpr char kFunctionClasses[] = "tsmhpkcj";  // the order of the tests
  // The loop also visits the closing NUL of the array, which the cls != 0 test passes over.
  for (char cls : kFunctionClasses)
    if (cls != 0 && WordHasClassReading(e, word, cls)) return 1;
  return 0;
}
int16_t IsFunctionWordAt(CEngine* e, int16_t pos) { return WordIsFunctionWord(e, GetWordAt(e, pos)); }

int16_t WordsSameEnclosure(CEngine*, CWord* wordA, CWord* wordB) {
  if (wordA == nullptr || wordB == nullptr) return 0;
  char a = wordA->enclosureMark, b = wordB->enclosureMark;
  // Mark '0' against a blank answers 1 although the characters differ.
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
  // For the alternatives preposition, separator, preposition, noun, i goes 0, 1, 3 and the noun is
  // returned. The bounds i + 1 < n and i + 2 < n keep one alternative behind whatever is skipped.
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
