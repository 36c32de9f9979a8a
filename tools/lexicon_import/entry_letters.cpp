/*
 * Reads lines of extra letters, marks and default translations per headword and class letter, and
 * hands them to the importer as it builds entries. Parse fills a table keyed by the decoded
 * headword, which the lookups then search, so loading has to come first. ItemsFor also records
 * which headwords were asked for; ReportUnused lists the rest and therefore belongs after the last
 * entry. The two Add functions work apart from the table, editing source lines already laid out,
 * and ReadShortBlocks supplies the block lengths ItemsFor needs.
 */
#include "tools/lexicon_import/entry_letters.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/dictc/source_text.h"
#include "tools/lexicon_import/english_spanish.h"

namespace lexicon_import {

namespace {

// Both bounds are inclusive. The first is also where ItemsFor starts laying out the short blocks.
constexpr int kShortAreaFirst = 4, kShortAreaLast = 27;

// Empty parts in the middle are kept, but getline yields none after a trailing separator:
// "w<TAB>v<TAB>" gives two parts and so fails Parse's test for three fields.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// Stripping "\r" matters because Load reads in binary mode, which leaves CRLF line ends in place.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool CEntryLetters::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return (*error = path + ": cannot be read", false);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

// Stops at the first bad line with name and line number in *error; lines accepted before it stay
// in the table. Several lines for one headword add up in file order.
bool CEntryLetters::Parse(const std::string& text, const std::string& name, std::string* error) {
  int number = 0;
  for (const std::string& raw : SplitOn(text, '\n')) {
    ++number;
    std::string line = raw;
    // The cut is made before any field is split, so a literal "#" cannot appear in a headword or
    // an item.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (Trimmed(line).empty()) continue;
    // `why` may refer to *error itself; that works because the whole message is built before it is
    // assigned.
    const auto fail = [&](const std::string& why) {
      *error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    const std::vector<std::string> fields = SplitOn(line, '\t');
    if (fields.size() != 3) return fail("expected HEADWORD<TAB>CLASS<TAB>PLACE=LETTERS ...");
    std::string headword;
    if (!dictc::DecodeText(Trimmed(fields[0]), &headword, error)) return fail(*error);
    const std::string cls = Trimmed(fields[1]);
    if (headword.empty() || cls.size() != 1) return fail("expected a headword and one class letter");
    Line entry{cls[0], {}, false, {}, false, {}, number};
    std::istringstream items(fields[2]);
    for (std::string item; items >> item;) {
      if (item == "pronominal") {
        if (entry.cls != 'v') return fail("pronominal needs the class v");
        entry.pronominal = true;
        continue;
      }
      if (item == "omit") {
        entry.omit = true;
        continue;
      }
      // Empty names are dropped, so "marks=a,,b" gives a and b.
      if (item.starts_with("marks=")) {
        for (const std::string& mark : SplitOn(item.substr(6), ','))
          if (!mark.empty()) entry.marks.push_back(mark);
        if (entry.marks.empty()) return fail("marks= needs a mark name");
        continue;
      }
      // A bare "default=" does not match here and is refused by the general PLACE=LETTERS test
      // below.
      if (item.starts_with("default=") && item.size() > 8) {
        if (!dictc::DecodeText(item.substr(8), &entry.translation, error)) return fail(*error);
        continue;
      }
      // Only the first "=" divides the item, and both sides must be non-empty. Whether the place
      // suits the entry is settled later, in ItemsFor, when the key is known.
      const size_t equals = item.find('=');
      if (equals == 0 || equals == std::string::npos || equals + 1 == item.size())
        return fail("expected PLACE=LETTERS, not " + item);
      entry.items.push_back(item);
    }
    if (entry.items.empty() && !entry.pronominal && entry.translation.empty() && !entry.omit &&
        entry.marks.empty())
      return fail("no letters for " + Trimmed(fields[0]));
    lines_[headword].push_back(std::move(entry));
  }
  return true;
}

std::vector<std::string> CEntryLetters::ItemsFor(const std::string& headword, const std::string& key,
                                                 const std::string& classes, const std::map<char, int>& shortBlocks,
                                                 std::ostream& report) {
  std::vector<std::string> out;
  const auto found = lines_.find(headword);
  if (found == lines_.end()) return out;
  // Marked even if every item is then left out, since those items get their own report lines.
  used_.insert(headword);
  // The short area the key's blocks take: from 4 up to (not including) `free`.
  int free = kShortAreaFirst;
  // With blocks of 6 and 5, `free` becomes 4 + 6 + 5 = 15, so positions 4 to 14 are taken. A class
  // without a short block adds nothing.
  for (char c : classes)
    if (const auto block = shortBlocks.find(c); block != shortBlocks.end()) free += block->second;
  for (const Line& line : found->second) {
    const auto leaveOut = [&](const std::string& item, const std::string& why) {
      report << SourceText(headword) << "\t" << classes << "\tletters " << item << " left out: " << why << "\n";
    };
    if (classes.find(line.cls) == std::string::npos) {
      for (const std::string& item : line.items) leaveOut(item, std::string("the entry has no class ") + line.cls);
      continue;
    }
    for (const std::string& item : line.items) {
      const std::string place = item.substr(0, item.find('='));
      // With `free` at 15, position 14 is left out and 15 is kept. Positions outside 4 to 27 pass
      // whatever the blocks take.
      if (AllDigits(place)) {
        const int position = std::stoi(place);
        if (position >= kShortAreaFirst && position <= kShortAreaLast && position < free) {
          leaveOut(item, "position " + place + " lies in a short block of the key " + SourceText(key));
          continue;
        }
      } else if (place.size() >= 3 && place[1] == '.' && classes.find(place[0]) == std::string::npos) {
        // A place such as "v.110" names its class before the dot. Places of other shapes pass
        // unchecked.
        leaveOut(item, std::string("the key ") + SourceText(key) + " has no class " + place[0]);
        continue;
      }
      out.push_back(item);
    }
  }
  return out;
}

// The first line in file order with a translation for the class wins; "" means there is none.
std::string CEntryLetters::DefaultTranslation(const std::string& headword, char cls) const {
  const auto found = lines_.find(headword);
  if (found == lines_.end()) return "";
  for (const Line& line : found->second)
    if (line.cls == cls && !line.translation.empty()) return line.translation;
  return "";
}

bool CEntryLetters::Omits(const std::string& headword, char cls) const {
  const auto found = lines_.find(headword);
  if (found == lines_.end()) return false;
  for (const Line& line : found->second)
    if (line.omit && line.cls == cls) return true;
  return false;
}

bool CEntryLetters::Pronominal(const std::string& headword, char cls) const {
  const auto found = lines_.find(headword);
  if (found == lines_.end()) return false;
  for (const Line& line : found->second)
    if (line.pronominal && line.cls == cls) return true;
  return false;
}

// Marks of all lines for the class are joined in file order, duplicates included.
std::vector<std::string> CEntryLetters::Marks(const std::string& headword, char cls) const {
  std::vector<std::string> marks;
  const auto found = lines_.find(headword);
  if (found == lines_.end()) return marks;
  for (const Line& line : found->second)
    if (line.cls == cls) marks.insert(marks.end(), line.marks.begin(), line.marks.end());
  return marks;
}

// Extends the first marks line after the first "homonym" line, or inserts one directly below it.
// Existing and new names together may number five: 3 plus 2 fits, 3 plus 3 returns false and
// leaves the lines untouched.
bool AddGroupMarks(std::vector<std::string>* lines, const std::vector<std::string>& marks) {
  constexpr size_t kMarksMax = 5;
  auto homonym = std::find_if(lines->begin(), lines->end(),
                              [](const std::string& line) { return Trimmed(line) == "homonym"; });
  if (homonym == lines->end()) return false;
  auto existing = std::find_if(homonym + 1, lines->end(),
                               [](const std::string& line) { return Trimmed(line).starts_with("marks "); });
  std::string names;
  for (const std::string& mark : marks) names += " " + mark;
  if (existing == lines->end()) {
    if (marks.size() > kMarksMax) return false;
    lines->insert(homonym + 1, "    marks" + names);
    return true;
  }
  std::istringstream had(Trimmed(*existing).substr(6));
  size_t count = marks.size();
  for (std::string name; had >> name;) ++count;
  if (count > kMarksMax) return false;
  *existing += names;
  return true;
}

// Adds 1000 to the form number ending the first suitable "tr" line: "tr casar | v 12" becomes "tr
// casar | v 1012". A number already above 1000 returns false at once, without trying later lines.
bool AddPronominalFlag(std::vector<std::string>* lines) {
  for (std::string& line : *lines) {
    const std::string item = Trimmed(line);
    if (item.rfind("tr ", 0) != 0) continue;
    const size_t bar = item.rfind(" | ");
    const size_t blank = item.rfind(' ');
    // At least one word must stand between the bar and the number, so "tr casar | 12" is skipped.
    if (bar == std::string::npos || blank <= bar + 2) continue;
    const std::string form = item.substr(blank + 1);
    // Five digits at most keeps std::stoi within range.
    if (!AllDigits(form) || form.size() > 5) continue;
    const int number = std::stoi(form);
    if (number > 1000) return false;
    line = line.substr(0, line.find_first_not_of(" \t")) + item.substr(0, blank + 1) + std::to_string(number + 1000);
    return true;
  }
  return false;
}

void CEntryLetters::ReportUnused(std::ostream& report) const {
  for (const auto& [headword, lines] : lines_)
    if (!used_.count(headword))
      report << SourceText(headword) << "\t-\tletters left out: no imported entry\n";
}

// Takes lines of the form "block CLASS LENGTH" and ignores others, including block lines whose
// length is not a number. A repeated class keeps its last length.
bool ReadShortBlocks(const std::string& path, std::map<char, int>* out, std::string* error) {
  std::ifstream in(path);
  if (!in) return (*error = path + ": cannot be read", false);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string keyword, cls;
    int shortLength = 0;
    if (!(words >> keyword) || keyword != "block" || !(words >> cls >> shortLength)) continue;
    std::string decoded;
    if (!dictc::DecodeText(cls, &decoded, error) || decoded.size() != 1)
      return (*error = path + ": a block of class " + cls, false);
    (*out)[decoded[0]] = shortLength;
  }
  if (out->empty()) return (*error = path + ": no class blocks", false);
  return true;
}

}  // namespace lexicon_import
