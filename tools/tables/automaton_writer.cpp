// Automaton source (LEXNOUN, LEXADJ, LEXVERB): one node a line, node 1 first.
//   [label:] [test N] [arg C] [action N] [call LABEL] (next TARGET | return | fail N)
// test and action are codes 0..255; arg is a character in single quotes ('n')
// or a byte 0..255; call makes the node a call of the sub-automaton at LABEL.
// next goes on at TARGET (a label, a node number, or "end", which ends the
// walk); without next, return or fail the walk goes on at the following line.
// return ends a sub-automaton with success, fail N with failure, going on at
// the calling node + N. The table is padded to its node count with nodes that
// end the walk.
//
// A table the engine's walk could not run soundly is refused: a failure
// return that would go on before node 1, calls that could recurse, and calls
// that could nest deeper than the walk's call stack.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/core/group_tables.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace tables {

namespace {

struct NodeSource {
  AutomatonNode node{};
  std::string nextLabel;  // resolved after all labels are known
  std::string callLabel;
  int line = 0;
};

// 'c' (one character, code page 850 after conversion) or a byte value.
uint8_t ParseArgument(const std::string& text, const std::string& file, int line) {
  if (text.size() < 3 || text.front() != '\'' || text.back() != '\'')
    return static_cast<uint8_t>(ParseNumber(text, 0, 255, "arg", file, line));
  const std::string engine = ToEngineText(text.substr(1, text.size() - 2), file, line);
  if (engine.size() != 1) throw CSourceError(file, line, "arg takes one character: " + text);
  return static_cast<uint8_t>(engine[0]);
}

// Parses one node line into `source`; the label, if any, into *label.
void ParseNode(const SourceLine& line, const std::string& file, int number, NodeSource* source,
               std::string* label) {
  std::vector<std::string> words = SplitWords(line.text);
  size_t i = 0;
  if (!words.empty() && words[0].back() == ':') label->assign(words[i++], 0, words[0].size() - 1);
  AutomatonNode& node = source->node;
  node.next = static_cast<int16_t>(number + 1);
  auto value = [&](const std::string& key) {
    if (i + 1 >= words.size()) throw CSourceError(file, line.number, key + " needs a value");
    return words[++i];
  };
  for (; i < words.size(); ++i) {
    const std::string& key = words[i];
    if (key == "test") node.test = uint16_t(ParseNumber(value(key), 0, 255, key, file, line.number));
    else if (key == "action") node.action = uint16_t(ParseNumber(value(key), 0, 255, key, file, line.number));
    else if (key == "arg") node.argument = ParseArgument(value(key), file, line.number);
    else if (key == "call") source->callLabel = value(key);
    else if (key == "next") source->nextLabel = value(key);
    else if (key == "return") node.returnFlag = kReturnFlag, node.next = 0;
    else if (key == "fail") {
      node.returnFlag = kReturnFlag;
      node.next = int16_t(ParseNumber(value(key), -32768, 32767, key, file, line.number));
      if (node.next == 0) throw CSourceError(file, line.number, "fail 0 would be a success return");
    } else {
      throw CSourceError(file, line.number, "unknown word '" + key + "'");
    }
  }
  if (node.returnFlag == kReturnFlag && !source->nextLabel.empty())
    throw CSourceError(file, line.number, "a returning node has no next");
}

// A label or a node number as a node within 1..last; "end" (when allowed) is
// the node after the table, which ends the walk.
int16_t ResolveTarget(const std::string& target, const std::map<std::string, int>& labels, int last,
                      bool allowEnd, const std::string& file, int line) {
  if (allowEnd && target == "end") return int16_t(last);
  const auto found = labels.find(target);
  if (found != labels.end()) return int16_t(found->second);
  if (std::isdigit(static_cast<unsigned char>(target[0])))
    return int16_t(ParseNumber(target, 1, last, "a node number", file, line));
  throw CSourceError(file, line, "no node is labelled '" + target + "'");
}

// What one sub-automaton (from its entry node to its returns) does: the
// failure offsets it can return with and the calls it can nest below it.
struct RoutineShape {
  std::set<int> failures;
  int depth = 0;
};

class CCallChecker {
 public:
  CCallChecker(const std::vector<AutomatonNode>& nodes, const std::vector<int>& lines, const std::string& file)
      : nodes_(nodes), lines_(lines), file_(file), state_(nodes.size(), kNew), shapes_(nodes.size()) {}

