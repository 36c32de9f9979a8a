// Profile files of the desktop ("name.ini": [Section] and key=value lines), in
// place of the desktop's private-profile functions. The installer reads its
// "setup.ini" through it and the device layer its "device.ini".
//
// Text is UTF-8 (the desktop's 8-bit code page on this machine). Section and
// key names compare without regard to ASCII letter case; the first of two equal
// keys wins. Lines end with LF or CR LF; a line whose first non-blank character
// is ';' or '#' is a comment. A value is the text after the first '=', trimmed
// of blanks and tabs, with one pair of enclosing double quotation marks taken
// off. Nothing here throws except std::bad_alloc.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CIniFile {
 public:
  // Parses text; lines that are neither a section, a key nor a comment are
  // ignored, as the desktop does.
  static CIniFile Parse(std::string_view text);
  // False when the file cannot be read (it is then left empty).
  static bool Load(const std::filesystem::path& file, CIniFile* out);

  // The value, or nothing when the section or the key is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback = {}) const;
  // The leading decimal integer of the value (an optional sign, then digits;
  // 0 when there are none); `fallback` only when the key is missing. Values
  // beyond 32 bits are clamped.
  long GetInt(std::string_view section, std::string_view key, long fallback) const;

 private:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
  };
  std::vector<Entry> entries_;
};

// The leading decimal integer of a text as GetInt reads it.
long ParseLeadingInt(std::string_view text);

}  // namespace platform
