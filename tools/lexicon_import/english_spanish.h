// The English-to-Spanish import: one entry per English headword in the
// class-block source format (data/dictionaries/README.md), its classes merged
// under one class key, an English paradigm descriptor per inflecting class
// and one Spanish translation group per class. The English and Spanish
// paradigms come from grouping the generators' forms by their endings; a new
// ending pattern appends a paradigm to the paradigm source.
//
// Texts are engine text (code page 850) inside; the sources written escape
// the bytes above 0x7F.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/lexicon_import/entry_letters.h"
#include "tools/lexicon_import/spelling_variants.h"
#include "tools/lexicon_import/tag_table.h"

namespace lexicon_import {

// A word's forms by form number (index f - 1): the generator's form first,
// then second spellings; empty when the word lacks the form.
using FormTable = std::vector<std::vector<std::string>>;

// The paradigms of one class (and, for Spanish nouns, one gender range):
// the given ones and the ones appended for new ending patterns.
class CParadigmPool {
 public:
  struct Entry {
    int number = 0;
    std::string name;
    std::vector<std::string> forms;  // "-" an empty ending, "&" none
    bool added = false;
  };
  CParadigmPool(std::string namePrefix, int first, int last, int formCount);
  void AddGiven(const dictc::Paradigm& p);
  // Numbers taken in the class outside this pool's range.
  void Reserve(int number) { taken_.insert(number); }

  // The paradigm that generates `forms` from `headword` (form `head`) for
  // every form with care[f - 1]; a new one when none does and a number is
  // left (null otherwise). *ending: the length of the headword's ending.
  const Entry* Find(const std::string& headword, int head, const FormTable& forms, const std::vector<bool>& care,
                    size_t* ending);
  // The paradigm called `name` when it generates the forms as Find asks, else null.
  const Entry* FindNamed(const std::string& name, const std::string& headword, int head, const FormTable& forms,
                         const std::vector<bool>& care, size_t* ending) const;
  // Makes a form text of a new paradigm from the others (the -mente form).
  void SetDerive(std::string (*derive)(const std::vector<std::string>& forms)) { derive_ = derive; }
  const std::vector<Entry>& entries() const { return entries_; }
  int added() const { return added_; }
  int highest() const;

 private:
  std::string prefix_;
  int first_, last_, formCount_;
  std::vector<Entry> entries_;
  std::set<int> taken_;
  std::map<std::string, size_t> byPattern_;
  std::string (*derive_)(const std::vector<std::string>&) = nullptr;
  int added_ = 0;
};

// The text of a form: "-" is empty.
std::string FormText(const std::string& form);

// The conjugation letter (verb long block letter 110) of a verb whose forms
// 1..8 are `forms`, from the forms it lacks; `masked` gets the forms 1..12
// its mask leaves out.
char ConjugationLetter(const FormTable& forms, std::vector<bool>* masked);
// Whether a Spanish noun (code page 850, lower case) is stressed on the "a"
// or "ha" it begins with, so that a feminine one takes "el" ("el agua").
bool StressedInitialA(const std::string& word);

// The first key of the catalogue's table whose class string holds exactly
// the letters of `classes` (any order); "" for none.
std::string KeyForClasses(const std::vector<std::pair<std::string, std::string>>& keys, const std::string& classes);

// Engine text as source text: bytes above 0x7F as \xHH.
std::string SourceText(const std::string& engine);

struct EnglishSpanishCounts {
  int entries = 0, phrases = 0, classes = 0, overLimits = 0, noKey = 0, noParadigm = 0, numbers = 0;
  int spanishItems = 0, spanishInflected = 0, spanishFixed = 0, inCore = 0, respelled = 0;
  std::map<std::string, int> byClass;
};

class CEnglishSpanishImport {
 public:
  CEnglishSpanishImport(const CTagTable& tags, const dictc::CParadigmSet& paradigms,
                        std::vector<std::pair<std::string, std::string>> keys, std::set<std::string> coreHeadwords);

  // Path visitors: the bilingual pairs (English analysis, Spanish analysis)
  // first, then the generators (analysis, surface form).
  void AddPair(const std::string& english, const std::string& spanish);
  void AddEnglishForm(const std::string& analysis, const std::string& surface);
  void AddSpanishForm(const std::string& analysis, const std::string& surface);

  // Letters added to the written entries (kept by the caller);
  // `shortBlocks`: the catalogue's short block lengths by class.
  void SetEntryLetters(CEntryLetters* letters, std::map<char, int> shortBlocks) {
    letters_ = letters;
    shortBlocks_ = std::move(shortBlocks);
  }
  // The American and British spellings (kept by the caller): a headword's
  // other spelling that no entry has gets the headword's entry.
  void SetSpellingVariants(const CSpellingVariants* spellings) { spellings_ = spellings; }

  // Writes the dictionary source (dictionary number `number`), the entries
  // left out with their reasons to `report`, and the forms every written
  // paradigm descriptor and Spanish item must give to `expect`.
  void Write(int number, std::ostream& out, std::ostream& report, std::ostream& expect);
  // The paradigm source with the appended paradigms: the header with the
  // English counts set, the English and the Spanish paradigms.
  void WriteParadigms(const std::string& header, std::ostream& headerOut, const std::string& english,
                      std::ostream& englishOut, const std::string& spanish, std::ostream& spanishOut) const;
  const EnglishSpanishCounts& counts() const { return counts_; }

  static constexpr size_t kItemsMax = 32, kTextMax = 1023;

 private:
  struct Word {
    std::string lemma;  // UTF-8 with the queue, without '#'
    std::string cls, gender, tag;
    size_t headWords = 0;  // words before '#' (0: no queue)
  };
  struct Pair {
    Word english;
    Word spanish;
  };
  struct Forms {
    std::map<FormKey, std::vector<std::pair<std::string, std::string>>> byKey;  // key: (gender, surface)
  };
  bool Parse(const std::string& analysis, Word* out, std::vector<std::string>* formTags) const;
  // One class of an entry as source text (features items and a homonym).
  struct ClassOut {
    char letter = 0;
    std::vector<std::string> features;
    std::vector<std::string> homonym;  // its lines
    int items = 0;
    size_t textLength = 0;
  };
  // `spelledFrom`: the headword whose forms, respelled, are `headword`'s
  // (its other spelling), or empty.
  bool EnglishClass(const Pair& pair, const std::string& headword, ClassOut* out, std::ostream& report,
                    std::ostream& expect, const std::string& spelledFrom = "");
  bool SpanishItems(const Word& w, ClassOut* out, std::ostream& expect);
  FormTable TableOf(const Forms& forms, const std::string& formClass, const std::string& gender, int count,
                    bool secondSpellings) const;
  CParadigmPool* SpanishPool(const std::string& cls, const std::string& gender);

  const CTagTable& tags_;
  std::vector<std::pair<std::string, std::string>> keys_;
  std::set<std::string> core_;
  std::vector<Pair> pairs_;
  std::set<std::pair<std::string, std::string>> wantedEnglish_, wantedSpanish_;
  std::map<std::pair<std::string, std::string>, Forms> englishForms_, spanishForms_;
  std::map<std::string, CParadigmPool> pools_;
  EnglishSpanishCounts counts_;
  CEntryLetters* letters_ = nullptr;
  std::map<char, int> shortBlocks_;
  const CSpellingVariants* spellings_ = nullptr;
};

// The class keys of a class-block catalogue ("key XX CLASSES" lines, in
// order), keys as engine text.
bool ReadClassKeys(const std::string& path, std::vector<std::pair<std::string, std::string>>* keys,
                   std::string* error);

}  // namespace lexicon_import
