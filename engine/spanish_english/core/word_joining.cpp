// Folding one word's readings into another's: every reading of the one with
// every reading of the other, pairwise merges by short code, plain appends,
// and the check that a combination stays within the translation limits.
#include <cstdint>
#include <cstring>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace {

constexpr int kCombinedItemsMax = 48;
constexpr int kCombinedCharsMax = 1023;
constexpr int64_t kCountCap = int64_t{1} << 40;  // far above any limit; keeps the products finite

// Appends `times` deep copies of the word's first n readings.
void RepeatReadings(CWord* w, int n, int times) {
  for (int r = 0; r < times; ++r)
    for (int i = 0; i < n; ++i) w->homonyms.Append(new (std::nothrow) CHomonym(*ReadingOf(w, i)));
}

// Reading `into` of word w gets the translations of `from` (in front or at
// the end, keeping their order) and, when joinCodes, from's short code after its own.
void CombineInto(CEngine* e, CWord* w, int into, const CHomonym* from, bool atEnd, bool joinCodes = true) {
  int n = from->Count();
  for (int k = 0; k < n; ++k) {
    const TranslationVariant* t = from->GetAt(atEnd ? k : n - 1 - k);
    WordAddCodedTranslationToHomonym(e, w, static_cast<int16_t>(into), t->code, t->form, t->text, atEnd ? 1 : 0);
  }
  CHomonym* h = ReadingOf(w, into);
  if (joinCodes && h != nullptr) ConcatStrings(h->shortCode, from->shortCode, h->shortCode, kShortCodeMax);
}

void JoinTexts(CWord* a, CWord* b, CWord* target) {
  if (ReadingCount(a) > 0 && ReadingCount(b) > 0) {
    ConcatStrings(ReadingOf(a, 0)->lemma, " ", ReadingOf(a, 0)->lemma, kWordTextMax);
    ConcatStrings(ReadingOf(a, 0)->lemma, ReadingOf(b, 0)->lemma, ReadingOf(target, 0)->lemma, kWordTextMax);
  }
  ConcatStrings(a->text, " ", a->text, kWordTextMax);
  ConcatStrings(a->text, b->text, target->text, kWordTextMax);
}

int64_t Capped(int64_t v) { return v > kCountCap ? kCountCap : v; }
// a * b for values in 0..kCountCap, saturated at kCountCap.
int64_t CappedProduct(int64_t a, int64_t b) { return (b != 0 && a > kCountCap / b) ? kCountCap : a * b; }

}  // namespace

void JoinWords(CEngine* e, int16_t first, int16_t second, int16_t target) {
  CWord* a = GetWordAt(e, first);
  CWord* b = GetWordAt(e, second);
  if (a == nullptr || b == nullptr || a == b) return;
  const int na = ReadingCount(a), nb = ReadingCount(b);
  if (target == first) {
    RepeatReadings(a, na, nb - 1);
    for (int i = 0; i < nb; ++i)
      for (int j = 0; j < na; ++j) CombineInto(e, a, na * i + j, ReadingOf(b, i), true);
  } else {
    RepeatReadings(b, nb, na - 1);
    for (int j = 0; j < na; ++j)
      for (int k = 0; k < nb; ++k) CombineInto(e, b, nb * j + k, ReadingOf(a, j), false);
  }
  JoinTexts(a, b, target == first ? a : b);
}

void MergeWordPair(CEngine* e, int16_t first, int16_t second, int16_t target) {
  CWordList* list = e != nullptr ? e->wordList : nullptr;
  if (list == nullptr || list->Get(first) == nullptr || list->Get(second) == nullptr) return;
  CWord* scratch = new (std::nothrow) CWord(*list->Get(first));
  if (scratch == nullptr) return;
  scratch->homonyms.DeleteAll();
  if (!list->InsertAt(0, scratch)) return;
  ++first, ++second, ++target;  // while the scratch word leads the list
  CWord* a = list->Get(first);
  CWord* b = list->Get(second);
  for (int i = 0; i < ReadingCount(a);) {
    CHomonym* h = ReadingOf(a, i);
    bool merged = false;
    for (int k = 0; h->shortCode[0] != '\0' && k < ReadingCount(b);) {
      CHomonym* partner = ReadingOf(b, k);
      if (!EqualStrings(partner->shortCode, h->shortCode)) {
        ++k;
        continue;
      }
      bool intoSecond = target == second;
      int16_t at = scratch->homonyms.Append(new (std::nothrow) CHomonym(intoSecond ? *partner : *h));
      if (at >= 0) CombineInto(e, scratch, at, intoSecond ? h : partner, !intoSecond, false);
      b->homonyms.RemoveAt(k);
      merged = true;
    }
    if (merged) a->homonyms.RemoveAt(i);
    else ++i;
  }
  JoinWords(e, first, second, target);
  CWord* joined = list->Get(target);
  while (ReadingCount(scratch) > 0) {
    if (joined != nullptr) joined->homonyms.Append(new (std::nothrow) CHomonym(*ReadingOf(scratch, 0)));
    scratch->homonyms.RemoveAt(0);
  }
  // The scratch word copies the first word's id: removing it through
  // RemoveWord would mark the first word's record removed.
  list->RemoveAt(0);
}

void MergeHomonymsInto(CEngine* e, int16_t a, int16_t b, int16_t target) {
  CWordList* list = e != nullptr ? e->wordList : nullptr;
  if (list == nullptr || a == b || (target != a && target != b)) return;
  CWord* keep = list->Get(target);
  CWord* other = list->Get(target == a ? b : a);
  if (keep == nullptr || other == nullptr) return;
  for (int i = 0; i < ReadingCount(other); ++i) keep->homonyms.Append(new (std::nothrow) CHomonym(*ReadingOf(other, i)));
  list->RemoveWord(target == a ? b : a);
}

int16_t FitsCombinedTranslations(CEngine* e, int16_t first, int16_t last) {
  int64_t product = 1;
  for (int p = first; p <= last; ++p) {
    CWord* w = GetWordAt(e, static_cast<int16_t>(p));
    if (w == nullptr) return 0;
    product = CappedProduct(product, ReadingCount(w) > 0 ? ReadingCount(w) : 1);  // a word without readings counts as one
  }
  int64_t items = 0, chars = 0;
  for (int p = first; p <= last; ++p) {
    CWord* w = GetWordAt(e, static_cast<int16_t>(p));
    int64_t n = 0, c = 0;
    ForEachReading(w, [&](CHomonym* h) {
      for (int t = 0; t < h->Count(); ++t) {
        ++n;
        c += static_cast<int64_t>(std::strlen(h->GetAt(t)->text)) + 1;
      }
    });
    int64_t q = product / (ReadingCount(w) > 0 ? ReadingCount(w) : 1);
    items = Capped(items + CappedProduct(n, q));
    chars = Capped(chars + CappedProduct(c, q));
  }
  return items <= kCombinedItemsMax && chars <= kCombinedCharsMax;
}

}  // namespace es_en
