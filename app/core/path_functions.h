// Folder and file names as the device programs build them, and text widened
// or narrowed byte by byte. Host text is UTF-16 (char16_t); these functions do
// no code-page conversion (that is the language library's work).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/utf.h"

// Appends "\" unless the path is empty or already ends with "\" or "/".
void EnsureTrailingSlash(std::u16string& path);
// EnsureTrailingSlash, then the part; answers the path.
std::u16string& AppendPathPart(std::u16string& path, std::u16string_view part);
// A copy of path with the part appended.
std::u16string JoinPath(std::u16string_view path, std::u16string_view part);
// The path without a final "\" or "/", except for paths shorter than 2
// characters, paths of exactly 3 characters (a drive root such as "X:\") and
// paths with ':' as second character, which come back unchanged.
std::u16string StripTrailingSlash(std::u16string_view path);

// Unit i = byte i zero-extended (WidenBytes), byte i = low 8 bits of unit i
// (NarrowChars), for n positions, no terminator. The String forms run to the
// source terminator and terminate the destination.
void WidenBytes(const char* bytes, WCHAR* units, size_t n);
void NarrowChars(const WCHAR* units, char* bytes, size_t n);
void WidenString(const char* bytes, WCHAR* units);
void NarrowString(const WCHAR* units, char* bytes);
