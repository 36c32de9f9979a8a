// Weak defaults for the services of groups_stand_ins.h. Builders push the
// word as a one-word group; the clause rule set finishes every clause at its
// first run; nothing else changes.
#include "engine/english_spanish/groups/groups_stand_ins.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/translation_edits.h"
#include "engine/english_spanish/core/word_forms.h"
#include "engine/english_spanish/groups/group_stack.h"

namespace en_es {
namespace {

void PushWord(CEngine* e, int16_t w) {
  if (w < 1 || w > e->wordCount) return;
  PushGroup(e, e->words[w].code, w, w);
}

}  // namespace

// ---- Group grammar and bookkeeping (owner: group grammar) -------------------

__attribute__((weak)) bool IsClauseEnd(CEngine* e, int16_t i) {
  const GroupAnalysis& g = e->groups;
  if (i >= 1 && i <= e->wordCount && FindChar(e->words[i].code[0], ".:;?!") != 0) return true;
  return g.segmentCursor >= 1 && g.segmentCursor <= kSegmentSlots && i != 0 && g.segmentStarts[g.segmentCursor] == i;
}

__attribute__((weak)) void ResolvePendingSegments(CEngine* e) { e->groups.pendingSegments = 0; }
__attribute__((weak)) int16_t MakeVerbalNoun(CEngine*, int16_t, char*, int) { return 0; }
__attribute__((weak)) int16_t FindNestedEnd(CEngine* e, int16_t n) {
  const ClauseWorkspace& c = e->clause;
  if (n <= 0) return 0;
  auto letter = [&](int16_t k) -> char {  // position 1323 of Pe(k)'s word, NUL outside
    if (k < 1 || k > c.predicateCount || k > kPredicateMax) return '\0';
    const int16_t element = c.predicates[k - 1];
    if (element < 0 || element >= kElementSlots) return '\0';
    const int16_t w = c.elementHead[element];
    return w >= 1 && w <= e->wordCount ? e->words[w].code[1322] : '\0';
  };
  const char own = letter(n);
  if (own == '0' || own == ' ') return n;
  for (int16_t i = n; i < c.predicateCount; ++i)
    if (letter(i) == 'e') return i;
  return c.predicateCount;
}

// ---- Builders of the other share (owner: group grammar) -----------------------

__attribute__((weak)) void BuildConnectorGroup(CEngine* e, int16_t* w, int16_t*, char*, int16_t, int16_t*) {
  PushWord(e, *w);
}
__attribute__((weak)) void BuildFiniteVerbGroup(CEngine* e, int16_t*, int16_t w, int16_t) { PushWord(e, w); }
__attribute__((weak)) void BuildNonFiniteGroup(CEngine* e, int16_t* w, char*, int16_t, int16_t*) { PushWord(e, *w); }
__attribute__((weak)) void BuildPronounGroup(CEngine* e, int16_t w, int16_t*, char*) { PushWord(e, w); }
__attribute__((weak)) void BuildReflexivePronounGroup(CEngine* e, int16_t w) { PushWord(e, w); }
__attribute__((weak)) void BuildQuantifierGroup(CEngine* e, int16_t w) { PushWord(e, w); }
__attribute__((weak)) void BuildThatGroup(CEngine* e, int16_t w, int16_t, int16_t, char*, int16_t*) { PushWord(e, w); }
__attribute__((weak)) void HandleCommaInGroups(CEngine*, int16_t, int16_t, char*) {}

// ---- Translation edits the verb chains call (owner: synthesis) --------------------
// The chain words keep their variants; the form setter leaves the forms.

__attribute__((weak)) void SetWordFormCode(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) int16_t SelectComplementVariants(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t SetVerbTransitivity(CEngine*, int16_t, char, int16_t) { return 0; }
__attribute__((weak)) void PrependGluedText(CEngine*, int16_t, const char*) {}
__attribute__((weak)) void PrependTextToTranslation(CEngine*, int16_t, const char*, int16_t, int16_t) {}

// ---- Later builders of this share ---------------------------------------------------

__attribute__((weak)) void BuildAdverbialGroup(CEngine* e, int16_t* w, int16_t, char*, int16_t*, int, int) {
  PushWord(e, *w);
}
__attribute__((weak)) int16_t BuildNounGroup(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) void HandleCategory7Word(CEngine*, int16_t* i) { --*i; }

// ---- Clause stage (owner: clause analysis) ----------------------------------------------

__attribute__((weak)) void PrepareClause(CEngine*, int16_t, int16_t) {}

// Finishes the clause as the rule set's end does.
__attribute__((weak)) int16_t RunClauseRules(CEngine* e, int16_t*, int16_t) {
  e->groups.groupCount = 0;
  e->groups.clauseCount = 0;
  e->groups.pendingSegments = 0;
  e->groups.verbGroupEnd = static_cast<int16_t>(e->firstWord - 1);
  e->clause.elementCount = 0;
  e->clause.predicateCount = 0;
  return 1;
}

__attribute__((weak)) void PrepareParticipleWord(CEngine*, int16_t) {}
__attribute__((weak)) int16_t BuildVerbGroupAt(CEngine*, int16_t, int16_t*, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildFiniteVerbGroupAt(CEngine*, int16_t*, int16_t, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildSimpleVerbGroup(CEngine*, int16_t*, int16_t) { return 0; }
__attribute__((weak)) int16_t BuildReclassifiedVerbGroup(CEngine*, int16_t*, int16_t, const char*, int16_t) { return 0; }
__attribute__((weak)) void ModalWordHook(CEngine*, int16_t) {}
__attribute__((weak)) void DeterminerWordHook(CEngine*, int16_t) {}

__attribute__((weak)) int16_t InsertClauseElement(CEngine*, int16_t, int16_t, std::initializer_list<int16_t*>) {
  return 0;
}
__attribute__((weak)) int16_t RemoveClauseElement(CEngine*, int16_t, std::initializer_list<IndexRef>) { return 0; }
// Inserts at list position a (a + 1 with after), shifting the later entries;
// refused when the list is full or a lies past its end.
__attribute__((weak)) int16_t InsertPredicate(CEngine* e, int16_t a, int16_t element, int16_t after) {
  ClauseWorkspace& c = e->clause;
  const int16_t at = static_cast<int16_t>(after ? a + 1 : a);
  if (c.predicateCount >= kPredicateMax || a < 0 || at > c.predicateCount) return 0;
  for (int16_t k = c.predicateCount; k > at; --k) c.predicates[k] = c.predicates[k - 1];
  c.predicates[at] = element;
  ++c.predicateCount;
  if (c.insertionLogCount < kInsertionLogMax) c.insertionLog[c.insertionLogCount++] = at;
  return 1;
}

__attribute__((weak)) void DecideGroupArticle(CEngine*, int16_t, int16_t, int16_t, char*) {}
__attribute__((weak)) void ApplyPersonaRule(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void JoinDeTranslation(CEngine*, int16_t, int16_t) {}

}  // namespace en_es
