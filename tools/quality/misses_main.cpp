// zelvo-misses: the source words whose translation most often misses the
// reference, from a report of the quality test (score, source, translation,
// reference a line, split by tabs).
//   zelvo-misses --words REPORT               the report's source words, one a line
//   zelvo-misses REPORT WORDS ALONE [COUNT]   the listing
// ALONE is WORDS through zelvo-translate, line for line: each word's
// translation on its own. An occurrence of a source word misses when a word
// of that translation is in the engine's translation of the sentence but not
// in the reference. The listing gives the COUNT (default 50) words with the
// most misses: misses, occurrences, word, translation on its own.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sentence_table.h"

namespace {

bool Slurp(const std::string& path, std::vector<std::string>* lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *lines = quality::SplitLines(s.str());
  return true;
}

// The words of a UTF-8 text in lower case: runs of letters, digits and
// bytes above 0x7F (capitals of the Latin-1 range lowered too), with an
// apostrophe or hyphen inside a word kept.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    const bool inner = (c == '\'' || c == '-') && !word.empty() && i + 1 < text.size() &&
                       std::isalnum(static_cast<unsigned char>(text[i + 1]));
    if (std::isalnum(c) || c >= 0x80 || inner) {
      if (c < 0x80) c = static_cast<unsigned char>(std::tolower(c));
      // A capital of U+00C0..U+00DE (but the multiplication sign) after its lead byte 0xC3.
      else if (!word.empty() && static_cast<unsigned char>(word.back()) == 0xC3 && c >= 0x80 && c <= 0x9E &&
               c != 0x97)
        c = static_cast<unsigned char>(c + 0x20);
      word += static_cast<char>(c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

struct Row {
  std::string source;
  std::string translation;
  std::string reference;
};

bool ReadReport(const std::string& path, std::vector<Row>* rows) {
  std::vector<std::string> lines;
  if (!Slurp(path, &lines)) return false;
  for (const std::string& line : lines) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (fields.size() == 4) rows->push_back({fields[1], fields[2], fields[3]});
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: zelvo-misses --words REPORT | zelvo-misses REPORT WORDS ALONE [COUNT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<Row> rows;
  if (args.size() == 2 && args[0] == "--words") {
    if (!ReadReport(args[1], &rows)) return std::fprintf(stderr, "zelvo-misses: cannot read %s\n", args[1].c_str()), 1;
    std::set<std::string> words;
    for (const Row& row : rows)
      for (const std::string& word : Words(row.source)) words.insert(word);
    for (const std::string& word : words) std::printf("%s\n", word.c_str());
    return 0;
  }
  if (args.size() != 3 && args.size() != 4) return Usage();
  std::vector<std::string> words;
  std::vector<std::string> alone;
  if (!ReadReport(args[0], &rows) || !Slurp(args[1], &words) || !Slurp(args[2], &alone))
    return std::fprintf(stderr, "zelvo-misses: cannot read the files\n"), 1;
  if (words.size() != alone.size())
    return std::fprintf(stderr, "zelvo-misses: %zu words against %zu translations\n", words.size(), alone.size()), 1;
  const size_t count = args.size() == 4 ? std::strtoul(args[3].c_str(), nullptr, 10) : 50;

  std::map<std::string, std::vector<std::string>> own;  // a source word: the words of its translation alone
  for (size_t i = 0; i < words.size(); ++i) own[words[i]] = Words(alone[i]);
  std::map<std::string, std::pair<int, int>> tally;  // a source word: misses, occurrences
  for (const Row& row : rows) {
    const std::vector<std::string> out = Words(row.translation);
    const std::vector<std::string> ref = Words(row.reference);
    const std::set<std::string> in_translation(out.begin(), out.end());
    const std::set<std::string> in_reference(ref.begin(), ref.end());
    for (const std::string& word : Words(row.source)) {
      auto& [misses, occurrences] = tally[word];
      ++occurrences;
      const auto found = own.find(word);
      if (found == own.end()) continue;
      for (const std::string& w : found->second)
        if (in_translation.count(w) && !in_reference.count(w)) {
          ++misses;
          break;
        }
    }
  }
  std::vector<std::pair<std::string, std::pair<int, int>>> listing(tally.begin(), tally.end());
  std::stable_sort(listing.begin(), listing.end(),
                   [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
  for (size_t i = 0; i < listing.size() && i < count; ++i) {
    const auto& [word, figures] = listing[i];
    if (figures.first == 0) break;
    std::string translation;
    for (const std::string& w : own[word]) translation += (translation.empty() ? "" : " ") + w;
    std::printf("%d\t%d\t%s\t%s\n", figures.first, figures.second, word.c_str(), translation.c_str());
  }
  return 0;
}
