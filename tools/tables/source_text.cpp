/*
 * Cuts a source file into numbered, comment-free lines and turns their pieces into engine text,
 * words and bounded numbers. The numbers ReadSourceLines gives its lines come back through the
 * callers to ToEngineText and ParseNumber, which put them into the CSourceError they throw. No
 * state is kept between calls.
 */
#include "tools/tables/source_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace tables {

namespace {

// The line without its comment: '#' outside double quotes.
std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // A quote only toggles the state, so after an unclosed one a '#' stays text up to the end of
    // the line.
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

}  // namespace

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CSourceError(path, 0, "cannot read the file");
  std::vector<SourceLine> lines;
  std::string line;
  // Skipped lines are counted too: a record below one comment line is number 2, its true place in
  // the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string text = Trim(StripComment(line));
    if (!text.empty()) lines.push_back({number, text});
  }
  return lines;
}

std::string ToEngineText(const std::string& utf8, const std::string& file, int line) {
  const std::u16string wide = platform::Utf8ToUtf16(utf8);
  std::string out;
  for (char16_t unit : wide) {
    char ansi = ConvertWideCharToAnsi(unit);
    char oem = ansi;
    ConvertAnsiToOemN(32, &ansi, &oem, 1);
    // A character the code pages lack comes back as something else.
    char back = oem;
    ConvertOemToAnsiN(32, &oem, &back, 1);
    if (unit == 0 || ConvertAnsiCharToWide(static_cast<unsigned char>(back), 32) != unit)
      throw CSourceError(file, line, "a character has no code page 850 form: " + utf8);
    out += oem;
  }
  return out;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

int64_t ParseNumber(const std::string& text, int64_t low, int64_t high, const std::string& what,
                    const std::string& file, int line) {
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 0);
  // An empty text leaves end on its terminator and would pass as 0, hence its own test. *end
  // catches a tail as in "12x"; errno catches overflow and is cleared above because strtoll does
  // not reset it.
  if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high)
    throw CSourceError(file, line,
                       what + " must be a number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ", not '" + text + "'");
  return value;
}

}  // namespace tables
