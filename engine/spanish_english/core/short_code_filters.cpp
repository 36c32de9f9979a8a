// Filters by short-code marks: the primitives find the word and hand the
// arguments to the CWord filters; the sentence forms walk the alternatives.
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

namespace {

// Drops or keeps readings of a word according to the marks in their short codes. The forms that
// take a position or an alternative find the word and pass it to the Word forms, or straight to
// the CWord filter that does the work; the Slot forms repeat this over the alternatives and
// combine the answers. A missing word gives 0 throughout, so callers may pass on a failed look-up.
// The last functions differ: they choose noun readings or token entries themselves and delete them
// here.
constexpr int kJoinedMarksMax = 30;  // s1 + s2 of the two-set filters

// The CWord filter f on the word; 0 without a word or marks.
template <class Filter>
int16_t OnWord(CWord* word, const char* chars, Filter f) {
  return word != nullptr && chars != nullptr ? f(word) : 0;
}

// Joins two mark sets into one string, "ab" and "c" becoming "abc". A null set counts as empty, so
// text is never null and the two-set filters run even when a caller gives one set only.
struct JoinedMarks {
  JoinedMarks(const char* s1, const char* s2) { ConcatStrings(s1 ? s1 : "", s2 ? s2 : "", text, kJoinedMarksMax); }
  char text[kJoinedMarksMax + 1];
};

}  // namespace

int16_t WordDropByShortCode(CEngine*, CWord* word, const char* chars, char cls) {
  return OnWord(word, chars, [&](CWord* w) { return w->DropByShortCode(chars, cls); });
}
int16_t DropByShortCodeAt(CEngine* e, int16_t pos, const char* chars, char cls) {
  return WordDropByShortCode(e, GetWordAt(e, pos), chars, cls);
}
int16_t DropByShortCodeAtAlt(CEngine* e, int16_t pos, int16_t alt, const char* chars, char cls) {
  return WordDropByShortCode(e, GetWordAtAlt(e, pos, alt), chars, cls);
}
int16_t DropByShortCodeByteAt(CEngine* e, int16_t pos, char ch, char cls) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? w->DropByShortCodeByte(ch, cls) : 0;
}

// Every alternative is filtered, also after one has already reported a change; a null slot gives
// 0.
int16_t SlotDropByShortCode(CEngine* e, CWordSlot* slot, const char* chars, char cls) {
  int16_t acted = 0;
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    acted |= WordDropByShortCode(e, slot->GetAt(i), chars, cls);
  return acted;
}

// While the word list exists there is no slot, and only the word at pos is filtered. The answer
// covers that word alone: drops made in the other alternatives are not reported, unlike in
// SlotDropByShortCode.
int16_t DropByShortCodeAtAllAlts(CEngine* e, int16_t pos, const char* chars) {
  CWordSlot* slot = e != nullptr && e->wordList == nullptr ? GetSlotAt(e, pos) : nullptr;
  int16_t answer = WordDropByShortCode(e, GetWordAt(e, pos), chars, 0);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (i != slot->current) WordDropByShortCode(e, slot->GetAt(i), chars, 0);
  return answer;
}

void WordDropByBothShortCodeChars(CEngine*, CWord* word, const char* s1, const char* s2) {
  JoinedMarks marks(s1, s2);
  OnWord(word, marks.text, [&](CWord* w) { return w->DropByAllShortCodeChars(marks.text); });
}

// A null except means no exceptions and the filter still runs, while null chars stops it.
int16_t DropByShortCodeWithoutAt(CEngine* e, int16_t pos, const char* chars, const char* except) {
  return OnWord(GetWordAt(e, pos), chars,
                [&](CWord* w) { return w->DropByShortCodeWithout(chars, except != nullptr ? except : ""); });
}

