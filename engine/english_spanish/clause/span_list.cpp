// Clause variants and the span list.
#include "engine/english_spanish/clause/span_list.h"

#include <cstring>
#include <new>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

int16_t CurrentLevel(const CEngine* e) {
  // A level outside the level arrays falls back to 1, so the callers can index with the result
  // unchecked.
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L < kLevelSlots ? L : 1;
}

// The element of predicate number n, or 0 when n names no predicate.
int16_t PredicateElement(const CEngine* e, int n) {
  // Predicate numbers count from 1 while the array counts from 0, so predicate 3 is read from
  // predicates[2].
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}

void CopyCode(char* to, const char* from) {
  // A longer code is cut to kLevelCodeSize - 1 characters. strncpy writes no terminator in that
  // case, so the next line sets it.
  std::strncpy(to, from, kLevelCodeSize - 1);
  to[kLevelCodeSize - 1] = '\0';
}

}  // namespace

char ElementLetter(const CEngine* e, int k, int p) {
  const ClauseWorkspace& c = e->clause;
  // Callers look at neighbours such as h - 1 without a range check of their own; the '\0' returned
  // here matches none of the letters they compare with.
  if (k < 1 || k > c.elementCount || k >= kElementSlots) return '\0';
  return LetterAt(e, c.elementHead[k], p);
}

void PutElementLetter(CEngine* e, int k, int p, char c) {
  const ClauseWorkspace& w = e->clause;
  PutLetter(e, k >= 1 && k <= w.elementCount && k < kElementSlots ? w.elementHead[k] : -1, p, c);
}

void InitClauseVariant(ClauseVariant* v) { *v = ClauseVariant(); }

void MakeClauseVariant(CEngine* e, ClauseVariant* v, int16_t predicate, int16_t predicateShift,
                       int16_t levelPredicate, int16_t levelVerbElement, int16_t, int16_t introducer, int16_t level,
                       uint32_t flags) {
  ClauseWorkspace& c = e->clause;
  v->predicateShift = predicateShift;
  v->lastPredicate = predicate;
  v->levelPredicate = levelPredicate;
  v->levelVerbElement = levelVerbElement;
  // Range, kind and code come from the workspace's current level, not from the level argument,
  // which is only stored. The caller must therefore have set currentLevel and that level's entries
  // first. afterPredicate is likewise worked out from the workspace's levelPredicate, not from the
  // argument of that name.
  const int16_t L = CurrentLevel(e);
  g_synthesisHooks.analyseLevelPredicate(e, c.levelPredicate[L], c.predicates, &v->afterPredicate);
  v->introducer = introducer;
  v->level = level;
  v->first = c.levelFirst[L];
  v->last = c.levelLast[L];
  v->kind = c.levelKind[L];
  CopyCode(v->code, c.levelCode[L]);
  v->flags = flags;
}

// scanTop of a piece without predicate (or one whose numbers name none) is 0.
void LoadVariantState(CEngine* e, ClauseVariant v, int16_t* predicate, int16_t* afterPredicate) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = CurrentLevel(e);
  c.levelPredicate[L] = v.levelPredicate;
  c.levelVerbElement[L] = v.levelVerbElement;
  c.levelPredicateShift = v.predicateShift;
  *predicate = v.lastPredicate;
  *afterPredicate = v.afterPredicate;
  // The scan top lies just before the element of the first predicate in the shift: lastPredicate 5
  // with shift 2 names predicate 3, and if that is element 8, scanTop becomes 7.
  const int16_t element = v.lastPredicate > 0 ? PredicateElement(e, v.lastPredicate - v.predicateShift) : 0;
  c.scanTop[L] = element > 0 ? int16_t(element - 1) : 0;
  c.levelFirst[L] = v.first;
}

bool AppendSpanNode(SpanList* list, const ClauseVariant& variant) {
  // The list owns its nodes, and RemoveSpanNode deletes them. When memory runs out the list is
  // left as it was.
  SpanNode* node = new (std::nothrow) SpanNode;
  if (node == nullptr) return false;
  node->variant = variant;
  node->prev = list->tail;
  node->next = nullptr;
  if (list->tail != nullptr) {
    list->tail->next = node;
  } else {
    list->head = node;
  }
  list->tail = node;
  return true;
}

