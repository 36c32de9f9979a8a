// The word accessors. Every primitive finds its word through the finders of
// word_access.h, so a position that names no word is answered there, once,
// with null.
#include "engine/spanish_english/core/word_access.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

// --- Readings and translations ---------------------------------------------------

int16_t WordHomonymCount(CEngine*, CWord* word) { return word != nullptr ? word->homonyms.Count() : 0; }
int16_t HomonymCountAt(CEngine* e, int16_t pos) { return WordHomonymCount(e, GetWordAt(e, pos)); }
// Reads the sentence even while the word list exists, unlike HomonymCountAt, which follows the
// position rule.
int16_t HomonymCountAtAlt(CEngine* e, int16_t pos, int16_t alt) {
  return WordHomonymCount(e, GetWordAtAlt(e, pos, alt));
}

CHomonym* WordGetHomonym(CEngine*, CWord* word, int16_t j) { return HomonymOf(word, j); }
CHomonym* GetHomonymAt(CEngine* e, int16_t pos, int16_t j) { return HomonymOf(GetWordAt(e, pos), j); }
CHomonym* GetHomonymAtAlt(CEngine* e, int16_t pos, int16_t alt, int16_t j) {
  return HomonymOf(GetWordAtAlt(e, pos, alt), j);
}

// 0 means either that reading j does not exist or that it has no translations; a caller that must
// tell them apart has to ask WordGetHomonym.
int16_t WordTranslationCount(CEngine*, CWord* word, int16_t j) {
  CHomonym* h = HomonymOf(word, j);
  return h != nullptr ? h->Count() : 0;
}
int16_t TranslationCountAt(CEngine* e, int16_t pos, int16_t j) {
  return WordTranslationCount(e, GetWordAt(e, pos), j);
}
int16_t TranslationCountAtAlt(CEngine* e, int16_t pos, int16_t alt, int16_t j) {
  return WordTranslationCount(e, GetWordAtAlt(e, pos, alt), j);
}

// Two lookups in a row: a missing reading ends the search before t is used.
TranslationVariant* WordGetTranslation(CEngine*, CWord* word, int16_t j, int16_t t) {
  CHomonym* h = HomonymOf(word, j);
  return h != nullptr ? h->GetAt(t) : nullptr;
}
TranslationVariant* GetTranslationAt(CEngine* e, int16_t pos, int16_t j, int16_t t) {
  return WordGetTranslation(e, GetWordAt(e, pos), j, t);
}
TranslationVariant* GetTranslationAtAlt(CEngine* e, int16_t pos, int16_t alt, int16_t j, int16_t t) {
  return WordGetTranslation(e, GetWordAtAlt(e, pos, alt), j, t);
}

// --- Codes and lemmas -------------------------------------------------------------

char* WordGetShortCode(CEngine*, CWord* word, int16_t j) {
  // Hands out the reading's own buffer, not a copy, so a write through the pointer changes the
  // reading.
  CHomonym* h = HomonymOf(word, j);
  return h != nullptr ? h->shortCode : nullptr;
}
char* GetShortCodeAt(CEngine* e, int16_t pos, int16_t j) { return WordGetShortCode(e, GetWordAt(e, pos), j); }

char* GetGrammarCodeAt(CEngine* e, int16_t pos, int16_t j) {
  CHomonym* h = HomonymOf(GetWordAt(e, pos), j);
  return h != nullptr ? h->grammarCode : nullptr;
}

// Answers a pointer into the middle of the code: for a code "v123", from = 1 gives "123" and from
// = 2 gives "23". Nothing is copied, so the result lives only as long as the reading. The offset
// is not compared with the code's length.
static char* FirstCodeFrom(CWord* word, int from) {
  CHomonym* h = FirstHomonym(word);
  return h != nullptr ? h->grammarCode + from : nullptr;
}
char* WordGetCodeFrom1(CEngine*, CWord* word) { return FirstCodeFrom(word, 1); }
char* WordGetCodeFrom2(CEngine*, CWord* word) { return FirstCodeFrom(word, 2); }
char* GetCodeFrom1At(CEngine* e, int16_t pos) { return FirstCodeFrom(GetWordAt(e, pos), 1); }
char* GetCodeFrom2At(CEngine* e, int16_t pos) { return FirstCodeFrom(GetWordAt(e, pos), 2); }


