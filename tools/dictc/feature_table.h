// The table of names for positions of an entry's feature area (the 1024
// grammar-code letters of an entry), read from data/dictionaries/features.txt:
//   pos NAME POSITION [LETTERS]        a named position and the letters it takes
//                                      (a word of letters; none or "*": any)
//   val NAME POSITION=LETTER ...       a named setting of one or more positions
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/dictc/source_text.h"

namespace dictc {

inline constexpr int kFeaturePositions = 1024;

struct NamedPosition {
  int position = 0;
  std::string letters;  // empty: any letter
};

class CFeatureTable {
 public:
  // Reads the table; errors go to *diagnostics with the file's name and line.
  bool Load(const std::string& path, CDiagnostics* diagnostics);

  const NamedPosition* FindPosition(const std::string& name) const;
  const std::vector<std::pair<int, char>>* FindValue(const std::string& name) const;
  // The set of letters of `position` (empty: any), from its named entry.
  const std::string& LettersAt(int position) const;

 private:
  bool AddPosition(std::string_view rest, std::string* error);
  bool AddValue(std::string_view rest, std::string* error);

  std::map<std::string, NamedPosition> positions_;
  std::map<std::string, std::vector<std::pair<int, char>>> values_;
  std::map<int, std::string> lettersAt_;
};

// A feature name: lower-case letters, digits and '-'; it begins with a letter.
bool IsFeatureName(std::string_view name);

}  // namespace dictc