// Refused while the current level holds no stretch (its first after its last).
bool AddClauseVariant(CEngine* e, ClauseVariant v, SpanList* list) {
  const int16_t L = e->clause.currentLevel;
  // The test reads the workspace level, not v, so a caller adding a piece of its own making needs
  // a non-empty range there, as AddGapSpans sets up. The marks are written only once the node is
  // in the list.
  if (e->clause.levelFirst[L] > e->clause.levelLast[L]) return false;
  if (!AppendSpanNode(list, v)) return false;
  PutElementLetter(e, v.first, kPosStretchBegin, 'b');
  PutElementLetter(e, v.last, kPosStretchEnd, 'e');
  return true;
}

bool RemoveSpanNode(SpanList* list, SpanNode* node) {
  if (node == nullptr) return false;
  // Head and tail are moved while the node's links can still be read; removing the only node
  // leaves both null. The caller's pointer is dead afterwards, so anything needed from the node
  // must be read before the call.
  if (node == list->tail) list->tail = node->prev;
  if (node == list->head) list->head = node->next;
  if (node->prev != nullptr) node->prev->next = node->next;
  if (node->next != nullptr) node->next->prev = node->prev;
  delete node;
  return true;
}

SpanNode* FindSpanAt(SpanList* list, int16_t k) {
  // Among the pieces covering k the one that ends first wins: with 1..10 and 4..6, k = 5 gives
  // 4..6. On equal ends the earlier node in the list is kept. A piece with first after last covers
  // nothing and is never found.
  SpanNode* best = nullptr;
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (n->variant.first <= k && k <= n->variant.last && (best == nullptr || n->variant.last < best->variant.last))
      best = n;
  return best;
}

void RemoveDuplicateSpans(SpanList* list) {
  SpanNode* a = list->head;
  while (a != nullptr && a != list->tail) {
    bool removed = false;
    for (SpanNode* b = a->next; b != nullptr; b = b->next) {
      if (b->variant.first == a->variant.first && b->variant.last == a->variant.last) {
        // The later of two equal pieces survives. Node a is freed here, so its next link can't be
        // followed and the scan restarts from the head.
        RemoveSpanNode(list, a);
        removed = true;
        break;
      }
    }
    a = removed ? list->head : a->next;
  }
}

void TrimOverlappingSpans(SpanList* list) {
  for (SpanNode* a = list->head; a != nullptr && a != list->tail; a = a->next) {
    for (SpanNode* b = a->next; b != nullptr; b = b->next) {
      ClauseVariant& x = a->variant;
      ClauseVariant& y = b->variant;
      // Only pieces sharing an edge are cut, and the longer one gives way: 3..5 and 3..9 become
      // 3..5 and 6..9, while 3..9 and 6..9 become 3..5 and 6..9. A piece strictly inside another
      // stays nested. Two equal pieces empty the first one: 3..5 twice turns x into 6..5.
      if (x.first == y.first) {
        if (x.last < y.last) {
          y.first = int16_t(x.last + 1);
        } else {
          x.first = int16_t(y.last + 1);
        }
      } else if (x.last == y.last) {
        if (x.first < y.first) {
          x.last = int16_t(y.first - 1);
        } else {
          y.last = int16_t(x.first - 1);
        }
      }
    }
  }
  // A piece cut back to nothing stays in its place.

}

namespace {

// The kind of a gap d..k: the connector of its last such element before k.
char GapKind(CEngine* e, int16_t d, int16_t k) {
  char kind = ' ';
  // Element k itself is not examined, so a gap of one element has kind ' '. A later connector
  // overrides the kind of an earlier one.
  for (int16_t h = d; h < k; ++h) {
    const char cat = ElementLetter(e, h, 1);
    if (cat != 'j' && cat != '\xAF') continue;
    const char a = ElementLetter(e, h, 1197);
    const char b = ElementLetter(e, h, 1081);
    if ((a != '0' && a != ' ') || (b != '0' && b != ' ')) continue;
    const bool afterPreposition = h > 1 && ElementLetter(e, h - 1, 1) == 'p';
    const bool afterCommaL = h > 2 && ElementLetter(e, h - 1, 1) == '0' && ElementLetter(e, h - 1, 2) == 'l' &&
                             ElementLetter(e, h - 2, 1) == ',';
    if (afterPreposition || afterCommaL) {
      // The hook takes the element by address, so it gets a copy and the loop counter h stays put.
      // Its answer is read from level 3's kind.
      int16_t copy = h;
      g_synthesisHooks.classifyIntroducer(e, &copy, 1);
      kind = e->clause.levelKind[3];
    } else {
      kind = 'j';
    }
  }
  return kind;
}

}  // namespace

