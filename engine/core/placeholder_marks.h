// The marks that stand for protected text in engine and host text.
//
// Placeholder: "AZJQ" or "ZAJQ" (A-Z compared without case), the number of
// the protected piece in decimal, then "X" ("X#" inside the translation text
// of a reserved-word entry). It begins with the vowel A when the protected
// text begins with a vowel, so the analysis treats it like the text it hides.
// Numbered marker: "ZQYW", at least one digit, "P", then a text up to the next
// blank; the window copy and the tokenizer keep it as one unit.
#pragma once

#include <string>

#include "platform/text/utf.h"

namespace zelvo {

constexpr int kPlaceholderPrefixLength = 4;

// True when text has at least 4 characters and begins with a placeholder
// prefix.
bool IsPlaceholderMarker(const char* text);
bool IsPlaceholderMarkerW(const WCHAR* text);

// The first 0-based position p < length - 4 where a placeholder prefix
// begins; -1 when none.
int FindPlaceholderMarker(const char* text);
int FindPlaceholderMarkerW(const WCHAR* text);

// The prefix a placeholder for `text` gets: "AZJQ" when its first character
// is a vowel (IsVowelW), else "ZAJQ" (also for an empty text).
const char16_t* PlaceholderPrefixFor(const std::u16string& text);

// A placeholder token for piece n: prefix + n + "X".
std::u16string MakePlaceholder(const std::u16string& text, int n);

// The first whole placeholder token (prefix, at least one digit, "X") at or
// after from: its position, number and length. A prefix without a number
// behind it is ordinary text and is passed over.
bool FindPlaceholderToken(const std::u16string& text, size_t from, size_t* position, int* number,
                          int* length);

// For a numbered marker at the start of text: its number, with the text after
// "P" up to the first blank copied into out (at most outMax characters; out
// may be null). -1 for anything else.
int ParseNumberedMarker(const char* text, char* out = nullptr, int outMax = 0);

}  // namespace zelvo
