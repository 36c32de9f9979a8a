// The walk that the noun-, adjective- and verb-group automata share: a node
// table (engine/spanish_english/core/group_tables.h), a condition evaluator and an action
// executor per automaton, and a call stack of (calling node, position) pairs.
//
// Positions are 1-based word-list positions. The tables are process-wide and
// only read here. A damaged table never makes a walk loop or read outside the
// table: a node number outside 1..count ends the walk, a call past the stack's
// depth ends it, and so does a walk longer than its step bound.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/group_tables.h"

namespace es_en {

class CEngine;

// True when the condition `code` with `argument` holds at `position`; it never
// moves the position.
using GroupCondition = int (*)(CEngine* engine, int16_t position, int16_t code, uint8_t argument);
// Runs action `code`; it may move the position and edit the word list.
using GroupAction = void (*)(CEngine* engine, int16_t code, int16_t& position);

// One automaton: nodes[1..count] (index 0 unused) and its two evaluators.
struct GroupAutomaton {
  const AutomatonNode* nodes;
  int16_t count;
  GroupCondition test;
  GroupAction act;
};

// Pending calls a walk can hold; a deeper call ends the walk.
constexpr int kWalkCallDepth = 19;

// Walks the automaton from node 1 at `start` and answers the position where
// the walk ended. Node i with a call pushes (i, position) and goes on at the
// called node without testing; otherwise a failed test goes on at i + 1 and a
// held one runs the action and then the return rule: an ordinary node goes on
// at its next; a return node ends the walk on an empty stack, else pops
// (c, q): a failure (next != 0) restores q and goes on at c + next, a success
// (next 0) keeps the position, runs c's action and applies the rule to c.
int16_t WalkGroupTable(CEngine* engine, const GroupAutomaton& automaton, int16_t start);

// 0 when every next of an ordinary node lies in 1..count + 1 (count + 1 ends
// the walk) and every call in 1..count; otherwise the first node that breaks
// this. The drivers run no walk over a table that fails it.
int16_t FindBadNodeLink(const AutomatonNode* nodes, int16_t count);

// The start after a walk from `start` that reached `reached`: a walk that did
// not advance (or moved backwards) moves the driver on by one, so every
// driver ends.
inline int16_t StartAfterStalledWalk(int16_t start, int16_t reached) {
  return static_cast<int16_t>((reached > start ? reached : start) + 1);
}

namespace group_walk_detail {

struct PendingCall {
  int16_t node;
  int16_t position;
};

// Generous for every sound table: a walk over a full window tries each node
// at most a few times per word. Reaching it means the table loops.
constexpr int kStepsPerNode = 512;

}  // namespace group_walk_detail

// The same walk over any callables: test(position, code, argument) and
// act(code, position&). WalkGroupTable is it with an automaton's evaluators.
template <class Test, class Act>
int16_t WalkNodes(const AutomatonNode* nodes, int count, int16_t start, Test test, Act act) {
  group_walk_detail::PendingCall stack[kWalkCallDepth];
  int depth = 0;
  int16_t p = start;
  int i = 1;
  for (long steps = long(count) * group_walk_detail::kStepsPerNode; i >= 1 && i <= count && steps > 0; --steps) {
    const AutomatonNode& node = nodes[i];
    if (node.call != 0) {
      if (depth == kWalkCallDepth) break;
      stack[depth++] = {static_cast<int16_t>(i), p};
      i = node.call;
      continue;
    }
    if (test(p, static_cast<int16_t>(node.test), node.argument) == 0) {
      ++i;
      continue;
    }
    act(static_cast<int16_t>(node.action), p);
    // The return rule; a success unwinds one pending call per round.
    int k = i;
    for (;;) {
      const AutomatonNode& done = nodes[k];
      if (done.returnFlag != kReturnFlag) {
        i = done.next;
        break;
      }
      if (depth == 0) return p;
      const group_walk_detail::PendingCall caller = stack[--depth];
      if (done.next != 0) {
        p = caller.position;
        i = caller.node + done.next;
        break;
      }
      k = caller.node;
      act(static_cast<int16_t>(nodes[k].action), p);
    }
  }
  return p;
}

// The walk from a word on which every condition but 0 fails: ask(code,
// argument) sees each condition on the way and run(code) each action that
// would run there (the position stays). Answers where the walk ended, as an
// offset from its start. A driver may leave such words out when the path asks
// only conditions they fail and runs only actions it can repeat.
template <class Ask, class Run>
int16_t WalkFailingPath(const AutomatonNode* nodes, int count, Ask ask, Run run) {
  return WalkNodes(
      nodes, count, 0,
      [&](int16_t, int16_t code, uint8_t argument) {
        ask(code, argument);
        return code == 0 ? 1 : 0;
      },
      [&](int16_t code, int16_t&) { run(code); });
}

}  // namespace es_en
