// The table of names for positions of an entry's feature area (the 1024
// grammar-code letters of an entry), read from data/dictionaries/features.txt
// or a direction's catalogue:
//   pos NAME POSITION [LETTERS]        a named position and the letters it takes
//                                      (a word of letters; none or "*": any);
//                                      POSITION may be a range FIRST-LAST of
//                                      positions with the same letters, named
//                                      by the first
//   val NAME POSITION=LETTER ...       a named setting of one or more positions
//   class LETTERS                      the lines after it document the entries of
//                                      these classes (position 0); "*" (the start
//                                      of the file): every class
//   closed                             every position an entry sets must be
//                                      documented for the entry's class, also
//                                      one written by number
//   layout class-blocks                (the first line) the codes are written by
//                                      class block: the rest of the file is a
//                                      class catalogue (class_catalogue.h)
// A position means different things in different classes, so its letters are
// kept per class: the letters of every pos and val line of the class and of
// "*" for that position. Names are one name space over all classes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/dictc/class_catalogue.h"
#include "tools/dictc/source_text.h"

namespace dictc {

inline constexpr int kFeaturePositions = 1024;

struct NamedPosition {
  int position = 0;
  std::string letters;  // empty: any letter
};

enum class LetterCheck {
  kKnown,            // the class's letters at the position hold the letter
  kUnknownPosition,  // nothing documents the position for the class
  kUnknownLetter,    // the position is documented, the letter is not one of it
};

class CFeatureTable {
 public:
  // Reads the table; errors go to *diagnostics with the file's name and line.
  bool Load(const std::string& path, CDiagnostics* diagnostics);

  const NamedPosition* FindPosition(const std::string& name) const;
  const std::vector<std::pair<int, char>>* FindValue(const std::string& name) const;
  // Whether an entry of class `cls` may hold `letter` at `position`.
  LetterCheck Check(char cls, int position, char letter) const;
  // With a closed table an undocumented position is refused, else only a
  // letter outside a documented set is.
  bool closed() const { return closed_; }
  // The class catalogue of a class-block table; null for a feature table.
  const CClassCatalogue* classes() const { return classCatalogue_.get(); }

 private:
  struct Letters {
    bool any = false;
    std::string letters;
  };
  bool AddPosition(std::string_view rest, std::string* error);
  bool AddValue(std::string_view rest, std::string* error);
  bool SetClasses(std::string_view rest, std::string* error);
  bool CheckNewName(const std::string& name, std::string* error) const;
  void Document(int position, const std::string& letters);

  std::map<std::string, NamedPosition> positions_;
  std::map<std::string, std::vector<std::pair<int, char>>> values_;
  std::map<std::pair<char, int>, Letters> documented_;  // by class ('*': any) and position
  std::string classes_ = "*";
  bool closed_ = false;
  std::unique_ptr<CClassCatalogue> classCatalogue_;
};

// A feature name: lower-case letters, digits and '-'; it begins with a letter.
bool IsFeatureName(std::string_view name);

}  // namespace dictc