char* GetLemmaAt(CEngine* e, int16_t pos) {
  CHomonym* h = FirstHomonym(GetWordAt(e, pos));
  return h != nullptr ? h->lemma : nullptr;
}

// The fallback means that a non-null answer does not prove a reading of class cls. With readings
// n, v, v, asking for 'v' gives the lemma of reading 1, and asking for 'a' gives that of reading
// 0. Callers that need the class must test it separately.
char* WordGetLemmaOfClass(CEngine*, CWord* word, char cls) {
  if (word == nullptr) return nullptr;
  for (int i = 0; i < word->homonyms.Count(); ++i)
    if (word->homonyms.GetAt(i)->partOfSpeech == cls) return word->homonyms.GetAt(i)->lemma;
  // Reached when no reading has the class; a word without readings comes out null here.
  CHomonym* first = FirstHomonym(word);
  return first != nullptr ? first->lemma : nullptr;
}
char* GetLemmaOfClassAt(CEngine* e, int16_t pos, char cls) {
  return WordGetLemmaOfClass(e, GetWordAt(e, pos), cls);
}

// --- Word and slot fields ----------------------------------------------------------

char* GetWordTextAt(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? w->text : nullptr;
}

// One member of the word's 8-bit marks; 0 without a word.
static char WordMark(const CWord* w, char CWord::*mark) { return w != nullptr ? w->*mark : 0; }
// The mark getters differ only in the member pointer passed to WordMark, so the null-word rule
// stays in one place. A new mark of type char needs just one such line.
char GetTokenClassAt(CEngine* e, int16_t pos) { return WordMark(GetWordAt(e, pos), &CWord::wordClass); }
char GetCaseMarkAt(CEngine* e, int16_t pos) { return WordMark(GetWordAt(e, pos), &CWord::caseMark); }
char GetEnclosureMarkAt(CEngine* e, int16_t pos) {
  return WordMark(GetWordAt(e, pos), &CWord::enclosureMark);
}
char GetEnclosureMarkAtAlt(CEngine* e, int16_t pos, int16_t alt) {
  return WordMark(GetWordAtAlt(e, pos, alt), &CWord::enclosureMark);
}

// An id of 0 and a missing word look alike to the caller.
int32_t GetWordIdAt(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? w->wordId : 0;
}

// Goes straight to the slot, so the word list plays no part, and the slot's `current` is neither
// read nor changed.
CWord* GetSecondaryAltAt(CEngine* e, int16_t pos) {
  CWordSlot* slot = GetSlotAt(e, pos);
  return slot != nullptr ? slot->GetAt(slot->second) : nullptr;
}

// Both halves of the link are written together, or neither is. The target position and alternative
// are stored as given, with no check that they name a word.
void SetLinkAtAlt(CEngine* e, int16_t pos, int16_t alt, int16_t position, int16_t alternative) {
  CWord* w = GetWordAtAlt(e, pos, alt);
  if (w == nullptr) return;
  w->linkPos = position;
  w->linkAlt = alternative;
}

// Resolves `current` at the time of the call. The link belongs to that alternative, not to the
// slot, so if `current` later moves to another alternative, the link does not move with it.
void SetLinkAt(CEngine* e, int16_t pos, int16_t position, int16_t alternative) {
  CWordSlot* slot = GetSlotAt(e, pos);
  if (slot != nullptr) SetLinkAtAlt(e, pos, slot->current, position, alternative);
}

// Finds the word by the position rule, so the reading goes to the word list's word while that list
// exists and to the current alternative afterwards.
int16_t AddHomonymAt(CEngine* e, int16_t pos, CHomonym* homonym) {
  CWord* w = GetWordAt(e, pos);
  if (w == nullptr) {
    // Ownership has already passed, so the caller must not touch or free the reading after a -1.
    // Deleting a null pointer does nothing.
    delete homonym;
    return -1;
  }
  return w->homonyms.Append(homonym);
}

}  // namespace es_en
