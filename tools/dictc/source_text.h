// Lines, words, texts and error reports of the dictionary sources.
//
// Sources are UTF-8. A '#' outside double quotes starts a comment. A text is
// either bare (the rest of the line, trimmed) or in double quotes; in both,
// \xHH stands for the code page 850 byte HH and \\ for a backslash, and in
// quotes \" for a quote. Every other character must have a code page 850 byte.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dictc {

struct SourceLine {
  int number = 0;
  std::string text;  // comment removed, blanks trimmed; never empty
};

// Collects "file:line: message" reports.
class CDiagnostics {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  bool ok() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// The non-empty lines of a file. False with *error set when it cannot be read.
bool ReadSourceLines(const std::string& path, std::vector<SourceLine>* lines, std::string* error);

// The whole of a file. False with *error set when it cannot be read.
bool ReadFile(const std::string& path, std::string* out, std::string* error);

// Writes `text` to `path` through a file beside it, so that a failed write
// leaves no half file at `path`. False with *error set.
bool WriteFile(const std::string& path, const std::string& text, std::string* error);

// The first blank-separated word of a line and the trimmed rest.
std::pair<std::string_view, std::string_view> SplitKeyword(std::string_view line);
std::string_view Trim(std::string_view text);

// A source text as engine text (code page 850). False with *error set for an
// unknown escape, malformed UTF-8, an open quote or a character without a code
// page 850 byte.
bool DecodeText(std::string_view source, std::string* out, std::string* error);

// A decimal integer in [lo, hi]; false for anything else.
bool ParseInteger(std::string_view text, long lo, long hi, long* out);

// A UTF-8 text in the host's 8-bit code page (1252); '?' where it has none.
std::string ToHostAnsi(std::string_view utf8);

}  // namespace dictc
