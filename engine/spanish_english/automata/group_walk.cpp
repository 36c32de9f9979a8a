// The shared group-automaton walk.
#include "engine/spanish_english/automata/group_walk.h"

namespace es_en {

namespace {

struct PendingCall {
  int16_t node;
  int16_t position;
};

// Generous for every sound table: a walk over a full window tries each node
// at most a few times per word. Reaching it means the table loops.
constexpr int kStepsPerNode = 512;

bool IsReturnNode(const AutomatonNode& node) { return node.returnFlag == kReturnFlag; }

}  // namespace

int16_t WalkGroupTable(CEngine* engine, const GroupAutomaton& automaton, int16_t start) {
  const AutomatonNode* nodes = automaton.nodes;
  const int count = automaton.count;
  PendingCall stack[kWalkCallDepth];
  int depth = 0;
  int16_t p = start;
  int i = 1;
  for (long steps = long(count) * kStepsPerNode; i >= 1 && i <= count && steps > 0; --steps) {
    const AutomatonNode& node = nodes[i];
    if (node.call != 0) {
      if (depth == kWalkCallDepth) break;
      stack[depth++] = {static_cast<int16_t>(i), p};
      i = node.call;
      continue;
    }
    if (automaton.test(engine, p, static_cast<int16_t>(node.test), node.argument) == 0) {
      ++i;
      continue;
    }
    automaton.act(engine, static_cast<int16_t>(node.action), p);
    // The return rule; a success unwinds one pending call per round.
    int k = i;
    for (;;) {
      const AutomatonNode& done = nodes[k];
      if (!IsReturnNode(done)) {
        i = done.next;
        break;
      }
      if (depth == 0) return p;
      const PendingCall caller = stack[--depth];
      if (done.next != 0) {
        p = caller.position;
        i = caller.node + done.next;
        break;
      }
      k = caller.node;
      automaton.act(engine, static_cast<int16_t>(nodes[k].action), p);
    }
  }
  return p;
}

int16_t FindBadNodeLink(const AutomatonNode* nodes, int16_t count) {
  for (int16_t n = 1; n <= count; ++n) {
    const AutomatonNode& node = nodes[n];
    if (node.call != 0 && (node.call < 1 || node.call > count)) return n;
    if (!IsReturnNode(node) && (node.next < 1 || node.next > count + 1)) return n;
  }
  return 0;
}

}  // namespace es_en
