// American and British spellings of one English word, from the two word
// lists of Debian's wamerican and wbritish (one word a line): a word that
// one list alone holds pairs with the word the usual changes make of it
// (-or/-our, -er/-re, -ize/-ise and -yze/-yse, -og/-ogue, -ense/-ence) when
// the other list holds that one. The import gives a headword's missing
// spelling the headword's entry.
#pragma once

#include <string>
#include <unordered_set>

namespace lexicon_import {

class CSpellingVariants {
 public:
  bool Load(const std::string& americanPath, const std::string& britishPath, std::string* error);
  // For tests: the lists as texts, one word a line.
  void Parse(const std::string& american, const std::string& british);

  // The other spelling of `word` (lower-case ASCII, in one list or both): a
  // word that the other list alone holds, made of `word` by one change; ""
  // for none.
  std::string VariantOf(const std::string& word) const;
  // Whether `respelled`, a form of the spelling `like` (a word VariantOf
  // gave) made of `form`, may stand: the list of `like` holds it, or the
  // other list lacks `form` as well (the lists leave out many plurals).
  bool FormHolds(const std::string& like, const std::string& form, const std::string& respelled) const;
  bool empty() const { return american_.empty() || british_.empty(); }

 private:
  std::unordered_set<std::string> american_, british_;
};

// The word `from` spelled as `to` spells it: `word` with the part in which
// `from` and `to` differ changed ("centres" centre center: "centers"); ""
// when `word` does not hold that part where `from` holds it.
std::string Respell(const std::string& word, const std::string& from, const std::string& to);

}  // namespace lexicon_import
