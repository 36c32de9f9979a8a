/*
 * Loads the tag mapping into lookup tables and answers questions from them. Load cuts each line
 * into words and ParseLine files them by keyword, so the const queries find nothing until Load has
 * run. Keys of form lines and keys of analysed tags both go through JoinKey, which lets callers
 * compare them as plain strings. Lookups that miss give an empty value, null or false rather than
 * an error.
 */
#include "tools/lexicon_import/tag_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lexicon_import {
namespace {

// Sorts its own copy, so the order of tags does not matter: {"sg", "m"} and {"m", "sg"} both give
// "m sg". No tags give "".
FormKey JoinKey(std::vector<std::string> tags) {
  std::sort(tags.begin(), tags.end());
  std::string key;
  for (const std::string& tag : tags) key += (key.empty() ? "" : " ") + tag;
  return key;
}

// FormsOf returns a reference, so its empty answer must outlive the call.
const std::map<int, FormKey> kNoForms;

}  // namespace

// Check `ok` before using the rest: a refused text can leave a lemma and some tags behind.
// "comer<vblex><inf>+lo<prn>" stops at the "+" with "comer" and two tags already stored.
Analysis ParseAnalysis(std::string_view text) {
  Analysis out;
  const size_t open = text.find('<');
  if (open == 0 || open == std::string_view::npos) return out;
  out.lemma = std::string(text.substr(0, open));
  // In "billete# de avión<n><m>" the queue stands before the first tag, where the loop below would
  // not see it.
  if (out.lemma.find_first_of("#+") != std::string::npos) return out;
  for (size_t at = open; at < text.size();) {
    const size_t close = text.find('>', at);
    if (text[at] != '<' || close == std::string_view::npos) return out;  // a join or a queue follows
    out.tags.emplace_back(text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  out.ok = true;
  return out;
}

// Stops at the first bad line and keeps what earlier lines stored. `error` is written without a
// null check on failure.
bool CTagTable::Load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) return (*error = path + ": cannot be read", false);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A "#" starts a comment anywhere in the line, so no word of the table can contain one.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (!ParseLine(keyword, rest, error)) return (*error = path + ":" + std::to_string(number) + ": " + *error, false);
  }
  // ClassOf takes the first match, so longer rules must come first. The sort is stable: among
  // rules of equal length the earlier line wins.
  std::stable_sort(classes_.begin(), classes_.end(),
                   [](const ClassRule& a, const ClassRule& b) { return a.tags.size() > b.tags.size(); });
  return true;
}

// The words before and after "=".
static bool SplitAtEquals(const std::vector<std::string>& words, std::vector<std::string>* left,
                          std::vector<std::string>* right) {
  // "=" counts only as a word of its own, with blanks around it. The right side may be empty, as a
  // skip line needs.
  const auto eq = std::find(words.begin(), words.end(), "=");
  if (eq == words.end()) return false;
  left->assign(words.begin(), eq);
  right->assign(eq + 1, words.end());
  return !left->empty();
}

// A known keyword with the wrong number of words falls through to "unknown line".
bool CTagTable::ParseLine(std::string_view keyword, const std::vector<std::string>& words, std::string* error) {
  std::vector<std::string> left, right;
  if (!SplitAtEquals(words, &left, &right)) return (*error = "expected \"... = ...\"", false);
  if (keyword == "class" || keyword == "skip") {
    // Refuses both a class line with nothing after "=" and a skip line with something there.
    if ((keyword == "class") == right.empty()) return (*error = "a class line names its class", false);
    ClassRule rule{left, "", {}};
    if (!right.empty()) rule.name = right[0], rule.extras.assign(right.begin() + 1, right.end());
    classes_.push_back(rule);
    known_.insert(left.begin(), left.end());
  } else if (keyword == "suffix" && left.size() == 1 && right.size() == 1) {
    suffixes_[left[0]] = right[0];
  } else if (keyword == "features" && left.size() == 1) {
    features_[left[0]] = right;
  } else if (keyword == "fixed" && (left.size() == 1 || left.size() == 2)) {
    // A line without a gender is stored under "", the key FixedOf falls back to.
    fixed_[{left[0], left.size() == 2 ? left[1] : ""}] = right;
  } else if (keyword == "expand" && left.size() == 1 && !right.empty()) {
    expand_[left[0]] = right;
    known_.insert(left[0]);
  } else if (keyword == "form" && left.size() == 2) {
    const int number = std::atoi(left[1].c_str());
    // atoi gives 0 for a word that does not start with a number, so this refuses such words too.
    if (number <= 0) return (*error = "bad form number", false);
    forms_[left[0]][number] = JoinKey(right);
    byKey_[left[0]].emplace(JoinKey(right), number);
    // KeysOf keeps only the tags collected here for the class.
    formTags_[left[0]].insert(right.begin(), right.end());
    known_.insert(right.begin(), right.end());
  } else if (keyword == "group" && left.size() == 2 && right.size() == 2) {
    groups_[{left[0], left[1]}] = {std::atoi(right[0].c_str()), std::atoi(right[1].c_str())};
    genders_.insert(left[1]);
    known_.insert(left[1]);
  } else if (keyword == "reserved" && left.size() == 1) {
    for (const std::string& name : right) reserved_.insert({left[0], name});
  } else if (keyword == "default" && left.size() == 1 && right.size() == 1) {
    defaults_[left[0]] = right[0];
  } else if (keyword == "yield" && left.size() == 1 && left[0] == "classes") {
    yields_.insert(right.begin(), right.end());
  } else if (keyword == "degree" && left.size() == 1 && left[0] == "words") {
    degreeWords_.insert(right.begin(), right.end());
  } else if (keyword == "rule" && left.size() == 1 && left[0] == "phrases") {
    for (std::string phrase : right) {
      // Load splits at blanks, so a phrase is written as one word: "tanto+como" becomes "tanto
      // como".
      std::replace(phrase.begin(), phrase.end(), '+', ' ');
      rulePhrases_.insert(phrase);
    }
  } else if (keyword == "known" && left.size() == 1 && left[0] == "tags") {
    known_.insert(right.begin(), right.end());
  } else {
    return (*error = "unknown line", false);
  }
  return true;
}

