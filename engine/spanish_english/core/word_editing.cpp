// Word editing: setting, adding, prefixing and removing translations of a
// word's readings, and its grammar code.
#include <cstring>
#include <new>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Dictionary number of a reading whose translation the engine set itself.
constexpr int16_t kEngineTranslation = -3;

// The code is compared first, so text is read only for kFixedTextCode and must not be null then.
// An "@" under another code is an ordinary translation.
bool IsPlaceholderTranslation(int16_t code, const char* text) {
  return code == kFixedTextCode && std::strcmp(text, "@") == 0;
}

// The reading keeps only the new translation; marks and note are cleared.
int16_t ResetReadingTo(CHomonym* h, int16_t code, int16_t form, const char* text) {
  // The result is kept while the other fields are cleared. Lemma, part of speech and grammar code
  // are not assigned here.
  int16_t result = h->SetSingleTranslation(code, form, text);
  h->shortCode[0] = '\0';
  h->note[0] = '\0';
  h->firstIndex = 0;
  h->lastIndex = 0;
  h->dictNumber = kEngineTranslation;
  return result;
}

// Reading i, or a new empty reading (1, 1) appended when i is not below the
// count; null for a negative i or when out of memory.
CHomonym* ReadingOrAppended(CHomonymList& readings, int i) {
  // An index past the end does not leave a gap: with 2 readings, i = 7 appends reading 2. Callers
  // must use the returned pointer rather than look up i again.
  if (i < 0) return nullptr;
  if (i < readings.Count()) return readings.GetAt(i);
  return readings.GetAt(readings.Append(new (std::nothrow) CHomonym(1, 1)));
}

void AppendMarks(CHomonym* to, const CHomonym& from) {
  AppendSubstring(from.shortCode, 0, kShortCodeMax, to->shortCode, kShortCodeMax);
  AppendSubstring(from.note, 0, kNoteMax, to->note, kNoteMax);
}

// Adds one translation to a reading that already has real ones.
int16_t AddToReading(CHomonym* h, TranslationVariant* v, int atEnd) {
  return atEnd != 0 ? h->Append(v) : static_cast<int16_t>(h->InsertTranslation(0, v));
}

}  // namespace

// Removes readings from the end until one is left, so reading 0 survives and is reset. A word
// without readings first gets a default one; -1 means that no reading could be had.
int16_t CWord::SetTranslation(int16_t code, int16_t form, const char* text) {
  while (homonyms.Count() > 1) homonyms.RemoveAt(homonyms.Count() - 1);
  if (homonyms.Count() == 0) homonyms.Append(new (std::nothrow) CHomonym());
  CHomonym* first = homonyms.GetAt(0);
  return first != nullptr ? ResetReadingTo(first, code, form, text) : -1;
}

// The first reading of class cls takes the translation and later ones of that class are removed;
// other classes stay. Readings v, n, v, v with cls 'v' end as v, n. The result is that of the last
// reset or removal, or 0 when no reading has the class.
int16_t CWord::SetClassTranslation(char cls, int16_t code, int16_t form, const char* text) {
  int16_t result = 0;
  bool set = false;
  for (int i = 0; i < homonyms.Count();) {
    CHomonym* h = homonyms.GetAt(i);
    if (h->partOfSpeech != cls) {
      ++i;
    } else if (!set) {
      result = ResetReadingTo(h, code, form, text);
      set = true;
      ++i;
    } else {
      // i stays put, since the next reading moves into the freed index; advancing here would skip
      // it.
      result = static_cast<int16_t>(homonyms.RemoveAt(i));
    }
  }
  return result;
}

int16_t CWord::AddTranslationToAll(int16_t code, int16_t form, const char* text, int atEnd) {
  // Comes before the placeholder test, so an "@" still reaches a word without readings.
  // AddTranslation tests in the opposite order and leaves such a word unchanged.
  if (IsPlaceholderWord() || homonyms.Count() == 0) return SetTranslation(code, form, text);
  if (IsPlaceholderTranslation(code, text)) return 1;
  int16_t result = 0;
  for (int i = 0; i < homonyms.Count(); ++i) {
    CHomonym* h = homonyms.GetAt(i);
    // A new variant for each reading, so that no two readings hold the same object.
    TranslationVariant* v = NewTranslationVariant(text, code, form);
    if (h->HoldsOnlyPlaceholder())
      result = static_cast<int16_t>(h->SetAt(0, v));
    else
      result = AddToReading(h, v, atEnd);
  }
  return result;
}

