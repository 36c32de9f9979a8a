// The phrase operations' text handling: the cut of a phrase into placeholder
// markers and plain pieces, and the four characters the engine maps itself
// between host text (UTF-16) and engine text.
#pragma once

#include <cstddef>
#include <string>

namespace en_es {

class CEngine;

// The engine byte of U+2026, U+2116, U+00A3 and U+20AC (0xC1, 0xFC, 0xDA,
// 0xC8); 0 for every other unit.
unsigned char PrivateCodeOf(char16_t unit);
// The reverse; 0 for every other byte.
char16_t WideOfPrivateCode(unsigned char byte);

// Length of the next piece of rest: all of it when it holds no placeholder
// marker ("AZJQ" or "ZAJQ" starting before its last four characters), the
// text before a later marker, or a marker through the first 'X' from its
// fifth character on (the rest of the text when no 'X' follows). 0 for a rest
// that starts with a marker and has fewer than 6 characters: the cut ends.
size_t SplitNextCodedPiece(const char* rest);

// Markers stay as they are; every other piece goes through CopyShortText.
std::string TranslatePhraseText(CEngine* engine, const char* text);

}  // namespace en_es
