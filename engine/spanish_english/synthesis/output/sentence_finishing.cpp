// Sentence finishing: the last corrections over the positions of a sentence
// clause once every clause of it is synthesised (verb marks, readings that
// translate alike, closing marks, "a" before a vowel, repeated auxiliaries in
// coordinated verbs, case marks, readings that belong to an earlier
// alternative, and words with too many translation parts).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/article_choice.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/output/sentence_finishing.h"

namespace es_en {

namespace {

constexpr int kVerbMarkColumn = 10;
constexpr int kMaxParts = 9;          // translation parts one output word takes
constexpr size_t kPartTextMax = 86;   // characters of a translation text
constexpr int16_t kBeOffset = 70;     // "be" in the English verb range

int16_t BeParadigm() { return static_cast<int16_t>(g_flexHeader[17] + kBeOffset); }

bool IsVerbReading(const CHomonym* h) { return h != nullptr && h->partOfSpeech == 'v'; }
const char* TextOf(const CHomonym* h, int i) { return h != nullptr && i < h->Count() ? h->GetAt(i)->text : nullptr; }
bool TextIs(const CHomonym* h, int i, const char* text) {
  const char* t = TextOf(h, i);
  return t != nullptr && std::strcmp(t, text) == 0;
}

int16_t LastPosition(CEngine* e) {
  const int last = e->sentence->Count() - 1;
  return static_cast<int16_t>(e->sentenceClauseEnd < last ? e->sentenceClauseEnd : last);
}

template <class F>
void ForEachVerbReading(CWord* w, F f) {
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (IsVerbReading(w->homonyms.GetAt(j))) f(w->homonyms.GetAt(j));
}

bool HasVerbMark(CWord* w, int16_t mark) {
  bool found = false;
  ForEachVerbReading(w, [&](CHomonym* h) {
    for (int r = 0; r < kFeatureRows; ++r) found = found || (h->features[r][kVerbMarkColumn] & mark) != 0;
  });
  return found;
}

int16_t MarkOp(CEngine* e, CWord* w, char op, int16_t mark) {
  return ApplyVerbFeatureOp(e, w, op, kVerbMarkColumn, mark, -1, 0, -1, 0, -1, 0);
}

// Mark 2 goes when every verb of the range carries mark 1.
void CleanVerbMarks(CEngine* e) {
  bool anyMark2 = false;
  for (int16_t d = e->sentenceClauseStart; d <= LastPosition(e); ++d)
    for (int a = 0; a < GetSlotAt(e, d)->Count(); ++a) {
      CWord* w = GetSlotAt(e, d)->GetAt(a);
      if (WordIsVerb(e, w) == 0) continue;
      if (MarkOp(e, w, '?', 1) == 0) return;
      anyMark2 = anyMark2 || HasVerbMark(w, 2);
    }
  if (!anyMark2) return;
  for (int16_t d = e->sentenceClauseStart; d <= LastPosition(e); ++d)
    for (int a = 0; a < GetSlotAt(e, d)->Count(); ++a) {
      CWord* w = GetSlotAt(e, d)->GetAt(a);
      if (WordIsVerb(e, w) != 0 && HasVerbMark(w, 2)) MarkOp(e, w, '-', 2);
    }
}

// A verb whose two readings translate alike.
void MarkSameTranslations(CEngine* e, CWord* w) {
  if (WordIsVerb(e, w) == 0 || w->homonyms.Count() != 2) return;
  CHomonym* h1 = w->homonyms.GetAt(0);
  CHomonym* h2 = w->homonyms.GetAt(1);
  if (h1->Count() != h2->Count()) return;
  for (int i = 0; i < h1->Count(); ++i)
    if (std::strcmp(h1->GetAt(i)->text, h2->GetAt(i)->text) != 0 || h1->GetAt(i)->code != h2->GetAt(i)->code) return;
  e->wordInfo.SetSlotChar(w->wordId, 1, 1);
}

void AppendWithin(char* text, char c) {
  const size_t n = std::strlen(text);
  if (n < kPartTextMax) text[n] = c, text[n + 1] = 0;
}

// An enclosed word whose first translation opens the mark itself
// closes it on its last translation; the output then adds no second pair.
void CloseMarksOnLastTranslation(CEngine* e, CWord* w) {
  if (w->enclosureMark != '"' && w->enclosureMark != '(') return;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    const int first = h->firstIndex;
    const int last = h->lastIndex >= first ? h->lastIndex : h->Count() - 1;
    if (first < 0 || first >= h->Count() || last >= h->Count()) continue;
    const char open = h->GetAt(first)->text[0];
    if (IsOpeningBracket(e, open) == 0 && IsQuoteMark(e, open) == 0) continue;
    TranslationVariant* t = h->GetAt(last);
    if (t->code != kFixedTextCode) {
      char form[512] = {};
      BuildWordForm(e, t->text, t->code, t->form, form, 0);
      std::snprintf(t->text, sizeof t->text, "%.86s", form);
      t->code = kFixedTextCode;
      t->form = 0;
    }
    AppendWithin(t->text, PairedMarkCode(e, open));
    w->enclosureMark = ' ';
  }
}

// "a" before a text that asks for "an".
void ChooseArticlesAt(CEngine* e, int16_t d) {
  if (IsNounAt(e, d) == 0) return;
  CWordSlot* slot = GetSlotAt(e, d);
  for (int a = 0; a < slot->Count(); ++a)
    for (int j = 0; j < slot->GetAt(a)->homonyms.Count(); ++j) {
      CHomonym* h = slot->GetAt(a)->homonyms.GetAt(j);
      for (int i = 0; i < h->Count(); ++i) {
        if (!TextIs(h, i, "a")) continue;
        const char* next = i + 1 < h->Count() ? TextOf(h, i + 1)
                           : a + 1 < slot->Count() ? TextOf(slot->GetAt(a + 1)->homonyms.GetAt(0), 0)
                                                   : nullptr;
        if (next != nullptr && ChooseAOrAn(next) == 1) std::strcpy(h->GetAt(i)->text, "an");
        break;
      }
    }
}

// The reading repeats the reference auxiliary ("be" or "will") of an
// earlier coordinated verb.
bool RepeatsAuxiliary(const TranslationVariant* ref, const CHomonym* h) {
  if (h->Count() <= 1) return false;
  const TranslationVariant* first = h->GetAt(0);
  const bool be = ref->code == BeParadigm() && first->code == BeParadigm();
  const bool will = std::strcmp(ref->text, "will") == 0 && std::strcmp(first->text, "will") == 0;
  return (be || will) && !TextIs(h, 1, "not") && IsVerbParadigm(h->GetAt(h->Count() - 1)->code) != 0 &&
         first->form == ref->form;
}

void DropRepeatedAuxiliary(const TranslationVariant* ref, CWord* w) {
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (RepeatsAuxiliary(ref, w->homonyms.GetAt(j))) w->homonyms.GetAt(j)->RemoveTranslation(0);
}

// The first translation of a verb whose first reading has several parts.
const TranslationVariant* ReferenceAuxiliary(CEngine* e, CWord* w) {
  if (w == nullptr || WordIsVerb(e, w) == 0 || w->homonyms.Count() == 0) return nullptr;
  CHomonym* h = w->homonyms.GetAt(0);
  return h->Count() > 1 ? h->GetAt(0) : nullptr;
}

// Verb, separator, verb ... inside one position.
void DropRepeatedAuxiliariesIn(CEngine* e, CWordSlot* slot) {
  for (int a = 0; a + 2 < slot->Count();) {
    const TranslationVariant* ref = ReferenceAuxiliary(e, slot->GetAt(a));
    int j = a;
    while (ref != nullptr && j + 2 < slot->Count() && WordIsSeparator(e, slot->GetAt(j + 1)) != 0 &&
           WordIsVerb(e, slot->GetAt(j + 2)) != 0) {
      DropRepeatedAuxiliary(ref, slot->GetAt(j + 2));
      j += 2;
    }
    a = j + 1;
  }
}

// Verb, separator, verb across three positions.
void DropRepeatedAuxiliaryAcross(CEngine* e, int16_t d) {
  if (d < 2 || IsSeparatorAt(e, d - 1) == 0) return;
  CWordSlot* before = GetSlotAt(e, static_cast<int16_t>(d - 2));
  const TranslationVariant* ref = ReferenceAuxiliary(e, before->GetAt(before->Count() - 1));
  CWord* first = GetSlotAt(e, d)->GetAt(0);
  if (ref != nullptr && WordIsVerb(e, first) != 0) DropRepeatedAuxiliary(ref, first);
}

// A case mark that the capital of the second part contradicts.
void FixCaseMark(CEngine* e, CWord* w) {
  const char* lemma = WordGetLemmaOfClass(e, w, 0);
  CHomonym* h = w->homonyms.GetAt(0);
  if (w->caseMark != 'L' || lemma == nullptr || !std::isupper(static_cast<unsigned char>(lemma[0])) || h == nullptr ||
      h->Count() < 2)
    return;
  if (std::islower(static_cast<unsigned char>(h->GetAt(0)->text[0])) &&
      std::isupper(static_cast<unsigned char>(h->GetAt(1)->text[0])))
    w->caseMark = ' ';
}

// The readings of a 'D' alternative join the alternative that
// the digit at verb position 18 names, counted from the nearest earlier 'D'
// or non-verb alternative. Only a digit and an earlier target are taken:
// any other value leaves the alternative, so no reading is lost.
bool MoveReadingsToEarlierAlternative(CEngine* e, int16_t d, int m) {
  CWordSlot* slot = GetSlotAt(e, d);
  CWord* w = slot->GetAt(m);
  if (WordGetCodeOfClass(e, w, 'v', 17) != 'D') return false;
  const int16_t digit = WordGetCodeOfClass(e, w, 'v', 18);
  if (digit < '0' || digit > '9') return false;
  int k = m - 1;
  while (k >= 0 && WordGetCodeOfClass(e, slot->GetAt(k), 'v', 17) != 'D' && WordIsVerb(e, slot->GetAt(k)) != 0) --k;
  const int target = k + 1 + (digit - '0');
  if (target >= m) return false;
  CWord* into = slot->GetAt(target);
  while (w->homonyms.Count() > 0) {
    CHomonym* h = w->homonyms.GetAt(0);
    if (into->homonyms.Append(h) < 0) return false;
    w->homonyms.DetachAt(0);
  }
  return DeleteAlternative(e, d, static_cast<int16_t>(m)) != 0;
}

// The alternatives from the second one on.
void FixLaterAlternatives(CEngine* e, int16_t d) {
  for (int m = 1; m < GetSlotAt(e, d)->Count();) {
    FixCaseMark(e, GetSlotAt(e, d)->GetAt(m));
    if (!MoveReadingsToEarlierAlternative(e, d, m)) ++m;
  }
}

CHomonym* FirstReadingAt(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? w->homonyms.GetAt(0) : nullptr;
}

// Pieces of at most 9 parts, as alternatives of one position;
// answers the position to go on behind.
int16_t SplitLongTranslation(CEngine* e, int16_t d) {
  CHomonym* h = FirstReadingAt(e, d);
  if (GetSlotAt(e, d)->Count() != 1 || h == nullptr || h->Count() <= kMaxParts) return d;
  int16_t rest = d;
  while (FirstReadingAt(e, rest) != nullptr && FirstReadingAt(e, rest)->Count() > kMaxParts) {
    if (InsertWordAt(e, rest, GetWordAt(e, rest)) == 0) break;
    CHomonym* piece = FirstReadingAt(e, rest);
    while (piece->Count() > kMaxParts) piece->RemoveTranslation(kMaxParts);
    ++rest;
    CHomonym* tail = FirstReadingAt(e, rest);
    for (int i = 0; i < kMaxParts; ++i) tail->RemoveTranslation(0);
  }
  if (rest > d) JoinPositionRange(e, d, rest, rest);
  return d;
}

void FinishPosition(CEngine* e, int16_t& d) {
  CWordSlot* slot = GetSlotAt(e, d);
  for (int a = 0; a < slot->Count(); ++a) {
    MarkSameTranslations(e, slot->GetAt(a));
    CloseMarksOnLastTranslation(e, slot->GetAt(a));
  }
  ChooseArticlesAt(e, d);
  DropRepeatedAuxiliariesIn(e, slot);
  DropRepeatedAuxiliaryAcross(e, d);
  FixLaterAlternatives(e, d);
  d = SplitLongTranslation(e, d);
}

}  // namespace

void FinishEnglishSentence(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr || e->sentenceClauseStart < 0) return;
  try {
    CleanVerbMarks(e);
    // The end is read afresh: splitting inserts and joins positions.
    for (int16_t d = e->sentenceClauseStart; d <= LastPosition(e); ++d) FinishPosition(e, d);
  } catch (...) {
    // A failing correction leaves the sentence as far as it got.
  }
}

}  // namespace es_en
