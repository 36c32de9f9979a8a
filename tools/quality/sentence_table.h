// The quality file: one Spanish sentence and its reference English a line,
// split by a tab; blank lines and lines starting with '#' are skipped.
#pragma once

#include <string>
#include <vector>

namespace quality {

struct SentencePair {
  std::string spanish;
  std::string english;
  int line;  // 1-based line in the file
};

// The pairs of the file. On a line without a tab, with an empty side or with
// a second tab, or when the file cannot be read: nothing, and *error says
// where.
std::vector<SentencePair> ReadSentenceTable(const std::string& path, std::string* error);

// The bytes of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* text);

// The lines of a text, without their line ends; a last line without one counts.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace quality
