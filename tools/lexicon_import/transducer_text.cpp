/*
 * Turns the printed text of a letter transducer into state tables and walks them. PrintTransducer
 * only captures a program's output; the caller hands that text to Parse, which picks one section,
 * numbers its symbols, fills the arc and final-state tables and ends by marking the cyclic states.
 * Walk reads those tables and the cycle marks, so it has something to visit only after Parse has
 * succeeded. A state number is a direct index into the tables.
 */
#include "tools/lexicon_import/transducer_text.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

// POSIX leaves this declaration to the program; posix_spawn gets it below so that the child
// inherits the environment.
extern char** environ;

namespace lexicon_import {
namespace {

// The tab-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    out.push_back(line.substr(start, tab - start));
  out.push_back(line.substr(start));
  while (out.size() > 1 && out.back().empty()) out.pop_back();  // lt-print ends lines with a tab
  return out;
}

// The whole field must be a number, so "12x" fails. The upper bound matters because Parse sizes
// its tables by the largest state number: one absurd number would otherwise ask for a huge
// allocation.
bool ParseState(std::string_view text, int32_t* out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size() && *out >= 0 && *out < (1 << 26);
}

}  // namespace

// The views point into the caller's text, which must outlive them. "a\n--\nb\n" gives "a\n" and
// "b\n"; a separator on the first line gives an empty first section, one on the last line adds
// nothing after it.
std::vector<std::string_view> SplitSections(std::string_view text) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (text.substr(at, end - at) == "--") {
      sections.push_back(text.substr(start, at - start));
      start = end + 1;
    }
    at = end + 1;
  }
  // After a final "--" without a newline, start lies one past the end, where substr would throw;
  // the test keeps it from being called.
  if (start < text.size()) sections.push_back(text.substr(start));
  return sections;
}

int32_t CTransducer::Symbol(std::string_view text) {
  std::string value = text == "@0@" ? "" : text == "@_SPACE_@" ? " " : text == "@_TAB_@" ? "\t" : std::string(text);
  // The number offered is the current size of symbols_, so a new text's number is its position
  // there once pushed. A known text keeps its first number.
  const auto [it, added] = symbolIndex_.emplace(value, static_cast<int32_t>(symbols_.size()));
  if (added) symbols_.push_back(value);
  return value.empty() ? 0 : it->second;
}

bool CTransducer::Parse(std::string_view text, int section, std::string* error) {
  const std::vector<std::string_view> sections = SplitSections(text);
  if (sections.empty()) return (*error = "no transducer in the text", false);
  if (section < 0) {
    // Size is judged by newlines, final-state lines included. Of equal sections the first wins.
    auto arcs = [](std::string_view s) { return std::count(s.begin(), s.end(), '\n'); };
    section = static_cast<int>(
        std::max_element(sections.begin(), sections.end(), [&](auto a, auto b) { return arcs(a) < arcs(b); }) -
        sections.begin());
  }
  if (section >= static_cast<int>(sections.size())) return (*error = "no such section", false);
  // Number 0 is already taken by the empty string in symbols_; indexing it here keeps Symbol from
  // adding a second one.
  symbolIndex_.emplace("", 0);
  const std::string_view body = sections[section];
  for (size_t at = 0; at < body.size();) {
    size_t end = body.find('\n', at);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view line = body.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    const std::vector<std::string_view> f = Fields(line);
    // A final state is "STATE [WEIGHT]", an arc "FROM TO INPUT OUTPUT [WEIGHT]".
    const bool arc = f.size() == 4 || f.size() == 5;
    int32_t from = 0, to = 0;
    if (!ParseState(f[0], &from) || (!arc && f.size() > 2) || (arc && !ParseState(f[1], &to)))
      return (*error = "malformed transducer line: " + std::string(line.substr(0, 80)), false);
    const size_t states = static_cast<size_t>(std::max(from, to)) + 1;
    // Growing for the target as well as the source lets MarkCycles and Walk index by any arc's
    // target unchecked. Both tables must keep the same length.
    if (arcs_.size() < states) arcs_.resize(states), final_.resize(states);
    if (!arc) {
      final_[from] = true;
    } else {
      arcs_[from].push_back({to, Symbol(f[2]), Symbol(f[3])});
      ++arcCount_;
    }
  }
  // A section without lines still gets a start state, not final, so Walk finds no paths.
  if (arcs_.empty()) arcs_.resize(1), final_.resize(1);
  MarkCycles();
  return true;
}

