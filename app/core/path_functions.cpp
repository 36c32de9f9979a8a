/*
 * Joins and trims UTF-16 paths and changes text between 8-bit and 16-bit units one position at a
 * time, with JoinPath and AppendPathPart sharing one separator rule.
 */
#include "app/core/path_functions.h"

#include <cstring>

namespace {

bool IsSlash(char16_t c) { return c == u'\\' || c == u'/'; }

}  // namespace

void EnsureTrailingSlash(std::u16string& path) {
  if (!path.empty() && !IsSlash(path.back())) path.push_back(u'\\');
}

std::u16string& AppendPathPart(std::u16string& path, std::u16string_view part) {
  // This may reallocate path, so part must not view path's own characters.
  EnsureTrailingSlash(path);
  path.append(part);
  return path;
}

std::u16string JoinPath(std::u16string_view path, std::u16string_view part) {
  std::u16string joined(path);
  return AppendPathPart(joined, part);
}

std::u16string StripTrailingSlash(std::u16string_view path) {
  // The size test comes first, so path[1] is never read from a shorter path; "X:\Data\" keeps its
  // final slash.
  bool keep = path.size() < 2 || path.size() == 3 || path[1] == u':';
  if (keep || !IsSlash(path.back())) return std::u16string(path);
  return std::u16string(path.substr(0, path.size() - 1));
}

void WidenBytes(const char* bytes, WCHAR* units, size_t n) {
  // Without the unsigned cast a signed char 0xE9 would widen to 0xFFE9.
  for (size_t i = 0; i < n; ++i) units[i] = static_cast<unsigned char>(bytes[i]);
}

void NarrowChars(const WCHAR* units, char* bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(units[i] & 0xFF);
}

void WidenString(const char* bytes, WCHAR* units) {
  size_t n = std::strlen(bytes);
  WidenBytes(bytes, units, n);
  units[n] = 0;
}

void NarrowString(const WCHAR* units, char* bytes) {
  size_t n = platform::WideLength(units);
  NarrowChars(units, bytes, n);
  bytes[n] = 0;
}
