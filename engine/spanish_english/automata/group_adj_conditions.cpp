// Conditions of the adjective-group table and the two contextual tests of its
// conditions '@' and '&'.
#include <cstddef>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using Pos = int16_t;

// Tests whether a word fits a condition of the adjective-group table. A condition is a code and an
// argument: the code picks a test by range, and its offset within the range picks the letter to
// compare. Two arguments of code 1 lead to the contextual tests, which look for a determiner to
// the left and for a comparison or complement to the right; the '&' test builds on the result of
// the '@' test. AdjGramConditionNeed describes the same conditions by what a word must have to
// meet them, so it has to stay in step with the range table.
bool Valid(CEngine* e, int p) { return IsValidPosition(e, static_cast<Pos>(p)) != 0; }
int16_t Letter(CEngine* e, int p, char cls, int k) { return GetCodeOfClassAt(e, static_cast<Pos>(p), cls, static_cast<int16_t>(k)); }
bool Has(CEngine* e, int p, char cls, int k, char ch) {
  return WordHasCode(e, GetWordAt(e, static_cast<Pos>(p)), cls, static_cast<int16_t>(k), ch) != 0;
}
bool Agrees(CEngine* e, int i, char clsI, int j, char clsJ) { return AgreesAt(e, i, clsI, j, clsJ, 0) != 0; }

// The degree adverbs "m\xA0s" (letter 3 'm') and "menos" (letter 3 'h').
bool IsDegreeAdverb(CEngine* e, int p) {
  const int16_t k = Letter(e, p, 'd', 3);
  return k == 'm' || k == 'h';
}
bool IsSubordinatorE(CEngine* e, int p) { return Letter(e, p, 'j', 3) == 'e'; }
int16_t Prep3(CEngine* e, int p) { return Letter(e, p, 'p', 3); }

// The noun found rightwards from x, extended to its group end; -1 when none.
int NounRightExtended(CEngine* e, int x) {
  const int n = FindGroupNoun(e, x, 1, 'a');
  return Valid(e, n) ? FindNounGroupEnd(e, static_cast<Pos>(n)) : -1;
}

// "... prep N que ... prep": the comparison continues with a parallel phrase.
bool ParallelPrepositionAfter(CEngine* e, int x) {
  const int n = NounRightExtended(e, x);
  // The equal letters mean something only when x is a preposition, which both callers check first:
  // two words without a preposition reading would also compare equal.
  return Valid(e, n) && Valid(e, n + 2) && IsSubordinatorE(e, n + 1) && Prep3(e, x) == Prep3(e, n + 2);
}

// Rule 4: a comparison "A que ..." after a determined noun group.
bool ComparedAfterDeterminedGroup(CEngine* e, int a) {
  // The compared item is a noun group after "que" or, failing that, a pronoun at a + 2. With a = 5
  // and a group ending at 8, a verb at 9 completes the pattern; a verb at 7, directly after "que",
  // does so too.
  int n = NounRightExtended(e, a + 1);
  if (!Valid(e, n) && Valid(e, a + 2) && IsPronounAt(e, static_cast<Pos>(a + 2))) n = a + 2;
  int r = FindGroupNoun(e, a, 0, 'a');
  // A degree adverb before the adjective can stand between it and its noun, so the leftward search
  // is repeated from the adverb.
  if (!Valid(e, r) && IsDegreeAdverb(e, a - 1)) r = FindGroupNoun(e, a - 1, 0, 'a');
  if (!Valid(e, r)) return false;
  const int s = FindNounGroupStart(e, static_cast<Pos>(r));
  if (!Valid(e, s) || !(IsPronAdjectiveAt(e, static_cast<Pos>(s)) || Letter(e, s, 't', 3) == 'a')) return false;
  return (Valid(e, n) && Valid(e, n + 1) && IsVerbAt(e, static_cast<Pos>(n + 1))) ||
         (Valid(e, a + 2) && IsVerbAt(e, static_cast<Pos>(a + 2)));
}

