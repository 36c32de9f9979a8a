// A free subject or object noun folded into its predicate: either its words
// become alternatives of the predicate's slot, or its translations are
// written into the predicate's translations at an insertion marker.
#include <cstring>
#include <vector>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

using namespace clause_transfer;

namespace {

constexpr char kSubjectMarker = '\x0E';
constexpr char kObjectMarker = '\xFC';
// The limits of FitsCombinedTranslations.
constexpr int kMergedTranslationsMax = 48;
constexpr int kMergedCharactersMax = 1023;

int32_t IdAt(CEngine* e, int p) {
  CWord* w = WordAt(e, p);
  return w != nullptr ? w->wordId : -1;
}
void Spans(CEngine* e, int nominal, int predicate) {
  if (nominal < predicate)
    e->wordInfo.MergeSpans(IdAt(e, nominal), IdAt(e, predicate));
  else
    e->wordInfo.InheritSpan(IdAt(e, predicate), IdAt(e, nominal));
}

// Moves every alternative of slot from into slot to, from index at on: the
// same words, detached from one slot and inserted into the other.
void MoveAlternatives(CEngine* e, int16_t from, int16_t to, int at) {
  for (int j = 0; AltCount(e, from) > 0; ++j) {
    CWord* w = Alt(e, from, 0);
    if (RemoveAlternative(e, from, 0) == 0) break;
    InsertAlternative(e, to, I16(at + j), w);
  }
}

// Alternatives merge for an object after the predicate.
bool MergeAlternativesAfter(CEngine* e, int16_t k, int16_t q, int16_t& n) {
  CWordSlot* pred = Slot(e, q);
  if (pred == nullptr || pred->second >= pred->third || q >= n) return false;
  CHomonym* h = pred->second != 0 ? FirstHomonym(Alt(e, q, pred->second)) : nullptr;
  const int16_t variant = h != nullptr && h->valencyFrame != nullptr && ObjectFlag(h->valencyFrame[0]) != 0 ? 1 : 0;
  if (IsObjectWordForVariant(e, k, n, variant) == 0) return false;
  if (Valid(e, n - 1) && n - 1 != q && IsPrep(e, n - 1) && JoinPositionRange(e, I16(n - 1), n, n) != nullptr) --n;
  MoveAlternatives(e, n, q, pred->second + 1);
  DeleteWordAt(e, n);
  --n;
  return true;
}

// The index of the translation that carries the marker in reading 0, or -1
// when the marker first shows in a later reading or the later readings do
// not carry it there alone. *any: some translation begins with the marker.
int MarkedTranslation(CWord* w, char m, bool* any) {
  int reading = -1, index = -1;
  for (int j = 0; j < w->homonyms.Count() && reading < 0; ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    for (int i = 0; i < h->Count() && reading < 0; ++i)
      if (h->GetAt(i)->text[0] == m) reading = j, index = i;
  }
  *any = reading >= 0;
  if (reading != 0) return -1;
  for (int j = 1; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    if (h->Count() <= index || h->GetAt(index)->text[0] != m) return -1;
    for (int i = 0; i < h->Count(); ++i)
      if (i != index && h->GetAt(i)->text[0] == m) return -1;
  }
  return index;
}

// The translations that one combination of the nominal's readings gives:
// the preposition's reading, then alternative 0's, then the others' (their
// empty and "@" fixed texts left out). Reading digit e of combination g
// belongs to alternative e (mixed radix, the preposition last).
std::vector<const TranslationVariant*> Combination(const std::vector<CWord*>& parts, CWord* prep, long g) {
  std::vector<const CHomonym*> chosen;
  for (CWord* w : parts) {
    const long c = w->homonyms.Count();
    chosen.push_back(w->homonyms.GetAt(static_cast<int>(g % c)));
    g /= c;
  }
  std::vector<const TranslationVariant*> out;
  if (prep != nullptr) {
    const CHomonym* h = prep->homonyms.GetAt(static_cast<int>(g % prep->homonyms.Count()));
    for (int i = 0; i < h->Count(); ++i) out.push_back(h->GetAt(i));
  }
  for (size_t a = 0; a < chosen.size(); ++a) {
    for (int i = 0; i < chosen[a]->Count(); ++i) {
      const TranslationVariant* t = chosen[a]->GetAt(i);
      if (a > 0 && t->code == kFixedTextCode && (t->text[0] == '\0' || std::strcmp(t->text, "@") == 0)) continue;
      out.push_back(t);
    }
  }
  return out;
}

bool MarkerMerge(CEngine* e, int16_t k, int16_t q, int16_t& n, char m) {
  CWord* pred = WordAt(e, q);
  bool any = false;
  const int index = pred != nullptr ? MarkedTranslation(pred, m, &any) : -1;
  if (!any) return false;
  if (index < 0) return true;  // a marker elsewhere: nothing is merged
  std::vector<CWord*> parts;
  long count = 1;
  for (int a = 0; a < AltCount(e, n); ++a) {
    parts.push_back(Alt(e, n, a));
    if (parts.back()->homonyms.Count() == 0) return true;
    if (count <= kMergedTranslationsMax) count *= parts.back()->homonyms.Count();
  }
  CWord* prep = Valid(e, n - 1) && n - 1 != q && IsPrep(e, n - 1) ? WordAt(e, n - 1) : nullptr;
  if (prep != nullptr && prep->homonyms.Count() == 0) return true;
  if (prep != nullptr && count <= kMergedTranslationsMax) count *= prep->homonyms.Count();
  const long readings = pred->homonyms.Count();
  // Skip a merge whose readings would pass the combined-translation limits.
  long items = 0, characters = 0;
  for (long r = 0; r < readings && count * readings <= kMergedTranslationsMax; ++r) {
    const CHomonym* h = pred->homonyms.GetAt(static_cast<int>(r));
    for (long g = 0; g < count; ++g) {
      items += h->Count();
      for (int i = 0; i < h->Count(); ++i) characters += static_cast<long>(std::strlen(h->GetAt(i)->text)) + 1;
      for (const TranslationVariant* t : Combination(parts, prep, g)) {
        ++items;
        characters += static_cast<long>(std::strlen(t->text)) + 1;
      }
    }
  }
  if (count * readings > kMergedTranslationsMax || items > kMergedTranslationsMax || characters > kMergedCharactersMax)
    return true;
  // Predicate reading r with combination g becomes reading r * count + g.
  CHomonymList merged;
  for (long r = 0; r < readings; ++r) {
    for (long g = 0; g < count; ++g) {
      CHomonym* h = new CHomonym(*pred->homonyms.GetAt(static_cast<int>(r)));
      TranslationVariant* marked = h->GetAt(index);
      std::memmove(marked->text, marked->text + 1, std::strlen(marked->text));
      int at = index;
      for (const TranslationVariant* t : Combination(parts, prep, g))
        h->InsertTranslation(at++, NewTranslationVariant(t->text, t->code, t->form));
      merged.Append(h);
    }
  }
  pred->homonyms.DeleteAll();
  while (merged.Count() > 0) {
    pred->homonyms.Append(merged.GetAt(0));
    merged.DetachAt(0);
  }
  Spans(e, n, q);
  while (AltCount(e, n) >= 2) {
    e->wordInfo.InheritSpan(Alt(e, n, 0)->wordId, Alt(e, n, 1)->wordId);
    DeleteAlternative(e, n, 1);
  }
  if (prep != nullptr) {
    e->wordInfo.MergeSpans(prep->wordId, IdAt(e, n));
    DeleteWordAt(e, I16(n - 1));
    --n;
    q = e->predicate[k];
  }
  Spans(e, n, q);
  DeleteWordAt(e, n);
  --n;
  return true;
}

}  // namespace

void MergeNominalIntoPredicate(CEngine* e, int16_t k, int16_t& n) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t q = e->predicate[k];
  if (!Valid(e, q) || !Valid(e, n) || q == n) return;
  const bool objectOnly = IsObjectWord(e, k, n, -1) != 0 && IsSubjectWord(e, k, n, -1) == 0;
  const char m = objectOnly ? kObjectMarker : kSubjectMarker;
  if (MergeAlternativesAfter(e, k, q, n) || MarkerMerge(e, k, q, n, m)) return;
  CWordSlot* pred = Slot(e, q);
  if (pred->second >= pred->third || n >= q) return;
  if (IsObjectWordForVariant(e, k, n, pred->second) == 0 && IsSubjectWord(e, k, n, pred->second) == 0) return;
  MoveAlternatives(e, n, q, pred->second + 1);
  DeleteWordAt(e, n);
}

}  // namespace es_en
