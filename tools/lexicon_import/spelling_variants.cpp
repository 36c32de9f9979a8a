#include "tools/lexicon_import/spelling_variants.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace lexicon_import {
namespace {

bool LowerAscii(const std::string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void ReadWords(const std::string& text, std::unordered_set<std::string>* out) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (LowerAscii(line)) out->insert(line);
}

// The American part and the British part of each change.
constexpr std::pair<const char*, const char*> kChanges[] = {
    {"or", "our"}, {"er", "re"}, {"ize", "ise"}, {"iza", "isa"}, {"yze", "yse"}, {"og", "ogue"}, {"ense", "ence"}};

}  // namespace

bool CSpellingVariants::Load(const std::string& americanPath, const std::string& britishPath, std::string* error) {
  std::string texts[2];
  const std::string* paths[2] = {&americanPath, &britishPath};
  for (int i = 0; i < 2; ++i) {
    std::ifstream in(*paths[i]);
    if (!in) return (*error = *paths[i] + ": cannot be read", false);
    std::ostringstream all;
    all << in.rdbuf();
    texts[i] = all.str();
  }
  Parse(texts[0], texts[1]);
  return true;
}

void CSpellingVariants::Parse(const std::string& american, const std::string& british) {
  american_.clear();
  british_.clear();
  ReadWords(american, &american_);
  ReadWords(british, &british_);
}

std::string CSpellingVariants::VariantOf(const std::string& word) const {
  if (empty() || !LowerAscii(word)) return "";
  // The change leads from a word of one list to a word that the other list
  // alone holds ("catalogue", in both lists, to the American "catalog").
  for (const bool toAmerican : {true, false}) {
    const std::unordered_set<std::string>& from = toAmerican ? british_ : american_;
    const std::unordered_set<std::string>& to = toAmerican ? american_ : british_;
    if (!from.count(word)) continue;
    for (const auto& [us, uk] : kChanges) {
      const std::string part = toAmerican ? uk : us, other = toAmerican ? us : uk;
      for (size_t at = word.find(part); at != std::string::npos; at = word.find(part, at + 1)) {
        const std::string candidate = word.substr(0, at) + other + word.substr(at + part.size());
        if (to.count(candidate) && !from.count(candidate)) return candidate;
      }
    }
  }
  return "";
}

bool CSpellingVariants::FormHolds(const std::string& like, const std::string& form,
                                  const std::string& respelled) const {
  const bool american = american_.count(like) && !british_.count(like);
  if (!american && !(british_.count(like) && !american_.count(like))) return false;
  const std::unordered_set<std::string>& own = american ? american_ : british_;
  const std::unordered_set<std::string>& other = american ? british_ : american_;
  return own.count(respelled) != 0 || !other.count(form);
}

std::string Respell(const std::string& word, const std::string& from, const std::string& to) {
  size_t head = 0;
  while (head < from.size() && head < to.size() && from[head] == to[head]) ++head;
  size_t tail = 0;
  while (tail < from.size() - head && tail < to.size() - head &&
         from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
    ++tail;
  // `from` is head + part + tail; the word must begin with head + part.
  const std::string part = from.substr(head, from.size() - head - tail);
  if (word.compare(0, head, from, 0, head) != 0 || word.compare(head, part.size(), part) != 0) return "";
  return from.substr(0, head) + to.substr(head, to.size() - head - tail) + word.substr(head + part.size());
}

}  // namespace lexicon_import