// Rules 2 and 3: "A que quien ..." and a parallel prepositional phrase.
bool ComparisonRulesOut(CEngine* e, int a) {
  if (!Valid(e, a + 2)) return false;
  if (IsSubordinatorE(e, a + 1) && Has(e, a + 2, 'm', 3, 'q')) return true;
  return IsPrepositionAt(e, static_cast<Pos>(a + 1)) && ParallelPrepositionAfter(e, a + 1);
}

// Rule 5: "A de" before a relative or before a noun group.
bool DeComplementRulesOut(CEngine* e, int a) {
  if (!Valid(e, a + 2) || Prep3(e, a + 1) != 'd') return false;
  return GetCodeAt(e, static_cast<Pos>(a + 2), 19) == 'L' ||
         (Letter(e, a, 'd', 2) == 'e' && Valid(e, FindGroupNoun(e, a + 1, 1, 'a')));
}

bool IsDeterminerOf(CEngine* e, int r, int a, char c) {
  if (IsArticleAt(e, static_cast<Pos>(r)) && Letter(e, r, 't', 3) == 'a' && Agrees(e, r, 't', a, c)) return true;
  // An article with letter 4 'o' counts for adjectives without an agreement test; the other two
  // kinds must agree.
  if (Letter(e, r, 't', 4) == 'o' && c == 'a') return true;
  return Has(e, r, 's', 5, 'e') && Agrees(e, r, 's', a, c);
}

// Rule 7: leftwards over agreeing modifiers to an article or determiner.
int ScanForDeterminer(CEngine* e, int a, char c) {
  // Starts left of a degree adverb. With an article at 2, a noun at 3, the adverb at 4 and a = 5,
  // the scan starts at 3, passes the agreeing noun and answers 2.
  int r = a - 1 > 1 && IsDegreeAdverb(e, a - 1) ? a - 2 : a - 1;
  bool passedSeparator = false;
  while (r > 0) {
    if (IsDeterminerOf(e, r, a, c)) return r;
    const Pos rp = static_cast<Pos>(r);
    if ((IsAdjectiveAt(e, rp) && Agrees(e, r, 'a', a, c)) || (IsNumeralAt(e, rp) && Agrees(e, r, 'h', a, c)) ||
        (!passedSeparator && IsNounAt(e, rp) && Agrees(e, r, 'n', a, c))) {
      --r;
    } else if (r > 1 && IsSeparatorAt(e, rp) && GetClassLetterAt(e, static_cast<Pos>(r - 1)) == c) {
      passedSeparator = true;
      --r;
    } else {
      break;
    }
  }
  return -1;
}

// Rule 8: through noun groups joined by de or separators to the first one's
// article; its position when it is of letter 3 'a' and some noun agreed.
int DeterminerThroughNounGroups(CEngine* e, int a, char c) {
  int from = Valid(e, a - 1) && IsDegreeAdverb(e, a - 1) ? a - 1 : a;
  bool agreed = false;
  int u = -1;
  while (from > 0) {
    u = FindGroupNoun(e, from, 0, 'a');
    if (!Valid(e, u)) return -1;
    // One agreeing noun in any of the groups is enough, and the mark is kept while the scan moves
    // left. With article 1, noun 2, "de" 3, noun 4 and a = 5, the scan goes from noun 4 through
    // "de" to the group starting at 1, and answers 1 if either noun agrees.
    if (Agrees(e, u, 'n', a, c)) agreed = true;
    u = FindNounGroupStart(e, static_cast<Pos>(u));
    const bool joined = Valid(e, u - 2) && ((IsPrepositionAt(e, static_cast<Pos>(u - 1)) && Prep3(e, u - 1) == 'd') ||
                                            IsSeparatorAt(e, static_cast<Pos>(u - 1)));
    if (!joined || u - 1 >= from) break;  // each round moves left, so the scan ends
    from = u - 1;
  }
  return agreed && Letter(e, u, 't', 3) == 'a' ? u : -1;
}

