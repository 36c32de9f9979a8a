// Second scan, last groups: "tanto ... como" pairs read "both ... and", one
// more member for a coordinated group, participles and adjectives after a
// comma, and the copula "be" inserted for a level with an adjective and a
// subject but no predicate.
#include <cstring>
#include <new>

#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_degree_shared.h"
#include "engine/spanish_english/automata/pos22_services.h"
#include "engine/spanish_english/clause/coordination_internal.h"
#include "engine/spanish_english/clause/coordination_second.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace coordination {

namespace {

// Starting from the cursor s.pos, the rules test words at fixed offsets and, on a match, narrow
// readings, set translations and fold the stretch with Join into its first position. A rule whose
// pattern fails passes on to the next, so one rule can reshape the words for another at the same
// cursor. Indexes past a fold shift left, so translations are set before joining. The last rule
// instead inserts a verb, records it as the level's predicate and in the sub-clause table, and
// sends the scan to the next position.
constexpr int16_t kBeParadigmOffset = 70;  // "be" from the start of the verb paradigms

// Rules 44 to 46 and 48 to 51 start from this word at the cursor.
bool OpeningAdverbAt(CEngine* e, int p) { return AdverbCode(e, p) == 'T'; }
// Conjunction '2' or adverb 0xE1; with the preposition 'x' when asked.
bool ComparisonAt(CEngine* e, int x, bool orPreposition) {
  // A match does not tell which class succeeded, so callers follow it with ReduceTo on the class
  // they prefer.
  return ConjunctionCode(e, x) == '2' || AdverbCode(e, x) == 0xE1 || (orPreposition && PrepositionCode(e, x) == 'x');
}
bool ComparisonOrSubordinatorAt(CEngine* e, int x) {
  // In modifier pairs code 0xE1 is looked up on the subordinator, not on the adverb as in
  // ComparisonAt.
  return ConjunctionCode(e, x) == '2' || SubordinatorCode(e, x) == 0xE1;
}
bool WordParticiple(CEngine* e, CWord* w) { return w != nullptr && WordIsParticiple(e, w) != 0; }
// The adjective is tested at the position, the participle on the group's first word, so a group
// that opens with a participle passes too.
bool ModifierAt(CEngine* e, int x) { return AdjectiveAt(e, x) || WordParticiple(e, FirstAlt(e, x)); }

// The current word at x keeps its readings of class cls; false when it has
// none.
bool ReduceTo(CEngine* e, int x, char cls) {
  // A word without the class is left untouched, and the false result lets callers chain a second
  // choice.
  if (!ClassAtIs(e, x, cls)) return false;
  WordKeepClassReading(e, At(e, x), cls);
  return true;
}

void CleanPreposition(CEngine* e, int x) {
  // Other classes go first, then the readings with short code "^" among what is left.
  ReduceTo(e, x, 'p');
  DropByShortCodeAt(e, I16(x), "^", 0);
}

void BothAnd(CEngine* e, int both, int conjunction) {
  // Both indexes must still be valid, so this runs before the Join that folds the conjunction
  // away.
  SetTranslationAt(e, I16(both), "both");
  SetTranslationAt(e, I16(conjunction), "and");
}

void AllowPluralIfSingular(CEngine* e, int p) {
  // Two joined members can take a plural verb even when the head noun is singular.
  if (!PluralAt(e, p, 'n')) AllowPlural(e, p);
}

bool BothSingularOrPlural(CEngine* e, CWord* a, int b) {
  // A form that can be either number passes on whichever side the other word has; singular against
  // plural fails.
  return (WordPlural(e, a, 0) && PluralAt(e, b, 0)) || (WordSingular(e, a, 0) && SingularAt(e, b, 0));
}

// The copy's first reading loses its frames and takes one feature row of a
// third-person singular form.
void ResetCopulaReading(CEngine* e, int v) {
  CHomonym* h = FirstHomonym(At(e, v));
  if (h == nullptr) return;
  // The form is chosen from the rows that are erased further down, so this must come first. A row
  // with 4, 8 or 64 in column 8 gives form 8; otherwise it stays 2.
  int16_t form = 2;
  for (int16_t tense : {4, 8, 64})
    if (HomonymHasVerbFeatureRow(e, h, 8, tense, -1, 0, -1, 0) != 0) {
      form = 8;
      break;
    }
  delete[] h->verbFrames;
  // Cleared so that nothing follows or frees the released array again.
  h->verbFrames = nullptr;
  // An existing array is reused and zeroed; a new one starts zeroed. The allocation may yield
  // null, which is why the pointer is tested again before it is written.
  if (h->clauseGovernments == nullptr)
    h->clauseGovernments = new (std::nothrow) ClauseGovernment[kClauseGovernmentEntries]();
  else
    std::memset(h->clauseGovernments, 0, sizeof(ClauseGovernment) * kClauseGovernmentEntries);
  if (h->valencyFrame == nullptr)
    h->valencyFrame = new (std::nothrow) ValencySlot[kValencyFrameEntries]();
  else
    std::memset(h->valencyFrame, 0, sizeof(ValencySlot) * kValencyFrameEntries);
  std::memset(h->governments, 0, sizeof h->governments);
  if (h->clauseGovernments != nullptr) {
    // Only entry 0 is filled, through a PrepositionalFrame view, so the two types must agree in
    // layout at these fields.
    auto* first = reinterpret_cast<PrepositionalFrame*>(&h->clauseGovernments[0]);
    first->prepLetter = '*';
    first->formLetter = '0';
    first->flagP = 1;
    first->flagQ = 1;
  }
  // Clears every row, leaving row 0 as the only one with values.
  std::memset(&h->features, 0, sizeof h->features);
  FeatureRow& row = h->features[0];
  row.col[kFeaturePerson] = 4;
  row.col[kFeatureNumber] = 1;
  row.col[kFeatureGender] = 1;
  row.col[kFeatureVerbForm] = form;
  row.col[4] = 0;
  // Columns 0 to 4 are mirrored in 5 to 9, so a lookup in either half finds the same values. This
  // has to follow the assignments above.
  for (int c = 0; c < 5; ++c) row.col[5 + c] = row.col[c];
}

}  // namespace

