#include "tools/dictc/feature_table.h"

namespace dictc {

namespace {

const std::string kAnyLetter;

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

}  // namespace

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
  for (const SourceLine& line : lines) {
    auto [keyword, rest] = SplitKeyword(line.text);
    bool added = keyword == "pos"   ? AddPosition(rest, &error)
                 : keyword == "val" ? AddValue(rest, &error)
                                    : (error = "expected pos or val", false);
    if (!added) {
      diagnostics->Error(path, line.number, error);
      ok = false;
    }
  }
  return ok;
}

bool CFeatureTable::AddPosition(std::string_view rest, std::string* error) {
  error->clear();
  std::vector<std::string_view> words = Words(rest);
  NamedPosition named;
  if (words.size() < 2 || words.size() > 3 || !IsFeatureName(words[0]) ||
      !ParsePosition(words[1], &named.position)) {
    *error = "expected: pos NAME POSITION [LETTERS]";
    return false;
  }
  if (words.size() == 3 && words[2] != "*" && !DecodeText(words[2], &named.letters, error))
    return false;
  std::string name(words[0]);
  if (positions_.count(name) || values_.count(name)) {
    *error = "the name " + name + " is defined twice";
    return false;
  }
  if (!named.letters.empty()) lettersAt_[named.position] = named.letters;
  positions_[name] = named;
  return true;
}

bool CFeatureTable::AddValue(std::string_view rest, std::string* error) {
  error->clear();
  std::vector<std::string_view> words = Words(rest);
  if (words.size() < 2 || !IsFeatureName(words[0])) {
    *error = "expected: val NAME POSITION=LETTER ...";
    return false;
  }
  std::vector<std::pair<int, char>> settings;
  for (size_t i = 1; i < words.size(); ++i) {
    size_t equals = words[i].find('=');
    int position;
    std::string letter;
    if (equals == std::string_view::npos || !ParsePosition(words[i].substr(0, equals), &position) ||
        !DecodeText(words[i].substr(equals + 1), &letter, error) || letter.size() != 1) {
      if (error->empty()) *error = "expected POSITION=LETTER, not " + std::string(words[i]);
      return false;
    }
    settings.push_back({position, letter[0]});
  }
  std::string name(words[0]);
  if (positions_.count(name) || values_.count(name)) {
    *error = "the name " + name + " is defined twice";
    return false;
  }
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

const std::string& CFeatureTable::LettersAt(int position) const {
  auto found = lettersAt_.find(position);
  return found == lettersAt_.end() ? kAnyLetter : found->second;
}

}  // namespace dictc
