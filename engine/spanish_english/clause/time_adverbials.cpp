// Time adverbials of "a" and a time noun: "a veces" -> "sometimes", "a todas
// horas" -> "all the time", "a los pocos segundos" -> "in a few seconds".
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using namespace phrase;

namespace {

// The English of the adverbial at i, or null when i opens none.
const char* AdverbialAt(CEngine* e, int i) {
  if (!Exists(e, i - 1) || CodeAt(e, i - 1, 'p', 3) != 'a' || !HasAt(e, i, 'n', 31, 'k')) return nullptr;
  switch (AltCount(e, i)) {
    case 1:
      return CanBePluralAt(e, i, 'n') != 0 ? "sometimes" : nullptr;
    case 2:
      return CodeOf(e, FirstAlt(e, i), 's', 8) == 'C' && CanBeSingularAt(e, i, 0) != 0 ? "all the time" : nullptr;
    case 3:
      return CanBePluralAt(e, i, 'n') != 0 && CodeOf(e, FirstAlt(e, i), 't', 3) == 'a' &&
                     CodeOf(e, AltOf(e, i, 1), 's', 8) == 'p'
                 ? "in a few seconds"
                 : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void TranslateTimeAdverbials(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  for (int i = e->sentenceClauseStart; i >= 0 && i <= e->sentenceClauseEnd; ++i) {
    const char* english = AdverbialAt(e, i);
    if (english == nullptr) continue;
    SetTranslationAt(e, I16(i), english);
    // The group's words go; each removed record is merged into the survivor.
    CWordSlot* slot = Slot(e, i);
    while (slot != nullptr && slot->Count() >= 2) {
      const int gone = slot->Count() - 2;
      CWord* removed = AltOf(e, i, gone);
      CWord* kept = At(e, i);
      if (removed != nullptr && kept != nullptr && removed != kept)
        e->wordInfo.MergeSpans(removed->wordId, kept->wordId);
      if (slot->RemoveAt(gone) == 0) break;
    }
    AbsorbPosition(e, i - 1, i);
    --i;
    fixed_words::Rewrite(At(e, i), 'd', fixed_words::kTimeAdverb);
    NormalizeHomonymsLight(e, At(e, i));
  }
}

}  // namespace es_en