int16_t Found(int16_t* out, int position) {
  *out = static_cast<int16_t>(position);
  return 1;
}

// --- Conditions by code range ----------------------------------------------------

int Always(CEngine*, Pos, int16_t, uint8_t) { return 1; }

// Most arguments look at the word at p, but '#' reads a mark left by an earlier action of the
// walk. An argument without a case of its own is compared with the word's first code letter.
int ClassCondition(CEngine* e, Pos p, int16_t, uint8_t arg) {
  int16_t determiner = -1;
  switch (arg) {
    case 'a': return IsAdjectiveAt(e, p) != 0;
    case 'e': return IsParticipleAt(e, p) != 0;
    case 'd': return IsAdverbAt(e, p) != 0;
    case '#': return e->adjGramMarks.mark[3] != 0;
    case '&': return IsDeterminedAdjective(e, p) != 0;
    case '@': return FindAdjectiveDeterminer(e, p, &determiner) != 0;
    default: return GetCodeAt(e, p, 0) == arg;
  }
}

int FirstReadingLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) { return GetCodeAt(e, p, code - 1) == arg; }
int AdverbLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) { return Letter(e, p, 'd', code - 49) == arg; }
int ParticipleLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) {
  // The participle test comes first, so another verb form fails even when its letter equals the
  // argument.
  return IsParticipleAt(e, p) && Letter(e, p, 'v', code - 59) == arg;
}
int AdjectiveLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) { return Letter(e, p, 'a', code - 41) == arg; }

struct ConditionRange {
  int16_t first, last;
  int (*test)(CEngine*, Pos, int16_t, uint8_t);
};
// Letter offsets of this table (not those of the noun-group table): 51 tests
// adverb letter 2, 61 verb letter 2, 71 adjective letter 30.
constexpr ConditionRange kConditions[] = {
    {1, 1, ClassCondition},      {2, 50, FirstReadingLetter},  {51, 60, AdverbLetter},
    {61, 70, ParticipleLetter},  {71, 255, AdjectiveLetter},
};

}  // namespace

int TestAdjGramCondition(CEngine* e, int16_t position, int16_t code, uint8_t argument) {
  // Code 0 holds before the engine and the position are looked at, so it also succeeds past the
  // last word.
  if (code == 0) return Always(e, position, code, argument);
  if (e == nullptr || !Valid(e, position)) return 0;
  // Tests may answer a position, as '&' can, so any non-zero answer becomes 1. A code in none of
  // the ranges fails.
  for (const ConditionRange& range : kConditions)
    if (code >= range.first && code <= range.last) return range.test(e, position, code, argument) != 0 ? 1 : 0;
  return 0;
}

// Gives a necessary condition, not a sufficient one: a word lacking the named reading or first
// letter surely fails the test, while a word having it may still fail. Where no such statement is
// possible the answer is unknown, and the caller must run the real test.
AdjConditionNeed AdjGramConditionNeed(int16_t code, uint8_t argument) {
  constexpr AdjConditionNeed kUnknown{false, 0, 0};
  if (code == 1) {
    switch (argument) {
      case 'a': return {true, 'a', 0};
      case 'e': return {true, 'v', 0};
      case 'd': return {true, 'd', 0};
      case '#': case '&': case '@': return kUnknown;
      default: return {true, 0, argument};
    }
  }
  // A letter test of a class holds for NUL on a word without that class.
  if (code >= 51 && code <= 60) return argument != 0 ? AdjConditionNeed{true, 'd', 0} : kUnknown;
  // NUL needs no exception here, because ParticipleLetter also demands a participle.
  if (code >= 61 && code <= 70) return {true, 'v', 0};
  if (code >= 71 && code <= 255) return argument != 0 ? AdjConditionNeed{true, 'a', 0} : kUnknown;
  return kUnknown;
}

