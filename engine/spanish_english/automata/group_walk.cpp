// The shared group-automaton walk.
#include "engine/spanish_english/automata/group_walk.h"

namespace es_en {

namespace {

bool IsReturnNode(const AutomatonNode& node) { return node.returnFlag == kReturnFlag; }

}  // namespace

int16_t WalkGroupTable(CEngine* engine, const GroupAutomaton& automaton, int16_t start) {
  return WalkNodes(
      automaton.nodes, automaton.count, start,
      [&](int16_t p, int16_t code, uint8_t argument) { return automaton.test(engine, p, code, argument); },
      [&](int16_t code, int16_t& p) { automaton.act(engine, code, p); });
}

int16_t FindBadNodeLink(const AutomatonNode* nodes, int16_t count) {
  for (int16_t n = 1; n <= count; ++n) {
    const AutomatonNode& node = nodes[n];
    // A call node has its next checked below as well, since the walk follows it once the called
    // part succeeds.
    if (node.call != 0 && (node.call < 1 || node.call > count)) return n;
    // A return node is exempt: its next is 0 for success or an offset added to the calling node,
    // not a node number.
    if (!IsReturnNode(node) && (node.next < 1 || node.next > count + 1)) return n;
  }
  return 0;
}

}  // namespace es_en
