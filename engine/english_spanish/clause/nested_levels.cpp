// The level body: chained predicates and the hand-over to the main-clause
// loop at level 1; at a deeper level the pass that decides where the nested
// stretch ends, records it, and leaves the level or rotates the levels for
// the next predicate; and the end rules that choose the stretch's last
// element when no connector decides it.
#include <cstdlib>
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/level_rule_words.h"
#include "engine/english_spanish/clause/nested_stretch_end.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"

namespace en_es {
namespace {

using namespace level_rules;

// The same byte serves in three places: as an element category at position 1, as the mark written
// at position 3 of an element, and as a level kind. Positions count from 1 in these calls, whereas
// direct array reads subtract 1.
constexpr char kRelativeMark = '\xAF';
constexpr int kBracketStackSize = 6;
// Passes of one level body before it gives the clause to the turn close.
constexpr int kPassLimit = 64;

bool IsConnectorCategory(char c) { return c == 'j' || c == kRelativeMark; }

// Element k - 1 is a preposition, or a "0l" word after a comma.
bool AfterPrepositionPattern(const CEngine* e, int16_t k) {
  // The k >= 3 test keeps k - 2 at element 1 or later when the comma is looked up.
  return Cat(e, k - 1) == 'p' ||
         (k >= 3 && EHas(e, k - 1, 1, '0') && EHas(e, k - 1, 2, 'l') && EHas(e, k - 2, 1, ','));
}

// The code of the word of Pe(n) into predCode; unchanged when n names none.
void LoadPredicateCode(CEngine* e, ClauseFrame* f, int n) {
  const int16_t k = Pe(e, n);
  if (k != 0) CopyCode(e, f->predCode, k);
}

// Prepares level L for its predicate with L current for the call.
void PrepareLevel(CEngine* e, ClauseFrame* f, int16_t L) {
  ClauseWorkspace& c = e->clause;
  const int16_t keep = c.currentLevel;
  c.currentLevel = L;
  PrepareCurrentLevel(e, f);
  c.currentLevel = keep;
}

// The values of one level-body pass.
struct Pass {
  // How many connectors lie between the two predicates. The bracket and pronoun rules add one for
  // the boundary they create, which makes AfterRecord return to the enclosing level instead of
  // rotating the levels.
  int16_t connectors = 0;
  // RightSideScan walks from right to left and overwrites this at each hit, so it ends as the
  // leftmost connector, or 0 when there is none.
  int16_t firstConnector = 0;
  // Set when a conjunction with a comma before it separates the predicates; EndRules then ends the
  // stretch at the element two before the next predicate.
  bool split = false;
  // The boundary: the recorded stretch ends at p - 1 and the level goes on from p, unless s is
  // set.
  int16_t p = 0;
  // An introducer belonging to the connector's clause. When it is not 0 it replaces p as the
  // boundary, so p = 8 with s = 6 records up to element 5 and resumes at 6.
  int16_t s = 0;
  int16_t shortenedEnd = 0;  // the end a pass was already run again for
};

// What the pass loop does with an outcome: kRecord calls RecordNested and then AfterRecord, kExit
// calls ExitLevel, kRunAgain starts another pass, and kStage returns the outcome's stage to the
// caller.
enum class Next { kRecord, kExit, kRunAgain, kStage };

struct Outcome {
  Next next;
  ClauseStage stage = ClauseStage::kTurnClose;
};

// Going down from levelFirst[L] - 1 to the enclosing level's floor over
// nested stretches: the first connector; 0 when a verb comes first.
int16_t FindConnectorBefore(CEngine* e, int16_t L) {
  const ClauseWorkspace& c = e->clause;
  for (int16_t k = int16_t(c.levelFirst[L] - 1); k >= c.scanFloor[L - 1] && k >= 1; --k) {
    // The hook receives k by address and can move it, so the lower bound is tested again before
    // the element is read.
    if (g_synthesisHooks.skipNestedBackward(e, &k, c.scanFloor[L - 1]) == 0 || k < 1) return 0;
    if (Cat(e, k) == 'v') return 0;
    if (EIn(e, k, 1, "\xAFj")) return k;
  }
  return 0;
}

// From element k over following preposition-and-noun pairs and ',' or 'c'
// elements: the last element reached.
int16_t SkipPrepositionChain(const CEngine* e, int16_t k) {
  // Example: from element 4, with a preposition at 5, a noun at 6, a comma at 7 and a verb at 8, k
  // goes 4, 6, 7 and 7 is returned. With nothing to skip, k itself comes back.
  for (;;) {
    if (Cat(e, k + 1) == 'p' && EIn(e, k + 2, 1, "nm")) {
      k = int16_t(k + 2);
    } else if (EIn(e, k + 1, 1, ",c")) {
      ++k;
    } else {
      return k;
    }
  }
}

// Rule 12 of the end rules: a trailing determiner with 'n' or 't' at 5
// stays out of the stretch.
Outcome FinalAdjustment(CEngine* e, int16_t L) {
  ClauseWorkspace& c = e->clause;
  if (EHas(e, c.levelLast[L], 1, 'd') && EIn(e, c.levelLast[L], 5, "nt")) --c.levelLast[L];
  return {Next::kExit};
}

// Rule 13: leaving the pass.
Outcome LeavePass(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  // Two cases. If the enclosing level still lacks an introducer, one is sought between this
  // level's verb and the next predicate, and the stretch ends in front of it or runs up to the
  // predicate. If it already has one, the stretch runs to the element before the next predicate,
  // less a trailing connector.
  ClauseWorkspace& c = e->clause;
  const int16_t next = Pe(e, f->pred + 1);
  if (c.levelIntroducer[L - 1] == 0) {
    FindIntroducerAtLevel(e, int16_t(next - 1), int16_t(c.levelVerbElement[L] + 1), &c.levelIntroducer[L - 1], '2',
                          c.levelAnalysis[L - 1], c.levelVerbElement[L - 1], c.levelPredicate[L - 1], int16_t(L - 1));
    const int16_t n = SkipToCoreElement(e, int16_t(c.levelVerbElement[L] + 1), c.elementCount, 0, nullptr);
    const int16_t o = c.levelIntroducer[L - 1];
    if (o != 0) {
      // An introducer after the enclosing level's verb element does not bound the stretch, which
      // then reaches the next predicate. Otherwise the introducer opens what belongs to the
      // enclosing level, so the stretch must stop before it.
      if (c.levelVerbElement[L - 1] < o) {
        c.levelLast[L] = int16_t(next - 1);
      } else {
        // The introducer is moved back over a 'j' element to the noun or pronoun in front, so that
        // they stay together. With 'j' at 8 and a noun at 7, the introducer becomes 7 and the
        // stretch ends at 6; with the introducer at 9 behind that 'j', the result is the same.
        if (EHas(e, o, 1, 'j') && EIn(e, o - 1, 1, "mn")) {
          c.levelIntroducer[L - 1] = int16_t(o - 1);
        } else if (!EHas(e, o, 1, 'j') && EHas(e, o - 1, 1, 'j') && EIn(e, o - 2, 1, "mn")) {
          c.levelIntroducer[L - 1] = int16_t(o - 2);
        }
        c.levelLast[L] = int16_t(c.levelIntroducer[L - 1] - 1);
      }
      const int16_t i = c.levelIntroducer[L - 1];
      // This replaces the end chosen above, because the "0" element before the introducer is kept
      // out of the stretch too: introducer 7 gives last element 5. The i > 2 test keeps the end at
      // 1 or more.
      if (EHas(e, i - 1, 1, '0') && EIn(e, i - 1, 2, "\xA8l") && i > 2) c.levelLast[L] = int16_t(i - 2);
      c.scanTop[L - 1] = int16_t(next - 1);
      return FinalAdjustment(e, L);
    }
    const int16_t first = c.levelFirst[L];
    const int16_t before = Cat(e, first - 1) == 'd' ? int16_t(first - 2) : int16_t(first - 1);
    const int16_t back = SkipToCoreElement(e, int16_t(next - 1), first, kSkipBackward, nullptr);
    if (EHas(e, first, 1, 'j') && EHas(e, first, 2, '\xA8') && first > 1 && EHas(e, before, 1, 'j') &&
        EHas(e, n, 1, 'n') && !EIn(e, back, 1, ",c")) {
      const int16_t v = c.levelVerbElement[L];
      // The verb's letters at 19 and 14 decide who gets the noun after it. With 'r' at 19 and not
      // at 14 it goes to the enclosing level as introducer; otherwise it stays in the stretch.
      if (EHas(e, v, 19, 'r') && !EHas(e, v, 14, 'r')) {
        c.levelIntroducer[L - 1] = n;
        c.levelLast[L] = int16_t(n - 1);
      } else {
        c.levelLast[L] = int16_t(next - 1);
      }
    } else {
      c.levelLast[L] = int16_t(next - 1);
    }
    return FinalAdjustment(e, L);
  }
  // A predicate with 'b' at 1323 takes in the predicates up to its nested end. That end is worked
  // out afresh after each advance, so the guard bounds the loop at kPredicateMax steps.
  if (EHas(e, Pe(e, f->pred), 1323, 'b')) {
    int guard = 0;
    while (f->pred < FindNestedEnd(e, f->pred) && ++guard < kPredicateMax)
      AdvanceLevelPredicate(e, &f->pred, &c.predicateCount, &f->afterPredicate);
  }
  const int16_t end = int16_t(Pe(e, f->pred + 1) - 1);
  c.levelLast[L] = end;
  if (EHas(e, end, 1, 'j')) {
    // The shorter stretch is tried once; a second time the pass ends here.
    c.levelLast[L] = int16_t(end - 1);
    if (ps.shortenedEnd != end) {
      // The Pass object outlives a single pass, so this value is still there next time. With a
      // connector at 9, the first visit stores 9 and asks for another pass; a second visit with
      // end 9 leaves with the last element at 8.
      ps.shortenedEnd = end;
      return {Next::kRunAgain};
    }
  }
  return FinalAdjustment(e, L);
}

// The end rules: levelLast[L] when neither a connector nor a pronoun subject
// decides it.
Outcome EndRules(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  // The rules are tried in order and the first that fits returns, so their order is part of the
  // logic. They rest on u, a connector or open bracket before this level's start, and on t, an
  // introducer found between u and that start.
  ClauseWorkspace& c = e->clause;
  const int16_t next = Pe(e, f->pred + 1);
  int16_t u = FindConnectorBefore(e, L);
  int16_t v = SkipToCoreElement(e, int16_t(next - 1), Pe(e, f->pred), kSkipBackward | kSkipPrepositionNoun, nullptr);
  if (v == 0) v = int16_t(next - 1);
  if (u == 0) u = FindEnclosingOpenBracket(e, c.scanFloor[L - 1], int16_t(c.levelFirst[L] - 1));
  int16_t t = 0;
  if (u != 0) {
    FindIntroducerAtLevel(e, int16_t(c.levelFirst[L] - 1), int16_t(u + 1), &t, '2', c.levelAnalysis[L - 1],
                          c.levelVerbElement[L - 1], c.levelPredicate[L - 1], int16_t(L + 1));
  } else if (c.levelIntroducer[L - 1] == 0) {
    FindIntroducerAtLevel(e, c.scanTop[L - 1], c.scanFloor[L - 1], &c.levelIntroducer[L - 1], '2',
                          c.levelAnalysis[L - 1], c.levelVerbElement[L - 1], c.levelPredicate[L - 1], int16_t(L - 1));
    // The introducer found for the enclosing level counts if it and its chain of prepositional
    // phrases, commas and conjunctions reach exactly to the top of the scan range. With the top at
    // 4, a chain from 2 ending at 4 keeps it; one ending at 3 drops it and puts the cursor back at
    // the floor.
    if (SkipPrepositionChain(e, c.levelIntroducer[L - 1]) != c.scanTop[L - 1]) {
      c.levelIntroducer[L - 1] = 0;
      f->cur = c.scanFloor[L - 1];
    }
  }
  if (ps.split) {
    // With the next predicate at 10, the conjunction test found the comma at 8, so the stretch
    // ends there. An introducer held by the enclosing level is given up, and that level now starts
    // where this one does.
    c.levelLast[L] = int16_t(next - 2);
    if (c.levelIntroducer[L - 1] != 0) {
      c.levelIntroducer[L - 1] = 0;
      c.levelFirst[L - 1] = c.levelFirst[L];
    }
    return FinalAdjustment(e, L);
  }
  if (t != 0) {
    c.levelLast[L] = int16_t(next - 1);
    return FinalAdjustment(e, L);
  }
  if (u != 0) {
    // A connector without an introducer of its own before this level: look for one behind this
    // level's verb. If it is found and is no break, the stretch ends in front of it, otherwise
    // just before the next predicate.
    t = 0;
    FindIntroducerAtLevel(e, int16_t(next - 1), int16_t(c.levelVerbElement[L] + 1), &t, '2', c.levelAnalysis[L - 1],
                          c.levelVerbElement[L - 1], c.levelPredicate[L - 1], int16_t(L + 1));
    c.levelLast[L] = t != 0 && IsElementBreak(e, t) == 0 ? int16_t(t - 1) : int16_t(next - 1);
    return FinalAdjustment(e, L);
  }
  if (ps.s != 0 && c.levelIntroducer[L - 1] == 0) {
    c.levelLast[L] = int16_t(ps.s - 1);
    return FinalAdjustment(e, L);
  }
  const int16_t o = c.levelIntroducer[L - 1];
  // The enclosing introducer stands after the clause's first predicate, so it may belong to the
  // nested stretch. FindNestedStretchEnd is asked where the next clause begins, unless a comma or
  // conjunction stands right before that predicate.
  if (o != 0 && c.levelKind[L - 1] == ' ' && f->pred > 1 && c.predicates[0] < o && !EHas(e, o, 1170, 'b')) {
    const int16_t m = int16_t(FindNestedEnd(e, f->pred) + 1);
    if (!EIn(e, Pe(e, m) - 1, 1, ",c")) c.levelLast[L] = FindNestedStretchEnd(e, f->pred, m);
    const int16_t last = c.levelLast[L];
    if (last != 0) {
      // The introducer lies inside the stretch and cannot serve the enclosing level. That level
      // takes over this level's start, and its scan floor moves up to the found element.
      if (c.levelIntroducer[L - 1] != 0 && c.levelIntroducer[L - 1] < last) {
        c.levelFirst[L - 1] = c.levelFirst[L];
        c.levelIntroducer[L - 1] = 0;
        c.scanFloor[L - 1] = last;
      }
    } else {
      // No end was found, so the predicate itself bounds the stretch. The enclosing level searches
      // again between its old introducer and this level's start, and begins at a later introducer
      // if there is one.
      const int16_t before = c.levelIntroducer[L - 1];
      FindIntroducerAtLevel(e, int16_t(c.levelFirst[L] - 1), before, &c.levelIntroducer[L - 1], '2',
                            c.levelAnalysis[L - 1], c.levelVerbElement[L - 1], c.levelPredicate[L - 1],
                            int16_t(L - 1));
      if (before < c.levelIntroducer[L - 1]) c.levelFirst[L - 1] = c.levelIntroducer[L - 1];
      c.levelLast[L] = Pe(e, m);
    }
    // Both branches left the first element after the stretch in levelLast, hence the step back: a
    // predicate at element 12 gives last element 11.
    --c.levelLast[L];
    return FinalAdjustment(e, L);
  }
  if (c.levelIntroducer[L - 1] == 0 || c.predicateCount - f->pred < 2) return LeavePass(e, f, ps, L);
  const int16_t x = SkipToCoreElement(e, int16_t(next + 1), c.elementCount, 0, nullptr);
  // The equality means that one core element stands between the next two predicates; it must be a
  // comma. With another comma before the noun, pronoun or "00" element v, the part from comma to
  // comma is treated as an aside.
  if (next >= 4 && x == SkipToCoreElement(e, int16_t(Pe(e, f->pred + 2) - 1), Pe(e, f->pred), kSkipBackward, nullptr) &&
      EHas(e, x, 1, ',') && (EIn(e, v, 1, "mn") || (EHas(e, v, 1, '0') && EHas(e, v, 2, '0')))) {
    bool bracket = EHas(e, v - 1, 1, ',');
    // One more element may stand between the comma and v; v then moves onto it, so that v - 1 is
    // the comma in both forms.
    if (!bracket && v > 2 && EHas(e, v - 2, 1, ',') && InClause(e, v - 1) && !EIn(e, v - 1, 1081, " 0")) {
      --v;
      bracket = true;
    }
    if (bracket) {
      // Example: comma at 6, v at 7, next predicate at 8, comma at 9. The stretch ends at 5, p
      // becomes 6, and elements 6 and 9 are rewritten as '(' and ')', so later scans see a
      // bracketed group.
      c.levelLast[L] = int16_t(v - 2);
      ps.p = int16_t(c.levelLast[L] + 1);
      ++ps.connectors;
      PutE(e, x, 1, ')');
      PutE(e, v - 1, 1, '(');
      return {Next::kRecord};
    }
  }
  return LeavePass(e, f, ps, L);
}

// Step 11: a pronoun just before the next predicate begins the next clause.
Outcome PronounSubject(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  ClauseWorkspace& c = e->clause;
  const int16_t next = Pe(e, f->pred + 1);
  // With the next predicate at 10, the pronoun is at 9 and the stretch ends at 8, or at 7 if
  // element 8 is a "0" element with 'l' or \xA8 at 2.
  c.levelLast[L] = int16_t(next - 2);
  if (EHas(e, c.levelLast[L], 1, '0') && EIn(e, c.levelLast[L], 2, "l\xA8")) --c.levelLast[L];
  // An enclosing introducer between the clause's first predicate and the end of this stretch has
  // been swallowed by it, so it is cleared and the enclosing level starts with this one.
  if (c.levelIntroducer[L - 1] > c.predicates[0] && c.levelIntroducer[L - 1] < c.levelLast[L]) {
    c.levelFirst[L - 1] = c.levelFirst[L];
    c.levelIntroducer[L - 1] = 0;
  }
  const int16_t x = SkipToCoreElement(e, int16_t(next + 1), c.elementCount, 0, nullptr);
  // Commas before the pronoun and after the next predicate, with a further predicate to come,
  // again mark an aside. For a predicate at 10 and a comma at 8 the stretch ends at 7, and the
  // comma becomes '('.
  if (c.predicateCount - f->pred > 1 && next > 3 && EHas(e, x, 1, ',') && EHas(e, next - 2, 1, ',')) {
    c.levelLast[L] = int16_t(next - 3);
    ps.p = int16_t(c.levelLast[L] + 1);
    ++ps.connectors;
    PutE(e, x, 1, ')');
    PutE(e, next - 2, 1, '(');
    return {Next::kRecord};
  }
  const int16_t y = SkipToCoreElement(e, int16_t(next - 2), 1, kSkipBackward | 0x13, nullptr);
  // A verbal element before the pronoun governs the new clause. The pronoun gets the relative
  // mark, and the kind left in slot L + 1 is what RecordNested moves into level L; 'g' at 17
  // selects a different mark and kind.
  if (IsElementVerbal(e, y) != 0) {
    PutE(e, next - 1, 3, kRelativeMark);
    const int16_t governor = Word(e, next - 2);
    if (InSentence(e, governor)) g_synthesisHooks.selectComplementVariants(e, governor, 1);
    if (EHas(e, next - 2, 17, 'g')) {
      PutE(e, next - 2, 3, '\xA1');
      c.levelKind[L + 1] = '\xA3';
    } else {
      c.levelKind[L + 1] = kRelativeMark;
    }
    ps.p = int16_t(c.levelLast[L] + 1);
    SetCode(c.levelCode[L + 1], "");
    ++ps.connectors;
    return {Next::kRecord};
  }
  if (PrecededByPlainNoun(e, int16_t(next - 1))) {
    c.levelKind[L + 1] = 'w';
    SetCode(c.levelCode[L + 1], "");
    ps.p = int16_t(c.levelLast[L] + 1);
    ++ps.connectors;
    return {Next::kRecord};
  }
  return {Next::kExit};
}

// Step 6: connectors and unmatched brackets between the two predicates.
void RightSideScan(CEngine* e, ClauseFrame* f, Pass& ps) {
  // The scan runs backward from the element before the predicate that follows the nested end. The
  // stack holds ')' as a positive element number and an unmatched '(' as a negative one, so a '('
  // cancels the top entry only if that is positive.
  ps.connectors = 0;
  ps.firstConnector = 0;
  int16_t stack[kBracketStackSize] = {};
  int depth = 0;
  const int16_t own = Pe(e, f->pred);
  const int16_t n = FindNestedEnd(e, f->pred);
  for (int16_t k = int16_t(Pe(e, n + 1) - 1); k > own; --k) {
    if (g_synthesisHooks.skipNestedBackward(e, &k, int16_t(own + 1)) == 0 || k <= own) break;
    if ((EHas(e, k, 1, 'j') && !EIn(e, k, 2, "z\"")) || EHas(e, k, 1, kRelativeMark)) {
      ++ps.connectors;
      ps.firstConnector = k;
    } else if (Cat(e, k) == ')') {
      // Brackets beyond the sixth unmatched one are not counted.
      if (depth < kBracketStackSize) stack[depth++] = k;
    } else if (Cat(e, k) == '(') {
      if (depth == 0 || stack[depth - 1] < 1) {
        if (depth < kBracketStackSize) stack[depth++] = int16_t(-k);
      } else {
        --depth;
      }
    }
  }
  // The top entry is the leftmost bracket left on the stack, and it counts as one connector
  // however many remain. A '(' at 6 with no ')' after it is stored as -6 and gives firstConnector
  // 6 if no connector lies further left.
  if (depth > 0 && stack[depth - 1] != 0) {
    const int16_t t = int16_t(std::abs(stack[depth - 1]));
    ++ps.connectors;
    if (ps.firstConnector == 0 || t < ps.firstConnector) ps.firstConnector = t;
  }
}

// Step 7: a conjunction before the next predicate; true when the turn closes.
bool ConjunctionTest(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  // Without a split, the conjunction joins the next predicate to this level: it is either advanced
  // over or merged as an infinitive. The result is true when no predicate is left beyond the
  // nested end, so callers must stop the pass then.
  ClauseWorkspace& c = e->clause;
  const int16_t next = Pe(e, f->pred + 1);
  int16_t u = SkipToCoreElement(e, int16_t(next - 1), 1, kSkipBackward | kSkipCommaDeterminer, nullptr);
  if (u == 0) u = int16_t(next - 1);
  ps.split = false;
  if (ps.firstConnector != 0 || Cat(e, u) != 'c' || (EHas(e, next - 1, 1, 'd') && EHas(e, next - 1, 5, 't')))
    return false;
  ps.split = true;
  const bool commaBefore = (EHas(e, next - 2, 1, 'c') && EHas(e, next - 2, 2, ',')) || EHas(e, next - 2, 1, ',');
  if (!commaBefore || f->pred == 1) {
    ps.split = false;
    const char* a = c.levelAnalysis[L];
    if ((a[5 - 1] == '0' && a[25 - 1] == '0') || !CodeIn(f->predCode, 5, "0 ") || f->predCode[11 - 1] != '\xE9' ||
        CodeIn(f->predCode, 7, "pc")) {
      AdvanceLevelPredicate(e, &f->pred, &c.predicateCount, &f->afterPredicate);
      // The enclosing level must wait for a later predicate than this level: if both stand at 3,
      // it moves to 4. A number past the predicate count is reset to 0 below.
      if (c.levelPredicate[L] >= c.levelPredicate[L - 1]) ++c.levelPredicate[L - 1];
      LoadPredicateCode(e, f, FindNestedEnd(e, f->pred) + 1);
      PrepareLevel(e, f, int16_t(L - 1));
      if (c.levelPredicate[L - 1] > c.predicateCount) c.levelPredicate[L - 1] = 0;
    } else {
      MergePredicateAsInfinitive(e, Pe(e, f->pred + 1), int16_t(f->pred + 1), &f->afterPredicate, &c.predicateCount);
      LoadPredicateCode(e, f, f->pred + 1);
    }
  }
  return FindNestedEnd(e, f->pred) == c.predicateCount;
}

// Step 8: the connector scan; kRecord when it found one, kRunAgain
// standing for "no connector" (the pronoun test follows).
Next ConnectorScan(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  ClauseWorkspace& c = e->clause;
  ps.s = 0;
  const int16_t own = Pe(e, f->pred);
  // With several connectors the search starts at the leftmost one; otherwise it starts just before
  // the next predicate and walks back until it meets one.
  int16_t k = ps.connectors > 1 ? ps.firstConnector : int16_t(Pe(e, FindNestedEnd(e, f->pred) + 1) - 1);
  ps.p = k;
  while (k >= own + 1 && g_synthesisHooks.skipNestedBackward(e, &k, c.levelFirst[L]) != 0 && k >= own + 1) {
    ps.p = k;
    const char cat = Cat(e, k);
    if (k == ps.firstConnector && (cat == ')' || cat == '(')) {
      // A ')' that closes the one bracket still open belongs to the stretch, so p moves past it: a
      // ')' at 9 gives p = 10 and last element 9. Any other bracket stays outside, with p = k.
      if (c.openBrackets == c.closeBrackets + 1 && cat == ')') {
        ps.p = int16_t(k + 1);
        ++c.closeBrackets;
      }
      return Next::kRecord;
    }
    if (!IsConnectorCategory(cat)) {
      --k;
      continue;
    }
    if (AfterPrepositionPattern(e, k)) g_synthesisHooks.classifyIntroducer(e, &ps.p, 1);
    // The classify call above gets the address of ps.p and can change it, so p is read after that
    // call.
    const int16_t p = ps.p;
    ps.s = p;
    if (!EIn(e, p, 2, "z'") && (p < 2 || !EHas(e, p - 1, 1, ','))) {
      ps.s = 0;
      FindIntroducerAtLevel(e, int16_t(p - 1), int16_t(c.levelVerbElement[L] + 1), &ps.s, '2', c.levelAnalysis[L - 1],
                            c.levelVerbElement[L], c.levelPredicate[L], int16_t(L + 1));
    }
    const int16_t s = ps.s;
    // An introducer found before the connector is kept if it is an 'm' element with 'r' at 6 or a
    // comma sets it off; otherwise the boundary falls back to the connector. Looking at the
    // element before it first steps over one determiner.
    if (s != 0 && s != p && IsElementBreak(e, s) == 0 && !EIn(e, s - 1, 2, "l\xA8") && !EIn(e, s + 1, 1, "c,")) {
      const int16_t before = Cat(e, s - 1) == 'd' ? int16_t(s - 2) : int16_t(s - 1);
      const bool keep = (EHas(e, s, 1, 'm') && EHas(e, s, 6, 'r')) || EHas(e, before, 1, ',') ||
                        (EHas(e, before, 1, 'c') && EIn(e, before - 1, 1, ",c"));
      if (!keep) ps.s = p;
    }
    return Next::kRecord;
  }
  return Next::kRunAgain;
}

// Steps 12 and 13: the nested stretch is recorded and the level goes on
// after it.
void RecordNested(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  ClauseWorkspace& c = e->clause;
  // The address of p is registered just for the RecordLevelStretch call and must be released right
  // after it, because p lives in a local of DeeperLevelBody. The level's new start is read from p
  // after the call, so a change made meanwhile counts.
  RegisterIndexVariable(e, &ps.p, 0);
  c.levelLast[L] = ps.s != 0 ? int16_t(ps.s - 1) : int16_t(ps.p - 1);
  RecordLevelStretch(e, f, 0);
  UnregisterIndexVariable(e, &ps.p);
  c.levelFirst[L] = ps.s != 0 ? ps.s : ps.p;
  c.levelIntroducer[L] = 0;
  // A blank kind means that no rule chose one: the level continues as 'j', with the code of its
  // first element if that is a connector. Otherwise the kind and code prepared in slot L + 1 move
  // down, and the '\0' left there shows that they were used.
  if (c.levelKind[L + 1] == ' ') {
    c.levelKind[L] = 'j';
    if (IsConnectorCategory(Cat(e, c.levelFirst[L]))) {
      CopyCode(e, c.levelCode[L], c.levelFirst[L]);
    } else {
      SetCode(c.levelCode[L], "");
    }
  } else {
    c.levelKind[L] = c.levelKind[L + 1];
    SetCode(c.levelCode[L], c.levelCode[L + 1]);
    c.levelKind[L + 1] = '\0';
    SetCode(c.levelCode[L + 1], " ");
  }
}

// Steps 16 to 19: the level's stretch is recorded and the enclosing level
// resumes.
ClauseStage ExitLevel(CEngine* e, ClauseFrame* f, int16_t L) {
  ClauseWorkspace& c = e->clause;
  // Recording and the noun test must come before the level switch: PrecededByPlainNoun reads the
  // kind of the current level, and that kind is blanked further down.
  RecordLevelStretch(e, f, 0);
  const int16_t after = int16_t(c.levelLast[L] + 1);
  const bool w = EIn(e, after, 1, "nm") && PrecededByPlainNoun(e, after);
  const int16_t E = int16_t(L - 1);
  c.currentLevel = E;
  c.levelPredicateShift = 0;
  f->pred = int16_t(FindNestedEnd(e, f->pred) + 1);
  PrepareCurrentLevel(e, f);
  c.levelKind[L] = ' ';
  SetCode(c.levelCode[L], "");
  c.levelIntroducer[L] = 0;
  // A noun or pronoun right behind the stretch, itself after a plain noun, opens another nested
  // level of kind 'w' at the same depth. An enclosing introducer at or beyond that element is
  // cleared.
  if (w) {
    f->cur = after;
    if (c.levelIntroducer[E] >= f->cur) c.levelIntroducer[E] = 0;
    c.levelKind[L] = 'w';
    return ClauseStage::kLevelEntry;
  }
  // If an element that is no break stands between the enclosing introducer and this level's floor,
  // level entry runs again from the enclosing floor.
  for (int16_t q = int16_t(c.scanFloor[L] - 1); q > c.levelIntroducer[E]; --q) {
    if (g_synthesisHooks.skipNestedBackward(e, &q, c.levelIntroducer[E]) == 0 || q <= c.levelIntroducer[E]) break;
    if (IsElementBreak(e, q) == 0) {
      f->cur = c.scanFloor[E];
      return ClauseStage::kLevelEntry;
    }
  }
  if (c.levelIntroducer[E] == 0)
    FindLevelIntroducer(e, c.scanTop[E], c.scanFloor[E], &c.levelIntroducer[E], '2', c.levelAnalysis[E],
                        c.levelVerbElement[E], c.levelPredicate[E]);
  if (c.levelIntroducer[E] == 0) return RunPostScanTest(e, f);
  // An introducer at or before the end of the recorded stretch needs no new entry, so the
  // enclosing level's body runs next; one after it goes through level entry.
  if (c.levelLast[L] >= c.levelIntroducer[E]) return ClauseStage::kLevelBody;
  return ClauseStage::kLevelEntry;
}

// Steps 14 and 15 after a recorded stretch.
Outcome AfterRecord(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  ClauseWorkspace& c = e->clause;
  c.levelPredicateShift = 0;
  // With a connector, control returns to the enclosing level, whose predicate is the one after the
  // nested end, and entry resumes at the element before p.
  if (ps.connectors > 0) {
    c.currentLevel = int16_t(L - 1);
    f->pred = int16_t(FindNestedEnd(e, f->pred) + 1);
    PrepareCurrentLevel(e, f);
    if (!EIn(e, ps.firstConnector, 1, "()") && c.levelKind[L] == '\0') {
      const int16_t w = Word(e, ps.p - 1);
      if (InSentence(e, w + 1)) g_synthesisHooks.adjustClauseStartText(e, int16_t(w + 1), f->previousClauseEnd, 0);
    }
    f->cur = int16_t(ps.p - 1);
    return {Next::kStage, ClauseStage::kLevelEntry};
  }
  // No counted connector: RightSideScan passes over a 'j' element with 'z' or a quote at 2, while
  // ConnectorScan stops at it. If the next predicate's nested end is the last predicate, the turn
  // closes with it.
  const int16_t m = FindNestedEnd(e, int16_t(FindNestedEnd(e, f->pred) + 1));
  if (m == c.predicateCount) {
    if (EHas(e, ps.firstConnector, 1, ')')) c.currentLevel = int16_t(L - 1);
    const int16_t cl = Level(e);
    c.scanTop[cl] = int16_t(Pe(e, f->pred + 1) - 1);
    ++f->pred;
    c.levelPredicate[cl] = f->pred;
    PrepareCurrentLevel(e, f);
    return {Next::kStage, ClauseStage::kTurnClose};
  }
  // The rotation uses slot L + 1 as scratch space. The order matters: level L must copy the
  // enclosing level's predicate before that is overwritten. With L = 2, level 1 on predicate 3 and
  // m = 3, slot 3 is prepared with 4, level 2 takes 3 and level 1 takes 4.
  c.levelPredicate[L + 1] = int16_t(m + 1);
  PrepareLevel(e, f, int16_t(L + 1));
  f->pred = int16_t(FindNestedEnd(e, f->pred) + 1);
  c.levelPredicate[L] = c.levelPredicate[L - 1];
  c.levelVerbElement[L] = c.levelVerbElement[L - 1];
  std::memcpy(c.levelAnalysis[L], c.levelAnalysis[L - 1], kLevelCodeSize);
  c.levelPredicate[L - 1] = c.levelPredicate[L + 1];
  c.levelVerbElement[L - 1] = c.levelVerbElement[L + 1];
  std::memcpy(c.levelAnalysis[L - 1], c.levelAnalysis[L + 1], kLevelCodeSize);
  c.levelLast[L] = 0;
  c.scanFloor[L] = ps.p;
  c.scanTop[L] = int16_t(Pe(e, c.levelPredicate[L]) - 1);
  ps.s = 0;
  return {Next::kRunAgain};
}

// Steps 9 and 10 with p at the end of the connector scan; kRunAgain when
// the next level's kind was cleared.
Outcome PronounTest(CEngine* e, ClauseFrame* f, Pass& ps, int16_t L) {
  ClauseWorkspace& c = e->clause;
  const int16_t p = ps.p;
  if (IsConnectorCategory(Cat(e, p)) || (p == c.levelFirst[L] && Cat(e, p) == 'm') ||
      (c.levelKind[L + 1] != ' ' && !EHas(e, p, 1, 'v'))) {
    // A pass that would repeat with nothing changed leaves the level.
    if (c.levelKind[L + 1] == ' ') return {Next::kExit};
    // A kind left from an earlier record is blanked and a full pass follows. Since the same test
    // leaves the level when the kind is already blank, this cannot repeat endlessly.
    c.levelKind[L + 1] = ' ';
    return {Next::kRunAgain};
  }
  const int16_t next = Pe(e, f->pred + 1);
  const int16_t x = int16_t(next - 1);
  // An 'm' element with 'r' at 6 qualifies outright. With 'm' at 6 it must be no break, and it is
  // refused if it is the sole element between the predicates and the first has 't' at 19, as with
  // predicates at 4 and 6.
  const bool pronoun =
      EHas(e, x, 1, 'm') &&
      (EHas(e, x, 6, 'r') || (EHas(e, x, 6, 'm') &&
                              (next != Pe(e, f->pred) + 2 || !EHas(e, Pe(e, f->pred), 19, 't')) &&
                              IsElementBreak(e, x) == 0));
  if (pronoun && !EHas(e, next - 2, 1, 'j')) return PronounSubject(e, f, ps, L);
  return EndRules(e, f, ps, L);
}

ClauseStage DeeperLevelBody(CEngine* e, ClauseFrame* f, int16_t L) {
  ClauseWorkspace& c = e->clause;
  if (FindNestedEnd(e, f->pred) >= c.predicateCount) return ClauseStage::kTurnClose;
  f->cur = Pe(e, f->pred + 1);
  const char r = TryInfinitiveComplement(e, f->cur, f->cur, f->pred, &f->afterPredicate, &c.predicateCount);
  f->curCat = r;
  if (r == 'g') return ClauseStage::kTurnClose;
  // For results other than 'f' and 'g' the predicates may have changed, so the enclosing level is
  // prepared again and the next predicate's code reloaded before the passes start.
  if (r != 'f') {
    c.levelVerbElement[L] = c.levelVerbElement[L - 1];
    PrepareLevel(e, f, int16_t(L - 1));
    LoadPredicateCode(e, f, f->pred + 1);
  }
  c.scanTop[L - 1] = int16_t(c.levelFirst[L] - 1);
  // Declared outside the loop because shortenedEnd, and p and s after a rotation, must survive
  // into the next pass.
  Pass ps;
  bool fromPronounTest = false;
  for (int pass = 0; pass < kPassLimit; ++pass) {
    Outcome out{Next::kRunAgain};
    if (!fromPronounTest) {
      RightSideScan(e, f, ps);
      if (ConjunctionTest(e, f, ps, L)) return ClauseStage::kTurnClose;
      out.next = ConnectorScan(e, f, ps, L);
      if (out.next == Next::kRunAgain) out = PronounTest(e, f, ps, L);
    } else {
      out = PronounTest(e, f, ps, L);
    }
    fromPronounTest = false;
    if (out.next == Next::kRecord) {
      RecordNested(e, f, ps, L);
      out = AfterRecord(e, f, ps, L);
      if (out.next == Next::kRunAgain) {
        // The rotated level goes on with the pronoun test.
        fromPronounTest = true;
        continue;
      }
    }
    if (out.next == Next::kStage) return out.stage;
    if (out.next == Next::kExit) return ExitLevel(e, f, L);
  }
  return ClauseStage::kTurnClose;
}

}  // namespace

bool PrecededByPlainNoun(CEngine* e, int16_t k) {
  // The answer depends on the current level as well as on element k - 1: inside a 'j' level whose
  // code starts with 'j' and \xA8 it is false. Callers must therefore have the right level
  // current.
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  if (Cat(e, k - 1) != 'n' || EHas(e, k - 1, 9, '\xEF') || EHas(e, k - 1, kPosQuoteMark, '(') || EHas(e, k - 1, 2, 'g'))
    return false;
  return !(c.levelKind[L] == 'j' && c.levelCode[L][0] == 'j' && c.levelCode[L][1] == '\xA8');
}

ClauseStage RunLevelBody(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  for (int pass = 0; pass < kPassLimit; ++pass) {
    if (f->pred < c.predicateCount) LoadPredicateCode(e, f, f->pred + 1);
    // With 'b' at 1323 in the level's analysis, following predicates with 'c' or 'e' there are
    // chained onto it. The code is reloaded after each advance, and the loop stops when the
    // predicates run out.
    if (c.levelAnalysis[L][1323 - 1] == 'b') {
      while (CodeIn(f->predCode, 1323, "ce")) {
        AdvanceLevelPredicate(e, &f->pred, &c.predicateCount, &f->afterPredicate);
        if (f->pred >= c.predicateCount) break;
        LoadPredicateCode(e, f, f->pred + 1);
      }
    }
    if (L >= 2) return DeeperLevelBody(e, f, L);
    const int16_t u = SkipToCoreElement(e, int16_t(Pe(e, f->pred) + 1), GetElementCount(e), kSkipPrepositionNoun,
                                        nullptr);
    // A successful split changes the clause, so the pass starts over with a freshly loaded
    // predicate code; kPassLimit bounds the repeats.
    if (SplitConnectorInfinitive(e, u, f->pred, f->previousClauseEnd, f->clauseLastWord)) continue;
    if (FindNestedEnd(e, f->pred) >= c.predicateCount) return ClauseStage::kTurnClose;
    return RunMainClauseLoop(e, f);
  }
  return ClauseStage::kTurnClose;
}

}  // namespace en_es