// The new verb at v enters the table in verb-position order.
bool EnterCopulaSubClause(CEngine* e, int v) {
  // subClauseLast is the last used index, -1 for an empty table.
  if (e->subClauseLast + 1 >= SUB_CLAUSE_MAX) return false;
  // Ends one past the last entry whose verb lies before v. With verbs at 2, 7, 9 and v = 5, at is
  // 1: 7 and 9 move to slots 2 and 3 and the new entry takes slot 1.
  int at = 0;
  for (int i = 0; i <= e->subClauseLast; ++i)
    if (e->subClauses[i].verb < v) at = i + 1;
  // Runs from the end down so that no entry is overwritten before it is copied.
  for (int i = e->subClauseLast; i >= at; --i) e->subClauses[i + 1] = e->subClauses[i];
  SubClauseEntry& entry = e->subClauses[at];
  entry.verb = I16(v);
  // The slot may still hold the entry just shifted up, so its subject and flag are reset.
  entry.subject = GroupSlot{-1, -1, -1, 0, 0, 0, 0, 0, 0, 0};
  entry.entryFlag = 0;
  ++e->subClauseLast;
  ++e->subClauseCur;
  return true;
}

// Rule 44. Both, preposition, noun, comma, comparison word: the comma goes.
PhraseStep JoinCommaBeforeComparison(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (OpeningAdverbAt(e, p) && InLevel(e, p + 6, k) && IsCommaAt(e, p + 3) && ComparisonAt(e, p + 4, false) &&
      PrepositionAt(e, p + 1) && PrepositionAt(e, p + 5) && NounAt(e, p + 2) && NounAt(e, p + 6)) {
    // The comparison word heads the fold and lands on p + 3, where rule 45, next at this cursor,
    // expects it.
    ReduceTo(e, p + 4, 'c');
    Join(e, p + 3, p + 4, p + 4);
  }
  return PhraseStep::kNextRule;
}

// Rule 45. Both, preposition, noun, and, preposition, noun.
PhraseStep JoinBothPrepositionalPair(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!OpeningAdverbAt(e, p) || !InLevel(e, p + 5, k) || !ComparisonAt(e, p + 3, false) || !PrepositionAt(e, p + 1) ||
      !PrepositionAt(e, p + 4) || !NounAt(e, p + 2) || !NounAt(e, p + 5))
    return PhraseStep::kNextRule;
  ReduceTo(e, p + 3, 'c');
  CleanPreposition(e, p + 1);
  CleanPreposition(e, p + 4);
  BothAnd(e, p, p + 3);
  // The fold starts at the first noun, so "both" and the first preposition keep their own
  // positions; the second noun heads the group.
  Join(e, p + 2, p + 5, p + 5);
  return PhraseStep::kNextRule;
}

