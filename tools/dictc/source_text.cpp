/*
 * Turns the raw bytes of source files into lines, words, numbers and engine text, and reads and
 * writes whole files. ReadSourceLines drops comments and outer blanks, SplitKeyword cuts a line
 * into its first word and the rest, and DecodeText resolves escapes while AppendUtf8 converts the
 * stretches between them, one UTF-16 unit at a time. Failure is a false result, with the reason in
 * *error where there is such a parameter. No state is kept between calls.
 */
#include "tools/dictc/source_text.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace dictc {

namespace {

constexpr int16_t kSpanish = 32;

// The line without its comment ('#' outside quotes).
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Inside quotes a backslash takes the next character with it, so \" does not close the text:
    // in "a\"#b" the '#' is still quoted and stays.
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One UTF-16 unit as its code page 850 byte; false when there is none.
bool UnitToOem(char16_t unit, char* out) {
  // ASCII bytes are the same in code page 850 and need no table. NUL is refused.
  if (unit < 0x80) {
    *out = static_cast<char>(unit);
    return unit != 0;
  }
  char ansi = ConvertWideCharToAnsi(unit);
  char oem = 0, back = 0;
  ConvertAnsiToOemN(kSpanish, &ansi, &oem, 1);
  ConvertOemToAnsiN(kSpanish, &oem, &back, 1);
  *out = oem;
  return ConvertAnsiCharToWide(static_cast<unsigned char>(back), kSpanish) == unit;
}

bool AppendUtf8(std::string_view utf8, std::string* out, std::string* error) {
  for (char16_t unit : platform::Utf8ToUtf16(utf8)) {
    char byte;
    if (unit == 0xFFFD) {
      *error = "malformed UTF-8";
      return false;
    }
    if (!UnitToOem(unit, &byte)) {
      char hex[8];
      snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
      *error = std::string("character U+") + hex + " has no code page 850 byte (write it as \\xHH)";
      return false;
    }
    out->push_back(byte);
  }
  return true;
}

}  // namespace

void CDiagnostics::Error(const std::string& file, int line, const std::string& message) {
  messages_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

bool ReadSourceLines(const std::string& path, std::vector<SourceLine>* lines, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  // Cleared after the file has opened, so a file that cannot be read leaves the caller's old lines
  // in place.
  lines->clear();
  std::string line;
  // Blank and comment lines are counted too, so that reports give the line an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // Binary mode keeps the '\r' of a CRLF file, and Trim does not take it for a blank.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view text = Trim(StripComment(line));
    if (!text.empty()) lines->push_back({number, std::string(text)});
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// Both results are views into the caller's text and must not outlive it. Blanks inside the rest
// are kept: "entry  a  b" gives "entry" and "a  b".
std::pair<std::string_view, std::string_view> SplitKeyword(std::string_view line) {
  line = Trim(line);
  size_t blank = line.find_first_of(" \t");
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), Trim(line.substr(blank))};
}

bool DecodeText(std::string_view source, std::string* out, std::string* error) {
  out->clear();
  bool quoted = !source.empty() && source.front() == '"';
  if (quoted) {
    // The size test comes first: a lone quote is its own first and last character, and size() - 2
    // would wrap around.
    if (source.size() < 2 || source.back() != '"' || source[source.size() - 2] == '\\') {
      *error = "a quoted text must end with a quote";
      return false;
    }
    source = source.substr(1, source.size() - 2);
  }
  // Start of the stretch not yet copied to *out.
  size_t plain = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] != '\\') continue;
    if (!AppendUtf8(source.substr(plain, i - plain), out, error)) return false;
    char next = i + 1 < source.size() ? source[i + 1] : 0;
    if (next == '\\' || (quoted && next == '"')) {
      out->push_back(next);
      plain = i + 2;
    } else if (next == 'x' && i + 3 < source.size() && HexValue(source[i + 2]) >= 0 &&
               HexValue(source[i + 3]) >= 0) {
      // The byte goes in as it is, without the code page check: \xAA is 10 * 16 + 10 = 170.
      out->push_back(static_cast<char>(HexValue(source[i + 2]) * 16 + HexValue(source[i + 3])));
      plain = i + 4;
    } else {
      *error = "unknown escape (use \\xHH, \\\\ or \\\")";
      return false;
    }
    i = plain - 1;
  }
  return AppendUtf8(source.substr(plain), out, error);
}

bool ParseInteger(std::string_view text, long lo, long hi, long* out) {
  long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" fails on end; empty and
  // overflowing texts fail on ec. *out is then untouched.
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
  *out = value;
  return true;
}

std::string ToHostAnsi(std::string_view utf8) {
  std::string out;
  for (char16_t unit : platform::Utf8ToUtf16(utf8)) out.push_back(ConvertWideCharToAnsi(unit));
  return out;
}

bool ReadFile(const std::string& path, std::string* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return (*error = path + ": cannot be read", false);
  std::ostringstream text;
  text << in.rdbuf();
  *out = text.str();
  return true;
}

bool WriteFile(const std::string& path, const std::string& text, std::string* error) {
  const std::string temporary = path + ".part";
  {
    // The inner scope closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors of buffered writes while the file at path is still the old
    // one.
    if (!out.flush()) return (*error = temporary + ": cannot be written", false);
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) return (*error = path + ": " + ec.message(), false);
  return true;
}

}  // namespace dictc
