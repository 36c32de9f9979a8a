#include "tools/translate/input_text.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace {

constexpr int16_t kWesternLanguage = 1;  // Windows-1252

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\f'; }

std::u16string DecodeWindows1252(std::string_view line) {
  std::u16string text;
  text.reserve(line.size());
  for (char byte : line) text += ConvertAnsiCharToWide(static_cast<unsigned char>(byte), kWesternLanguage);
  return text;
}

}  // namespace

bool ReadInputBytes(const std::string& file, std::string* bytes) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    if (std::cin.bad()) return false;
  } else {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text << in.rdbuf();
    if (in.bad()) return false;
  }
  *bytes = text.str();
  return true;
}

std::u16string DecodeInput(std::string_view bytes, size_t* firstBadLine) {
  *firstBadLine = 0;
  std::u16string text;
  text.reserve(bytes.size());
  size_t number = 1;
  for (size_t start = 0; start < bytes.size(); ++number) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    std::string_view line = bytes.substr(start, end - start);
    if (platform::IsValidUtf8(line)) {
      text += platform::Utf8ToUtf16(line);
    } else {
      text += DecodeWindows1252(line);
      if (*firstBadLine == 0) *firstBadLine = number;
    }
    start = end;
  }
  if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);
  return text;
}

size_t ParagraphLength(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && !IsLineEnd(text[i])) ++i;
  if (i == text.size()) return i;
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  return i + 1;
}

bool EndsLine(std::u16string_view text) { return !text.empty() && IsLineEnd(text.back()); }
