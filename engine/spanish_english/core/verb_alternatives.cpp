// Verb alternative and clause lead tests.
#include "engine/spanish_english/core/verb_alternatives.h"

#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

using namespace valency_positions;

namespace {

// Keeps k inside clauseStart and predicate, which are indexed by level without a check of their
// own.
bool LevelOk(int k) { return k >= 0 && k < CLAUSE_LEVELS; }
CWord* Alt(CEngine* e, int p, int a) { return GetWordAtAlt(e, I16(p), I16(a)); }
int AltCount(CEngine* e, int p) {
  CWordSlot* s = GetSlotAt(e, I16(p));
  return s != nullptr ? s->Count() : 0;
}
CWord* SecondAlt(CEngine* e, int p) { return Valid(e, p) ? GetSecondaryAltAt(e, I16(p)) : nullptr; }

// Walks the alternatives at a in order, while the word at b is fixed to its alternative 0. The
// answer is a flag, not the index of the match: with alternatives noun, verb, verb at a, a match
// at index 1 gives 1, and so does one at index 2.
template <typename Test>
int16_t FirstVerbAlternative(CEngine* e, int16_t a, int16_t b, Test test) {
  CWord* other = Alt(e, b, 0);
  // Decided before the walk, so test never receives a null second word.
  if (other == nullptr) return 0;
  for (int i = 0; i < AltCount(e, a); ++i) {
    CWord* w = Alt(e, a, i);
    if (IsClass(e, w, 'v') && test(w, other)) return 1;
  }
  return 0;
}

}  // namespace

int16_t FindPersonCompatibleVerbAlternative(CEngine* e, int16_t a, int16_t b) {
  return FirstVerbAlternative(e, a, b, [e](CWord* w, CWord* o) { return PersonsCompatible(e, w, o) != 0; });
}

int16_t FindFormCompatibleVerbAlternative(CEngine* e, int16_t a, int16_t b) {
  return FirstVerbAlternative(
      e, a, b, [e](CWord* w, CWord* o) { return UnifyFeatures(e, w, 'v', o, 'v', '?', 3, -1, -1, -1) != 0; });
}

namespace {

// Positions around a clause lead: s is the lead itself, l the word before it, h the lead after a
// skipped adverb, m the word before l.
struct Lead {
  int s, l, h, m;
};

// Steps over one adverb on either side of the lead. With clauseStart[k] = 5 and an adverb at 5, s
// = 6 gives l = 4, h = 6, m = 3; s = 5 gives l = 4, h = 6, m = 3 as well, provided 6 is valid. The
// results l and m may lie before the sentence, so callers test them. k must already be a legal
// level.
Lead LeadOf(CEngine* e, int k, int s) {
  if (!Valid(e, s)) s = e->clauseStart[k];
  int l = s - 1;
  if (Valid(e, s - 1) && s - 1 == e->clauseStart[k] && IsClassAt(e, s - 1, 'd')) l = s - 2;
  const int h = Valid(e, s + 1) && IsClassAt(e, s, 'd') ? s + 1 : s;
  return {s, l, h, l - 1};
}

bool CliticRP(CEngine* e, int k, int h) {
  return IsCliticOfRole(e, I16(k), 'R', I16(h)) != 0 || IsCliticOfRole(e, I16(k), 'P', I16(h)) != 0;
}
bool HasVerb403H(CEngine* e, CWord* w) { return Has(e, w, 'v', 403, 'H'); }

// Level 0: the lead position h stands before the predicate in a role.
bool LevelZeroLead(CEngine* e, int h, int p0) {
  if (h == p0) return true;
  // Beyond the predicate itself, only the position directly before it can be a lead: for p0 = 7
  // that is 6, and 5 fails whatever its role.
  if (h + 1 != p0) return false;
  if (CliticRP(e, 0, h) || IsObjectWord(e, 0, I16(h), -1) != 0 || RoleAt(e, h) == 'S') return true;
  return IsSubjectWord(e, 0, I16(h), -1) != 0 && HasAt(e, GetSubjectWord(e, 0, -1), 'm', 5, 'o');
}

// Step 2: tie to the previous sub-clause; -1 when undecided.
int TieToPreviousSubClause(CEngine* e, const Lead& d) {
  // The sub-clause before the current one has index subClauseCur - 1, which must lie in
  // 0..subClauseLast. With subClauseLast = 0, only subClauseCur = 1 passes.
  if (e->subClauseCur <= 0 || e->subClauseCur - 1 > e->subClauseLast) return -1;
  const int v = e->subClauses[e->subClauseCur - 1].verb, p0 = e->predicate[0];
  if (!Valid(e, v) || !Valid(e, p0)) return -1;
  if (UnifyFeatures(e, Alt(e, v, 0), 'v', Alt(e, p0, 0), 'v', '=', 1, 2, 0, 3) == 0) return -1;
  // A quote mark before the comma breaks the tie. The mark is looked for in the last alternative
  // at m, not in the current one.
  if (Valid(e, d.m) && ClassAt(e, d.l) == ',' &&
      IsQuoteMark(e, WordGetClassLetter(e, Alt(e, d.m, AltCount(e, d.m) - 1))) != 0)
    return -1;
  if (!LevelZeroLead(e, d.h, p0)) return -1;
  if (Valid(e, v - 1) && GetCodeAt(e, I16(v - 1), 431) == 'A') return 0;
  // The secondary alternatives must not disagree in one direction: when v has the 403 'H' reading,
  // p0 needs it too. When v lacks it, p0 is not asked.
  if (!HasVerb403H(e, SecondAlt(e, v))) return 1;
  return HasVerb403H(e, SecondAlt(e, p0)) ? 1 : 0;
}

bool LevelOneLead(CEngine* e, int h, int p1) {
  if (h == p1) return true;
  if (h + 1 != p1) return false;
  return CliticRP(e, 1, h) || IsObjectWord(e, 1, I16(h), -1) != 0 || IsSubjectWord(e, 1, I16(h), -1) != 0 ||
         HasAt(e, h, 'm', 5, 'o');
}

// Step 3.1 decided: the verb form of the word before the clause.
int16_t FormOfWordBefore(CEngine* e, int m) {
  static constexpr int16_t kFormA[] = {1, 2, 4, 8};
  static constexpr int16_t kFormB[] = {16, 32, 64};
  CWord* w = Alt(e, m, FindNextVerbAlternative(e, I16(m), -1));
  if (WordHasVerbFormOf(e, w, kFormA) != 0) return 0;
  return WordHasVerbFormOf(e, w, kFormB) != 0 ? 1 : 0;
}

// Step 3.3: level 0's governed word is a comparative adjective and the
// level-1 predicate's first government entry takes a predicative.
bool PredicativeTie(CEngine* e, int p1) {
  // The argument position comes from level 0 although the predicate tested is that of level 1.
  const int g = e->selectedValencyA[0].argumentPos;
  if (!Valid(e, g) || !HasAt(e, g, 'a', 31, 'q')) return false;
  GovernmentEntry entry = {};
  CWord* w = WordAt(e, p1);
  return w != nullptr && ReadGovernmentEntry(FirstHomonym(w), 0, &entry) && entry.flagC != 0;
}

// Three ties are tried in turn: a verb before the separator, a clause opener that is itself the
// subject, and in mode 'M' the predicative. Once the first condition holds, its block returns in
// every branch, so the later ties are not consulted even when it answers 0.
int16_t TieToWordBefore(CEngine* e, const Lead& d, char mode) {
  const int p1 = e->predicate[1];
  const bool afterComma = ClassAt(e, d.l) == ',';
  if (Valid(e, d.m) && (afterComma || IsClassAt(e, d.l, 'c')) && LevelOneLead(e, d.h, p1) &&
      (RoleAt(e, d.m) == 'S' || GetCodeAt(e, I16(d.m), 405) == 'A') &&
      FindPersonCompatibleVerbAlternative(e, I16(d.m), I16(p1)) != 0) {
    // Stands before the separator test, so this kind of predicate ties after a comma without the
    // form check of FormOfWordBefore.
    if (FirstOf(e, Alt(e, p1, 0), 'v', 18) == 'A' && HasVerb403H(e, SecondAlt(e, p1))) return 1;
    // Here the separator is of class 'c', which needs no form check.
    if (!afterComma) return 1;
    return FormOfWordBefore(e, d.m);
  }
  // In this tie the word directly before the lead is compared with the predicate, so d.l takes the
  // place that d.m had above.
  if (Valid(e, p1) && Valid(e, d.l) && IsClauseOpenerAt(e, I16(d.l)) != 0 && RoleAt(e, d.l) == 'S' &&
      FirstOf(e, WordAt(e, p1), 'v', 417) == 'i' && FindPersonCompatibleVerbAlternative(e, I16(d.l), I16(p1)) != 0)
    return 1;
  return mode == 'M' && PredicativeTie(e, p1) ? 1 : 0;
}

}  // namespace