// Rule 46. Both, preposition, noun group ending in an adjective, and,
// adjective.
PhraseStep JoinBothNounGroupAdjective(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // The noun group must end in an adjective that agrees with the one after the comparison word. In
  // "tanto en literatura española como francesa" the group "literatura española" is at p + 2 and
  // "francesa" at p + 4.
  if (!OpeningAdverbAt(e, p) || !InLevel(e, p + 4, k) || !ComparisonAt(e, p + 3, false) || !PrepositionAt(e, p + 1) ||
      !AdjectiveAt(e, p + 4) || !NounAt(e, p + 2) || !ClassIs(e, LastAlt(e, p + 2), 'a') ||
      WordsAgreeAnyClass(e, LastAlt(e, p + 2), At(e, p + 4), 0) == 0)
    return PhraseStep::kNextRule;
  ReduceTo(e, p + 3, 'c');
  CleanPreposition(e, p + 1);
  BothAnd(e, p, p + 3);
  // The second adjective has no noun of its own, so the noun group stays the head.
  Join(e, p + 2, p + 4, p + 2);
  return PhraseStep::kNextRule;
}

// Rule 47. A comparison conjunction opening the level, noun, comma, noun.
PhraseStep JoinComparisonOpeningClause(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // The level start and the coordination test keep out a comparison phrase that is merely followed
  // by a comma and an unrelated noun.
  if (ConjunctionCode(e, p) != '2' || !InLevel(e, p + 3, k) || !NounAt(e, p + 1) || !IsCommaAt(e, p + 2) ||
      !NounAt(e, p + 3) || p != e->clauseStart[k] || !Coordinated(e, p + 1, p + 3))
    return PhraseStep::kNextRule;
  // Position p holds the noun group only once the join has succeeded; before that it is the
  // conjunction.
  if (Join(e, p, p + 3, p + 3)) AllowPluralIfSingular(e, p);
  return PhraseStep::kNextRule;
}

// Rule 48. Both, noun, and, noun.
PhraseStep JoinBothNouns(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!OpeningAdverbAt(e, p) || !InLevel(e, p + 3, k) || !ComparisonAt(e, p + 2, true) || !NounAt(e, p + 1) ||
      !NounAt(e, p + 3))
    return PhraseStep::kNextRule;
  // Tried in the order conjunction, preposition, adverb; the first class the word has wins.
  if (!ReduceTo(e, p + 2, 'c') && !ReduceTo(e, p + 2, 'p')) ReduceTo(e, p + 2, 'd');
  ReduceTo(e, p, 'd');
  BothAnd(e, p, p + 2);
  if (Join(e, p, p + 3, p + 3)) AllowPluralIfSingular(e, p);
  return PhraseStep::kNextRule;
}

// Rule 49. Both, noun, comma, and, noun.
PhraseStep JoinBothNounsAfterComma(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!OpeningAdverbAt(e, p) || !InLevel(e, p + 4, k) || !IsCommaAt(e, p + 2) || !ComparisonAt(e, p + 3, true) ||
      !NounAt(e, p + 1) || !NounAt(e, p + 4))
    return PhraseStep::kNextRule;
  if (!ReduceTo(e, p + 3, 'c')) ReduceTo(e, p + 3, 'd');
  ReduceTo(e, p, 'd');
  BothAnd(e, p, p + 3);
  // The comma at p + 2 disappears inside the fold, with no separate step as in rule 44.
  Join(e, p, p + 4, p + 4);
  return PhraseStep::kNextRule;
}

// Rule 50. Both, modifier, and, particle 'x', modifier: the particle joins.
PhraseStep JoinParticleBeforeModifier(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (OpeningAdverbAt(e, p) && InLevel(e, p + 4, k) && ComparisonOrSubordinatorAt(e, p + 2) &&
      CodeAt(e, p + 3, 'k', 3) == 'x' && ModifierAt(e, p + 4) && ModifierAt(e, p + 1))
    Join(e, p + 3, p + 4, p + 4);
  return PhraseStep::kNextRule;
}

