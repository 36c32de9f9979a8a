// Plain 8-bit text and the line structure of a text.
#include <algorithm>

#include "app/formats/document_formats.h"
#include "app/formats/formats_internal.h"
#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace formats {

std::u16string DecodeCodePageText(std::string_view bytes, int16_t language) {
  const size_t end = std::min(bytes.find('\0'), bytes.size());
  // The desktop's own text is UTF-8; what is not, is the handheld's code page.
  std::string_view utf8 = bytes.substr(0, end);
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  if (platform::IsValidUtf8(utf8)) return platform::Utf8ToUtf16(utf8);
  std::u16string text(end, u'\0');
  for (size_t i = 0; i < end; ++i)
    text[i] = ConvertAnsiCharToWide(static_cast<unsigned char>(bytes[i]), language);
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