// The size test must come before std::equal, which reads as many tags as the rule has. The pointer
// leads into classes_, so it holds only while that vector is unchanged.
const CTagTable::ClassRule* CTagTable::ClassOf(const std::vector<std::string>& tags) const {
  for (const ClassRule& rule : classes_)
    if (rule.tags.size() <= tags.size() && std::equal(rule.tags.begin(), rule.tags.end(), tags.begin())) return &rule;
  return nullptr;
}

std::string CTagTable::SuffixOf(const std::string& extra) const {
  const auto found = suffixes_.find(extra);
  return found != suffixes_.end() ? found->second : "";
}

const std::vector<std::string>& CTagTable::FeaturesOf(const std::string& cls) const {
  static const std::vector<std::string> kNone;
  const auto found = features_.find(cls);
  return found != features_.end() ? found->second : kNone;
}

// A line for the exact gender beats the one without a gender. `names` is untouched when neither
// exists.
bool CTagTable::FixedOf(const std::string& cls, const std::string& gender, std::vector<std::string>* names) const {
  auto found = fixed_.find({cls, gender});
  if (found == fixed_.end()) found = fixed_.find({cls, ""});
  if (found == fixed_.end()) return false;
  *names = found->second;
  return true;
}

// With "mf" expanding to "m" and "f", an adjective's {"mf", "sg"} gives "f sg" and "m sg". A class
// without form lines gives no keys.
std::vector<FormKey> CTagTable::KeysOf(const std::string& formClass, const std::vector<std::string>& tags) const {
  const auto relevant = formTags_.find(formClass);
  if (relevant == formTags_.end()) return {};
  // Every combination of the expanded tags; only the class's form tags count.
  std::vector<std::vector<std::string>> combos{{}};
  for (const std::string& tag : tags) {
    const auto ex = expand_.find(tag);
    const std::vector<std::string> choices = ex != expand_.end() ? ex->second : std::vector<std::string>{tag};
    std::vector<std::vector<std::string>> next;
    for (const auto& combo : combos)
      for (const std::string& choice : choices) {
        next.push_back(combo);
        // A tag outside the class's form lines is dropped but its combination stays. For a noun,
        // whose forms ignore gender, "mf" with "sg" therefore yields "sg" twice.
        if (relevant->second.count(choice)) next.back().push_back(choice);
      }
    combos.swap(next);
  }
  std::vector<FormKey> keys;
  for (auto& combo : combos) keys.push_back(JoinKey(combo));
  // std::unique removes only neighbouring duplicates, so the keys are sorted first.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

const std::map<int, FormKey>& CTagTable::FormsOf(const std::string& formClass) const {
  const auto found = forms_.find(formClass);
  return found != forms_.end() ? found->second : kNoForms;
}

bool CTagTable::GroupOf(const std::string& formClass, const std::string& gender, int* first, int* last) const {
  const auto found = groups_.find({formClass, gender});
  if (found == groups_.end()) return false;
  *first = found->second.first;
  *last = found->second.second;
  return true;
}

// The empty gender sorts before all others, so lower_bound lands on the class's first group if it
// has one. Otherwise it lands on a later class or the end, hence the name check.
bool CTagTable::HasGender(const std::string& formClass) const {
  const auto found = groups_.lower_bound({formClass, ""});
  return found != groups_.end() && found->first.first == formClass;
}

bool CTagTable::IsReserved(const std::string& formClass, const std::string& paradigm) const {
  return reserved_.count({formClass, paradigm}) != 0;
}

std::string CTagTable::DefaultOf(const std::string& formClass) const {
  const auto found = defaults_.find(formClass);
  return found != defaults_.end() ? found->second : "";
}

}  // namespace lexicon_import