// Rule 51. Both, modifier, and, modifier; after a noun and a comma the pair
// joins the noun.
PhraseStep JoinBothModifiers(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // Stricter than for the first modifier: a participle must pass both on the group's first word
  // and at the position.
  const bool secondModifier =
      AdjectiveAt(e, p + 3) || (WordParticiple(e, FirstAlt(e, p + 3)) && ParticipleAt(e, p + 3));
  if (!OpeningAdverbAt(e, p) || !InLevel(e, p + 3, k) || !ComparisonOrSubordinatorAt(e, p + 2) || !secondModifier ||
      !ModifierAt(e, p + 1))
    return PhraseStep::kNextRule;
  if (!ReduceTo(e, p + 2, 'c')) ReduceTo(e, p + 2, 'j');
  ReduceTo(e, p, 'd');
  // Decided before the loop, since reducing the first word's readings could change the answer. An
  // adjective paired with a participle takes the verb branch, where ReduceTo leaves a word with no
  // verb reading as it is.
  const bool adjectives = AdjectiveAt(e, p + 1) && AdjectiveAt(e, p + 3);
  for (int x : {p + 1, p + 3}) {
    if (adjectives) {
      ReduceTo(e, x, 'a');
      SetCodeOfClassAt(e, I16(x), 'a', 6, 'b');
    } else {
      ReduceTo(e, x, 'v');
      RunDropMarkedReadingsAt(e, I16(x));
    }
  }
  BothAnd(e, p, p + 2);
  if (InLevel(e, p - 2, k) && NounAt(e, p - 2) && IsCommaAt(e, p - 1) &&
      AgreeAnyClassAt(e, I16(p - 2), I16(p + 1), 0) != 0) {
    // Both modifiers are linked to the noun's first head while their indexes still hold.
    const int16_t head = FirstHeadOf(e, p - 2);
    Link(e, p + 1, p - 2, head);
    Link(e, p + 3, p - 2, head);
    // The cursor position is folded away, so the scan goes back to the noun: with p = 5, positions
    // 3 to 8 become 3 and s.pos is 3. If the join fails the cursor stays.
    if (Join(e, p - 2, p + 3, p - 2)) s.pos = I16(p - 2);
  } else {
    Join(e, p, p + 3, p + 3);
  }
  return PhraseStep::kNextRule;
}

// Rule 52. A coordinated group, conjunction, one more member.
PhraseStep JoinOneMoreMember(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  const int16_t first = FirstHeadOf(e, p), last = LastHeadOf(e, p);
  const auto nominal = [&](CWord* w) { return ClassIs(e, w, 'n') || ClassIs(e, w, 'm'); };
  // first < last means the position already has two or more heads; a single noun fails here.
  if (first < 0 || first >= last || !nominal(AltOf(e, p, first)) || !nominal(AltOf(e, p, last)) ||
      !InLevel(e, p + 2, k) || !ConjunctionAt(e, p + 1) || ConjunctionCode(e, p + 1) == '3' ||
      (IsClauseOpenerAt(e, I16(p + 2)) != 0 && RoleAt(e, p + 2) != 'S') || !NominalAt(e, p + 2) ||
      HasAt(e, p + 2, 'm', 5, 'o') || !BothSingularOrPlural(e, LastAlt(e, p), p + 2))
    return PhraseStep::kNextRule;
  // The connecting group opens with a comma: the new member becomes the head and both sides may be
  // plural.
  if (ClassOf(FirstAlt(e, p + 1)) == ',') {
    AllowPlural(e, p);
    AllowPlural(e, p + 2);
    Join(e, p, p + 2, p + 2);
  } else if (Coordinate(e, p, last, p + 2, CurrentOf(e, p + 2))) {
    Link(e, p + 2, p, last);
    Join(e, p, p + 2, p);
  } else if (!ClassIs(e, FirstAlt(e, p + 2), 't') || ClassIs(e, FirstAlt(e, p), 't') ||
             ClassIs(e, FirstAlt(e, p), 's')) {
    Join(e, p, p + 2, p);
  }
  return PhraseStep::kNextRule;
}