// Answers 1 with the determiner's position, or 1 with -1 when a "que" comparison succeeds without
// naming a determiner. Callers must therefore check the position before using it.
int16_t FindAdjectiveDeterminer(CEngine* e, int16_t a, int16_t* determiner) {
  int16_t scratch = -1;
  if (determiner == nullptr) determiner = &scratch;
  *determiner = -1;
  if (e == nullptr || !Valid(e, a)) return 0;
  // This test precedes the rules that exclude comparisons and "de" complements, so an agreeing
  // article with letter 4 'o' two words back wins over them.
  if (Valid(e, a - 2) && Letter(e, a - 2, 't', 4) == 'o' && Agrees(e, a - 2, 't', a, 'a')) return Found(determiner, a - 2);
  if (ComparisonRulesOut(e, a)) return 0;
  // A following "que" settles the answer either way; the leftward scans are not tried after it.
  // Adverbs can succeed here, although the class test below would reject them.
  if (Valid(e, a + 1) && IsSubordinatorE(e, a + 1)) return ComparedAfterDeterminedGroup(e, a) ? 1 : 0;
  if (DeComplementRulesOut(e, a)) return 0;
  const char c = IsAdjectiveAt(e, a) ? 'a' : IsParticipleAt(e, a) ? 'e' : 0;
  if (c == 0) return 0;
  const int r = ScanForDeterminer(e, a, c);
  if (r > 0) return Found(determiner, r);
  const int u = DeterminerThroughNounGroups(e, a, c);
  return u > 0 ? Found(determiner, u) : 0;
}

int16_t IsDeterminedAdjective(CEngine* e, int16_t i) {
  int16_t r = -1;
  if (FindAdjectiveDeterminer(e, i, &r) == 0) return 0;
  if (Valid(e, r) && Letter(e, r, 't', 4) == 'o') return 1;
  // Answers the determiner's position instead of 1, so the result must be tested against 0 and not
  // compared with 1.
  if (Valid(e, r) && Has(e, r, 's', 5, 'e')) return r;
  // A preposition and an infinitive may belong to the noun rather than to the adjective. If the
  // infinitive fits the noun's valency frame, the adjective counts as determined at once.
  if (Valid(e, i + 2) && IsInfinitiveAt(e, static_cast<Pos>(i + 2)) && IsPrepositionAt(e, static_cast<Pos>(i + 1))) {
    const int noun = FindGroupNoun(e, i - 1, 0, 'a');
    if (Valid(e, noun) && RunCanMatchValencyFrame(e, static_cast<Pos>(noun), 'n', static_cast<Pos>(i + 2))) return 1;
  }
  const bool deFollows = Prep3(e, i + 1) == 'd';
  if (!deFollows) {
    // A failed check here does not reject the word but falls through to the adverb test. For an
    // adverb at 4 with "que" at 5, a noun group ending at 7 and a verb at 8 give 1; without that
    // verb the answer is 0.
    if (Valid(e, i + 1) && IsSubordinatorE(e, i + 1)) {
      int16_t last = -1;
      if (FindNounGroupHeadEx(e, static_cast<Pos>(i + 2), -1, last) > 0 && Valid(e, last + 1) &&
          IsVerbAt(e, static_cast<Pos>(last + 1)))
        return 1;
    } else if (Valid(e, i + 2) && IsPrepositionAt(e, static_cast<Pos>(i + 1)) && ParallelPrepositionAfter(e, i + 1)) {
      return 0;
    }
    if (IsAdverbAt(e, i)) return 0;
    return 1;
  }
  if (Valid(e, i + 2) && GetCodeAt(e, static_cast<Pos>(i + 2), 19) == 'L') return 0;
  // After "de" the adjective is accepted only when a noun group or an infinitive follows, so "de"
  // as the last word gives 0.
  const bool headFollows = Valid(e, i + 2) && FindNounGroupHead(e, static_cast<Pos>(i + 2)) > 0;
  const bool infinitiveFollows = Valid(e, i + 2) && IsInfinitiveAt(e, static_cast<Pos>(i + 2));
  if (!headFollows && !infinitiveFollows) return 0;
  return 1;
}

}  // namespace es_en
