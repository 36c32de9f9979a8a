// The rules over nested clause levels: the operation and the groups that
// scan the words after and before the predicate (groups 1, 4 and 5). The
// non-finite groups are in nonfinite_levels.cpp, the single rules and the
// inserted "that" in clause_level_single.cpp, the relative-word rule in
// relative_clause_start.cpp.
#include "engine/spanish_english/clause/clause_level_rules.h"

#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace clause_levels {

namespace {

// Group 1 rule 3 and group 5 rule 4: a closing mark sets the flag, an
// opening one clears it.
void TrackBrackets(CEngine* e, int p, bool* inside) {
  if (Closes(e, p))
    *inside = true;
  else if (Opens(e, p))
    *inside = false;
}

// Rule 1 of groups 1 and 4: an opening bracket, dash or reporting quote.
bool OpeningMarkOpens(CEngine* e, int p, int k, bool inside) {
  return !inside && Opens(e, p) && BracketRuleOpens(e, p, k);
}

bool Code405SorA(CEngine* e, int p) { return Code405Is(e, p, 'S') || Code405Is(e, p, 'A'); }

// Group 4 rule 2: the colon quote before the predicate.
int ColonQuoteBefore(CEngine* e, int k, int ab) {
  CWordSlot* slot = GetSlotAt(e, I16(ab));
  if (slot->Count() == 1) {
    if (Role(e, ab) != 'S') return ab;
    CWord* last = slot->GetAt(slot->third);
    const char cls = last != nullptr && last->homonyms.Count() > 0 ? last->homonyms.GetAt(0)->partOfSpeech : 0;
    return IsQuoteMark(e, cls) == 0 ? ab + 1 : kPass;
  }
  const int alt = FindNextVerbAlternative(e, I16(ab), -1);
  CWord* verb = alt >= 1 ? slot->GetAt(alt) : nullptr;
  if (Code417i(e, e->predicate[k]) && verb != nullptr && WordGetCodeOfClass(e, verb, 'v', 417) == 'i') return ab + 1;
  return kPass;
}

// Group 4 rule 6: the leftmost member of a separator-joined row of code-5
// 't' pronouns that ends at ab, within the level and outside any subject.
int LeftmostOfPronounRow(CEngine* e, int k, int ab) {
  auto member = [&](int p) {
    return p >= e->clauseStart[k] && subject_terms::PronounCode5(e, p, 't') && Role(e, p) != 'S';
  };
  if (!member(ab)) return ab;
  while (IsSeparator(e, ab - 1) && member(ab - 2)) ab -= 2;
  return ab;
}

// Group 4 rules 7 to 10 at a.
int BeforePredicateWord(CEngine* e, int k, int a, bool inside) {
  if (Role(e, a) != 'S' && !inside && IsRelativeWord(e, a, true)) return RelativeStartBeforePredicate(e, k, a);
  if (PronAdjCode8Opens(e, a) && Role(e, a) != 'S') return a;
  if (IsPlainSubordinator(e, a)) return a;
  if (IsOpener(e, a - 1) && Role(e, a - 1) == 'S' && IsConjunction(e, a) && PersonCompatible(e, a - 1, e->predicate[k]) &&
      Valid(e, a + 1) && Role(e, a + 1) != 'S')
    return a + 1;
  return kPass;
}

}  // namespace

int AfterPredicateGroup(CEngine* e, LevelScan* scan, int flag) {
  const int k = scan->k;
  const int end = e->clauseEnd[k];
  if (flag != 0 || e->subClauseCur != e->subClauseLast || !Valid(e, e->predicate[k]) || e->predicate[k] + 1 > end)
    return kPass;
  bool inside = false;
  for (int i = e->predicate[k] + 1; i <= end && Valid(e, i); ++i) {
    if (i == end && !HasPronounCode3(e, i, 'q')) break;
    const bool subject = Role(e, i) == 'S';
    if (!subject && OpeningMarkOpens(e, i, k, inside)) return i;
    if (!subject && IsColonQuote(e, i)) return i;
    if (Closes(e, i))
      inside = true;
    else if (Opens(e, i) && inside)
      inside = false;
    if (Cls(e, i) == '-') scan->dashSeen = true;
    if (!subject && IsRelativeWord(e, i, false)) return RelativeStartAfterPredicate(e, k, i);
    if (PronAdjCode8Opens(e, i)) return i;
    if (IsPlainSubordinator(e, i)) return i;
  }
  return kPass;
}

int BeforePredicateGroup(CEngine* e, const LevelScan& scan) {
  const int k = scan.k;
  bool inside = false;
  const bool dash = Cls(e, e->clauseEnd[k]) == '-' || scan.dashSeen;
  for (int ab = e->predicate[k] - 1; ab >= e->clauseStart[k] && Valid(e, ab); --ab) {
    if (!Code405SorA(e, ab) && OpeningMarkOpens(e, ab, k, inside)) return ab;
    if (IsColonQuote(e, ab)) {
      const int start = ColonQuoteBefore(e, k, ab);
      if (start != kPass) return start;
    }
    const bool closingQuoteBeforeComma = Cls(e, ab) == '"' && IsComma(e, ab + 1);
    if (Closes(e, ab) && !closingQuoteBeforeComma)
      inside = true;
    else if (Opens(e, ab))
      inside = false;
    if (dash && Cls(e, ab) == '-') return ab;
    if (Role(e, ab) == 'S' && IsComma(e, ab + 1)) continue;
    const int start = BeforePredicateWord(e, k, LeftmostOfPronounRow(e, k, ab), inside);
    if (start != kPass) return start;
  }
  return kPass;
}

int SubjectCommaGroup(CEngine* e, int k) {
  bool inside = false;
  const int predicate = e->predicate[k];
  for (int ac = predicate - 1; ac >= e->clauseStart[k] && Valid(e, ac); --ac) {
    const bool joint = IsComma(e, ac) || IsConjunction(e, ac);
    const bool afterGroup = Valid(e, ac - 1) && Code405SorA(e, ac - 1);
    if (joint && afterGroup) {
      // The lead test runs with no mode: the position is not a mode letter.
      if (CheckClauseLeadAt(e, I16(k), static_cast<char>(-1), -1) != 0) return ac + 1;
      if (IsConjunction(e, ac) && PersonCompatible(e, ac - 1, predicate)) return ac + 1;
    }
    if (afterGroup) return kPass;
    if (!Code405SorA(e, ac) && OpeningMarkOpens(e, ac, k, inside)) return ac;
    TrackBrackets(e, ac, &inside);
  }
  return kPass;
}

}  // namespace clause_levels

int16_t ApplyClauseLevelRules(CEngine* e, int16_t k, int16_t flag) {
  using namespace clause_levels;
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  LevelScan scan;
  scan.k = k;
  int start = AfterPredicateGroup(e, &scan, flag);
  if (start == kPass) start = NonFiniteGroups(e, k);
  if (start == kPass && Valid(e, e->predicate[k])) start = BeforePredicateGroup(e, scan);
  if (start == kPass && Valid(e, e->predicate[k])) start = SubjectCommaGroup(e, k);
  if (start == kPass && Valid(e, e->predicate[k])) start = SingleRulesGroup(e, k);
  if (start == kPass) start = InsertedThatGroup(e, k);
  if (start < 0) return 0;
  OpenClauseFrame(e, k, I16(start));
  return 1;
}

}  // namespace es_en
