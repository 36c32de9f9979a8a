// What the importer keeps of the package: the bilingual pairs of both
// directions by lemma and class, and the listed forms of the lemmas they
// name. Texts are UTF-8 as the package gives them; listed forms are code
// page 850 (the paradigms' text), forms without a code page 850 spelling are
// left out.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/lexicon_import/paradigm_match.h"
#include "tools/lexicon_import/tag_table.h"

namespace lexicon_import {

// A multiword lemma whose first word inflects ("take# into account") has
// that word as its lemma and the invariable words after it as its queue.
struct Translation {
  std::string lemma, cls, gender;
  std::string queue;
  bool operator==(const Translation&) const = default;
};

// One side's lemma as an entry: class, gender (nouns; "" unknown), the
// catalogue names of its class line, and its translations in package order.
// A multiword lemma with a queue ("dar# cuenta", "billete# de avi\xA2n") has
// its whole text as lemma and its inflecting first word as head.
struct LexiconEntry {
  std::string lemma, cls, gender;
  std::vector<std::string> extras;
  std::vector<Translation> translations;
  std::string head;
};

using LemmaKey = std::pair<std::string, std::string>;  // lemma, class

struct ImportCounts {
  int64_t bilingualPaths = 0, morphologyPaths = 0;
  int64_t joinedOrQueued = 0;  // analyses with "+" (clitics) or "#" (multiword queue)
  int64_t queuedPairs = 0;     // bilingual pairs of a multiword with a queue, kept
  std::map<std::string, int64_t> unknownTags;
  std::map<std::string, int64_t> skippedClasses;
};

class CPackageLexicon {
 public:
  explicit CPackageLexicon(const CTagTable& tags) : tags_(tags) {}

  // A bilingual pair: `from` is the analysis of the direction's source side.
  // spanishFirst tells which side is Spanish (its lemma class and gender
  // decide the entry).
  void AddPair(const std::string& from, const std::string& to, bool spanishFirst);
  // A surface form and its analysis; kept when its lemma is one a pair named.
  void AddSpanishForm(const std::string& surface, const std::string& analysis);
  void AddEnglishForm(const std::string& surface, const std::string& analysis);

  // The forms of a Spanish lemma; for a gender, only the analyses that have
  // it or none.
  ListedForms SpanishForms(const LexiconEntry& entry) const;
  // The genders the analyses of a Spanish lemma carry ("m", "f", "mf").
  std::set<std::string> SpanishGenders(const std::string& lemma, const std::string& cls) const;
  const ListedForms* EnglishForms(const std::string& lemma, const std::string& cls) const;

  // Spanish-to-English entries and English-to-Spanish entries, sorted.
  const std::map<std::tuple<std::string, std::string, std::string>, LexiconEntry>& spanish() const { return spanish_; }
  const std::map<std::tuple<std::string, std::string, std::string>, LexiconEntry>& english() const { return english_; }
  ImportCounts& counts() { return counts_; }

 private:
  struct Side {
    bool ok = false;
    std::string lemma, cls, gender;
    std::string queue;                      // the invariable words of a multiword
    std::vector<std::string> extras, tags;  // tags after the class
  };
  Side Read(const std::string& analysis, bool countUnknown);
  void AddForm(const std::string& surface, const std::string& analysis, bool spanish);

  struct ListedForm {
    std::string gender;
    FormKey key;
    std::string text;
  };
  const CTagTable& tags_;
  std::map<std::tuple<std::string, std::string, std::string>, LexiconEntry> spanish_, english_;
  std::set<LemmaKey> wantedSpanish_, wantedEnglish_;
  std::map<LemmaKey, std::vector<ListedForm>> spanishForms_;
  std::map<LemmaKey, ListedForms> englishForms_;
  ImportCounts counts_;
};

// UTF-8 text as code page 850; false when a character has no byte there or
// the text holds a character the dictionary source would read as syntax.
bool ToEngineText(const std::string& utf8, std::string* out);

}  // namespace lexicon_import
