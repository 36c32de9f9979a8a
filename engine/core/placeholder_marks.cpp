/*
 * Recognizes, builds and parses the marks for protected text, keeping no state between calls.
 * Narrow and wide text go through the same templates, so both follow one rule for prefixes and
 * case. The marker searches are content with a bare prefix; FindPlaceholderToken steps from one
 * such hit to the next until a number and "X" follow, which is the form MakePlaceholder writes.
 * The numbered marker has a separate parser that does compare case.
 */
#include "engine/core/placeholder_marks.h"

#include <cctype>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/reserved_words.h"
#include "engine/core/text_utils.h"

namespace zelvo {

namespace {

constexpr char kMarkerLead[] = "ZQYW";
constexpr int kMarkerLeadLength = 4;
constexpr int kMarkerNumberMax = 1000000;  // more digits than any table holds
constexpr int kPlaceholderNumberMax = 100000000;  // keeps the parse from wrapping

bool IsDigitW(char16_t c) { return c >= u'0' && c <= u'9'; }

// A placeholder at p: at least one digit behind the prefix, then "X".
bool ReadPlaceholder(const std::u16string& text, size_t p, int* number, int* length) {
  size_t k = p + kPlaceholderPrefixLength;
  int n = 0;
  while (k < text.size() && IsDigitW(text[k])) {
    // n is below 100000000 before each step, so it ends at 999999999 at most and fits an int.
    // Further digits only lengthen the token.
    if (n < kPlaceholderNumberMax) n = n * 10 + (text[k] - u'0');
    ++k;
  }
  // The outputs are written only for a whole token: "AZJQ12X" gives number 12 and length 7.
  if (k == p + kPlaceholderPrefixLength || k >= text.size() || text[k] != u'X') return false;
  *number = n;
  *length = static_cast<int>(k - p) + 1;
  return true;
}

template <class Char>
char16_t FoldAscii(Char c) {
  // Going through the unsigned type keeps a negative char from being sign-extended: byte E9
  // becomes 00E9, not FFE9.
  const char16_t u = static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(c));
  return (u >= u'a' && u <= u'z') ? static_cast<char16_t>(u - u'a' + u'A') : u;
}

template <class Char>
bool StartsWithPrefix(const Char* text, size_t length) {
  if (length < kPlaceholderPrefixLength) return false;
  for (const char* prefix : {"AZJQ", "ZAJQ"}) {
    int i = 0;
    while (i < kPlaceholderPrefixLength && FoldAscii(text[i]) == char16_t(prefix[i])) ++i;
    if (i == kPlaceholderPrefixLength) return true;
  }
  return false;
}

template <class Char>
int FindPrefix(const Char* text, size_t length) {
  // The signed length keeps a short text from wrapping. "AZJQ" alone gives -1, "AZJQ1" gives 0.
  for (int p = 0; p < static_cast<int>(length) - kPlaceholderPrefixLength; ++p)
    if (StartsWithPrefix(text + p, length - size_t(p))) return p;
  return -1;
}

}  // namespace

// Only the prefix is read: the text may run on for a whole window.
bool IsPlaceholderMarker(const char* text) { return StartsWithPrefix(text, strnlen(text, kPlaceholderPrefixLength)); }

bool IsPlaceholderMarkerW(const WCHAR* text) { return StartsWithPrefix(text, platform::WideLength(text)); }

int FindPlaceholderMarker(const char* text) { return FindPrefix(text, std::strlen(text)); }

int FindPlaceholderMarkerW(const WCHAR* text) { return FindPrefix(text, platform::WideLength(text)); }

const char16_t* PlaceholderPrefixFor(const std::u16string& text) {
  return (!text.empty() && IsVowelW(text[0])) ? u"AZJQ" : u"ZAJQ";
}

std::u16string MakePlaceholder(const std::u16string& text, int n) {
  std::u16string token = PlaceholderPrefixFor(text);
  for (char digit : std::to_string(n)) token += char16_t(digit);
  token += u'X';
  return token;
}

bool FindPlaceholderToken(const std::u16string& text, size_t from, size_t* position, int* number,
                          int* length) {
  while (from < text.size()) {
    const int found = FindPlaceholderMarkerW(text.c_str() + from);
    if (found < 0) return false;
    const size_t p = from + size_t(found);
    if (ReadPlaceholder(text, p, number, length)) {
      *position = p;
      return true;
    }
    // Resumes one character on, so in "AZJQAZJQ5X" the token at 4 is still found.
    from = p + 1;
  }
  return false;
}

// "ZQYW12Pabc def" gives 12 and copies "abc"; without a blank the text runs to the end of the
// string.
int ParseNumberedMarker(const char* text, char* out, int outMax) {
  // Asked at every word start of every window copy: the first letter decides most.
  if (text[0] != kMarkerLead[0] || std::strncmp(text, kMarkerLead, kMarkerLeadLength) != 0) return -1;
  const char* p = text + kMarkerLeadLength;
  int number = 0;
  const char* digits = p;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    if (number < kMarkerNumberMax) number = number * 10 + (*p - '0');
    ++p;
  }
  if (p == digits || *p != 'P') return -1;
  ++p;
  if (out != nullptr) {
    const char* blank = std::strchr(p, ' ');
    const int length = blank != nullptr ? static_cast<int>(blank - p) : static_cast<int>(std::strlen(p));
    CopySubstring(p, 0, length, out, outMax);
  }
  return number;
}

}  // namespace zelvo