  // The shape of the sub-automaton entered at `entry`.
  const RoutineShape& Shape(int entry, int callerLine) {
    if (state_[size_t(entry)] == kBusy) throw CSourceError(file_, callerLine, "the calls of the table can recurse");
    if (state_[size_t(entry)] == kDone) return shapes_[size_t(entry)];
    state_[size_t(entry)] = kBusy;
    RoutineShape shape;
    std::set<int> seen;
    std::vector<int> work{entry};
    while (!work.empty()) {
      const int i = work.back();
      work.pop_back();
      if (i > Count() || !seen.insert(i).second) continue;  // past the table: the walk ends
      Visit(i, &shape, &work);
    }
    if (shape.depth > kWalkCallDepth)
      throw CSourceError(file_, lines_[size_t(entry)], "calls nest deeper than the walk's " +
                                                           std::to_string(kWalkCallDepth) + " pending calls");
    state_[size_t(entry)] = kDone;
    return shapes_[size_t(entry)] = shape;
  }

 private:
  enum State { kNew, kBusy, kDone };
  int Count() const { return int(nodes_.size()) - 1; }

  void Continue(int from, int to, std::vector<int>* work) {
    if (to < 1) throw CSourceError(file_, lines_[size_t(from)], "the walk would go on before node 1");
    work->push_back(to);
  }

  // The node's return rule once its test held (or its call succeeded).
  void AfterAction(int i, RoutineShape* shape, std::vector<int>* work) {
    const AutomatonNode& node = nodes_[size_t(i)];
    if (node.returnFlag != kReturnFlag)
      Continue(i, node.next, work);
    else if (node.next != 0)
      shape->failures.insert(node.next);
  }

  void Visit(int i, RoutineShape* shape, std::vector<int>* work) {
    const AutomatonNode& node = nodes_[size_t(i)];
    if (node.call != 0) {
      const RoutineShape& callee = Shape(node.call, lines_[size_t(i)]);
      shape->depth = std::max(shape->depth, callee.depth + 1);
      for (int offset : callee.failures) Continue(i, i + offset, work);
      AfterAction(i, shape, work);
      return;
    }
    if (node.test != 0) work->push_back(i + 1);  // code 0 always holds
    AfterAction(i, shape, work);
  }

  const std::vector<AutomatonNode>& nodes_;
  const std::vector<int>& lines_;
  const std::string& file_;
  std::vector<State> state_;
  std::vector<RoutineShape> shapes_;
};

}  // namespace

Bytes BuildAutomatonFile(const std::string& source, int nodeCount) {
  const std::vector<SourceLine> lines = ReadSourceLines(source);
  if (lines.size() > size_t(nodeCount))
    throw CSourceError(source, lines[size_t(nodeCount)].number,
                       "the table holds " + std::to_string(nodeCount) + " nodes; this is one more");
  std::vector<NodeSource> nodes(lines.size());
  std::map<std::string, int> labels;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string label;
    nodes[i].line = lines[i].number;
    ParseNode(lines[i], source, int(i) + 1, &nodes[i], &label);
    if (!label.empty() && !labels.emplace(label, int(i) + 1).second)
      throw CSourceError(source, lines[i].number, "the label '" + label + "' stands twice");
  }
  std::vector<AutomatonNode> table(size_t(nodeCount) + 1);  // index 0 unused
  std::vector<int> nodeLines(size_t(nodeCount) + 1, lines.empty() ? 0 : lines.back().number);
  for (int n = 1; n <= nodeCount; ++n) {
    AutomatonNode node{static_cast<int16_t>(nodeCount + 1), 0, 0, 0, 0, 0};  // padding ends the walk
    if (n <= int(nodes.size())) {
      NodeSource& source_node = nodes[size_t(n - 1)];
      node = source_node.node;
      nodeLines[size_t(n)] = source_node.line;
      if (!source_node.nextLabel.empty())
        node.next = ResolveTarget(source_node.nextLabel, labels, nodeCount + 1, true, source, source_node.line);
      if (!source_node.callLabel.empty())
        node.call = ResolveTarget(source_node.callLabel, labels, nodeCount, false, source, source_node.line);
    }
    table[size_t(n)] = node;
  }
  CCallChecker(table, nodeLines, source).Shape(1, nodeLines[1]);
  CByteWriter out;
  out.U32(uint32_t(nodeCount));  // the header: not read by the engine
  for (int n = 1; n <= nodeCount; ++n) {
    const AutomatonNode& node = table[size_t(n)];
    out.I16(node.next);
    out.I16(node.call);
    out.I16(int16_t(node.test));
    out.I16(int16_t(node.action));
    out.U8(node.argument);
    out.U8(node.returnFlag);
  }
  return out.Data();
}

}  // namespace tables
