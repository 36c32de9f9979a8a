// The clause element list, the predicate list and the renumbering of the
// element indexes held elsewhere.
#include "engine/english_spanish/clause/clause_workspace.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"  // AdjustIndexAfterRemoval
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Bounds the loops over predicates by the array's capacity, whatever the count says.
int16_t StoredPredicates(const ClauseWorkspace& c) {
  return c.predicateCount < kPredicateMax ? c.predicateCount : static_cast<int16_t>(kPredicateMax);
}

// Applies f to every element index that both editing operations renumber the
// same way: predicates, level element lists, introducers and boundaries.
template <typename F>
void ForCommonIndexes(ClauseWorkspace& c, F f) {
  for (int j = 0; j < StoredPredicates(c); ++j) f(c.predicates[j]);
  for (int level = 1; level <= kLevelMax; ++level) {
    const int count = c.levelElementCount[level] < kLevelElementMax ? c.levelElementCount[level] : kLevelElementMax;
    for (int j = 0; j < count; ++j) f(c.levelElements[level][j]);
    f(c.levelIntroducer[level]);
    f(c.levelBoundary[level]);
  }
}

// An index at or behind the new place moves up: with n = 4, 4 becomes 5 and 3 stays. Since n is at
// least 1, an index of 0 is never raised.
void RaiseFrom(int16_t& v, int16_t n) {
  if (v >= n) ++v;
}

// A caller's index after element k was removed.
void LowerByKind(int16_t& v, int16_t k, int32_t kind) {
  // Here the variable's kind goes into the decision, unlike the fixed comparisons
  // RemoveClauseElement uses for the clause's own indexes.
  g_synthesisHooks.adjustIndexAfterRemoval(nullptr, &v, kind, k);
}

}  // namespace

void AddClauseElement(CEngine* e, char* code, int16_t start, int16_t head) {
  ClauseWorkspace& c = e->clause;
  if (c.elementCount < kElementMax) {
    ++c.elementCount;
  } else {
    // The new element replaces the last one, and so do the predicates naming it.
    const int16_t stored = StoredPredicates(c);
    for (int j = 0; j < stored; ++j) {
      if (c.predicates[j] >= c.elementCount) {
        c.predicates[j] = 0;
        --c.predicateCount;
      }
    }
  }
  c.elementStart[c.elementCount] = start;
  c.elementHead[c.elementCount] = head;
  WordRecord& word = WordOrDummy(e, head);
  // The kept letters are copied into the caller's code before the whole code overwrites the
  // word's, so the caller's buffer changes too. Positions count from 1, hence p - 1.
  for (int p : {29, 30, 1232}) code[p - 1] = word.code[p - 1];
  std::memcpy(word.code, code, kCodeSize);
}

int16_t InsertClauseElement(CEngine* e, int16_t k, int16_t after, std::initializer_list<int16_t*> extra) {
  ClauseWorkspace& c = e->clause;
  // n is the new element's final index: k = 4 gives 5 with after, 4 without.
  const int16_t n = after != 0 ? static_cast<int16_t>(k + 1) : k;
  // Tested before anything moves, so a refusal leaves the clause as it was. n may be elementCount
  // + 1, which appends.
  if (n < 1 || n > c.elementCount + 1 || c.elementCount >= kElementInsertMax) return 0;
  // Runs from the end down so that no entry is overwritten before it has been moved.
  for (int j = c.elementCount; j >= n; --j) {
    c.elementStart[j + 1] = c.elementStart[j];
    c.elementHead[j + 1] = c.elementHead[j];
  }
  ++c.elementCount;
  // The caller must fill in start and head, as CompleteClauseVerbs does.
  c.elementStart[n] = c.elementHead[n] = 0;
  ForCommonIndexes(c, [n](int16_t& v) { RaiseFrom(v, n); });
  for (SpanNode* node = e->spanList.head; node != nullptr; node = node->next) {
    ClauseVariant& v = node->variant;
    for (int16_t* field : {&v.first, &v.last, &v.levelVerbElement, &v.afterPredicate, &v.introducer})
      RaiseFrom(*field, n);
  }
  // An element inserted after a level's last or before its first joins it.
  for (int level = 1; level <= kLevelMax; ++level) {
    // For a level 2..5, inserting after 5 gives n = 6 and last becomes 6. Inserting before 2 gives
    // n = 2, first stays 2 and last becomes 6. The new element belongs to the level both times.
    if (after != 0) {
      if (c.levelFirst[level] >= n) ++c.levelFirst[level];
      if (c.levelLast[level] >= n - 1) ++c.levelLast[level];
    } else {
      if (c.levelFirst[level] > n) ++c.levelFirst[level];
      if (c.levelLast[level] >= n) ++c.levelLast[level];
    }
  }
  for (int16_t* p : extra) {
    if (p == nullptr) break;
    RaiseFrom(*p, n);
  }
  // Registered variables are raised in addition to extra, so an index must not be in both: it
  // would move up twice.
  for (int r = 0; r < c.indexVariableCount; ++r) RaiseFrom(*c.indexVariables[r].pointer, n);
  return 1;
}

