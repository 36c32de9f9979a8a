// Plain 8-bit text and the line structure of a text.
#include <algorithm>

#include "app/formats/document_formats.h"
#include "app/formats/formats_internal.h"
#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace formats {

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// UTF-16 after its byte-order mark; an odd byte at the end becomes U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2 + 1);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  if (bytes.size() % 2) text += u'\uFFFD';
  return text;
}

}  // namespace

std::u16string DecodePlainText(std::string_view bytes, int16_t language, size_t* firstBadLine) {
  if (firstBadLine) *firstBadLine = 0;
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF"))
    return DecodeUtf16(bytes.substr(2), bytes[0] == '\xFE');
  if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // The desktop's own text is UTF-8; a line that is not is the handheld's
  // code page, so one stray byte costs no other line its letters.
  std::u16string text;
  text.reserve(bytes.size());
  size_t number = 1;
  for (size_t start = 0; start < bytes.size(); ++number) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(start, end - start);
    if (platform::IsValidUtf8(line)) {
      text += platform::Utf8ToUtf16(line);
    } else {
      for (char byte : line) text += ConvertAnsiCharToWide(static_cast<unsigned char>(byte), language);
      if (firstBadLine && *firstBadLine == 0) *firstBadLine = number;
    }
    start = end;
  }
  return text;
}

std::string EncodeCodePageText(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

bool EncodeUnitIn(char16_t unit, int16_t language, unsigned char& byte) {
  byte = static_cast<unsigned char>(ConvertWideCharToAnsi(unit));
  // The library picks the code page by the unit's own script; the byte counts
  // only when the page's code page reads it back as the same character.
  return ConvertAnsiCharToWide(byte, PageLanguage(language)) == unit;
}

std::vector<std::u16string_view> SplitParagraphs(std::u16string_view text) {
  std::vector<std::u16string_view> paragraphs;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    paragraphs.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    const bool pair = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    start = end + (pair ? 2 : 1);
  }
  if (paragraphs.empty()) paragraphs.push_back(text.substr(0, 0));
  return paragraphs;
}

std::u16string NormalizeLineEnds(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r') {
      out += text[i];
      continue;
    }
    out += u'\n';
    if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return out;
}

}  // namespace formats
