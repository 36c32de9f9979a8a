/*
 * Reads an input whole into a byte string, decodes it to UTF-16 and measures its paragraphs, so
 * that adding each length to a position steps through the text.
 */
#include "tools/translate/input_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "app/formats/document_formats.h"

namespace {

constexpr int16_t kWesternLanguage = 1;  // Windows-1252

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\f'; }

}  // namespace

bool ReadInputBytes(const std::string& file, std::string* bytes) {
  bytes->clear();
  int fd = STDIN_FILENO;
  if (file != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return false;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
  }
  // Whole blocks, not the stream library's character at a time.
  char block[1 << 16];
  ssize_t got;
  // Zero ends the loop at the end of the input. An interrupted read is tried again; another error
  // leaves got negative, so the result is false though bytes may hold a part.
  while ((got = ::read(fd, block, sizeof block)) != 0) {
    if (got > 0)
      bytes->append(block, static_cast<size_t>(got));
    else if (errno != EINTR)
      break;
  }
  if (fd != STDIN_FILENO) ::close(fd);
  return got == 0;
}

std::u16string DecodeInput(std::string_view bytes, size_t* firstBadLine) {
  return formats::DecodePlainText(bytes, kWesternLanguage, firstBadLine);
}

size_t ParagraphLength(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && !IsLineEnd(text[i])) ++i;
  if (i == text.size()) return i;
  // CR LF is one line end: "a\r\nb" gives 3, not 2.
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  return i + 1;
}

bool EndsLine(std::u16string_view text) { return !text.empty() && IsLineEnd(text.back()); }
