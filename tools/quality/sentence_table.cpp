// Reading the quality file; see sentence_table.h.
#include "sentence_table.h"

#include <fstream>
#include <sstream>

namespace quality {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    // getline removes only the '\n'; without this, a CRLF file would leave '\r' on the English
    // side, and "a\t\r" would pass as a full pair.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ReadWholeFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream whole;
  whole << in.rdbuf();
  *text = whole.str();
  // An empty file still gives true: inserting no characters sets failbit on `whole`, not on `in`.
  return !in.bad();
}

// *error is written only on failure and never cleared, so callers that test it must pass it in
// empty.
std::vector<SentencePair> ReadSentenceTable(const std::string& path, std::string* error) {
  std::string whole;
  if (!ReadWholeFile(path, &whole)) return (*error = "cannot read " + path, std::vector<SentencePair>{});
  std::vector<SentencePair> pairs;
  int number = 0;
  for (const std::string& line : SplitLines(whole)) {
    // Counted before the skip, so a pair after one comment and one blank line gets number 3.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size() ||
        line.find('\t', tab + 1) != std::string::npos) {
      *error = path + ":" + std::to_string(number) + ": want the Spanish and the English split by one tab";
      // One bad line also discards the pairs read before it.
      return {};
    }
    pairs.push_back({line.substr(0, tab), line.substr(tab + 1), number});
  }
  return pairs;
}

}  // namespace quality