// Rule 53. Noun, comma, modifier, adverbs, prepositional subject.
PhraseStep JoinModifierPrepositionalSubject(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  if (!NounAt(e, p) || !Exists(e, p + 3) || !IsCommaAt(e, p + 1) || AltCount(e, p + 2) != 1 ||
      !(ParticipleAt(e, p + 2) || AdjectiveAt(e, p + 2)))
    return PhraseStep::kNextRule;
  // Steps over single-word adverbs, stopping at a preposition or while still inside the level.
  // With one adverb at p + 3 and a preposition at p + 4, a ends at p + 4 and the fold covers p to
  // p + 4.
  int a = p + 3;
  while (InLevel(e, a + 1, k) && AdverbAt(e, a) && !PrepositionAt(e, a) && AltCount(e, a) == 1) ++a;
  // An adverb group whose second word is a preposition counts as prepositional too.
  const bool prepositional =
      PrepositionAt(e, a) || (AdverbAt(e, a) && AltCount(e, a) >= 2 && ClassIs(e, AltOf(e, a, 1), 'p'));
  if (prepositional && (RoleAt(e, a) == 'S' || FirstCode(e, a, 405) == 'A')) Join(e, p, a, p);
  return PhraseStep::kNextRule;
}

// Rule 54. Noun, comma, modifier taken as the subject.
PhraseStep JoinModifierSubject(CEngine* e, CoordinationScan& s, int16_t) {
  const int p = s.pos;
  CWord* first = FirstAlt(e, p + 2);
  // Only the first word of the modifier group is tested, so it may be longer than the single word
  // rule 53 demands. Something must also follow it.
  if (NounAt(e, p) && Exists(e, p + 3) && IsCommaAt(e, p + 1) && (WordParticiple(e, first) || ClassIs(e, first, 'a')) &&
      (RoleAt(e, p + 2) == 'S' || FirstCode(e, p + 2, 405) == 'A'))
    Join(e, p, p + 2, p);
  return PhraseStep::kNextRule;
}

// Rule 55. Adjective and subject without a predicate: "be" goes before the
// adjective as the level's predicate (one per level).
PhraseStep InsertCopula(CEngine* e, CoordinationScan& s, int16_t k) {
  const int p = s.pos;
  // A predicate inside the level ends the rule, which also stops a second insertion after the
  // first.
  if (InLevel(e, e->predicate[k], k) || !AdjectiveAt(e, p) || !Exists(e, p + 1) || RoleAt(e, p + 1) != 'S')
    return PhraseStep::kNextRule;
  PrepositionalFrame own{};
  RunFindPrepGovernment(e, &own, I16(p), 'a', I16(p + 1), -1);
  // The clause's record is consulted only when the adjective's own lookup leaves this field zero;
  // if both are zero, no verb is inserted.
  if (own.after == 0) {  // the standalone-use field of the record
    GovernmentRecord clause{};
    FindClauseGovernment(e, &clause, k, I16(p + 1));
    if (clause.standaloneUse == 0) return PhraseStep::kNextRule;
  }
  // Checked before inserting, so the sentence does not gain a verb that the table has no room for.
  if (e->subClauseLast + 1 >= SUB_CLAUSE_MAX) return PhraseStep::kNextPosition;
  // The verb to insert comes from the later words of the subject group; the first one of class 'v'
  // serves. Without one the sentence stays unchanged.
  for (int a = 1; a < AltCount(e, p + 1); ++a) {
    CWord* verb = AltOf(e, p + 1, a);
    if (!ClassIs(e, verb, 'v')) continue;
    // Read before the insertion, which puts the verb at p and moves the adjective to p + 1. The
    // copula then shares the adjective's word id.
    const int32_t adjectiveId = GetWordIdAt(e, I16(p));
    if (InsertWordAt(e, I16(p), verb) == 0) break;
    CWord* copula = At(e, p);
    if (copula != nullptr) copula->wordId = adjectiveId;
    e->predicate[k] = I16(p);
    EnterCopulaSubClause(e, p);
    SetCodedTranslationAt(e, I16(p), I16(group_rules::VerbParadigmStart() + kBeParadigmOffset), 1, "");
    // Runs last, so the inserted word's frames and feature rows give way to the copula's own.
    ResetCopulaReading(e, p);
    break;
  }
  return PhraseStep::kNextPosition;
}

}  // namespace coordination

}  // namespace es_en
