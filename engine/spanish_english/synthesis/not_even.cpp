// "not even", "neither" and "either" in front of a negated noun group, and
// the particle "to" before an infinitive that depends on another verb.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/not_even.h"

namespace es_en {

namespace {

constexpr int16_t kFixedText = 32000;
constexpr int16_t kInfinitive = 512;
// English verb paradigms, offsets from the start of the English verb codes.
constexpr int16_t kCan = 17, kMay = 36, kBe = 70, kInvariable = 93;

int16_t I16(int v) { return static_cast<int16_t>(v); }
// The range is tested before the narrowing, so an int such as 40000 is refused instead of wrapping
// round to some other position; x - 1 for x = 0 is refused as well.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
int16_t VerbParadigm(int16_t offset) { return I16(g_flexHeader[17] + offset); }

// A null text equals nothing, not even another null, so callers can pass a missing translation's
// text.
bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// An absent word answers 0, which equals none of the code letters tested in this file.
char Code(CEngine* e, CWord* w, char cls, int16_t k) {
  return w != nullptr ? static_cast<char>(WordGetCodeOfClass(e, w, cls, k)) : 0;
}

const TranslationVariant* FirstTranslation(CEngine* e, CWord* w) {
  return w != nullptr ? WordGetTranslation(e, w, 0, 0) : nullptr;
}

// The mark 'i' sits in code 12 of a noun or pronoun but in code 8 of an adjective. An adjective
// counts only in front of the slot's current alternative: with current 3, one at index 2 counts
// and one at index 3 does not.
bool Marked(CEngine* e, CWord* w, int i, int current) {
  if (WordIsNoun(e, w) != 0 && Code(e, w, 'n', 12) == 'i') return true;
  if (WordIsPronoun(e, w) != 0 && Code(e, w, 'm', 12) == 'i') return true;
  return WordIsAdjective(e, w) != 0 && Code(e, w, 'a', 8) == 'i' && i < current;
}

void ClearMark(CEngine* e, CWord* w) {
  if (WordIsNoun(e, w) != 0 && Code(e, w, 'n', 12) == 'i')
    WordSetCodeOfClass(e, w, 'n', 12, '0');
  else if (WordIsPronoun(e, w) != 0 && Code(e, w, 'm', 12) == 'i')
    WordSetCodeOfClass(e, w, 'm', 12, '0');
  else if (WordIsAdjective(e, w) != 0 && Code(e, w, 'a', 8) == 'i')
    WordSetCodeOfClass(e, w, 'a', 8, '0');
}

// Anything but 'A' in noun code 15, including no such code at all, gives "neither".
const char* NegativeWord(CEngine* e, int16_t x) {
  return GetCodeOfClassAt(e, x, 'n', 15) == 'A' ? "either" : "neither";
}

char PrepositionLetter(CEngine* e, CWord* w) { return Code(e, w, 'p', 3); }

// The text the group of alternative i gets, and the word that gets it.
void AddNegativeWord(CEngine* e, int16_t x, CWordSlot* slot, int16_t i) {
  // The text belongs to the word at s, where the scan from i ends, unless a preposition in front
  // takes it instead.
  const int16_t s = ScanModifiersLeft(e, x, i);
  CWord* sw = slot->GetAt(s);
  if (sw == nullptr) return;
  const TranslationVariant* lead = FirstTranslation(e, sw);
  // A group that already leads with one of these words is left alone, so the word is not doubled.
  if (lead != nullptr && (Same(lead->text, "either") || Same(lead->text, "neither"))) return;
  CWord* w = sw;
  const char* text = nullptr;
  // Tested on the marked word itself and before the preposition cases, so "not even" stays with
  // the group, behind a preposition at x - 1.
  if (Code(e, slot->GetAt(i), 'n', 13) == '1') {
    text = "not even";
  } else if (Valid(e, x - 1) && IsPrepositionAt(e, I16(x - 1)) != 0) {
    // The preposition carries the word so that it comes out first, as in "neither for" rather than
    // "for neither".
    w = GetWordAtAlt(e, I16(x - 1), 0);
    // With preposition letter 's' no text is added anywhere, yet the caller still clears the mark.
    if (PrepositionLetter(e, w) == 's') return;
    text = NegativeWord(e, x);
  } else if (slot->second < s && s > 0 && WordIsPreposition(e, slot->GetAt(s - 1)) != 0) {
    CWord* p = slot->GetAt(s - 1);
    if (PrepositionLetter(e, p) != 's') WordAddTranslation(e, p, NegativeWord(e, x), 0);
    return;
  } else {
    text = NegativeWord(e, x);
  }
  if (w != nullptr) WordAddTranslation(e, w, text, 0);
}

bool IsCode(const TranslationVariant* t, int16_t offset) { return t != nullptr && t->code == VerbParadigm(offset); }

// A preposition with one reading whose last translation is "to".
bool SoleToPreposition(CEngine* e, CWord* w) {
  // One reading is required because only reading 0 is looked at here and in TakeTo.
  if (w == nullptr || WordIsPreposition(e, w) == 0 || WordHomonymCount(e, w) != 1) return false;
  const int16_t n = WordTranslationCount(e, w, 0);
  const TranslationVariant* last = n > 0 ? WordGetTranslation(e, w, 0, I16(n - 1)) : nullptr;
  return last != nullptr && Same(last->text, "to");
}

// Drops the trailing "to" of a preposition, or silences it.
void TakeTo(CEngine* e, CWord* w) {
  const int16_t n = WordTranslationCount(e, w, 0);
  CHomonym* h = WordGetHomonym(e, w, 0);
  // With two translations index 1 goes and index 0 stays. A sole "to" is replaced by "@", so the
  // reading is not left without a translation.
  if (n > 1 && h != nullptr)
    h->RemoveTranslation(n - 1);
  else
    WordSetTranslation(e, w, "@");
}

int NearestVerbBefore(CEngine* e, CWordSlot* slot, int from) {
  for (int j = from; j >= 0; --j)
    if (WordIsVerb(e, slot->GetAt(j)) != 0) return j;
  return -1;
}

// Puts "to" on every reading of the infinitive at i, unless the nearest verb before it in the slot
// leads with a paradigm that takes a bare infinitive, as in "can go".
void GiveTo(CEngine* e, CWordSlot* slot, int i) {
  const int j = NearestVerbBefore(e, slot, i - 1);
  if (j >= 0) {
    const TranslationVariant* t = FirstTranslation(e, slot->GetAt(j));
    if (IsCode(t, kCan) || IsCode(t, kMay) || IsCode(t, kInvariable)) return;
  }
  CWord* w = slot->GetAt(i);
  const int16_t readings = WordHomonymCount(e, w);
  for (int16_t h = 0; h < readings; ++h) {
    const TranslationVariant* lead = WordGetTranslation(e, w, h, 0);
    const char* text = lead != nullptr ? lead->text : nullptr;
    // Behind a leading negative the particle goes to index 1, giving "not to go"; otherwise it
    // goes to the front, and a reading that already leads with "to" is unchanged.
    if (Same(text, "not") || Same(text, "neither") || Same(text, "nor") || Same(text, "not even")) {
      CHomonym* r = WordGetHomonym(e, w, h);
      TranslationVariant* to = NewTranslationVariant("to", kFixedText, 0);
      if (r != nullptr && to != nullptr) r->InsertTranslation(1, to);
    } else if (!Same(text, "to")) {
      WordAddCodedTranslationToHomonym(e, w, h, kFixedText, 0, "to", 0);
    }
  }
  // Replaces the 't' that InfinitiveParticles takes as the verb's own request for the particle.
  WordSetCodeOfClass(e, w, 'v', 25, 'n');
}

// "may" for a "must" whose subject pronoun has code 3 '8'.
void MayForMust(CEngine* e, int16_t p, int16_t c) {
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* f = slot != nullptr ? slot->GetAt(slot->second) : nullptr;
  if (f == nullptr || !Valid(e, c) || WordIsVerb(e, f) == 0 || Code(e, f, 'v', kPosVerbFamily) != 'd') return;
  if (GetCodeOfClassAt(e, c, 'm', 3) != '8' || IsPronounAt(e, c) == 0) return;
  const int16_t readings = WordHomonymCount(e, f);
  for (int16_t h = 0; h < readings; ++h) {
    const int16_t n = WordTranslationCount(e, f, h);
    for (int16_t t = 0; t < n; ++t) {
      TranslationVariant* v = WordGetTranslation(e, f, h, t);
      // Only the first matching translation of each reading changes. IsCode refuses null, so v can
      // be written to here.
      if (IsCode(v, kInvariable)) {
        v->code = VerbParadigm(kMay);
        std::snprintf(v->text, sizeof v->text, "%s", "m");
        break;
      }
    }
  }
}

// Decides for each infinitive in the predicate's slot. A sole "to" preposition in front hands its
// particle over; failing that, the infinitive's own code 25 and the verb governing it decide.
void InfinitiveParticles(CEngine* e, int16_t k, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  for (int i = 0; i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    if (WordHasVerbFeatureRow(e, w, 8, kInfinitive, -1, 0, -1, 0) == 0) continue;
    CWord* before = i > 0 ? slot->GetAt(i - 1) : nullptr;
    if (i > 0 && SoleToPreposition(e, before)) {
      // The preposition gives up its "to" first, or the particle would come out twice.
      TakeTo(e, before);
      GiveTo(e, slot, i);
      continue;
    }
    // Only alternative 0 can have its preposition in the previous position, and that position must
    // belong to level k, so another clause's preposition is not touched.
    if (i == 0 && Valid(e, p - 1) && IsWordInClause(e, I16(p - 1), k) != 0 &&
        SoleToPreposition(e, GetWordAtAlt(e, I16(p - 1), 0))) {
      CWord* prep = GetWordAtAlt(e, I16(p - 1), 0);
      // A preposition with further translations before its "to" keeps them all, and the walk over
      // the slot ends.
      if (WordTranslationCount(e, prep, 0) > 1) return;
      WordSetTranslation(e, prep, "@");
      GiveTo(e, slot, i);
      continue;
    }
    bool wanted = !IsCode(FirstTranslation(e, w), kInvariable) && Code(e, w, 'v', 25) == 't';
    const int j = NearestVerbBefore(e, slot, i - 1);
    if (j >= 0) {
      // A preposition with real text between the two verbs rules the particle out; an empty text
      // or "@" does not.
      if (before != nullptr && WordIsPreposition(e, before) != 0) {
        const TranslationVariant* t = FirstTranslation(e, before);
        if (t != nullptr && t->text[0] != 0 && !Same(t->text, "@")) continue;
      }
      // The governing verb's code 419 outranks the infinitive's own request: 'n' refuses the
      // particle, 't' demands it, and any other value leaves the decision as it was.
      const char gov = Code(e, slot->GetAt(j), 'v', 419);
      if (gov == 'n') continue;
      if (gov == 't') wanted = true;
    }
    if (wanted) GiveTo(e, slot, i);
  }
}

// A verb-group head whose frame asks for it loses its "be" or its text.
void SilenceGroupHead(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  // A group whose second and third bounds coincide has nothing behind its head, so the head keeps
  // its text.
  if (slot == nullptr || slot->second >= slot->third) return;
  CWord* f = slot->GetAt(slot->second);
  CHomonym* r = f != nullptr ? WordGetHomonym(e, f, 0) : nullptr;
  // The entry's own mark ('d': the complement is followed by "again"), not
  // the raw mark byte, which holds the preposition class ('d' for "de").
  if (r == nullptr || r->valencyFrame == nullptr || EntryMark(r->valencyFrame[0]) != 'd') return;
  if (WordIsPreposition(e, f) != 0) return;
  CHomonym* head = GetHomonymAt(e, p, 0);
  // "be" is dropped only when another translation remains to carry the head; otherwise the whole
  // word becomes "@".
  if (head != nullptr && head->Count() > 1 && IsCode(head->GetAt(0), kBe))
    head->RemoveTranslation(0);
  else
    WordSetTranslation(e, f, "@");
}

}  // namespace

void TranslateNotEvenNeither(CEngine* e, int16_t x, int16_t) {
  if (e == nullptr || !Valid(e, x)) return;
  CWordSlot* slot = GetSlotAt(e, x);
  if (slot == nullptr) return;
  bool rendered = false;
  for (int i = 0; i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    if (w == nullptr || !Marked(e, w, i, slot->current)) continue;
    // Only the first marked alternative gets the text. Later ones are merely cleared, so one group
    // does not collect several negatives.
    if (!rendered) AddNegativeWord(e, x, slot, I16(i));
    rendered = true;
    ClearMark(e, w);
  }
}

void InsertInfinitiveTo(CEngine* e, int16_t k, int16_t y) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t p = e->predicate[k];
  if (!Valid(e, p)) return;
  MayForMust(e, p, e->candidateGroup[k].word);
  // A valid y other than the predicate skips just this step; the steps before and after it still
  // run.
  if (!Valid(e, y) || y == p) InfinitiveParticles(e, k, p);
  // Runs last because the earlier steps read the translations that it may remove.
  SilenceGroupHead(e, p);
}

}  // namespace es_en