// A one-element clause gets its gap piece too: without it its word would
// never reach the transfer.
void AddGapSpans(CEngine* e, int16_t n, SpanList* list) {
  if (n < 1) return;
  std::vector<char> covered;
  try {
    // Indexed by element number, with entry 0 unused. If the allocation fails, no gap pieces are
    // added.
    covered.assign(size_t(n) + 1, 0);
  } catch (const std::bad_alloc&) {
    return;
  }
  for (SpanNode* node = list->head; node != nullptr; node = node->next)
    for (int k = node->variant.first < 1 ? 1 : node->variant.first; k <= node->variant.last && k <= n; ++k)
      covered[size_t(k)] = 1;
  ClauseWorkspace& c = e->clause;
  int16_t k = 1;
  // Each round takes one maximal uncovered run d..k: with n = 8 and pieces 2..3 and 6..8, the gaps
  // are 1..1 and 4..5.
  while (k <= n) {
    while (k <= n && covered[size_t(k)]) ++k;
    if (k > n) break;
    const int16_t d = k;
    while (k < n && !covered[size_t(k + 1)]) ++k;
    // AddClauseVariant checks the current level's range, so level 2 must hold the gap before the
    // call. currentLevel is still 2 when the function returns.
    c.currentLevel = 2;
    c.levelFirst[2] = d;
    c.levelLast[2] = k;
    ClauseVariant gap;
    gap.first = d;
    gap.last = k;
    gap.predicateShift = 0;
    gap.level = 2;
    gap.kind = GapKind(e, d, k);
    AddClauseVariant(e, gap, list);
    ++k;
  }
}

int16_t FindEnclosingOpenBracket(CEngine* e, int16_t a, int16_t b) {
  // Depth 1 stands for the bracket being sought. Going back from 9 over ')' at 7, '(' at 6 and '('
  // at 4, depth rises to 2, falls to 1, and 4 is returned. Element a itself is outside the search.
  int depth = 1;
  for (int16_t k = b; k > a; --k) {
    g_synthesisHooks.skipNestedBackward(e, &k, a);
    // The hook may have moved k, so it is checked again before the element is read.
    if (k <= 0) return 0;
    const char cat = ElementLetter(e, k, 1);
    if (cat == '(') {
      if (depth == 1) return k;
      --depth;
    } else if (cat == ')') {
      ++depth;
    }
  }
  return 0;
}

int16_t FindUnclosedCloseBracket(CEngine* e, int16_t a, int16_t b) {
  std::vector<int16_t> slots;
  // The index of the newest pending ')' in slots, -1 when none is pending. Each '(' further back
  // cancels the newest: ')' at 9, ')' at 6 and '(' at 4 leave slots[0] = 9, which is returned.
  int counter = -1;
  try {
    slots.assign(6, 0);
    for (int16_t k = b; k > a; --k) {
      g_synthesisHooks.skipNestedBackward(e, &k, a);
      if (k <= 0) break;
      const char cat = ElementLetter(e, k, 1);
      if (cat == ')') {
        ++counter;
        if (counter >= 0) {
          if (size_t(counter) >= slots.size()) slots.resize(slots.size() + 6, 0);
          slots[size_t(counter)] = k;
        }
      } else if (cat == '(') {
        if (counter >= 0) slots[size_t(counter)] = 0;
        --counter;
      }
    }
  } catch (const std::bad_alloc&) {
    // The caller can't tell this from a search that found no bracket.
    return 0;
  }
  return counter >= 0 ? slots[0] : 0;
}

}  // namespace en_es
