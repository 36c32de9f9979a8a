/*
 * Builds the letter code of one dictionary entry from its feature items and checks it against the
 * catalogue. SplitFeatureItems cuts a line into items; ApplyItem takes them one at a time and
 * picks a handler by the item's form. Set writes a letter and stamps its position with the current
 * source line, and that stamp both marks the position as taken and gives later faults their line.
 * Finish comes last, because its checks depend on the class letter at position 0, which may arrive
 * after other items.
 */
#include "tools/dictc/feature_area.h"

#include <cstdio>
#include <cstring>

namespace dictc {

namespace {

// A paradigm letter must fit in one byte: 40 + 215 = 255, so 215 is the highest number that can be
// written.
constexpr int kParadigmNumberMax = 255 - kParadigmLetterBase;

// The plain classes, the class letters of readings. A combined class (any
// other byte) stands for a fixed set of readings, whose paradigm classes the
// reading builder decides; its paradigms are not checked.
constexpr char kPlainClasses[] = "nvasdmhpcjtk";

// The source paradigm class that a plain class reads at its paradigm
// positions; the other plain classes take none.
struct ClassParadigm {
  char cls;
  ParadigmClass paradigm;
};
// A plain class without a row here, such as 'd', makes CheckParadigms fault each paradigm the
// entry uses.
constexpr ClassParadigm kClassParadigms[] = {
    {'n', ParadigmClass::kSourceNoun},
    {'a', ParadigmClass::kSourceAdjective},
    {'s', ParadigmClass::kSourceAdjective},
    {'v', ParadigmClass::kSourceVerb},
};

}  // namespace

std::string DescribeLetter(char letter) {
  // Where char is signed, bytes from 0x80 up would be negative without this cast and would print
  // as more than two hex digits. A blank is not above 0x20, so it shows as \x20.
  auto byte = static_cast<unsigned char>(letter);
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + letter + "'";
  char hex[8];
  snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

std::vector<std::string_view> SplitFeatureItems(std::string_view line) {
  std::vector<std::string_view> items;
  bool quoted = false;
  size_t begin = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    // Inside quotes a backslash takes the next character with it, so \" does not end the quoting.
    if (i < line.size() && quoted && line[i] == '\\') {
      ++i;
      continue;
    }
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i == line.size() || (line[i] == ',' && !quoted)) {
      items.push_back(Trim(line.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  return items;
}

char EndingLengthLetter(size_t n) { return static_cast<char>(n <= 10 ? '0' + n : n + 50); }

std::string CFeatureArea::Trimmed() const {
  size_t end = code_.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : code_.substr(0, end + 1);
}

bool CFeatureArea::Set(int position, char letter, std::string* error) {
  if (position < 0 || position >= kFeaturePositions) {
    *error = "position " + std::to_string(position) + " is beyond the feature area (0..1023)";
    return false;
  }
  if (letter == 0) {
    *error = "a feature letter cannot be NUL";
    return false;
  }
  // The line stamp decides, not the letter, so a position explicitly set to a blank also counts as
  // taken.
  if (has(position)) {
    *error = "position " + std::to_string(position) + " is set twice";
    return false;
  }
  code_[position] = letter;
  lineOf_[position] = line_;
  return true;
}

bool CFeatureArea::SetLetters(int position, std::string_view letters, std::string* error) {
  std::string decoded;
  if (!DecodeText(letters, &decoded, error)) return false;
  if (decoded.empty()) {
    *error = "no letters after '='";
    return false;
  }
  // With position 5, the letters ab put 'a' at 5 and 'b' at 6. A failure part way leaves the
  // earlier letters in place.
  for (size_t i = 0; i < decoded.size(); ++i)
    if (!Set(position + static_cast<int>(i), decoded[i], error)) return false;
  return true;
}

bool CFeatureArea::ApplyParadigm(std::string_view item, std::string_view firstWord,
                                 const CParadigmSet& paradigms, std::string* error) {
  auto [keyword, name] = SplitKeyword(item);
  long at = 2;
  // "paradigm@" has nine characters, so a longer keyword carries a position. The upper limit
  // leaves room for the second letter at the next position.
  if (keyword.size() > 9 && !ParseInteger(keyword.substr(9), 0, kFeaturePositions - 2, &at)) {
    *error = "expected paradigm@POSITION NAME";
    return false;
  }
  const Paradigm* paradigm = paradigms.Find(std::string(name));
  if (!paradigm) {
    *error = "unknown paradigm " + std::string(name);
    return false;
  }
  if (!IsSourceClass(paradigm->cls) || paradigm->number > kParadigmNumberMax) {
    *error = "paradigm " + paradigm->name + " is no source paradigm of number 1..215";
    return false;
  }
  // No forms, or "&" as the first form, means an empty ending, which fits any headword and gives
  // the length letter '0'.
  std::string ending = paradigm->forms.empty() || paradigm->forms[0] == "&" ? "" : paradigm->forms[0];
  if (!firstWord.ends_with(ending)) {
    *error = "the headword does not end with \"" + ending + "\", form 1 of paradigm " + paradigm->name;
    return false;
  }
  int position = static_cast<int>(at);
  paradigms_.push_back({paradigm, line_});
  // For paradigm number 5 with the ending "ar" at position 2, position 2 gets '2' and position 3
  // gets byte 45.
  return Set(position, EndingLengthLetter(ending.size()), error) &&
         Set(position + 1, static_cast<char>(kParadigmLetterBase + paradigm->number), error);
}

bool CFeatureArea::ApplyItem(std::string_view item, const std::vector<std::string_view>& words,
                             int line, const CFeatureTable& features, const CParadigmSet& paradigms,
                             std::string* error) {
  // Must be set before any handler runs, since Set and the paradigm records copy it. It must not
  // be 0, which has() reads as unset.
  line_ = line;
  if (item.empty()) {
    *error = "an empty feature item";
    return false;
  }
  if (item.starts_with("paradigm ") || item.starts_with("paradigm@"))
    return ApplyParadigm(item, words[0], paradigms, error);
  if (item.starts_with("part ")) return ApplyPart(item, words, paradigms, error);
  size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    const auto* settings = features.FindValue(std::string(item));
    if (!settings) {
      *error = "unknown feature name " + std::string(item);
      return false;
    }
    for (auto [position, letter] : *settings)
      if (!Set(position, letter, error)) return false;
    return true;
  }
  std::string_view name = Trim(item.substr(0, equals)), letters = Trim(item.substr(equals + 1));
  long position;
  // A number is tried first; this cannot hide a table name, because IsFeatureName demands a
  // lowercase letter at the start.
  if (ParseInteger(name, 0, kFeaturePositions - 1, &position))
    return SetLetters(static_cast<int>(position), letters, error);
  const NamedPosition* named = features.FindPosition(std::string(name));
  if (!named) {
    *error = "unknown feature position " + std::string(name);
    return false;
  }
  return SetLetters(named->position, letters, error);
}

void CFeatureArea::CheckLetters(const CFeatureTable& features,
                                std::vector<FeatureFault>* faults) const {
  const char cls = code_[0];
  for (int position = 0; position < kFeaturePositions; ++position) {
    if (!has(position)) continue;
    const LetterCheck check = features.Check(cls, position, code_[position]);
    // A wrong letter at a documented position is a fault in any table, while an undocumented
    // position is one only when the table is closed.
    if (check == LetterCheck::kUnknownLetter)
      faults->push_back({lineOf_[position], "letter " + DescribeLetter(code_[position]) +
                                                " is not one of the letters of position " +
                                                std::to_string(position) + " for class " +
                                                DescribeLetter(cls)});
    else if (check == LetterCheck::kUnknownPosition && features.closed())
      faults->push_back({lineOf_[position], "position " + std::to_string(position) +
                                                " is not in the catalogue for class " +
                                                DescribeLetter(cls)});
  }
}

void CFeatureArea::CheckParadigms(std::vector<FeatureFault>* faults) const {
  const char cls = code_[0];
  // The test for 0 is needed because strchr also finds the terminating NUL.
  if (cls == 0 || std::strchr(kPlainClasses, cls) == nullptr) return;  // a combined class: not checked
  const ClassParadigm* row = nullptr;
  for (const ClassParadigm& candidate : kClassParadigms)
    if (candidate.cls == cls) row = &candidate;
  for (const UsedParadigm& used : paradigms_) {
    if (row == nullptr)
      faults->push_back({used.line, "paradigm " + used.paradigm->name + ": an entry of class " +
                                        DescribeLetter(cls) + " takes no paradigm"});
    else if (used.paradigm->cls != row->paradigm)
      faults->push_back({used.line, "paradigm " + used.paradigm->name + " is a " +
                                        ParadigmClassName(used.paradigm->cls) +
                                        " paradigm; an entry of class " + DescribeLetter(cls) +
                                        " takes a " + ParadigmClassName(row->paradigm) + " one"});
  }
}

std::vector<FeatureFault> CFeatureArea::Finish(const CFeatureTable& features) {
  // A paradigm of the wrong class also puts letters where the class has no
  // positions: its own fault says it once.
  std::vector<FeatureFault> faults;
  // Parts go in first so that CheckLetters sees their letters too. CheckLetters runs only if
  // neither earlier step found a fault.
  WriteParts(&faults);
  CheckParadigms(&faults);
  if (faults.empty()) CheckLetters(features, &faults);
  return faults;
}

}  // namespace dictc
