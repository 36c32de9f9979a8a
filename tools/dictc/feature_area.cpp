#include "tools/dictc/feature_area.h"

#include <cstdio>

namespace dictc {

namespace {

constexpr int kParadigmLetterBase = 40;  // the paradigm letter is 40 + its number
constexpr int kParadigmNumberMax = 255 - kParadigmLetterBase;

std::string Describe(char letter) {
  auto byte = static_cast<unsigned char>(letter);
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + letter + "'";
  char hex[8];
  snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

}  // namespace

std::vector<std::string_view> SplitFeatureItems(std::string_view line) {
  std::vector<std::string_view> items;
  bool quoted = false;
  size_t begin = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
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

bool CFeatureArea::Set(int position, char letter, const CFeatureTable& features,
                       std::string* error) {
  if (position < 0 || position >= kFeaturePositions) {
    *error = "position " + std::to_string(position) + " is beyond the feature area (0..1023)";
    return false;
  }
  if (letter == 0) {
    *error = "a feature letter cannot be NUL";
    return false;
  }
  const std::string& allowed = features.LettersAt(position);
  if (!allowed.empty() && allowed.find(letter) == std::string::npos) {
    *error = "letter " + Describe(letter) + " is not one of the letters of position " +
             std::to_string(position);
    return false;
  }
  if (set_[position]) {
    *error = "position " + std::to_string(position) + " is set twice";
    return false;
  }
  code_[position] = letter;
  set_[position] = true;
  return true;
}

bool CFeatureArea::SetLetters(int position, std::string_view letters,
                              const CFeatureTable& features, std::string* error) {
  std::string decoded;
  if (!DecodeText(letters, &decoded, error)) return false;
  if (decoded.empty()) {
    *error = "no letters after '='";
    return false;
  }
  for (size_t i = 0; i < decoded.size(); ++i)
    if (!Set(position + static_cast<int>(i), decoded[i], features, error)) return false;
  return true;
}

bool CFeatureArea::ApplyParadigm(std::string_view item, std::string_view firstWord,
                                 const CFeatureTable& features, const CParadigmSet& paradigms,
                                 std::string* error) {
  auto [keyword, name] = SplitKeyword(item);
  long at = 2;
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
  std::string ending = paradigm->forms.empty() || paradigm->forms[0] == "&" ? "" : paradigm->forms[0];
  if (!firstWord.ends_with(ending)) {
    *error = "the headword does not end with \"" + ending + "\", form 1 of paradigm " + paradigm->name;
    return false;
  }
  int position = static_cast<int>(at);
  return Set(position, EndingLengthLetter(ending.size()), features, error) &&
         Set(position + 1, static_cast<char>(kParadigmLetterBase + paradigm->number), features,
             error);
}

bool CFeatureArea::ApplyItem(std::string_view item, std::string_view firstWord,
                             const CFeatureTable& features, const CParadigmSet& paradigms,
                             std::string* error) {
  if (item.empty()) {
    *error = "an empty feature item";
    return false;
  }
  if (item.starts_with("paradigm ") || item.starts_with("paradigm@"))
    return ApplyParadigm(item, firstWord, features, paradigms, error);
  size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    const auto* settings = features.FindValue(std::string(item));
    if (!settings) {
      *error = "unknown feature name " + std::string(item);
      return false;
    }
    for (auto [position, letter] : *settings)
      if (!Set(position, letter, features, error)) return false;
    return true;
  }
  std::string_view name = Trim(item.substr(0, equals)), letters = Trim(item.substr(equals + 1));
  long position;
  if (ParseInteger(name, 0, kFeaturePositions - 1, &position))
    return SetLetters(static_cast<int>(position), letters, features, error);
  const NamedPosition* named = features.FindPosition(std::string(name));
  if (!named) {
    *error = "unknown feature position " + std::string(name);
    return false;
  }
  return SetLetters(named->position, letters, features, error);
}

}  // namespace dictc
