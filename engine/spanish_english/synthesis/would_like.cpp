// "Would like" for a wishing verb joined with an infinitive.
#include "engine/spanish_english/synthesis/would_like.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

constexpr int16_t kRegularVerbParadigm = 1;  // offset in the English verb range
constexpr int16_t kDictionaryForm = 8;       // feature column of the dictionary's verb form

// Calls f on the verb readings only; readings of other classes keep their codes and rows.
template <class F>
void ForEachVerbReading(CWord* w, F f) {
  for (int j = 0; j < w->homonyms.Count(); ++j)
    if (w->homonyms.GetAt(j)->partOfSpeech == 'v') f(w->homonyms.GetAt(j));
}

// True when one verb reading's code k equals one character of set; an empty set gives false.
bool AnyVerbCode(CWord* w, int k, const char* set) {
  bool found = false;
  ForEachVerbReading(w, [&](CHomonym* h) {
    for (const char* c = set; *c != 0; ++c) found = found || h->grammarCode[k] == *c;
  });
  return found;
}

// Writes all rows of the matrix, including those not in use.
void SetColumns(CWord* w, std::initializer_list<int> columns, int16_t value) {
  ForEachVerbReading(w, [&](CHomonym* h) {
    for (int r = 0; r < kFeatureRows; ++r)
      for (int c : columns) h->features[r][c] = value;
  });
}

// An infinitive of code 130 '1' or '3' just before the group's end lets the
// rule apply; otherwise the finite verb needs 421 'D'.
bool InWishingGroup(CEngine* e, CWordSlot* slot, CWord* finite) {
  if (slot->Count() > 2) {
    // With third at 3 this takes alternative 2; with third below 2 it falls back to alternative 1.
    CWord* inf = slot->GetAt(slot->third >= 2 ? slot->third - 1 : 1);
    // A single reading with '2' rules the infinitive out, even if another reading has '1' or '3'.
    // The test of 421 below can still accept the group.
    if (inf != nullptr && WordIsInfinitive(e, inf) != 0 && AnyVerbCode(inf, 130, "123") && !AnyVerbCode(inf, 130, "2"))
      return true;
  }
  return WordGetCodeOfClass(e, finite, 'v', 421) == 'D';
}

bool IsGerundOr128(CEngine* e, CWord* w) {
  return WordHasVerbFeatureRow(e, w, 3, 1024, -1, 0, -1, 0) != 0 || WordHasVerbFeatureRow(e, w, 3, 128, -1, 0, -1, 0) != 0;
}

}  // namespace

void TranslateWouldLike(CEngine* e, int16_t pos) {
  if (e == nullptr || e->sentence == nullptr || IsValidPosition(e, pos) == 0) return;
  CWordSlot* slot = GetSlotAt(e, pos);
  CWord* finite = slot->GetAt(slot->second);
  if (finite == nullptr) return;
  // Written before the tests, so a verb that does not become "would like" keeps the mark too.
  ForEachVerbReading(finite, [](CHomonym* h) { h->grammarCode[419] = 't'; });
  if (!InWishingGroup(e, slot, finite) || !AnyVerbCode(finite, 130, "q") || IsGerundOr128(e, slot->GetAt(0))) return;
  if (slot->second > 0) {
    // The finite verb's form and person columns are cleared so that its old values do not limit
    // the unification with the leading alternative. This has to happen before that alternative is
    // deleted, since its features are the source.
    SetColumns(finite, {3, 8, 0, 5}, 0);
    CWord* first = slot->GetAt(0);
    UnifyFeatures(e, first, -1, finite, 'v', '&', 0, 1, 2, -1);
    UnifyFeatures(e, first, -1, finite, 'v', '&', 5, 6, 7, -1);
    // Through the edit that renumbers head links and stored variants.
    if (DeleteAlternative(e, pos, 0) == 0) return;
    // Deletion shifts the alternatives: a finite verb at 1 now stands at 0, so it is fetched again
    // through second.
    finite = slot->GetAt(slot->second);
  }
  // The paradigm number is the start of the English verb range plus 1, which lets "like" inflect
  // as a regular verb. "would" is added afterwards at index 0, in front of it.
  WordSetCodedTranslation(e, finite, static_cast<int16_t>(g_flexHeader[17] + kRegularVerbParadigm), 1, "like");
  WordAddTranslation(e, finite, "would", 0);
  // Comes last because the branch above sets this same column to 0.
  SetColumns(finite, {kDictionaryForm}, 128);
}

}  // namespace es_en
