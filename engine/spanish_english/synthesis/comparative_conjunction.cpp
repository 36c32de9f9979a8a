// "than" or "as" for a comparative subordinator.
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/comma_say_clause.h"

namespace es_en {

namespace {

// Settles the English word of one comparative subordinator from its two neighbours: the word
// before decides between "than" and "as", and a noun or pronoun after it is filtered by short
// code.
bool Valid(CEngine* e, int p) { return p >= 0 && p < 32767 && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

// "as" when an alternative with pronominal-adjective letter 8 'l' comes
// before any alternative with a comparative 'q' (adjective 31, pron. adj. 7).
bool EquativeGroup(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return false;
  for (int i = 0; i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    // The 'q' test comes first, so an alternative that carries both 'q' and 'l' counts as
    // comparative and gives "than".
    if (WordHasAdjectiveCode31(e, w, 'q') != 0 || WordHasPronAdjectiveCode7(e, w, 'q') != 0) return false;
    if (WordGetPronAdjectiveCode8(e, w) == 'l') return true;
  }
  return false;
}

}  // namespace

void TranslateComparativeConjunction(CEngine* e, int16_t n) {
  if (e == nullptr || !Valid(e, n)) return;
  const int16_t before = static_cast<int16_t>(n - 1);
  // Valid refused 32767, so n + 1 cannot overflow int16_t.
  const int16_t after = static_cast<int16_t>(n + 1);
  if (Valid(e, before) && IsPrepositionAt(e, before) != 0 && GetPrepositionCode3At(e, before) == 'd')
    SetTranslationAt(e, before, "@");
  if (Valid(e, after) && (IsNounAt(e, after) != 0 || IsPronounAt(e, after) != 0)) KeepByShortCodeAt(e, after, "\x1F");
  // "than" is the default: with no noun before, as at n = 0, the group is not examined at all.
  const bool as = Valid(e, before) && IsNounAt(e, before) != 0 && EquativeGroup(e, before);
  SetTranslationAt(e, n, as ? "as" : "than");
  SetCodeAt(e, n, 20, 'Q');
}

}  // namespace es_en
