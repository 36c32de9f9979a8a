// Like-comparisons and coordinated pronouns: an inserted comparison between
// commas and a comparison preposition before a list read "like"; a noun or
// pronoun coordinated with a personal pronoun folds into one position headed
// by the first person before the second and the second before the third.
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_tests.h"

namespace es_en {

namespace coordination {

namespace {

// A noun, or a pronoun that is not of code 5 'o'.
bool ComparedTermAt(CEngine* e, int p) { return NounAt(e, p) || (PronounAt(e, p) && !HasAt(e, p, 'm', 5, 'o')); }

bool PluralNounAt(CEngine* e, int p) { return NounAt(e, p) && PluralAt(e, p, 0); }

bool PersonalPronounAt(CEngine* e, int p) {
  return PronounAt(e, p) && SingleClassAt(e, p) && HasInAt(e, p, 'm', 4, kPersonalPronouns);
}

// Open when the predicate has a plural row, or lies before p (an empty
// predicate, -1, included).
bool PredicateGateOpen(CEngine* e, int p, int16_t k) {
  const int v = e->predicate[k];
  if (InLevel(e, v, k) && WordHasVerbFeatureRow(e, FirstAlt(e, v), kFeatureNumber, 2, -1, 0, -1, 0) != 0) return true;
  return v < p;
}

// A following separator before something that is not a noun.
bool NonNounFollows(CEngine* e, int p, int16_t k) {
  return InLevel(e, p + 4, k) && phrase::IsCoordinatorAt(e, p + 3) && !NounAt(e, p + 4);
}

bool PronounRow(CEngine* e, int p, int16_t column, int16_t value) {
  return PronounAt(e, p) && ApplyFeatureOp(e, At(e, p), 'm', '?', column, value, -1, 0, -1, 0, -1, 0) != 0;
}

// First person before second, second before third.
int PronounHead(CEngine* e, int p) {
  constexpr int16_t kPerson = 0, kDictionaryPerson = 5;
  if (PronounRow(e, p, kPerson, 1)) return p;
  if (PronounRow(e, p + 2, kPerson, 1)) return p + 2;
  if (PronounRow(e, p, kPerson, 2) || PronounRow(e, p, kDictionaryPerson, 2)) return p;
  if (PronounRow(e, p + 2, kPerson, 2)) return p + 2;
  if (ClassOf(FirstAlt(e, p + 2)) == '(' && IsCommaAt(e, p + 1)) return p;
  return p + 2;
}

}  // namespace

// Rule 10. Term, comma, comparison conjunction, term, comma: "like".
PhraseStep TranslateInsertedLike(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (ConjunctionCode(e, p) != '2' || !InLevel(e, p + 2, k) || !IsCommaAt(e, p + 2) || !InLevel(e, p - 2, k) ||
      !IsCommaAt(e, p - 1) || !ComparedTermAt(e, p + 1) || !ComparedTermAt(e, p - 2))
    return PhraseStep::kNextRule;
  if (!(PronounAt(e, p - 2) && PronounAt(e, p + 1)) && !Coordinated(e, p - 2, p + 1)) return PhraseStep::kNextRule;
  if (!HeadsEqual(e, p - 2) || !HeadsEqual(e, p + 1)) return PhraseStep::kNextRule;
  SetFixed(e, p, PhraseText::kLike);
  MakeObjectForm(e, p + 1);
  return PhraseStep::kNextRule;
}

// Rule 11. Plural noun, comparison preposition, a list of plural nouns.
PhraseStep JoinListAfterLike(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!PluralNounAt(e, p) || !InLevel(e, p + 4, k) || PrepositionCode(e, p + 1) != 'x' || !PluralNounAt(e, p + 2) ||
      !SeparatorAt(e, p + 3) || !PluralNounAt(e, p + 4))
    return PhraseStep::kNextRule;
  int last = p + 4;
  while (InLevel(e, last + 2, k) && IsCommaAt(e, last - 1) && SeparatorAt(e, last + 1) && PluralNounAt(e, last + 2)) last += 2;
  SetFixed(e, p + 1, PhraseText::kLike);
  Join(e, p, last, p);
  return PhraseStep::kSamePosition;
}

// Rule 12. Noun, separator, personal pronoun.
PhraseStep JoinNounAndPronoun(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!phrase::IsCoordinatorAt(e, p + 1) || !NounAt(e, p) || !PredicateGateOpen(e, p, k) || !SingleClassAt(e, p) ||
      !InLevel(e, p + 2, k) || !PersonalPronounAt(e, p + 2) || !SlotHolds(e, p + 2, 1))
    return PhraseStep::kNextRule;
  if (RoleAt(e, p + 2) == 'S' && IsClauseOpenerAt(e, I16(p + 2)) != 0 && IsCommaAt(e, p + 1)) return PhraseStep::kNextRule;
  if (NonNounFollows(e, p, k)) return PhraseStep::kNextRule;
  if (Exists(e, p - 2) && PrepositionAt(e, p - 1) && HasInAt(e, p - 2, 'm', 4, kPersonalPronouns) && Exists(e, p + 4) &&
      PrepositionAt(e, p + 3) && NounAt(e, p + 4) && PrepositionCode(e, p - 1) == PrepositionCode(e, p + 3))
    return PhraseStep::kNextRule;
  AllowPlural(e, p);
  AllowPlural(e, p + 2);
  Join(e, p, p + 2, HasAt(e, p + 2, 'm', 5, 'p') ? p + 2 : p);
  return PhraseStep::kSamePosition;
}

// Rule 13. Personal pronoun, separator, noun or personal pronoun.
PhraseStep JoinPronounPair(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  const auto second = [&] {
    return SingleClassAt(e, p + 2) && (NounAt(e, p + 2) || HasInAt(e, p + 2, 'm', 4, kPersonalPronouns));
  };
  if (!SeparatorAt(e, p + 1) || !PersonalPronounAt(e, p) || !PredicateGateOpen(e, p, k) || !InLevel(e, p + 2, k) || !second() ||
      (Exists(e, p - 1) && PrepositionAt(e, p - 1)) || NonNounFollows(e, p, k))
    return PhraseStep::kNextRule;
  const int head = PronounHead(e, p);
  AllowPlural(e, p);
  AllowPlural(e, p + 2);
  Join(e, p, p + 2, head);
  return PhraseStep::kSamePosition;
}

}  // namespace coordination

}  // namespace es_en
