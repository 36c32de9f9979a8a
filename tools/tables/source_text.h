// Reading the table sources: UTF-8 text files, one item a line, '#' starts a
// comment (outside quotes), blank lines are skipped. Every error names the
// source file and line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tables {

// A refused source: what() is "file:line: message".
class CSourceError : public std::runtime_error {
 public:
  CSourceError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct SourceLine {
  int number;        // 1-based line in the file
  std::string text;  // without comment and surrounding blanks; never empty
};

// The meaningful lines of a file. Throws CSourceError (line 0) when the file
// cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::string& path);

// UTF-8 to engine text (code page 850). Throws CSourceError for a character
// that code page 850 cannot hold.
std::string ToEngineText(const std::string& utf8, const std::string& file, int line);

// Blank-separated words of a line.
std::vector<std::string> SplitWords(const std::string& text);

// Text with blanks cut from both ends.
std::string Trim(const std::string& text);

// A whole decimal (or 0x hexadecimal) number within [low, high]; throws
// otherwise, naming `what`.
int64_t ParseNumber(const std::string& text, int64_t low, int64_t high, const std::string& what,
                    const std::string& file, int line);

}  // namespace tables
