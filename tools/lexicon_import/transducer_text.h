// A letter transducer printed as text by lt-print (AT&T format, HFST escapes),
// and the depth-first walk of its paths.
//
// The text holds sections separated by lines "--". A section is arcs
// "FROM TO INPUT OUTPUT [WEIGHT]" and final states "STATE [WEIGHT]", fields
// separated by tabs, state 0 the start. Symbols are single letters, tags "<n>", "@0@" (nothing) and
// "@_SPACE_@" (a blank). Strings are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexicon_import {

struct Arc {
  int32_t to = 0;
  int32_t input = 0;  // symbol numbers; 0 is the empty symbol
  int32_t output = 0;
};

class CTransducer {
 public:
  // Parses section `section` of the text; a negative section picks the one
  // with the most arcs (the lexicon). False with *error for a malformed line.
  bool Parse(std::string_view text, int section, std::string* error);

  // Calls visit(input, output) for every path from state 0 to a final state.
  // States on a cycle (number and URL patterns) are left out with every path
  // through them, since they stand for endless families of strings. Returns
  // the number of paths visited.
  int64_t Walk(const std::function<void(const std::string&, const std::string&)>& visit) const;

  size_t arcCount() const { return arcCount_; }
  size_t cyclicStates() const;

 private:
  int32_t Symbol(std::string_view text);
  void MarkCycles();

  std::vector<std::vector<Arc>> arcs_;  // by state
  std::vector<bool> final_;
  std::vector<bool> cyclic_;
  std::vector<std::string> symbols_{""};
  std::unordered_map<std::string, int32_t> symbolIndex_;
  size_t arcCount_ = 0;
};

// The sections of the text as views (split at lines "--").
std::vector<std::string_view> SplitSections(std::string_view text);

// Runs `program -H file` and returns what it printed. False with *error when
// it cannot be run or fails.
bool PrintTransducer(const std::string& program, const std::string& file, std::string* out, std::string* error);

}  // namespace lexicon_import
