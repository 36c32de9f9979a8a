// The grammar code of one entry of a class-block dictionary while its
// "features" lines are read. Items (comma-separated):
//   key=XY                   positions 1-2, a key of the catalogue's table
//   PLACE=LETTERS            letters from the place on: "3=*", "28=\\",
//                            "17=b" (a short-area position 4-27 that the
//                            key's short blocks leave free),
//                            "v.l110=1" (letter 110 of the verb long block),
//                            "n.s1=e"; within a block only
//   NAME=LETTERS, NAME       a named place or a named setting of the catalogue
//   english CLASS PARADIGM [ending N] [word N]
//                            the English paradigm descriptor of class n, a or
//                            v: the English paradigm (a source paradigm of the
//                            class), the length of the headword's ending (by
//                            default that of the paradigm's form 1, which the
//                            word must end with) and, in a multi-word entry,
//                            the inflected word (counted without gap markers;
//                            1 by default)
// Finish lays the code out: the key, position 3 '0' unless set, every letter
// of the key's class blocks '0' unless set (short blocks from position 4 in
// the order of the class string, long blocks from position 31), the letters
// and the descriptors; the rest blank. A descriptor lies at the end of the
// class's long block: the 13th letter from the end holds 60 + the paradigm's
// number, the 14th 60 + the ending length, the 15th the class letter and, in a
// multi-word entry, the 16th 60 + the word number.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dictc/class_catalogue.h"
#include "tools/dictc/feature_area.h"
#include "tools/dictc/paradigm_source.h"

namespace dictc {

inline constexpr int kDescriptorBase = 60;

class CClassCode {
 public:
  // words: the headword's words, gap markers included.
  bool ApplyItem(std::string_view item, const std::vector<std::string_view>& words, int line,
                 const CClassCatalogue& catalogue, const CParadigmSet& paradigms,
                 std::string* error);
  // Builds the code; the faults name the lines at fault.
  std::vector<FeatureFault> Finish(const CClassCatalogue& catalogue);

  bool hasKey() const { return !key_.empty(); }
  // The code of positions 1..1024 without trailing blanks (after Finish).
  std::string Trimmed() const;
  // The letter at position p (1-based) after Finish.
  char At(int position) const { return code_[position - 1]; }

 private:
  struct Letter {
    char letter;
    int line;
  };
  struct Descriptor {
    char cls;
    const Paradigm* paradigm;
    int ending;
    int word;  // 0 in a one-word entry
    int line;
  };
  bool SetLetters(const Place& place, std::string_view letters, std::string* error);
  bool Set(const Place& place, char letter, std::string* error);
  bool ApplyEnglish(std::string_view rest, const std::vector<std::string_view>& words,
                    const CParadigmSet& paradigms, std::string* error);
  // The 1-based code position of a place under the class string; 0 with a
  // fault message when the place has none.
  int PositionOf(const Place& place, const CClassCatalogue& catalogue, const std::string& classes,
                 std::string* error) const;

  std::string key_;
  int keyLine_ = 0;
  std::map<Place, Letter> letters_;
  std::vector<Descriptor> descriptors_;
  std::string code_;
  int line_ = 0;
};

}  // namespace dictc
