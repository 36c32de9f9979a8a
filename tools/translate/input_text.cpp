#include "tools/translate/input_text.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/formats/document_formats.h"

namespace {

constexpr int16_t kWesternLanguage = 1;  // Windows-1252

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\f'; }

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
  return formats::DecodePlainText(bytes, kWesternLanguage, firstBadLine);
}

size_t ParagraphLength(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && !IsLineEnd(text[i])) ++i;
  if (i == text.size()) return i;
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  return i + 1;
}

bool EndsLine(std::u16string_view text) { return !text.empty() && IsLineEnd(text.back()); }
