// Code letters that a hand-kept file adds to imported English-to-Spanish
// entries, so that letters the package cannot supply (a verb of saying, a
// complement kind) survive every import. One headword a line:
//
//   HEADWORD <TAB> CLASS <TAB> PLACE=LETTERS [PLACE=LETTERS ...]
//
// CLASS is the class letter the entry must hold (v, n, a ...); a PLACE is
// one of the dictionary compiler's: a code position by number (3-30), a
// block letter ("v.s7", "v.l110") or a named place of the catalogue. The
// word `pronominal` on a v line stands for no letter: the verb's Spanish
// translation is a pronominal one ("sit" sentarse), its verb item takes the
// reflexive flag (form + 1000). `marks=NAME[,NAME]` gives the class's
// translation group the named marks of the catalogue ("meet" marks=reflexive:
// the reflexive clitic in its intransitive use). '#' starts a comment; bytes
// above 0x7F are written \xHH.
#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace lexicon_import {

class CEntryLetters {
 public:
  bool Load(const std::string& path, std::string* error);
  // `name` names the text in errors ("letters.txt:4: ...").
  bool Parse(const std::string& text, const std::string& name, std::string* error);

  // The feature items of `headword` for an entry whose key has the class
  // string `classes`; `shortBlocks` gives each class's short block length.
  // Items that cannot go there (the class missing, a position by number in
  // one of the key's short blocks) are left out with a line in `report`.
  std::vector<std::string> ItemsFor(const std::string& headword, const std::string& key, const std::string& classes,
                                    const std::map<char, int>& shortBlocks, std::ostream& report);
  // True when a line of `headword` marks its class `cls` pronominal.
  bool Pronominal(const std::string& headword, char cls) const;
  // The Spanish lemma (engine text) a line "default=LEMMA" makes the
  // translation of `headword`'s class `cls`; "" when none is given.
  std::string DefaultTranslation(const std::string& headword, char cls) const;
  // True when a line "omit" leaves `headword`'s class `cls` out of the entry.
  bool Omits(const std::string& headword, char cls) const;
  // The mark names (catalogue names) a line "marks=NAME,..." gives the
  // translation group of `headword`'s class `cls`.
  std::vector<std::string> Marks(const std::string& headword, char cls) const;
  // Reports the listed headwords that no written entry met.
  void ReportUnused(std::ostream& report) const;
  bool empty() const { return lines_.empty(); }

 private:
  struct Line {
    char cls = 0;
    std::vector<std::string> items;
    bool pronominal = false;
    std::string translation;  // "default=LEMMA", engine text
    bool omit = false;
    std::vector<std::string> marks;  // "marks=NAME,NAME"
    int line = 0;
  };
  std::map<std::string, std::vector<Line>> lines_;  // by headword (engine text)
  std::set<std::string> used_;
};

// Adds the reflexive flag (1000) to the form of the first inflected item
// ("tr STEM | PARADIGM FORM") among a translation group's lines; false when
// there is none or its form already carries it.
bool AddPronominalFlag(std::vector<std::string>* lines);

// Adds the mark names to a translation group's lines: to its "marks" line,
// or on a new one after its "homonym" line; false when the group has no
// "homonym" line or would pass five marks.
bool AddGroupMarks(std::vector<std::string>* lines, const std::vector<std::string>& marks);

// The short block lengths of a class-block catalogue ("block CLASS SHORT
// LONG" lines).
bool ReadShortBlocks(const std::string& path, std::map<char, int>* out, std::string* error);

}  // namespace lexicon_import
