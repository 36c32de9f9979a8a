// Writes the imported entries: the Spanish-to-English ones in the dictionary
// source format (data/dictionaries/README.md), and the English-to-Spanish
// ones in the prepared format of data/spanish_english/import/README.md.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/lexicon_import/package_lexicon.h"
#include "tools/lexicon_import/tag_table.h"

namespace lexicon_import {

// What the core dictionary sources give a reading (engine text): their
// headwords, and every form their Spanish paradigms generate.
struct CoreWords {
  std::set<std::string> headwords, forms;
  // The finite forms (tenses and imperative) of the core verbs.
  std::set<std::string> finiteVerbForms;
};

struct ClassCounts {
  int written = 0, exact = 0, nearest = 0, fixed = 0, dropped = 0;
};

struct WriteCounts {
  std::map<std::string, ClassCounts> byClass;
  int inCore = 0, shadowingVerbs = 0, unwritable = 0, noTranslation = 0, gradedPhrases = 0, governedPhrases = 0, rulePhrases = 0;
  size_t coreHeadwords = 0;
  int translations = 0, translationsMatched = 0, translationsDefault = 0, translationsFixed = 0;
  int englishSpanish = 0;
  int Written() const;
};

class CEntryWriter {
 public:
  CEntryWriter(const CTagTable& tags, const dictc::CParadigmSet& paradigms, const CPackageLexicon& lexicon,
               CoreWords coreWords);

  // The Spanish-to-English entries whose headword the core lacks (and, for
  // the classes of the table's "yield" line, that are no form of a core
  // lemma: "lentamente", "escrito"), and that are no graded phrase (below);
  // the lemmas
  // whose forms no paradigm generates exactly go to `report` with the
  // nearest paradigm.
  void WriteSpanishEnglish(std::ostream& out, std::ostream& report);
  void WriteEnglishSpanish(std::ostream& out);
  const WriteCounts& counts() const { return counts_; }

  // At most this many translations (one homonym each) per entry.
  static constexpr size_t kTranslationsMax = 4;

 private:
  struct Found {
    const dictc::Paradigm* paradigm = nullptr;
    std::string stem;
    bool exact = false;
  };
  // The paradigm of a lemma (engine text) of a form class; none when no
  // paradigm generates more of its listed forms right than wrong.
  Found FindParadigm(const std::string& text, const std::string& formClass, const std::string& gender,
                     const ListedForms& listed) const;
  void WriteSpanishEntry(const LexiconEntry& entry, std::ostream& out, std::ostream& report);
  // The paradigm of a single-word lemma of an inflecting class; a lemma
  // without an exact one goes to the report.
  Found SpanishParadigm(const LexiconEntry& entry, const std::string& headword, std::ostream& report) const;
  // A degree word and one adjective or adverb, translated only by graded
  // forms of that word's own translations ("muy pronto" very soon, "mas
  // pronto" sooner; accents left out here): the adjective-group automaton
  // grades the pair itself, and as one word the phrase would hide the degree
  // word from it ("lo mas pronto posible" is "as soon as possible"). Idioms
  // ("mas bien" rather) are no such phrase.
  bool IsGradedPhrase(const LexiconEntry& entry) const;
  // The headword of an entry (engine text): the lemma, or the one singular
  // the package lists for the entry's gender when that is another word (the
  // feminine "loba" of "lobo").
  std::string Headword(const LexiconEntry& entry, const std::string& lemma) const;
  // A pair of one gender whose lemma the analyses give only in another
  // ("acceso" feminine): the package contradicts itself, the entry is left out.
  bool LacksItsGender(const LexiconEntry& entry) const;
  // The features line's names: the class's, the paradigm or the fixed form,
  // the class line's extras; false when the entry cannot be written.
  bool FeatureNames(const LexiconEntry& entry, const Found& found, std::vector<std::string>* names) const;
  // The genders to write a Spanish lemma's entries for: the pair's, else (for
  // a class with genders) the ones its analyses give, one entry for each of
  // a masculine and a feminine ("lobo", "loba").
  std::vector<std::string> EntryGenders(const std::string& lemma, const std::string& cls,
                                        const std::string& given) const;
  // The "tr" line of a translation, "" when it cannot be written.
  std::string TranslationLine(const Translation& t, const std::string& cls);
  // The same for a translation with a queue: an English verb's first word
  // inflects and the queue follows as fixed text; other phrases are fixed.
  std::string QueuedTranslationLine(const Translation& t, const std::string& cls);
  // The paradigm of a multiword's inflecting first word, from that word's
  // own forms; none when no paradigm gets more of them right than wrong.
  Found HeadParadigm(const LexiconEntry& entry) const;
  // Whether a verb of the paradigm found shares a finite form with a core
  // verb ("vengar" and "venir": "vengo"); the import leaves it out, for its
  // reading would come before the core verb's.
  bool SharesFiniteFormWithCore(const Found& found) const;
  const std::vector<const dictc::Paradigm*>& Candidates(const std::string& formClass, const std::string& gender) const;

  const CTagTable& tags_;
  const dictc::CParadigmSet& paradigms_;
  const CPackageLexicon& lexicon_;
  CoreWords core_;
  mutable std::map<std::pair<std::string, std::string>, std::vector<const dictc::Paradigm*>> candidates_;
  WriteCounts counts_;
};

bool ReadCoreWords(const std::vector<std::string>& paths, const dictc::CParadigmSet& paradigms, CoreWords* out,
                   std::string* error);

}  // namespace lexicon_import
