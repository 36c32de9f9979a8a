// The state of one DelimitSubClause call, shared by the two halves of its
// cascade (sub_clause_bounds.cpp: entry, R0 and the branch with a next
// verb; sub_clause_bounds_tail.cpp: the branch without one and the
// antecedent rule). Internal to the clause folder.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_area.h"

namespace es_en {

struct CBounds {
  CEngine* e;
  int k;
  bool trial;
  int start, pred;
  int next = -1, prev = -1, cur = -1;  // verbs of entries subClauseCur + 1, - 1, + 0
  GroupSlot savedSubject{};
  bool nextSubjectKept = false;        // rule I5 kept a subject of the next verb

  int16_t& End() const { return e->clauseEnd[k]; }
  void Cut(int x) const { End() = static_cast<int16_t>(std::min<int>(End(), x)); }
  void SetEnd(int x) const { End() = static_cast<int16_t>(x); }
  void RestoreSubject() const { e->subjects[k][0] = savedSubject; }
};

// Moves the particle at l onto the verb at verb: code 417 'i' on the verb,
// the particle's span merged into the word after it, the position deleted.
// The saved subject slot follows the deletion like every stored position.
void FoldParticleOnto(CBounds& b, int l, int verb);
// Branch II (no next entry or no valid predicate) and the antecedent rule.
void DelimitWithoutNextVerb(CBounds& b);
void ApplyAntecedentRule(CBounds& b);

}  // namespace es_en
