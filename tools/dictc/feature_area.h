// The feature area of one entry while its "features" lines are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"

namespace dictc {

class CFeatureArea {
 public:
  CFeatureArea() : code_(kFeaturePositions, ' '), set_(kFeaturePositions, false) {}

  // Applies one item of a "features" line (see dictionary_source.h). firstWord
  // is the headword's first word, which a paradigm's lemma ending must end.
  bool ApplyItem(std::string_view item, std::string_view firstWord, const CFeatureTable& features,
                 const CParadigmSet& paradigms, std::string* error);

  bool has(int position) const { return set_[position]; }
  // The code without its trailing blanks.
  std::string Trimmed() const;

 private:
  bool Set(int position, char letter, const CFeatureTable& features, std::string* error);
  bool SetLetters(int position, std::string_view letters, const CFeatureTable& features,
                  std::string* error);
  bool ApplyParadigm(std::string_view item, std::string_view firstWord,
                     const CFeatureTable& features, const CParadigmSet& paradigms,
                     std::string* error);

  std::string code_;
  std::vector<bool> set_;
};

// The items of a "features" line: split at commas outside quotes, trimmed.
std::vector<std::string_view> SplitFeatureItems(std::string_view line);

// The ending-length letter of a lemma ending of n characters: '0'..':' for 0..10,
// the letter n + 50 from 11 on.
char EndingLengthLetter(size_t n);

}  // namespace dictc
