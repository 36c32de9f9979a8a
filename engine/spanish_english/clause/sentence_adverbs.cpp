// Sentence adverbs of a preposition and a noun or pronoun: "de repente" ->
// "suddenly" (moved before the subject or the predicate), "de todos modos"
// -> "anyway", "de este modo" -> "thus", "por esto" -> "that's why" or
// "because of it", "sobre todo" -> "especially".
#include "engine/spanish_english/clause/fixed_expressions_words.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/sentence_adverbs.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

using namespace phrase;

namespace {

unsigned char Prep3(CEngine* e, int p) { return CodeAt(e, p, 'p', 3); }

// "de repente": the noun's word carries the adverb, then moves into place.
bool TranslateSuddenly(CEngine* e, int d, int g, int16_t k) {
  if (!HasAt(e, d, 'n', 65, 'k') || AltCount(e, d) != 1 || Prep3(e, g) != 'd') return false;
  AbsorbPosition(e, g, d);
  fixed_words::Rewrite(At(e, g), 'd', fixed_words::kSentenceAdverb);
  SetTranslationAt(e, I16(g), "suddenly");
  const int16_t v = e->predicate[k];
  if (!Exists(e, v) || v >= g) return true;
  if (HasSubject(e, k, -1) != 0 && GetSubjectWord(e, k, -1) == g - 1) {
    MovePosition(e, I16(g), I16(g - 1));
    return true;
  }
  const int16_t b = e->selectedValencyB[k].argumentPos;
  if (Exists(e, b) && b == g - 1) MovePosition(e, I16(g), v);
  return true;
}

// The English of S2 to S5 at d after the preposition at g, or null.
const char* FoldedAdverbAt(CEngine* e, int d, int g, int16_t k) {
  if (HasAt(e, d, 'n', 65, 'D') && AltCount(e, d) == 2 && Prep3(e, g) == 'd') {
    const unsigned char det = CodeOf(e, FirstAlt(e, d), 's', 8);
    if (det == 't' && CanBePluralAt(e, d, 0) != 0) return "anyway";
    if (det == 'e' && CanBeSingularAt(e, d, 0) != 0) return "thus";
    return nullptr;
  }
  if (AltCount(e, d) != 1) return nullptr;
  if (HasAt(e, d, 'm', 3, 'e') && Prep3(e, g) == 'o') return g == e->clauseStart[k] ? "that's why" : "because of it";
  if (HasAt(e, d, 'm', 3, 't') && Prep3(e, g) == 'k') return "especially";
  return nullptr;
}

}  // namespace

void TranslateSentenceAdverbs(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  for (int d = e->clauseStart[k]; d >= 0 && d <= e->clauseEnd[k];) {
    const int g = d - 1;
    if (!InLevel(e, g, k) || !Exists(e, d) || RunIsBoundArgument(e, I16(d), k) != 0) {
      ++d;
      continue;
    }
    bool acted = TranslateSuddenly(e, d, g, k);
    if (!acted) {
      if (const char* english = FoldedAdverbAt(e, d, g, k)) {
        AbsorbPosition(e, d, g);
        fixed_words::Rewrite(At(e, g), 'd', fixed_words::kSentenceAdverb);
        SetTranslationAt(e, I16(g), english);
        acted = true;
      }
    }
    d = acted ? g + 1 : d + 1;
  }
}

}  // namespace es_en
