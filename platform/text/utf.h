// Host text is UTF-16 in char16_t units (never wchar_t, which is 32 bits here);
// Linux's edges (files, command line, terminal) speak UTF-8.
#pragma once

#include <string>
#include <string_view>

using WCHAR = char16_t;

namespace platform {

// Malformed input (a stray continuation byte, a lone surrogate, an overlong or
// cut sequence) becomes U+FFFD; nothing is dropped silently.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Whether the bytes are well-formed UTF-8 (no overlong form, surrogate or
// value past U+10FFFF); an empty text is.
bool IsValidUtf8(std::string_view bytes);

// Length of a NUL-terminated UTF-16 text.
size_t WideLength(const char16_t* text);

}  // namespace platform
