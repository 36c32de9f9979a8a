// Internal to the clause-level rules: the answer of one rule group, the
// position tests the groups share, and the groups themselves.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/subject_search_terms.h"

namespace es_en {

class CEngine;
class CWord;

namespace clause_levels {

using subject_terms::I16;

// What a rule group answers: a start to open the level at, or one of these.
inline constexpr int kPass = -1;    // no rule fired: the next group runs
inline constexpr int kRefuse = -2;  // the operation answers 0 at once

// The group-1 state that group 4 reads.
struct LevelScan {
  int k = 0;
  bool dashSeen = false;
};

// The position tests of the subject search (inline there).
using subject_terms::Valid;
using subject_terms::Cls;
using subject_terms::Role;
using subject_terms::FirstAlt;
using subject_terms::IsComma;
// The current word's code from position 2 opens ('(') or closes (')').
using subject_terms::Opens;
using subject_terms::Closes;
bool IsColonQuote(CEngine* e, int p);
bool IsSeparator(CEngine* e, int p);
bool IsOpener(CEngine* e, int p);
bool IsConjunction(CEngine* e, int p);
bool IsPreposition(CEngine* e, int p);
bool IsPronoun(CEngine* e, int p);
bool IsNoun(CEngine* e, int p);
bool IsAdverb(CEngine* e, int p);
bool IsVerb(CEngine* e, int p);
bool IsParticiple(CEngine* e, int p);
bool HasPronounCode3(CEngine* e, int p, char ch);
bool Code405Is(CEngine* e, int p, char ch);
// Verb code 417 'i' on the word at p or on its secondary (first-index) alternative.
bool Code417i(CEngine* e, int p);
bool FirstAltCode417i(CEngine* e, int p);
// A relative word; beforePredicate adds pronouns of code 5 't'/'k' and
// adjectives of code 32 'E'.
bool IsRelativeWord(CEngine* e, int p, bool beforePredicate);
// A pronominal-adjective reading of code 8 '4' or 'u' on the first alternative.
bool PronAdjCode8Opens(CEngine* e, int p);
// A single-class subordinator whose role is not 'S' and code 405 not 'S'.
bool IsPlainSubordinator(CEngine* e, int p);
// The three alternatives of the bracket rule: a bracket character or '-' as
// class letter, or a level quoted by a reporting verb.
bool BracketRuleOpens(CEngine* e, int p, int k);
// FindPersonCompatibleVerbAlternative(a, b) on valid positions.
bool PersonCompatible(CEngine* e, int a, int b);

// The rule groups, in order. Each answers a start, kPass or kRefuse.
int AfterPredicateGroup(CEngine* e, LevelScan* scan, int flag);
int NonFiniteGroups(CEngine* e, int k);
int BeforePredicateGroup(CEngine* e, const LevelScan& scan);
int SubjectCommaGroup(CEngine* e, int k);
int SingleRulesGroup(CEngine* e, int k);
int InsertedThatGroup(CEngine* e, int k);

// The start of a level at the relative word r (r, r - 1 or r - 2).
int RelativeStartAfterPredicate(CEngine* e, int k, int r);
int RelativeStartBeforePredicate(CEngine* e, int k, int r);

}  // namespace clause_levels

}  // namespace es_en
