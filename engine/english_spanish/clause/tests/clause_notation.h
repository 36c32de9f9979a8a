// Test builders: the clause structures of a sentence built with
// record_notation.h. Elements are (first word, head word) pairs from element
// 1; slot 0 holds the word before the clause. Levels are (first, last,
// subject, kind); predicates are element numbers in list order; groups are
// (first word, head word) pairs of the group stack.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

struct ElementNote {
  int16_t first;
  int16_t head;
};

struct LevelNote {
  int16_t first;
  int16_t last;
  int16_t subject;  // the level's introducer element, 0 none
  char kind;
};

// The clause element list; before is the word before the clause.
inline void SetElements(CEngine* e, std::initializer_list<ElementNote> elements, int16_t before = 0) {
  ClauseWorkspace& c = e->clause;
  std::memset(c.elementStart, 0, sizeof c.elementStart);
  std::memset(c.elementHead, 0, sizeof c.elementHead);
  c.elementHead[0] = before;
  int16_t k = 0;
  for (const ElementNote& n : elements) {
    ++k;
    c.elementStart[k] = n.first;
    c.elementHead[k] = n.head;
  }
  c.elementCount = k;
}

// Words 1..n each an element of its own.
inline void SetOneWordElements(CEngine* e, int16_t n) {
  ClauseWorkspace& c = e->clause;
  c.elementCount = n;
  for (int16_t k = 1; k <= n; ++k) c.elementStart[k] = c.elementHead[k] = k;
}

// Level l (1..3) of the analysis; current makes it the current level.
inline void SetLevel(CEngine* e, int l, LevelNote level, bool current = true) {
  ClauseWorkspace& c = e->clause;
  c.levelFirst[l] = level.first;
  c.levelLast[l] = level.last;
  c.levelIntroducer[l] = level.subject;
  c.levelKind[l] = level.kind;
  if (current) c.currentLevel = int16_t(l);
}

inline void SetPredicates(CEngine* e, std::initializer_list<int16_t> elements) {
  ClauseWorkspace& c = e->clause;
  c.predicateCount = 0;
  for (int16_t k : elements)
    if (c.predicateCount < kPredicateMax) c.predicates[c.predicateCount++] = k;
}

inline void SetGroups(CEngine* e, std::initializer_list<ElementNote> groups) {
  GroupAnalysis& g = e->groups;
  int16_t k = 0;
  for (const ElementNote& n : groups) {
    ++k;
    g.groupStart[k] = n.first;
    g.groupHead[k] = n.head;
  }
  g.groupCount = k;
}

}  // namespace en_es
