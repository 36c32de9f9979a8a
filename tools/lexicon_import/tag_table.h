// The mapping of the package's tags onto our classes and paradigm forms, read
// from data/spanish_english/import/tags.txt (the format is described there).
//
// An analysis is "lemma<tag><tag>..."; its leading tags choose its class, the
// tags of the class's form lines choose the paradigm forms it gives, and
// expand lines stand a tag for several ("mf" for "m" and "f").
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon_import {

// A lemma and its tags; `ok` is false for joined analyses ("+") and for
// multiword lemmas with an invariable queue ("#").
struct Analysis {
  bool ok = false;
  std::string lemma;
  std::vector<std::string> tags;
};

Analysis ParseAnalysis(std::string_view text);

// A form key: the tags of a form line, sorted and joined by blanks.
using FormKey = std::string;

class CTagTable {
 public:
  bool Load(const std::string& path, std::string* error);

  // A class line: its leading tags, the class ("" for a skip line) and the
  // catalogue names it adds to the entry's features.
  struct ClassRule {
    std::vector<std::string> tags;
    std::string name;
    std::vector<std::string> extras;
  };
  // The rule whose tags lead the analysis's tags (the longest); null for
  // tags the table does not know.
  const ClassRule* ClassOf(const std::vector<std::string>& tags) const;
  // The suffix a lemma loses when an extra name is on its class line
  // ("pronominal": "se"); "" for none.
  std::string SuffixOf(const std::string& extra) const;
  // The catalogue names every entry of a class gets, and those of an entry
  // of the class (and gender) without a paradigm; false: no such entry.
  const std::vector<std::string>& FeaturesOf(const std::string& cls) const;
  bool FixedOf(const std::string& cls, const std::string& gender, std::vector<std::string>* names) const;
  // The form keys the tags after the class give in `formClass` (several when
  // an expanded tag stands for more than one).
  std::vector<FormKey> KeysOf(const std::string& formClass, const std::vector<std::string>& tags) const;
  // The keys of every form number of a form class.
  const std::map<int, FormKey>& FormsOf(const std::string& formClass) const;
  // Tags the table knows nowhere (counted by the caller).
  bool Knows(const std::string& tag) const { return known_.count(tag) != 0; }
  // The paradigm numbers a gender allows in a form class; false: any.
  bool GroupOf(const std::string& formClass, const std::string& gender, int* first, int* last) const;
  // Whether the class's entries have a gender of their own (it has groups).
  bool HasGender(const std::string& formClass) const;
  bool IsReserved(const std::string& formClass, const std::string& paradigm) const;
  // Whether an imported entry of the class yields to a form of a core lemma.
  bool Yields(const std::string& cls) const { return yields_.count(cls) != 0; }
  // Whether a word (UTF-8) is one of the "degree words" line: the adverbs
  // the adjective-group automaton grades its next word by.
  bool IsDegreeWord(const std::string& word) const { return degreeWords_.count(word) != 0; }
  // Whether a lemma (UTF-8) is one of the "rule phrases" line: a phrase the
  // clause rules build from its words.
  bool IsRulePhrase(const std::string& lemma) const { return rulePhrases_.count(lemma) != 0; }
  std::string DefaultOf(const std::string& formClass) const;
  // The gender tags of a form class's group lines.
  bool IsGender(const std::string& tag) const { return genders_.count(tag) != 0; }

 private:
  bool ParseLine(std::string_view keyword, const std::vector<std::string>& words, std::string* error);

  std::vector<ClassRule> classes_;  // longest first
  std::map<std::string, std::vector<std::string>> expand_;
  std::map<std::string, std::map<int, FormKey>> forms_;
  std::map<std::string, std::multimap<FormKey, int>> byKey_;
  std::map<std::string, std::set<std::string>> formTags_;
  std::map<std::pair<std::string, std::string>, std::pair<int, int>> groups_;
  std::set<std::pair<std::string, std::string>> reserved_;
  std::map<std::string, std::string> defaults_, suffixes_;
  std::map<std::string, std::vector<std::string>> features_;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> fixed_;
  std::set<std::string> known_, genders_, yields_, degreeWords_, rulePhrases_;
};

}  // namespace lexicon_import