// Tarjan's strongly connected components without recursion: a state is cyclic
// when its component has more than one state or an arc to itself.
void CTransducer::MarkCycles() {
  const size_t n = arcs_.size();
  std::vector<int32_t> index(n, -1), low(n, 0);
  std::vector<bool> onStack(n, false);
  std::vector<int32_t> stack;
  cyclic_.assign(n, false);
  int32_t next = 0;
  struct Frame {
    int32_t state;
    size_t arc;
  };
  for (size_t root = 0; root < n; ++root) {
    if (index[root] >= 0) continue;
    std::vector<Frame> work{{static_cast<int32_t>(root), 0}};
    index[root] = low[root] = next++;
    stack.push_back(static_cast<int32_t>(root));
    onStack[root] = true;
    while (!work.empty()) {
      Frame& top = work.back();
      // The state is copied because the push_back below may move the frames and leave top
      // dangling.
      const int32_t v = top.state;
      if (top.arc < arcs_[v].size()) {
        const int32_t w = arcs_[v][top.arc++].to;
        if (w == v) cyclic_[v] = true;
        if (index[w] < 0) {
          index[w] = low[w] = next++;
          stack.push_back(w);
          onStack[w] = true;
          work.push_back({w, 0});
        } else if (onStack[w]) {
          // Only states still on the stack count: one already taken off belongs to a finished
          // component and cannot lie on a cycle with v.
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      // v is the root of its component, which is everything on the stack from v up. With arcs 0-1,
      // 1-2 and 2-1, state 2 gets low 1 and passes it to state 1, whose index is 1: states 1 and 2
      // come off together as a cycle, and 0 later comes off alone.
      if (low[v] == index[v]) {
        size_t first = stack.size();
        while (stack[--first] != v) {
        }
        const bool cycle = stack.size() - first > 1;
        for (size_t i = first; i < stack.size(); ++i) {
          onStack[stack[i]] = false;
          if (cycle) cyclic_[stack[i]] = true;
        }
        stack.resize(first);
      }
      work.pop_back();
      if (!work.empty()) low[work.back().state] = std::min(low[work.back().state], low[v]);
    }
  }
}

size_t CTransducer::cyclicStates() const {
  return static_cast<size_t>(std::count(cyclic_.begin(), cyclic_.end(), true));
}

// A state reached along several paths is walked again for each, so the count can far exceed the
// number of states. The strings given to visit are working buffers that change afterwards; a
// visitor that keeps them must copy.
int64_t CTransducer::Walk(const std::function<void(const std::string&, const std::string&)>& visit) const {
  struct Frame {
    int32_t state;
    size_t arc, inputLength, outputLength;
  };
  std::string input, output;
  std::vector<Frame> work;
  int64_t paths = 0;
  if (arcs_.empty()) return 0;
  work.push_back({0, 0, 0, 0});
  if (final_[0]) ++paths, visit(input, output);
  while (!work.empty()) {
    Frame& top = work.back();
    if (top.arc == arcs_[top.state].size()) {
      work.pop_back();
      continue;
    }
    const Arc& arc = arcs_[top.state][top.arc++];
    // Never entering a cyclic state is what makes the walk end.
    if (cyclic_[arc.to]) continue;
    // Cuts off what the previous sibling arc appended: after "cat", a frame with the prefix "ca"
    // goes back to two bytes before adding "r".
    input.resize(top.inputLength);
    output.resize(top.outputLength);
    input += symbols_[arc.input];
    output += symbols_[arc.output];
    if (final_[arc.to]) ++paths, visit(input, output);
    work.push_back({arc.to, 0, input.size(), output.size()});
  }
  return paths;
}

bool PrintTransducer(const std::string& program, const std::string& file, std::string* out, std::string* error) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return (*error = "cannot open a pipe", false);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  // Arguments go to the program as they are: no shell sees the file name.
  std::string flag = "-H", path = file, name = program;
  char* argv[] = {name.data(), flag.data(), path.data(), nullptr};
  pid_t child = 0;
  // The program must be given as a path, as posix_spawn does not search PATH. It returns the error
  // number itself instead of setting errno.
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, read never reports the end of the output and the loop
  // below would hang.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return (*error = "cannot run " + program, false);
  }
  out->clear();
  char buffer[1 << 16];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    out->append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after the reading, since a child blocked on a full pipe would never exit.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return (*error = program + " failed on " + file, false);
  return true;
}

}  // namespace lexicon_import
