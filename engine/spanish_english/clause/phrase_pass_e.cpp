// Pass E: a proportional comparison reads "the ... the", and a comparison
// of two nouns reads "like"; the pass ends at the first finite verb.
#include <cstring>

#include "engine/spanish_english/clause/phrase_pass_d.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"

namespace es_en {

namespace phrase {

namespace {

// A word "the ... the" prefixes: a comparative word or a determiner of code 8 'm'.
bool TakesProportionalThe(CEngine* e, CWord* w) { return IsComparativeWord(e, w) || Has(e, w, 's', 8, 'm'); }

// "the" goes in front of the word's translations once: a word that already
// reads "the" first is left, so no comparative reads "the the".
void PrefixThe(CEngine* e, CWord* w) {
  CHomonym* h = FirstHomonym(w);
  if (h != nullptr && h->Count() > 0 && std::strcmp(h->GetAt(0)->text, PhraseTextOf(PhraseText::kThe)) == 0) return;
  WordAddTranslation(e, w, PhraseTextOf(PhraseText::kThe), 0);
}

}  // namespace

// E1. Adverb code 3 'i' before a comparative word: "the", and "the" before
// each later comparative word of the clause.
PhraseStep TranslateProportionalThe(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (CodeAt(e, p, 'd', 3) != 'i' || !InLevel(e, p + 1, k) || !IsComparativeWord(e, At(e, p + 1))) return PhraseStep::kNextRule;
  SlotDropByShortCode(e, Slot(e, p), "\x1F", 0);
  SetTranslationAt(e, I16(p), PhraseTextOf(PhraseText::kThe));
  for (int q = p + 3; q < e->sentenceClauseEnd && Exists(e, q); ++q)
    if (TakesProportionalThe(e, FirstAlt(e, q))) PrefixThe(e, FirstAlt(e, q));
  Join(e, p, p + 1, p + 1);
  s.proportional = true;
  return PhraseStep::kNextRule;
}

// E2. After E1, each comparative word the pass reaches reads "the" first.
PhraseStep PrefixProportionalThe(CEngine* e, PhraseScanState& s, int16_t) {
  if (s.proportional && TakesProportionalThe(e, FirstAlt(e, s.pos))) PrefixThe(e, FirstAlt(e, s.pos));
  return PhraseStep::kNextRule;
}

// E3. The pass ends at the first finite verb.
PhraseStep StopAtFiniteVerb(CEngine* e, PhraseScanState& s, int16_t) {
  if (ClassAtIs(e, s.pos, 'v') && WordIsParticiple(e, FirstAlt(e, s.pos)) == 0) return PhraseStep::kEndPass;
  return PhraseStep::kNextRule;
}

// E4. Noun "como" noun: "like", the three words one position.
PhraseStep TranslateLike(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!(CodeAt(e, p, 'p', 3) == 'x' || CodeAt(e, p, 'c', 3) == '2') || !InLevel(e, p - 1, k) || !InLevel(e, p + 1, k) ||
      !ClassAtIs(e, p - 1, 'n') || !(ClassAtIs(e, p + 1, 'n') || ClassAtIs(e, p + 1, 'm')) ||
      Has(e, LastAlt(e, p - 1), 'a', 31, 'j'))
    return PhraseStep::kNextPosition;
  if (Exists(e, p - 2) && (CodeAt(e, p - 2, 'd', 3) == 'T' || ClassAtIs(e, p - 2, 'c'))) return PhraseStep::kNextPosition;
  if (Exists(e, p + 2) && IsCommaAt(e, p + 2)) return PhraseStep::kNextPosition;
  KeepPrepositionReadingAt(e, I16(p));
  if (ClassAtIs(e, p + 1, 'n'))
    KeepNounReadingAt(e, I16(p + 1));
  else
    KeepPronounReadingAt(e, I16(p + 1));
  SetTranslationAt(e, I16(p), PhraseTextOf(PhraseText::kLike));
  if (Join(e, p - 1, p + 1, p - 1)) s.pos = I16(p - 1);
  return PhraseStep::kNextPosition;
}

}  // namespace phrase

}  // namespace es_en
