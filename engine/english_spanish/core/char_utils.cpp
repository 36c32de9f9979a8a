// Character and text operations of engine text. Bytes above 0x7F are written
// in hexadecimal (code page 850).
#include "engine/english_spanish/core/char_utils.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/core/char_class.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/framework_names.h"
#include "platform/kelds40/kelds40.h"

namespace en_es {
namespace {

// Works on single characters and on NUL-terminated or fixed-length engine text through constant
// tables, with no state kept between calls. Character tests look a byte up in a short set and
// answer its 1-based place, and the pairing of quotes and brackets uses that place as an index
// into the partner set. Copying and replacing functions bound the length before they write and put
// the terminator last. The engine pointer is mostly unused; only the count of opening marks before
// a word reads engine data through it.
struct CasePair {
  uint8_t lower;
  uint8_t upper;
};

// a-acute e-acute i-acute n-tilde o-acute u-acute u-diaeresis.
constexpr CasePair kSpanishCase[] = {{0xA0, 0xB5}, {0x82, 0x90}, {0xA1, 0xD6}, {0xA4, 0xA5},
                                     {0xA2, 0xE0}, {0xA3, 0xE9}, {0x81, 0x9A}};
static_assert(std::size(kSpanishCase) == 7);

struct AccentMap {
  uint8_t from;
  char to;
};

// Found by a linear scan on the from byte. 0xA0, 0x82 and 0x90 have entries, while 0xA1 to 0xA4
// have none and so pass through StripAccent unchanged.
constexpr AccentMap kAccents[] = {
    {0x80, 'C'}, {0x81, 'u'}, {0x96, 'u'}, {0x97, 'u'}, {0x82, 'e'}, {0x88, 'e'}, {0x89, 'e'},
    {0x8A, 'e'}, {0x83, 'a'}, {0x84, 'a'}, {0x85, 'a'}, {0xA0, 'a'}, {0x87, 'c'}, {0x8B, 'i'},
    {0x8C, 'i'}, {0x8E, 'A'}, {0xB6, 'A'}, {0xB7, 'A'}, {0x90, 'E'}, {0xD2, 'E'}, {0xD3, 'E'},
    {0xD4, 'E'}, {0x93, 'o'}, {0x94, 'o'}, {0x9A, 'U'}, {0xEA, 'U'}, {0xEB, 'U'}, {0xD7, 'I'},
    {0xD8, 'I'}, {0xE2, 'O'},
};
static_assert(std::size(kAccents) == 30);

// Code page 866 capitals: A E IO I O U Y E YU YA.
constexpr char kCyrillicVowels[] = "\x80\x85\xF0\x88\x8E\x93\x9B\x9D\x9E\x9F";

// Order matters in the quote and bracket sets: an opener and its closer stand at the same place in
// their two strings, so a change to one string needs the same change in the other.
constexpr char kQuotes[] = "\"'`";
constexpr char kClosingQuotes[] = "\"'";
constexpr char kBrackets[] = "()<>[]{}";
constexpr char kOpeningBrackets[] = "(<[{";
constexpr char kClosingBrackets[] = ")>]}";
constexpr char kOpenMarks[] = "('{`[\"<";

// The zero test is needed because strchr also finds the terminator, which would give NUL a place
// one past the set.
int PlaceIn(const char* set, char ch) {
  if (ch == 0) return 0;
  const char* at = std::strchr(set, ch);
  return at == nullptr ? 0 : int(at - set) + 1;
}

constexpr int kCodeLength = 1536;
// Counts characters without the terminator, so targets of CopyText and AppendText need 128 bytes.
constexpr size_t kTextMax = 127;

}  // namespace

char ToUpperCp850(CEngine* /*engine*/, char ch) {
  // Taken as unsigned because a plain char above 0x7F may be negative and would then never equal a
  // table byte.
  uint8_t b = uint8_t(ch);
  for (const CasePair& p : kSpanishCase)
    if (p.lower == b) return char(p.upper);
  return (CharClassOf(ch) & CHAR_BASIC_LOWER) ? char(b - 32) : ch;
}

char ToLowerCp850(CEngine* /*engine*/, char ch) {
  uint8_t b = uint8_t(ch);
  if (CharClassOf(ch) & CHAR_BASIC_UPPER) return char(b + 32);
  for (const CasePair& p : kSpanishCase)
    if (p.upper == b) return char(p.lower);
  return ch;
}

int IsApostrophe(CEngine*, char ch) { return ch == '\'' || uint8_t(ch) == 0xC2; }
int IsLetterS(CEngine*, char ch) { return ch == 'S' || ch == 's'; }
int IsPossessiveLetter(CEngine* engine, char ch) { return IsLetterS(engine, ch); }
int IsAmpOrHash(CEngine*, char ch) { return ch == '&' || ch == '#'; }

int IsQuoteChar(CEngine*, char ch) { return PlaceIn(kQuotes, ch); }
int IsBracketChar(CEngine*, char ch) { return PlaceIn(kBrackets, ch); }
int IsQuoteMark(CEngine*, char ch) { return PlaceIn(kQuotes, ch); }
int IsOpeningBracket(CEngine*, char ch) { return PlaceIn(kOpeningBrackets, ch); }
int IsClosingQuote(CEngine*, char ch) { return PlaceIn(kClosingQuotes, ch); }
int IsClosingBracket(CEngine*, char ch) { return PlaceIn(kClosingBrackets, ch); }

// The closing-quote set is shorter than the opening one: the backquote's
// place reads the terminator, so its partner is 0.
char GetMatchingPunct(CEngine* engine, char ch) {
  if (int k = IsQuoteMark(engine, ch)) return kClosingQuotes[k - 1];
  if (int k = IsClosingQuote(engine, ch)) return kQuotes[k - 1];
  // For '[' the place is 3, and index 2 of the closing set is ']'.
  if (int k = IsOpeningBracket(engine, ch)) return kClosingBrackets[k - 1];
  if (int k = IsClosingBracket(engine, ch)) return kOpeningBrackets[k - 1];
  return ch;
}

char StripAccent(char ch) {
  for (const AccentMap& a : kAccents)
    if (a.from == uint8_t(ch)) return a.to;
  return ch;
}

int IsCharInSet(char ch, const char* set) {
  return ch != 0 && set != nullptr && std::strchr(set, ch) != nullptr;
}

int IsVowelLetter(char ch, int mode) {
  // Upper-casing comes first, so the vowel set needs capitals only.
  if (mode == 0) return IsCharInSet(StripAccent(ToUpperChar(ch, CASE_MODE_CP850)), "AOUIEY");
  if (mode == 1) return IsCharInSet(ToUpperChar(ch, CASE_MODE_CP866), kCyrillicVowels);
  return 0;
}

// At most bufferLength - 1 characters, so that the terminator stays inside.
void CopySubstring(const char* text, int16_t start, int16_t count, char* buffer,
                   int16_t bufferLength) {
  if (buffer == nullptr || bufferLength < 1) return;
  // Cleared before the checks, so a refused copy leaves an empty text; text and buffer must
  // therefore not overlap.
  buffer[0] = 0;
  if (text == nullptr || count <= 0 || start < 0) return;
  size_t length = std::strlen(text);
  if (size_t(start) >= length) return;
  size_t n = length - size_t(start);
  if (n > size_t(count)) n = size_t(count);
  // With "abcdef", start 2, count 10 and bufferLength 4, n goes from 4 to 3 and the buffer gets
  // "cde".
  if (n > size_t(bufferLength - 1)) n = size_t(bufferLength - 1);
  std::memcpy(buffer, text + start, n);
  buffer[n] = 0;
}

// The scan stops at max, so text needs no terminator within its first max characters. A null text
// or a max of 0 or less gives an empty buffer.
void CopyString(const char* text, char* buffer, int16_t max) {
  if (buffer == nullptr) return;
  size_t n = 0;
  if (text != nullptr && max > 0) {
    while (n < size_t(max) && text[n] != 0) ++n;
    std::memcpy(buffer, text, n);
  }
  buffer[n] = 0;
}

void CopyBytes(const void* source, void* destination, int16_t length) {
  if (length > 0) std::memmove(destination, source, size_t(length));
}

void CopyCode(const char* source, char* destination) {
  std::memmove(destination, source, kCodeLength);
}

// Compares raw bytes and does not stop at a zero byte, so both arguments must be readable for the
// whole compared length.
int CodeHeadEquals(const char* a, const char* b, int16_t length) {
  if (length <= 0) return 0;
  int n = length > kCodeLength ? kCodeLength : length;
  return std::memcmp(a, b, size_t(n)) == 0;
}

int16_t FindTab(CEngine*, const char* text) {
  const char* at = std::strchr(text, '\t');
  return at == nullptr ? int16_t(-1) : int16_t(at - text + 1);
}

// The result is built apart from the text, so inserted replacements are not searched again: "aa"
// with "a" replaced by "aa" gives "aaaa".
int ReplaceAllText(char* text, const char* pattern, const char* replacement,
                   int16_t bufferLength) {
  std::string result;
  size_t patternLength = std::strlen(pattern);
  const char* rest = text;
  // An empty pattern would match at rest without moving it, and the loop would not end.
  if (patternLength > 0) {
    while (const char* hit = std::strstr(rest, pattern)) {
      result.append(rest, size_t(hit - rest));
      result.append(replacement);
      rest = hit + patternLength;
    }
  }
  result.append(rest);
  // The terminator needs a byte too: a bufferLength of 5 admits at most 4 characters.
  if (bufferLength <= 0 || result.size() >= size_t(bufferLength)) return 0;
  std::memcpy(text, result.c_str(), result.size() + 1);
  return 1;
}

int CompareStrings(const char* a, const char* b) {
  int c = std::strcmp(a, b);  // strcmp orders by unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int EqualStrings(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void FillChars(char* text, char ch) {
  for (; *text != 0; ++text) *text = ch;
}

void AnsiToWideN(const char* text, char16_t* wide, int16_t count) {
  if (wide == nullptr || count <= 0) return;
  std::memset(wide, 0, sizeof(char16_t) * size_t(count));
  ConvertAnsiToWideN(1, text, wide, count);
}

void AnsiToWide(const char* text, char16_t* wide) { ConvertAnsiToWide(1, text, wide); }

void SplitTextToList(const char* text, std::vector<std::string>& list, char separator) {
  list.clear();
  std::string word;
  for (const char* p = text; *p != 0; ++p) {
    char ch = *p;
    if (separator == ' ') {
      if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
        if (!word.empty()) list.push_back(word);
        word.clear();
      } else if (ch == '-') {
        // Pushed without the empty test used for blanks: "a-b" gives "a", "-", "b", but "a - b"
        // gives "a", "", "-", "b".
        list.push_back(word);
        list.push_back("-");
        word.clear();
      } else {
        word += ch;
      }
    } else if (ch == separator) {
      if (!word.empty()) list.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  // The last word has no separator after it and is stored here.
  if (!word.empty()) list.push_back(word);
}

// Walks back from word i - 1 to word 1 and stops at the first word whose code does not begin with
// an opening mark; for i of 1 or less the answer is 0.
int16_t CountOpenBracketsBefore(CEngine* engine, int16_t i) {
  int16_t n = 0;
  for (int16_t j = int16_t(i - 1); j >= 1; --j) {
    if (!IsWordIndex(engine, j) || !IsCharInSet(GetWordCode(engine, j)[0], kOpenMarks)) break;
    ++n;
  }
  return n;
}

const char* PassThroughStub(const char* name) { return name; }
int StubZero2(CEngine*) { return 0; }
int ReturnZeroStub2(CEngine*) { return 0; }
CEngine* IdentityStub(CEngine* engine) { return engine; }
CEngine* IdentityStub2(CEngine* engine, int16_t) { return engine; }
int ReturnTrueStub(CEngine*, const void*) { return 1; }

// The target must hold max + 1 bytes. The terminator is written after the move, so it cannot cut
// an overlapping source short.
void CopyCut(char* target, const char* source, size_t max) {
  const size_t n = strnlen(source, max);
  std::memmove(target, source, n);
  target[n] = '\0';
}

void CopyText(char* target, const char* source) { CopyCut(target, source, kTextMax); }

void AppendText(char* target, const char* source) {
  const size_t used = strnlen(target, kTextMax);
  // As used is at most 127, the subtraction cannot wrap. With 120 characters present and 20 to
  // add, 7 are taken.
  const size_t n = std::min(strnlen(source, kTextMax), kTextMax - used);
  std::memmove(target + used, source, n);
  target[used + n] = '\0';
}

}  // namespace en_es