int16_t WordKeepByShortCode(CEngine*, CWord* word, const char* chars) {
  return OnWord(word, chars, [&](CWord* w) { return w->KeepByShortCode(chars); });
}
// Differs from the Both form only in the CWord filter called: the joined marks go to the ordinary
// one-set filter here, and to the one for all characters there.
int16_t WordKeepByEitherShortCodeChars(CEngine* e, CWord* word, const char* s1, const char* s2) {
  JoinedMarks marks(s1, s2);
  return WordKeepByShortCode(e, word, marks.text);
}
int16_t WordKeepByBothShortCodeChars(CEngine*, CWord* word, const char* s1, const char* s2) {
  JoinedMarks marks(s1, s2);
  return OnWord(word, marks.text, [&](CWord* w) { return w->KeepByAllShortCodeChars(marks.text); });
}

int16_t SlotKeepByShortCode(CEngine* e, CWordSlot* slot, const char* chars) {
  int16_t any = 0;
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (WordKeepByShortCode(e, slot->GetAt(i), chars)) any = 1;
  return any;
}

int16_t KeepByShortCodeAt(CEngine* e, int16_t pos, const char* chars) {
  CWordSlot* slot = e != nullptr && e->wordList == nullptr ? GetSlotAt(e, pos) : nullptr;
  if (slot == nullptr) return WordKeepByShortCode(e, GetWordAt(e, pos), chars);
  // Alternatives of the current one's class that stand before a separator
  // alternative are filtered too.
  char cls = WordGetClassLetter(e, slot->GetAt(slot->current));
  int16_t answer = 0;
  // Stops one short of the end because each step looks at the next alternative. With noun,
  // separator, noun and the last one current, alternative 0 is filtered here and alternative 2 by
  // the return line.
  for (int i = 0; i + 1 < slot->Count(); ++i)
    if (WordGetClassLetter(e, slot->GetAt(i)) == cls && WordIsSeparator(e, slot->GetAt(i + 1)))
      answer |= WordKeepByShortCode(e, slot->GetAt(i), chars);
  return answer | WordKeepByShortCode(e, slot->GetAt(slot->current), chars);
}

int16_t KeepHomonymsWithCodeRangeAt(CEngine* e, int16_t pos, int16_t lo, int16_t hi) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? w->KeepHomonymsWithCodeRange(lo, hi) : 0;
}

// Uses only the first character of chars. Once a noun reading with that mark is found, other noun
// readings of the same lemma without it are deleted; nouns of another lemma and readings of other
// classes stay. Without a marked noun nothing is deleted.
int16_t WordDropNounTwinsWithoutShortCodeChar(CEngine*, CWord* word, const char* chars) {
  if (chars == nullptr || chars[0] == '\0') return 0;
  const char mark = chars[0];
  CHomonym* marked = FindReading(word, [&](CHomonym* h) { return h->partOfSpeech == 'n' && FindChar(mark, h->shortCode); });
  if (marked == nullptr) return 0;
  return DeleteReadingsKeepingOne(word, [&](CHomonym* h) {
    return h != marked && h->partOfSpeech == 'n' && EqualStrings(h->lemma, marked->lemma) &&
           !FindChar(mark, h->shortCode);
  }) > 0;
}
int16_t DropNounTwinsWithoutShortCodeCharAt(CEngine* e, int16_t pos, const char* chars) {
  return WordDropNounTwinsWithoutShortCodeChar(e, GetWordAt(e, pos), chars);
}

int16_t TokenDropFdMarked(CToken* token) {
  int16_t dropped = 0;
  // Runs from the end so that a removal does not shift entries still to be visited: with 4 entries
  // it visits 3, 2 and 1. Entry 0 is never removed, and a null token skips the loop.
  for (int i = token != nullptr ? token->Count() - 1 : 0; i >= 1; --i) {
    // Only the first variant of an entry decides; an entry without one stays.
    const TranslationVariant* first = token->GetAt(i)->GetAt(0);
    if (first != nullptr && FindChar('\xFD', first->text)) dropped = static_cast<int16_t>(token->RemoveAt(i) | dropped);
  }
  return dropped;
}

}  // namespace es_en