// The stage test comes first because the helpers read sentence slots. The test of k also protects
// the array reads in LeadOf, which has no range check.
int16_t CheckClauseLeadAt(CEngine* e, int16_t k, char mode, int16_t s) {
  if (WordListStage(e) || (k != 0 && k != 1)) return 0;
  const Lead d = LeadOf(e, k, s);
  if (k == 0) {
    const int tie = TieToPreviousSubClause(e, d);
    // Undecided (-1) and refused (0) become the same answer here.
    return tie < 0 ? 0 : I16(tie);
  }
  return TieToWordBefore(e, d, mode);
}

int16_t CheckClauseLead(CEngine* e, int16_t k, char mode) {
  // Must precede the read of clauseStart[k]. Levels 2 and up pass it and are answered 0 by
  // CheckClauseLeadAt.
  if (!LevelOk(k)) return 0;
  const int16_t start = e->clauseStart[k];
  if (Valid(e, start + 1) && IsClassAt(e, start, 'd')) return 0;
  return CheckClauseLeadAt(e, k, mode, start);
}

namespace {

// Each string is a set of single letters, one of which must stand at verb position 30.
struct PredicateSets {
  const char* withSubject;
  const char* withoutSubject;
  const char* withReflexive;
};
constexpr PredicateSets kFirstSets = {"137", "18", "15"};
constexpr PredicateSets kSecondSets = {"248", "27", "26"};

// The reflexive set is a second chance, tried after the subject choice fails. With kFirstSets and
// a subject, '5' is not in "137" but passes through "15" if there is a reflexive clitic; '8' fails
// with a subject and passes without one.
int16_t HasPredicateSet(CEngine* e, int16_t k, const PredicateSets& sets) {
  if (!LevelOk(k)) return 0;
  const int p = e->predicate[k];
  if (!Valid(e, p)) return 0;
  const bool subject = HasSubject(e, k, -1) != 0;
  if (HasInAt(e, p, 'v', 30, subject ? sets.withSubject : sets.withoutSubject)) return 1;
  return HasReflexiveClitic(e, k, -1) != 0 && HasInAt(e, p, 'v', 30, sets.withReflexive) ? 1 : 0;
}

}  // namespace

int16_t HasPredicateFeatureSet(CEngine* e, int16_t k) { return HasPredicateSet(e, k, kFirstSets); }
int16_t HasPredicateFeatureSet2(CEngine* e, int16_t k) { return HasPredicateSet(e, k, kSecondSets); }

}  // namespace es_en