int16_t RemoveClauseElement(CEngine* e, int16_t k, std::initializer_list<IndexRef> extra) {
  ClauseWorkspace& c = e->clause;
  if (k < 1 || k > c.elementCount) return 0;
  for (int j = k; j < c.elementCount; ++j) {
    c.elementStart[j] = c.elementStart[j + 1];
    c.elementHead[j] = c.elementHead[j + 1];
  }
  --c.elementCount;
  // An index naming the removed element falls to the one before it, and to 0 when k is 1.
  ForCommonIndexes(c, [k](int16_t& v) {
    if (v >= k) --v;
  });
  for (SpanNode* node = e->spanList.head; node != nullptr; node = node->next) {
    ClauseVariant& v = node->variant;
    // Removing a span's last element pulls last back, while first moves only when it lies behind
    // k. So 3..6 becomes 3..5 whether 3 or 6 goes, and a span 4..4 becomes 4..3, which is empty.
    if (v.last >= k) --v.last;
    for (int16_t* field : {&v.first, &v.levelVerbElement, &v.afterPredicate, &v.introducer})
      if (*field > k) --*field;
  }
  for (int level = 1; level <= kLevelMax; ++level) {
    // Level bounds follow the same rule as the spans.
    if (c.levelFirst[level] > k) --c.levelFirst[level];
    if (c.levelLast[level] >= k) --c.levelLast[level];
  }
  for (const IndexRef& ref : extra) {
    if (ref.pointer == nullptr) break;
    LowerByKind(*ref.pointer, k, ref.kind);
  }
  for (int r = 0; r < c.indexVariableCount; ++r)
    LowerByKind(*c.indexVariables[r].pointer, k, c.indexVariables[r].kind);
  return 1;
}

void RegisterIndexVariable(CEngine* e, int16_t* pointer, int32_t kind) {
  ClauseWorkspace& c = e->clause;
  if (pointer == nullptr || c.indexVariableCount >= kIndexVariableMax) return;
  // The address is kept, not the value, so the variable must outlive its registration.
  c.indexVariables[c.indexVariableCount] = IndexVariable{pointer, kind};
  ++c.indexVariableCount;
}

void UnregisterIndexVariable(CEngine* e, int16_t* pointer) {
  ClauseWorkspace& c = e->clause;
  // Only the newest entry can be dropped; a call out of order changes nothing and leaves the
  // pointer registered.
  if (c.indexVariableCount > 0 && c.indexVariables[c.indexVariableCount - 1].pointer == pointer)
    --c.indexVariableCount;
}

CIndexVariableScope::CIndexVariableScope(CEngine* engine, std::initializer_list<IndexRef> variables)
    : engine_(engine) {
  for (const IndexRef& ref : variables) {
    // A null pointer ends the list, and variables after it or beyond the tenth are not registered.
    if (count_ >= kMax || ref.pointer == nullptr) break;
    RegisterIndexVariable(engine_, ref.pointer, ref.kind);
    pointers_[count_++] = ref.pointer;
  }
}

// Goes backwards because UnregisterIndexVariable accepts only the newest entry.
CIndexVariableScope::~CIndexVariableScope() {
  while (count_ > 0) UnregisterIndexVariable(engine_, pointers_[--count_]);
}

// Positions in the predicate list count from 0, unlike elements, so n equal to predicateCount
// appends. All refusals come before the log entry, so log and list stay in step.
int16_t InsertPredicate(CEngine* e, int16_t a, int16_t element, int16_t after) {
  ClauseWorkspace& c = e->clause;
  if (c.predicateCount >= kPredicateMax) return 0;
  const int16_t n = after != 0 ? static_cast<int16_t>(a + 1) : a;
  if (n < 0 || n > c.predicateCount) return 0;
  if (c.insertionLogCount >= kInsertionLogMax) return 0;
  c.insertionLog[c.insertionLogCount++] = n;
  for (int j = c.predicateCount; j > n; --j) c.predicates[j] = c.predicates[j - 1];
  c.predicates[n] = element;
  ++c.predicateCount;
  if (c.currentLevel >= 1 && c.currentLevel <= kLevelMax) {
    const int16_t current = c.levelPredicate[c.currentLevel];
    // The level's predicates run from current - shift to current. With current 5 and shift 1,
    // inserting at a = 3 or 4 widens the shift to 2. This must be decided before the loop below
    // raises levelPredicate.
    if (current - c.levelPredicateShift - 1 <= a && a < current) ++c.levelPredicateShift;
  }
  for (int level = 1; level <= kLevelMax; ++level)
    if (a < c.levelPredicate[level]) ++c.levelPredicate[level];
  return 1;
}

}  // namespace en_es
