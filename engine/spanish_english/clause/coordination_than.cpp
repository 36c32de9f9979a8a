// Than-comparisons and subject attachments: a comparative word, the
// subordinator "que" and the compared term fold into one position with the
// subordinator rendered "than"; a comma and a determiner join a subject.
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"

namespace es_en {

namespace coordination {

namespace {

bool ComparativeAt(CEngine* e, int p) { return HasAt(e, p, 'd', 5, 'q') || HasAt(e, p, 'a', 31, 'q'); }
// The subordinator "que" of a comparison, not taken as a subject.
bool ThanAt(CEngine* e, int p) { return SubordinatorCode(e, p) == 'e'; }
bool FreeThanAt(CEngine* e, int p) { return ThanAt(e, p) && RoleAt(e, p) != 'S'; }

// The compared term keeps its readings marked for comparisons.
void MarkCompared(CEngine* e, int p) { KeepByShortCodeAt(e, I16(p), "\x1F"); }

}  // namespace

// Rule 23. Comparative adjective, "que", adjective.
PhraseStep JoinComparativeAdjective(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!Has(e, LastAlt(e, p), 'a', 31, 'q') || !InLevel(e, p + 2, k) || !ThanAt(e, p + 1) || !AdjectiveAt(e, p + 2))
    return PhraseStep::kNextRule;
  SetFixed(e, p + 1, PhraseText::kThan);
  Join(e, p, p + 2, p);
  return PhraseStep::kSamePosition;
}

// Rule 24. Comparative, noun, "que", term: onto the noun.
PhraseStep JoinComparativeNounThan(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!ComparativeAt(e, p) || !InLevel(e, p + 3, k) || !NounAt(e, p + 1) || !FreeThanAt(e, p + 2) || !NominalAt(e, p + 3))
    return PhraseStep::kNextRule;
  MarkCompared(e, p + 3);
  SetFixed(e, p + 2, PhraseText::kThan);
  Join(e, p, p + 3, p + 1);
  return PhraseStep::kNextPosition;
}

// Rule 25. Comparative, "que", term; a noun or pronoun before joins too.
PhraseStep JoinComparativeThan(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!ComparativeAt(e, p) || !InLevel(e, p + 2, k) || !FreeThanAt(e, p + 1) || !NominalAt(e, p + 2))
    return PhraseStep::kNextRule;
  MarkCompared(e, p + 2);
  SetFixed(e, p + 1, PhraseText::kThan);
  MergeAnyOtherAt(e, I16(p + 2), -1, -1, -1, -1);
  if (InLevel(e, p - 1, k) && NominalAt(e, p - 1)) {
    Join(e, p - 1, p + 2, p - 1);
    return PhraseStep::kSamePosition;
  }
  Join(e, p, p + 2, p);
  return PhraseStep::kNextPosition;
}

// Rule 26. Comparative determiner, "que", term.
PhraseStep JoinComparativeDeterminer(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!Has(e, FirstAlt(e, p), 's', 7, 'q') || !InLevel(e, p + 2, k) || !FreeThanAt(e, p + 1) || !NominalAt(e, p + 2))
    return PhraseStep::kNextRule;
  MarkCompared(e, p + 2);
  SetFixed(e, p + 1, PhraseText::kThan);
  Join(e, p, p + 2, p);
  return PhraseStep::kNextPosition;
}

// Rule 27. A subject marked ',' at 404 takes the comma after it.
PhraseStep AbsorbCommaAfterSubject(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  if (FirstCode(e, p, 404) == ',' && Exists(e, p + 1) && (RoleAt(e, p) == 'S' || FirstCode(e, p, 405) == 'A') &&
      IsCommaAt(e, p + 1))
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// Rule 28. A masculine singular determiner before a verbal subject.
PhraseStep JoinDeterminerOfVerbalSubject(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  constexpr int kMasculine = 1, kSingular = 1;
  if (!HasAt(e, p, 'v', 429, 'X') || RoleAt(e, p) != 'S' || !InLevel(e, p - 1, k) || !ClassAtIs(e, p - 1, 's') ||
      !SingleClassAt(e, p - 1) || AgreesAt(e, kMasculine, kSingular, p - 1, 's', 0) == 0)
    return PhraseStep::kNextRule;
  Join(e, p - 1, p, p);
  return PhraseStep::kSamePosition;
}

// Rule 29 (second scan). A noun group ending in a comparative adjective,
// "que", term.
PhraseStep JoinNounWithComparativeThan(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  CWord* last = LastAlt(e, p);
  if (!InLevel(e, p + 2, k) || !NominalAt(e, p) || !(Has(e, last, 'a', 31, 'q') || Has(e, last, 'a', 31, 'j')) ||
      !ThanAt(e, p + 1) || !NominalAt(e, p + 2))
    return PhraseStep::kNextRule;
  MarkCompared(e, p + 2);
  SetFixed(e, p + 1, PhraseText::kThan);
  SetLetter(e, p + 1, 20, 'Q');
  Join(e, p, p + 2, p);
  return PhraseStep::kSamePosition;
}

}  // namespace coordination

}  // namespace es_en
