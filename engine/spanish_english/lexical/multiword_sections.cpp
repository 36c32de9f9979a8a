// The shares of a multi-word expression's English that its anchor and members
// take, the gap words that lend theirs to it, and the default valency entries.
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"

namespace es_en {

namespace multiword {

namespace {

// Keeps removing at firstIndex instead of counting up, so it relies on RemoveTranslation to move
// lastIndex down. A refused removal returns 0 and ends the loop, which would otherwise spin on the
// same entry.
void CutRange(CHomonym* h) {
  while (h->firstIndex < h->lastIndex && h->RemoveTranslation(h->firstIndex) != 0) {
  }
}

TranslationVariant* CopyOf(const TranslationVariant* v) {
  return v != nullptr ? NewTranslationVariant(v->text, v->code, v->form) : nullptr;
}

}  // namespace

// Writes source translations from..to-1 into reading r of the target, starting at the target's own
// first index f. With f = 1, from = 2 and to = 5, source entries 2, 3 and 4 land at 1, 2 and 3.
void TakeSection(CEngine*, CWord* target, int r, CHomonym* source, int from, int to, bool pass0, bool more,
                 int16_t* savedForm, bool anchor) {
  if (target == nullptr || source == nullptr || target->homonyms.Count() == 0) return;
  if (pass0)
    while (target->homonyms.Count() > 1) target->homonyms.RemoveAt(target->homonyms.Count() - 1);
  CHomonym* first = target->homonyms.GetAt(0);
  // Both f and the saved form must be read before the cut below, which may remove the translation
  // they describe. An empty reading leaves *savedForm as the caller set it.
  const int f = first->firstIndex > 0 ? first->firstIndex : 0;
  if (savedForm != nullptr && first->Count() > 0) *savedForm = first->GetAt(0)->form;
  if (pass0) CutRange(first);
  // The copy is appended before the section is written, so the added reading starts from reading r
  // without this section's translations.
  if (more && r < target->homonyms.Count()) target->homonyms.Append(new CHomonym(*target->homonyms.GetAt(r)));
  CHomonym* reading = r < target->homonyms.Count() ? target->homonyms.GetAt(r) : nullptr;
  if (reading == nullptr) return;
  for (int k = from; k < to; ++k) {
    const int at = f + k - from;
    // Position Count(), one past the last translation, is still handed to SetAt; a position beyond
    // that would leave a gap and ends the copy.
    if (at > reading->Count()) break;
    reading->SetAt(at, CopyOf(source->GetAt(k)));  // a refused copy is freed by the list
  }
  if (anchor) {
    // strncpy writes no NUL when the source code fills all kShortCodeMax characters, hence the
    // explicit one.
    std::strncpy(reading->shortCode, source->shortCode, kShortCodeMax);
    reading->shortCode[kShortCodeMax] = '\0';
  } else {
    ApplyShortCodeCarrier(reading, f);
  }
}

void PrepareShare(CWord* w) {
  if (w == nullptr || w->homonyms.Count() == 0) return;
  while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(w->homonyms.Count() - 1);
  CutRange(w->homonyms.GetAt(0));
}

bool FitsMerge(CWord* expression, char kind, char subKind) {
  if (expression == nullptr || expression->homonyms.Count() == 0) return false;
  // The cut is made in all readings before any test, so the expression stays shortened even when
  // the answer is false. The shape check counts translations and needs the cut done first.
  for (int r = 0; r < expression->homonyms.Count(); ++r) CutDroppedTranslations(expression->homonyms.GetAt(r));
  // Subkind '6' is refused outright, '5' passes with kind '5' alone, and '3' passes with kind '3'
  // or '5'.
  if (subKind == '6' || (subKind == '5' && kind != '5') || (subKind == '3' && kind != '3' && kind != '5'))
    return false;
  return subKind == '1' || PhraseShapeFits(*expression->homonyms.GetAt(0), subKind);
}

void SetDefaultValency(CHomonym* h) {
  if (h == nullptr) return;
  if (h->valencyList == nullptr) {
    h->valencyList = new (std::nothrow) ValencySlot[kValencyListEntries];
    if (h->valencyList == nullptr) return;
    // Zeroing matters: kind 0 in slot 0 is what marks a list as still unfilled in the test below,
    // and a filled list is left alone.
    std::memset(h->valencyList, 0, sizeof(ValencySlot) * kValencyListEntries);
  }
  if (h->valencyList[0].kind != 0) return;
  struct Row {
    int32_t first[3];
    int32_t second[2];
  };
  constexpr Row kRows[] = {{{0, 0, 1}, {1, 0}}, {{1, 0, 1}, {1, 0}}, {{0, 0, 1}, {0, 1}}};
  static_assert(std::size(kRows) == 3);
  for (int i = 0; i < 3; ++i) {
    ValencySlot& s = h->valencyList[i];
    s.kind = '*';
    for (int v = 0; v < 3; ++v) s.values[v] = kRows[i].first[v];
    s.moreValues[0] = kRows[i].second[0];
    s.moreValues[1] = kRows[i].second[1];
    s.moreLetters[0] = '0';
    s.moreLetters[2] = 0;
  }
}

}  // namespace multiword

namespace {

bool HasTranslations(CWord* w) { return w != nullptr && w->homonyms.Count() > 0 && w->homonyms.GetAt(0)->Count() > 0; }

// The gap words' translations, in order, as fixed copies to insert.
void CollectGapTranslations(CEngine* e, int16_t x, int16_t* counter, std::vector<std::pair<CHomonym*, int>>* out) {
  if (e->wordList != nullptr) {
    KeepByShortCodeAt(e, x, "\xF7");
    CWord* w = GetWordAt(e, x);
    if (multiword::HasGapWordReading(w) && HasTranslations(w))
      out->push_back({w->homonyms.GetAt(0), -1});
    return;
  }
  CWordSlot* slot = multiword::SlotOf(e, x);
  if (slot == nullptr) return;
  // Runs backwards so that a removal does not shift words still to be visited, and stops at one
  // word so the slot is not emptied.
  for (int j = slot->Count() - 1; j >= 0 && slot->Count() > 1; --j)
    if (WordIsArticle(e, slot->GetAt(j)) != 0 && slot->RemoveAt(j) != 0 && counter != nullptr) --*counter;
  for (int j = 0; j < slot->Count(); ++j) WordKeepByShortCode(e, slot->GetAt(j), "\xF7");
  for (int j = 0; j < slot->Count(); ++j) {
    CWord* w = slot->GetAt(j);
    if (multiword::HasGapWordReading(w) && HasTranslations(w)) out->push_back({w->homonyms.GetAt(0), -1});
  }
  for (int j = 0; j < slot->Count(); ++j) {
    CWord* w = slot->GetAt(j);
    if ((WordIsAdverb(e, w) != 0 || WordIsAdjective(e, w) != 0) && w->homonyms.GetAt(0)->firstIndex > 0) {
      // The limit is a count: firstIndex 2 lends translations 0 and 1, those standing before the
      // range. The first such adverb or adjective ends the search.
      out->push_back({w->homonyms.GetAt(0), w->homonyms.GetAt(0)->firstIndex});
      break;
    }
  }
}

}  // namespace

void FillPhraseGaps(CEngine* e, int16_t x, int16_t* counter, int16_t P) {
  if (e == nullptr || !multiword::Valid(e, x) || !multiword::Valid(e, P)) return;
  // The pairs only point at the gap words' readings, so those words must outlive the insertion
  // loop.
  std::vector<std::pair<CHomonym*, int>> sources;  // reading, count (-1: all)
  CollectGapTranslations(e, x, counter, &sources);
  CWord* expression = GetWordAt(e, P);
  const bool markCopies = multiword::CodeOf(e, P, kPhraseSubKindPos) != '1';
  for (int r = 0; r < expression->homonyms.Count(); ++r) {
    CHomonym* h = expression->homonyms.GetAt(r);
    int j = 0;
    while (j < h->Count() && h->GetAt(j)->text[0] != kGapMark && h->GetAt(j)->text[0] != kSectionMark) ++j;
    if (j == h->Count()) continue;
    char* marked = h->GetAt(j)->text;
    const char mark = marked[0];
    // Moving strlen(marked) bytes takes the rest of the text and its NUL, since the dropped mark
    // makes up for the NUL.
    std::memmove(marked, marked + 1, std::strlen(marked));
    bool flagged = false;
    for (const auto& [reading, limit] : sources) {
      const int n = limit < 0 ? reading->Count() : limit;
      for (int t = 0; t < n; ++t) {
        const TranslationVariant* v = reading->GetAt(t);
        TranslationVariant* copy = NewTranslationVariant(v->text, v->code, v->form);
        if (copy == nullptr) continue;
        if (t == 0 && markCopies) {
          PrefixMark(copy->text, kSectionMark);
          flagged = true;
        }
        // j advances on success alone, so copies keep their order and j ends on the translation
        // that carried the mark: from j = 1, three insertions leave it at 4.
        if (h->InsertTranslation(j, copy) != 0) ++j;
      }
    }
    // If no copy took over the section mark, it returns to its old translation, so the section
    // boundary is not lost; a gap mark is not put back.
    if (!flagged && mark == kSectionMark && j < h->Count()) PrefixMark(h->GetAt(j)->text, kSectionMark);
  }
}

}  // namespace es_en
