// Rich text written: the rich-text document of the .rtf format and the
// Pocket Word frame of the .pwd format, both escaped for RTF.
#include "app/formats/document_formats.h"
#include "app/formats/formats_internal.h"

namespace formats {
namespace {

struct CodePageWords {
  std::string_view ansicpg, deflang, fcharset;
};
constexpr CodePageWords kWestern{"1252", "1033", "0"};
constexpr CodePageWords kCyrillic{"1251", "1049", "204"};

const CodePageWords& WordsFor(int16_t language) {
  return PageLanguage(language) == 2 ? kCyrillic : kWestern;
}

const char* kHex = "0123456789abcdef";

// ASCII as is, the three reserved characters escaped, a tab as \tab, and any
// other character as \uN (N signed 16-bit) followed by its byte in the
// declared code page, or '?', for readers without Unicode (\uc1).
void AppendRtfText(std::string& out, std::u16string_view text, int16_t language) {
  for (const char16_t unit : text) {
    if (unit == u'\\' || unit == u'{' || unit == u'}') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit == u'\t') {
      out += "\\tab ";
    } else if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else if (unit >= 0x80) {
      out += "\\u" + std::to_string(static_cast<int16_t>(unit));
      unsigned char byte = 0;
      if (EncodeUnitIn(unit, language, byte)) {
        out += "\\'";
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
      } else {
        out += '?';
      }
    }
  }
}

}  // namespace

std::string BuildPocketWordRtf(std::u16string_view text, int16_t language) {
  const CodePageWords& words = WordsFor(language);
  std::string out = "{\\pwd2\\ansi\\ansicpg";
  out += words.ansicpg;
  out += "\\deff0\\deflang";
  out += words.deflang;
  out += "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}}\r\n";
  out += "{\\colortbl ;\\red0\\green0\\blue0;}\r\n";
  out += "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 ";
  for (std::u16string_view paragraph : SplitParagraphs(text)) {
    AppendRtfText(out, paragraph, language);
    out += "\r\n\\par ";
  }
  out += "\r\n}\r\n";
  return out;
}

std::string BuildRichText(std::u16string_view text, int16_t language) {
  const CodePageWords& words = WordsFor(language);
  std::string out = "{\\rtf1\\ansi\\ansicpg";
  out += words.ansicpg;
  out += "\\deff0\\deflang";
  out += words.deflang;
  out += "{\\fonttbl{\\f0\\fswiss\\fcharset";
  out += words.fcharset;
  out += " Tahoma;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = std::min(text.find_first_of(u"\r\n", i), text.size());
    AppendRtfText(out, text.substr(i, end - i), language);
    if (end == text.size()) break;
    out += "\\par\r\n";
    i = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 1 : 0);
  }
  out += "\r\n}\r\n";
  return out;
}

}  // namespace formats
