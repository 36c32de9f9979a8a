// Tests and edits of the readings' short codes (at most 10 mark characters).
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

// Puts marks in front of a reading's short code, erases them, and tests for them, for one reading,
// a word, a sentence position or a slot. New marks precede the old ones, "x" before "ab" giving
// "xab", and the result is written over the code being read, so ConcatStrings must accept that
// overlap. The edits change the readings in place, so later tests see the new code.
static void PrependToShortCode(CHomonym* h, const char* chars) {
  if (h != nullptr && chars != nullptr) ConcatStrings(chars, h->shortCode, h->shortCode, kShortCodeMax);
}

void WordPrependShortCodeChars(CEngine*, CWord* word, const char* chars) {
  ForEachReading(word, [&](CHomonym* h) { PrependToShortCode(h, chars); });
}
void PrependShortCodeCharsAt(CEngine* e, int16_t pos, const char* chars) {
  WordPrependShortCodeChars(e, GetWordAt(e, pos), chars);
}
void PrependShortCodeCharsToHomonymAt(CEngine* e, int16_t pos, int16_t j, const char* chars) {
  PrependToShortCode(HomonymOf(GetWordAt(e, pos), j), chars);
}

int16_t EraseShortCodeCharsAt(CEngine* e, int16_t pos, const char* chars) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr && chars != nullptr ? w->EraseShortCodeChars(chars) : 0;
}

int16_t HomonymShortCodeHasAnyOf(CEngine*, CHomonym* homonym, const char* chars) {
  return homonym != nullptr && chars != nullptr ? homonym->CodeHasAnyOf(chars) : 0;
}

int16_t WordFindHomonymWithShortCodeChar(CEngine*, CWord* word, const char* chars) {
  return word != nullptr && chars != nullptr ? word->FindHomonymWithCodeChar(chars) : 0;
}
int16_t FindHomonymWithShortCodeCharAt(CEngine* e, int16_t pos, const char* chars) {
  return WordFindHomonymWithShortCodeChar(e, GetWordAt(e, pos), chars);
}
// Ends at the first alternative with a match and answers plain 1, so the caller does not learn
// which alternative or reading it was.
int16_t SlotFindHomonymWithShortCodeChar(CEngine* e, CWordSlot* slot, const char* chars) {
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (WordFindHomonymWithShortCodeChar(e, slot->GetAt(i), chars)) return 1;
  return 0;
}

// Searches for a counterexample: a reading of class cls whose code lacks the mark "n". A word with
// no reading of that class therefore answers 1, while a null word answers 0.
int16_t WordClassAllHaveShortCodeN(CEngine*, CWord* word, char cls) {
  if (word == nullptr) return 0;
  return !AnyReading(word, [&](CHomonym* h) { return h->partOfSpeech == cls && !FindString("n", h->shortCode); });
}
int16_t ClassAllHaveShortCodeNAt(CEngine* e, int16_t pos, char cls) {
  return WordClassAllHaveShortCodeN(e, GetWordAt(e, pos), cls);
}

}  // namespace es_en
