/*
 * Loads the feature catalogue and answers which names and letters it allows. Load reads the lines
 * in order and hands each to the method for its keyword. A class line sets the classes that the
 * pos and val lines after it describe, so the order of lines matters. Those lines store a name for
 * lookup and also record, through Document, the letters allowed per class and position, which
 * Check consults later. A layout line instead passes the lines after it to a class catalogue.
 */
#include "tools/dictc/feature_table.h"

namespace dictc {

namespace {

constexpr char kAnyClass = '*';

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    auto [word, rest] = SplitKeyword(text);
    words.push_back(word);
    text = rest;
  }
  return words;
}

bool ParsePosition(std::string_view text, int* out) {
  long value;
  if (!ParseInteger(text, 0, kFeaturePositions - 1, &value)) return false;
  *out = static_cast<int>(value);
  return true;
}

// POSITION or FIRST-LAST.
bool ParseRange(std::string_view text, int* first, int* last) {
  const size_t dash = text.find('-');
  // A single position is a range of one: "5" gives 5 and 5. With a dash the bounds must rise, so
  // "5-8" passes while "5-5" and "8-5" are refused.
  if (dash == std::string_view::npos) return ParsePosition(text, first) && (*last = *first, true);
  return ParsePosition(text.substr(0, dash), first) && ParsePosition(text.substr(dash + 1), last) &&
         *first < *last;
}

}  // namespace

// The first letter keeps names apart from position numbers, and barring '=' lets ApplyItem split
// an item at its first '='.
bool IsFeatureName(std::string_view name) {
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

bool CFeatureTable::Load(const std::string& path, CDiagnostics* diagnostics) {
  std::vector<SourceLine> lines;
  std::string error;
  if (!ReadSourceLines(path, &lines, &error)) {
    diagnostics->Error(path, 0, error);
    return false;
  }
  bool ok = true;
  // A bad line is reported and reading goes on, so one run lists the faults of the whole file.
  for (const SourceLine& line : lines) {
    auto [keyword, rest] = SplitKeyword(line.text);
    error.clear();
    if (keyword == "layout") {
      bool first = &line == &lines.front();
      if (!first || rest != "class-blocks") {
        diagnostics->Error(path, line.number, "\"layout class-blocks\" must be the first line");
        ok = false;
      }
      // Even a refused layout line switches the reading mode, so the lines after it are parsed as
      // class catalogue lines; ok is already false by then.
      classCatalogue_ = std::make_unique<CClassCatalogue>();
      continue;
    }
    if (classCatalogue_) {
      if (!classCatalogue_->ParseLine(keyword, rest, &error)) {
        diagnostics->Error(path, line.number, error);
        ok = false;
      }
      continue;
    }
    // "closed" with anything after it is not accepted and ends in the general "expected" message
    // below.
    const bool closing = keyword == "closed" && rest.empty();
    if (closing) closed_ = true;
    const bool added = keyword == "pos"     ? AddPosition(rest, &error)
                       : keyword == "val"   ? AddValue(rest, &error)
                       : keyword == "class" ? SetClasses(rest, &error)
                                            : closing;
    if (!added && error.empty()) error = "expected pos, val, class or closed";
    if (!added) {
      diagnostics->Error(path, line.number, error);
      ok = false;
    }
  }
  return ok;
}

bool CFeatureTable::SetClasses(std::string_view rest, std::string* error) {
  std::string classes;
  // '*' may only stand alone, because it is the key under which letters for any class are stored.
  // On failure classes_ keeps its former value.
  if (rest != "*" && (!DecodeText(rest, &classes, error) || classes.empty() ||
                      classes.find_first_of(" \t*") != std::string::npos)) {
    if (error->empty()) *error = "expected: class LETTERS (or *)";
    return false;
  }
  classes_ = rest == "*" ? std::string(1, kAnyClass) : classes;
  return true;
}

// Positions and values share one set of names, whatever class they were defined under.
bool CFeatureTable::CheckNewName(const std::string& name, std::string* error) const {
  if (!positions_.count(name) && !values_.count(name)) return true;
  *error = "the name " + name + " is defined twice";
  return false;
}

void CFeatureTable::Document(int position, const std::string& letters) {
  for (char cls : classes_) {
    // Repeated lines add up: letters "ab" and then "c" for one class and position allow a, b and
    // c. Once any is set, it stays set and outweighs the list.
    Letters& known = documented_[{cls, position}];
    if (letters.empty()) known.any = true;
    for (char letter : letters)
      if (known.letters.find(letter) == std::string::npos) known.letters += letter;
  }
}

bool CFeatureTable::AddPosition(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  NamedPosition named;
  int last = 0;
  if (words.size() < 2 || words.size() > 3 || !IsFeatureName(words[0]) ||
      !ParseRange(words[1], &named.position, &last)) {
    *error = "expected: pos NAME POSITION[-LAST] [LETTERS]";
    return false;
  }
  // A "*" leaves the letters empty, just as leaving them out does, and Document takes that as any
  // letter.
  if (words.size() == 3 && words[2] != "*" && !DecodeText(words[2], &named.letters, error))
    return false;
  std::string name(words[0]);
  if (!CheckNewName(name, error)) return false;
  // Each position of the range gets the whole letter list, but the name stands for the first one
  // only. After "pos x 5-7 ab", positions 5, 6 and 7 each allow a or b, and the item x=ab writes
  // 'a' at 5 and 'b' at 6.
  for (int position = named.position; position <= last; ++position) Document(position, named.letters);
  positions_[name] = named;
  return true;
}

bool CFeatureTable::AddValue(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  if (words.size() < 2 || !IsFeatureName(words[0])) {
    *error = "expected: val NAME POSITION=LETTER ...";
    return false;
  }
  // Pairs are collected here first, so a bad pair late in the line leaves the table unchanged.
  std::vector<std::pair<int, char>> settings;
  for (size_t i = 1; i < words.size(); ++i) {
    size_t equals = words[i].find('=');
    int position;
    std::string letter;
    if (equals == std::string_view::npos || !ParsePosition(words[i].substr(0, equals), &position) ||
        !DecodeText(words[i].substr(equals + 1), &letter, error) || letter.size() != 1) {
      // A message already given by DecodeText is kept, as it is more exact.
      if (error->empty()) *error = "expected POSITION=LETTER, not " + std::string(words[i]);
      return false;
    }
    settings.push_back({position, letter[0]});
  }
  std::string name(words[0]);
  if (!CheckNewName(name, error)) return false;
  for (auto [position, letter] : settings) Document(position, std::string(1, letter));
  values_[name] = std::move(settings);
  return true;
}

const NamedPosition* CFeatureTable::FindPosition(const std::string& name) const {
  auto found = positions_.find(name);
  return found == positions_.end() ? nullptr : &found->second;
}

const std::vector<std::pair<int, char>>* CFeatureTable::FindValue(const std::string& name) const {
  auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

LetterCheck CFeatureTable::Check(char cls, int position, char letter) const {
  LetterCheck answer = LetterCheck::kUnknownPosition;
  // The class's own letters and those for any class both count. If 'n' allows "ab" at position 5
  // and '*' allows "c", then 'c' is known for 'n' and 'd' is an unknown letter; a position neither
  // scope documents stays kUnknownPosition.
  for (char scope : {cls, kAnyClass}) {
    auto found = documented_.find({scope, position});
    if (found == documented_.end()) continue;
    const Letters& known = found->second;
    if (known.any || known.letters.find(letter) != std::string::npos) return LetterCheck::kKnown;
    answer = LetterCheck::kUnknownLetter;
  }
  return answer;
}

}  // namespace dictc