// i may equal the count, which adds a reading: with 2 readings, i = 2 creates reading 2, while i =
// 3 answers 0. For a placeholder or empty word i is ignored and SetTranslation does the work.
int16_t CWord::AddTranslation(int i, int16_t code, int16_t form, const char* text, int atEnd) {
  if (IsPlaceholderTranslation(code, text)) return 1;
  if (IsPlaceholderWord() || homonyms.Count() == 0) return SetTranslation(code, form, text);
  if (i < 0 || i > homonyms.Count()) return 0;
  if (i == homonyms.Count()) {
    // The new reading starts as a copy of reading 0, which carries over its other fields; its
    // translations and marks are then emptied.
    CHomonym* copy = new (std::nothrow) CHomonym(*homonyms.GetAt(0));
    if (copy != nullptr) {
      copy->DeleteAll();
      copy->shortCode[0] = '\0';
      copy->note[0] = '\0';
    }
    // Must return before GetAt(i), because without the appended reading index i names nothing.
    if (homonyms.Append(copy) < 0) return 0;
  }
  CHomonym* h = homonyms.GetAt(i);
  TranslationVariant* v = NewTranslationVariant(text, code, form);
  if (h->HoldsOnlyPlaceholder()) {
    h->DeleteAll();
    return h->Append(v);
  }
  return AddToReading(h, v, atEnd);
}

void CWord::AddTranslationsFrom(const CHomonym& reading, int mode) {
  // A copy: the reading may be one of this word's own, which the adds change.
  CHomonym source(reading);
  int n = source.Count();
  for (int k = 0; k < n; ++k) {
    // Front inserts run backwards to keep the source order. Adding A, B to a reading with X gives
    // X, A, B in mode 1; otherwise B goes in first, then A, which gives A, B, X.
    const TranslationVariant* v = source.GetAt(mode == 1 ? k : n - 1 - k);
    AddTranslationToAll(v->code, v->form, v->text, mode == 1 ? 1 : 0);
  }
  // After the loop, because the first add may go through SetTranslation, which clears short code
  // and note; marks appended earlier would be lost.
  for (int i = 0; i < homonyms.Count(); ++i) AppendMarks(homonyms.GetAt(i), source);
}

// Changes one reading only, and adds beside whatever it holds, a placeholder included.
void CWord::MergeTranslationsInto(int i, const CHomonym& reading, int mode) {
  // The source may be the target itself; the copy keeps its list and count fixed while the target
  // grows.
  CHomonym source(reading);
  CHomonym* target = ReadingOrAppended(homonyms, i);
  int n = source.Count();
  if (target == nullptr || n == 0) return;
  for (int k = 0; k < n; ++k) {
    const TranslationVariant* v = source.GetAt(mode == 1 ? k : n - 1 - k);
    TranslationVariant* copy = NewTranslationVariant(v->text, v->code, v->form);
    if (mode == 1)
      target->Append(copy);
    else
      target->InsertTranslation(0, copy);
  }
  // Once per merge: repeating the marks per translation would repeat the note text.
  AppendMarks(target, source);
}

// Only the first translation gets the prefix. A reading without translations receives the prefix
// text as its translation.
void CWord::PrefixTranslation(int i, const char* text) {
  CHomonym* h = ReadingOrAppended(homonyms, i);
  if (h == nullptr) return;
  if (TranslationVariant* first = h->GetAt(0))
    ConcatStrings(text, first->text, first->text, kVariantTextMax);
  else
    h->Append(NewTranslationVariant(text, kFixedTextCode, 0));
}

// A word without readings stays empty, whereas PrefixTranslation with index 0 would append one.
void CWord::PrefixAllTranslations(const char* text) {
  for (int i = 0; i < homonyms.Count(); ++i) PrefixTranslation(i, text);
}

// Looks at one end of each reading only, the last translation when last is 1, else the first. From
// A, B, A with last = 1 and text A, the result is A, B. The answer is the number of readings, not
// of removals.
int16_t CWord::RemoveFixedTranslation(int16_t code, const char* text, int last) {
  if (IsPlaceholderWord() || IsPlaceholderTranslation(code, text)) return homonyms.Count();
  for (int i = 0; i < homonyms.Count(); ++i) {
    CHomonym* h = homonyms.GetAt(i);
    // Keeps at least one translation in the reading, even if it matches.
    if (h->Count() <= 1) continue;
    int j = last == 1 ? h->Count() - 1 : 0;
    const TranslationVariant* v = h->GetAt(j);
    if (v->code == code && std::strcmp(v->text, text) == 0) h->RemoveTranslation(j);
  }
  return homonyms.Count();
}

// Gives all readings the same code and class, so differences in class between them are lost.
// wordClass is set even when there are no readings.
void CWord::SetGrammarCode(const char* code, int len) {
  if (code == nullptr) return;
  for (int i = 0; i < homonyms.Count(); ++i) {
    CHomonym* h = homonyms.GetAt(i);
    h->SetGrammarCode(code, len);
    h->partOfSpeech = code[0];
  }
  wordClass = code[0] == '0' ? '0' : 'X';
}

}  // namespace es_en
