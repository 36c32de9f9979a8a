// "X de Y" compounds rebuilt as the words X, "de" and Y, which share the
// compound's English translation ("taza de cafe": "cup" + "of" + "coffee").
#include <cstring>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/transfer/compound_nouns.h"
#include "engine/spanish_english/transfer/compound_words.h"
#include "engine/spanish_english/core/group_words.h"

namespace es_en {

using namespace transfer;

namespace {

constexpr int kPartMax = 40;
constexpr int kTextMax = 127;
constexpr char kModifierMark[] = "\x1E";

// Counts blanks plus one, so "taza de cafe" gives 3 and an empty text 0; it relies on single
// blanks between words.
int Words(const char* text) {
  int n = text[0] != '\0' ? 1 : 0;
  for (const char* c = text; *c != '\0'; ++c) n += *c == ' ' ? 1 : 0;
  return n;
}

// The length of the first n blank-separated words of text.
int PrefixOfWords(const char* text, int n) {
  // For "agua dulce fria" and n = 2 the scan stops at the second blank and gives 10, without that
  // blank. A text with fewer than n words gives its whole length.
  int i = 0;
  for (int w = 0; text[i] != '\0'; ++i)
    if (text[i] == ' ' && ++w == n) break;
  return i;
}

// The tail consumed word by word from `at`; *inserted counts the
// words inserted. false when a word could not be made.
bool InsertTailWords(CEngine* e, int16_t at, const char* tail, int* inserted) {
  char rest[kTextMax + 1];
  CopyString(tail, rest, kTextMax);
  while (rest[0] != '\0') {
    int16_t length = I16(std::strlen(rest)), matches = 0;
    char caseMark = ' ';
    ComputeCaseMark(e, rest, &length, &matches, &caseMark);
    MadeWord made = MakeWordFromText(e, rest, 0, false);
    if (made.word == nullptr) return false;
    const CHomonym* first = made.word->homonyms.GetAt(0);
    // A dictionary entry may cover several words, and its first reading's lemma tells how many to
    // consume; an analysed word always takes one. With "agua dulce fria" left and the lemma "agua
    // dulce", span is 2 and only "fria" remains for the next pass.
    const int span = made.fromDictionary && first != nullptr ? Words(first->lemma) : 1;
    const int matched = PrefixOfWords(rest, span > 0 ? span : 1);
    char consumed[kTextMax + 1];
    CopySubstring(rest, 0, matched, consumed, kTextMax);
    // The consumed text goes into every reading's lemma for an entry of several words, but into
    // the word's own text for a single word.
    if (span > 1) {
      for (int j = 0; j < made.word->homonyms.Count(); ++j)
        CopyString(consumed, made.word->homonyms.GetAt(j)->lemma, kWordTextMax);
    } else {
      CopyString(consumed, made.word->text, kWordTextMax);
    }
    // Adding the count so far keeps the tail in text order. The count grows only after a
    // successful insertion, so on failure the caller knows exactly how many words to take out
    // again.
    if (InsertWordCopyAt(e, I16(at + *inserted), *made.word) == nullptr) return false;
    ++*inserted;
    // The separating blank goes too. matched can be 0 only when rest starts with a blank, which is
    // then skipped, so each pass shortens rest and the loop ends. The + 1 in the move carries the
    // terminator along.
    const int skip = rest[matched] == ' ' ? matched + 1 : matched;
    std::memmove(rest, rest + skip, std::strlen(rest + skip) + 1);
  }
  return true;
}

// The copy of the first reading (without translations) that carries the
// modifier translation, marked 0x1E.
void AddModifierReading(CEngine* e, CWord* tailWord, const char* text) {
  if (tailWord == nullptr || tailWord->homonyms.Count() == 0) return;
  // Readings already marked are dropped first, before the first remaining reading serves as the
  // model for the new one.
  WordDropByShortCode(e, tailWord, kModifierMark, 0);
  CHomonym* reading = new (std::nothrow) CHomonym(*tailWord->homonyms.GetAt(0));
  if (reading == nullptr) return;
  reading->DeleteAll();
  // The index range 0 to -1 is empty, matching the deleted translations; once the new one is
  // appended, lastIndex 0 makes the range cover just that one.
  reading->firstIndex = 0;
  reading->lastIndex = -1;
  reading->Append(NewTranslationVariant(text, I16(AdjStart() + 1), 1));
  reading->lastIndex = 0;
  AppendSubstring(kModifierMark, 0, 1, reading->shortCode, kShortCodeMax);
  tailWord->homonyms.Append(reading);
}

// Overwrites the same stretch of grammarCode in all readings of the word: start 4 and count 30
// replace codes 4 to 33 and leave 0 to 3 alone. A null word is ignored.
void CopyCodes(CWord* to, const CHomonym& from, int start, int count) {
  for (int j = 0; to != nullptr && j < to->homonyms.Count(); ++j)
    std::memcpy(to->homonyms.GetAt(j)->grammarCode + start, from.grammarCode + start, static_cast<size_t>(count));
}

// The compound leaves; in the sentence a copy of the head word takes
// its place in the slot.
void RemoveCompound(CEngine* e, int16_t p) {
  if (e->wordList != nullptr) {
    // The head word already carries the compound's id, so the record must outlive the compound.
    DeleteWordKeepRecordAt(e, p);
    return;
  }
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* head = GetWordAt(e, I16(p + 1));
  CWord* copy = head != nullptr ? new (std::nothrow) CWord(*head) : nullptr;
  if (slot == nullptr || copy == nullptr) {
    delete copy;
    return;
  }
  const int16_t current = slot->current;
  slot->GetAt(current)->wordId = 0;
  slot->RemoveAt(current);
  slot->InsertAt(current, copy);
  slot->current = current;
  DeleteWordKeepRecordAt(e, I16(p + 1));
}

// The compound's English text divided in two; shared is set when the shape found really yields
// both parts.
struct Shares {
  char first[kPartMax + 1] = {};
  char second[kPartMax + 1] = {};
  bool shared = false;
};

// "A B" with exactly one blank: first A, second B.
bool SplitTwoWords(const char* text, Shares* s) {
  // "coffee cup" gives "coffee" and "cup". One word, or three and more, leaves the shares
  // untouched.
  const char* blank = std::strchr(text, ' ');
  if (blank == nullptr || std::strchr(blank + 1, ' ') != nullptr) return false;
  CopySubstring(text, 0, static_cast<int>(blank - text), s->first, kPartMax);
  CopyString(blank + 1, s->second, kPartMax);
  return true;
}

// The shape of step 3: "A" and "of B"; 0 for any other shape.
bool OfShape(const CHomonym* h, Shares* s) {
  // Needs at least two translations, which the caller checks. "cup" and "of coffee" set second to
  // "coffee".
  if (h->Count() == 2) {
    const char* t1 = h->GetAt(1)->text;
    if (std::strncmp(t1, "of ", 3) == 0 && std::strchr(t1 + 3, ' ') == nullptr) {
      CopyString(t1 + 3, s->second, kPartMax);
      s->shared = true;
    }
    return true;
  }
  // Here "of" is a translation by itself, and the rest are joined with blanks: "cup", "of",
  // "black", "coffee" give "black coffee".
  if (std::strcmp(h->GetAt(1)->text, "of") == 0) {
    for (int t = 2; t < h->Count(); ++t) {
      if (t > 2) ConcatStrings(s->second, " ", s->second, kPartMax);
      ConcatStrings(s->second, h->GetAt(t)->text, s->second, kPartMax);
    }
    s->shared = true;
  }
  return true;
}

}  // namespace

int16_t SplitDeCompoundText(CEngine* e, int16_t p, char* head, char* tail) {
  CWord* w = GetWordAt(e, p);
  if (w == nullptr || head == nullptr || tail == nullptr) return 0;
  char text[kTextMax + 1];
  CopyString(w->text, text, kTextMax);
  int16_t length = I16(std::strlen(text)), matches = 0;
  char caseMark = ' ';
  ComputeCaseMark(e, text, &length, &matches, &caseMark);
  const int n = static_cast<int>(std::strlen(text));
  // " de " with a blank after it: "dental" and the contraction "del" do not split.
  for (int k = 1; k + 5 < n; ++k)
    if (text[k] == ' ' && text[k + 1] == 'd' && text[k + 2] == 'e' && text[k + 3] == ' ') {
      // For "taza de cafe" n is 12 and k is 4, so head is "taza" and tail starts at 8 with "cafe".
      // The loop bounds guarantee a non-empty head and a tail of at least two characters.
      CopySubstring(text, 0, k, head, kTextMax);
      CopyString(text + k + 4, tail, kTextMax);
      return 1;
    }
  return 0;
}

int16_t BuildDeCompoundWords(CEngine* e, int16_t p, const char* head, const char* tail) {
  MadeWord headWord = MakeWordFromText(e, head, 'n', false);
  if (headWord.word == nullptr || !WordIsNoun(e, headWord.word.get())) return 0;
  // The head takes over the compound's id, so for a while two words hold it; whichever is removed
  // must go through DeleteWordKeepRecordAt.
  headWord.word->wordId = GetWordAt(e, p)->wordId;
  CWord* inserted = InsertWordCopyAt(e, I16(p + 1), *headWord.word);
  if (inserted == nullptr) return 0;
  MadeWord de = MakeWordFromText(e, "de", 'p', true);
  if (de.word == nullptr || InsertWordCopyAt(e, I16(p + 2), *de.word) == nullptr) {
    DeleteWordKeepRecordAt(e, I16(p + 1));
    return 0;
  }
  int tailWords = 0;
  if (InsertTailWords(e, I16(p + 3), tail, &tailWords) && tailWords > 0) return 1;
  // Every word inserted on the way goes again; the compound stays whole.
  DeleteWordKeepRecordAt(e, I16(p + 1));  // the head word holds the compound's id
  // Runs once for "de" and once per tail word, always at p + 1 because the following words move
  // down: two tail words mean three deletions.
  for (int i = 0; i <= tailWords; ++i) DeleteWordOrPositionAt(e, I16(p + 1));
  return 0;
}

int16_t SplitDeCompound(CEngine* e, int16_t p, const char* head, const char* tail) {
  CWord* w = GetWordAt(e, p);
  if (w == nullptr || w->homonyms.Count() != 1 || w->homonyms.GetAt(0)->Count() == 0) return 0;
  // The shares and codes used below come from this copy, taken before any word is inserted.
  const CHomonym compound(*w->homonyms.GetAt(0));
  const TranslationVariant* t0 = compound.GetAt(0);
  const int n = compound.Count();
  Shares s;
  int shape = 0;
  if (n == 1 && IsNounParadigm(t0->code)) {
    shape = 1;
    s.shared = SplitTwoWords(t0->text, &s);
  } else if (n == 2 && IsNounParadigm(compound.GetAt(1)->code) &&
             (t0->code == kFixedTextCode || IsAdjectiveParadigm(t0->code))) {
    shape = 2;
    CopyString(t0->text, s.first, kPartMax);
    CopyString(compound.GetAt(1)->text, s.second, kPartMax);
  } else if (n >= 2 && IsNounParadigm(t0->code) && OfShape(&compound, &s)) {
    shape = 3;
  }
  // The shape is settled before anything is inserted, so a compound of no known shape leaves the
  // words unchanged.
  if (shape == 0 || !BuildDeCompoundWords(e, p, head, tail)) return 0;
  // At this point the compound is still at p, with the head at p + 1, "de" at p + 2 and the tail
  // from p + 3. Only the first tail word receives a share of the translation.
  CWord* headWord = GetWordAt(e, I16(p + 1));
  CWord* tailWord = GetWordAt(e, I16(p + 3));
  if (shape == 2) {
    CopyCodes(headWord, compound, 4, 30);
    WordSetCodedTranslation(e, headWord, compound.GetAt(1)->code, compound.GetAt(1)->form, s.second);
    WordDropByShortCode(e, tailWord, kModifierMark, 0);
    for (int j = 0; tailWord != nullptr && j < tailWord->homonyms.Count(); ++j) {
      char* code = tailWord->homonyms.GetAt(j)->shortCode;
      // Cuts the mark out of a reading that still has one, before the new marked reading is added;
      // strlen(mark) bytes include the terminator.
      if (char* mark = std::strchr(code, kModifierMark[0])) std::memmove(mark, mark + 1, std::strlen(mark));
    }
    AddModifierReading(e, tailWord, s.first);
  } else {
    CopyCodes(headWord, compound, 0, 30);
    // English puts the modifier first, so the parts cross over: with "coffee cup", "taza" gets
    // "cup" and "cafe" gets "coffee". Without shared parts the words keep the translations they
    // were made with.
    if (shape == 1 && s.shared) {
      WordSetCodedTranslation(e, headWord, t0->code, t0->form, s.second);
      AddModifierReading(e, tailWord, s.first);
    }
    if (shape == 3 && s.shared) {
      WordSetCodedTranslation(e, headWord, t0->code, t0->form, t0->text);
      WordSetCodedTranslation(e, tailWord, I16(NounStart() + 1), 1, s.second);
    }
    if (shape == 3 && compound.grammarCode[14] == 's') {
      // CopyCodes has just brought this 's' to the head; it is blanked there, and the plural is
      // allowed on the first tail word instead.
      WordSetCode(e, headWord, 14, ' ');
      AllowPluralAt(e, I16(p + 3));
      RestrictFeaturesAt(e, I16(p + 3), 7, 2);
    }
  }
  // Must come last: it moves the head down to p, and the steps above address the words by their
  // earlier positions.
  RemoveCompound(e, p);
  return 1;
}

}  // namespace es_en
