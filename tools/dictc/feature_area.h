// The feature area of one entry while its "features" lines are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"

namespace dictc {

inline constexpr int kParadigmLetterBase = 40;  // a paradigm letter is 40 + its number

// A fault of an entry's feature area and the source line of the item at fault.
struct FeatureFault {
  int line;
  std::string message;
};

class CFeatureArea {
 public:
  CFeatureArea() : code_(kFeaturePositions, ' '), lineOf_(kFeaturePositions, 0) {}

  // Applies one item of a "features" line (see dictionary_source.h) given on
  // source line `line`. words are the headword's words: a paradigm's lemma
  // ending must end the first, a part's the word it names.
  bool ApplyItem(std::string_view item, const std::vector<std::string_view>& words, int line,
                 const CFeatureTable& features, const CParadigmSet& paradigms, std::string* error);

  // Once all lines of the entry are read (the class, position 0, must be
  // set, and may come after the other items): writes the phrase parts into
  // the block of the class, then checks the whole area against the catalogue
  // for the class: every position's letter, and that each paradigm is of the
  // class's paradigm class.
  std::vector<FeatureFault> Finish(const CFeatureTable& features);

  bool has(int position) const { return lineOf_[position] != 0; }
  // The code without its trailing blanks.
  std::string Trimmed() const;

 private:
  struct UsedParadigm {
    const Paradigm* paradigm;
    int line;
  };
  // A word of a phrase entry that inflects: "part WORD PARADIGM".
  struct Part {
    int word;  // 1-based
    const Paradigm* paradigm;
    std::string text;
    int line;
  };
  bool Set(int position, char letter, std::string* error);
  bool SetLetters(int position, std::string_view letters, std::string* error);
  bool ApplyParadigm(std::string_view item, std::string_view firstWord,
                     const CParadigmSet& paradigms, std::string* error);
  bool ApplyPart(std::string_view item, const std::vector<std::string_view>& words,
                 const CParadigmSet& paradigms, std::string* error);
  void WriteParts(std::vector<FeatureFault>* faults);
  void CheckLetters(const CFeatureTable& features, std::vector<FeatureFault>* faults) const;
  void CheckParadigms(std::vector<FeatureFault>* faults) const;

  std::string code_;
  std::vector<int> lineOf_;  // the source line that set each position; 0: unset
  std::vector<UsedParadigm> paradigms_;
  std::vector<Part> parts_;
  int line_ = 0;             // the line of the item being applied
};

// The items of a "features" line: split at commas outside quotes, trimmed.
std::vector<std::string_view> SplitFeatureItems(std::string_view line);

// A letter for a message: 'x', or \xHH outside printable ASCII.
std::string DescribeLetter(char letter);

// The ending-length letter of a lemma ending of n characters: '0'..':' for 0..10,
// the letter n + 50 from 11 on.
char EndingLengthLetter(size_t n);

}  // namespace dictc
