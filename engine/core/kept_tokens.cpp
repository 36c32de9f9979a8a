// Which tokens are kept as written, and the output pass that restores their
// '&' and '#'.
#include "engine/core/kept_tokens.h"

#include <algorithm>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/word_info_maps.h"

namespace zelvo {

namespace {

// Marks that may open or close a kept token without belonging to it.
constexpr CCharSet kOpeningMarks("\"'([{<`\xAD\xA8\xAE");
constexpr CCharSet kClosingMarks("\"')]}>.,;:!?\xAF");
constexpr CCharSet kMailSigns("._-+");
constexpr CCharSet kPathSigns("/\\.-_~:");

bool IsLetter(char c) { return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER)) != 0; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsLetter(c) || IsAsciiDigit(c); }

bool Contains(const char* text, int length, const char* part) {
  const int n = static_cast<int>(std::strlen(part));
  for (int i = 0; i + n <= length; ++i)
    if (std::memcmp(text + i, part, size_t(n)) == 0) return true;
  return false;
}

bool StartsWithNoCase(const char* text, int length, const char* prefix) {
  const int n = static_cast<int>(std::strlen(prefix));
  if (length < n) return false;
  for (int i = 0; i < n; ++i)
    if (ToLowerChar(text[i], CASE_MODE_CP850) != prefix[i]) return false;
  return true;
}

// name@host.domain, the name and host of letters, digits and . _ - +.
bool IsMailAddress(const char* text, int length) {
  const char* at = static_cast<const char*>(std::memchr(text, '@', size_t(length)));
  if (at == nullptr || at == text) return false;
  const int a = static_cast<int>(at - text);
  bool dot = false;
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    if (i == a) continue;
    if (c == '@') return false;
    if (!IsLetterOrDigit(c) && !kMailSigns.Has(c)) return false;
    if (i > a + 1 && c == '.' && i + 1 < length) dot = true;
  }
  return dot;
}

// /dir/name, ~/name, ./name, ../name, X:\name: letters, digits and path marks.
bool IsPath(const char* text, int length) {
  int slashes = 0;
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == '/' || c == '\\') ++slashes;
    if (!IsLetterOrDigit(c) && !kPathSigns.Has(c)) return false;
  }
  if (length >= 3 && IsLetter(text[0]) && text[1] == ':' && text[2] == '\\') return true;
  if (StartsWithNoCase(text, length, "~/") || StartsWithNoCase(text, length, "./") ||
      StartsWithNoCase(text, length, "../"))
    return length > 2;
  return text[0] == '/' && slashes >= 2 && IsLetterOrDigit(text[1]);
}

// A letter or digit with '&', '#' or "++": "C++", "C#", "#1", "R&D".
bool IsCodeLike(const char* text, int length) {
  bool word = false;
  bool mark = false;
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    if (IsLetterOrDigit(c)) word = true;
    else if (c == '&' || c == '#') mark = true;
    else if (c == '+' && i + 1 < length && text[i + 1] == '+') mark = true;
    // A plus that ends a name ("GTK+").
    else if (c == '+' && i + 1 == length && i > 0 && (CharClassOf(text[i - 1]) & (CHAR_BASIC_LOWER | CHAR_BASIC_UPPER)))
      mark = true;
  }
  return word && mark;
}

// The output characters match the source ones, where '&' and '#' may have
// become '*' and letters may differ in case.
bool SameAsWritten(const char* output, const char* source, int length) {
  for (int i = 0; i < length; ++i) {
    const char o = output[i], s = source[i];
    if (o == s || ((s == '&' || s == '#') && o == '*')) continue;
    if (ToLowerChar(o, CASE_MODE_CP850) != ToLowerChar(s, CASE_MODE_CP850)) return false;
  }
  return true;
}

// Every kept form holds one of these: a tag's '<', an address's ':', '.' or
// '@', a path's slash, a code's '&', '#' or '+'.
bool HoldsKeptMark(const char* text, int length) {
  for (int i = 0; i < length; ++i) {
    switch (text[i]) {
      case '<': case ':': case '.': case '@': case '/': case '\\': case '&': case '#': case '+': return true;
      default: break;
    }
  }
  return false;
}

}  // namespace

int TagLengthAt(const char* text, int length) {
  int i = 0;
  if (length < 3 || text[i++] != '<') return 0;
  if (text[i] == '/') ++i;
  if (i >= length || !(CharClassOf(text[i]) & (CHAR_BASIC_LOWER | CHAR_BASIC_UPPER))) return 0;
  while (i < length && ((CharClassOf(text[i]) & (CHAR_BASIC_LOWER | CHAR_BASIC_UPPER)) || IsAsciiDigit(text[i]))) ++i;
  if (i < length && text[i] == '/') ++i;
  return i < length && text[i] == '>' ? i + 1 : 0;
}

bool IsKeptToken(const char* text, int length) {
  if (length < 2 || !HoldsKeptMark(text, length)) return false;
  if (TagLengthAt(text, length) == length) return true;
  if (Contains(text, length, "://")) return IsLetter(text[0]);
  if (StartsWithNoCase(text, length, "www.")) return length > 4;
  return IsMailAddress(text, length) || IsPath(text, length) || IsCodeLike(text, length);
}

bool FindKeptToken(const char* text, int start, int end, int* keptStart, int* keptEnd) {
  int s = start;
  int e = end;
  // A tag that touches the token ends it.
  for (int i = s + 1; i < e; ++i)
    if (text[i] == '<' && TagLengthAt(text + i, e - i) > 0) e = i;
  while (s < e && kOpeningMarks.Has(text[s])) ++s;
  while (e > s && kClosingMarks.Has(text[e - 1])) --e;
  // A web address keeps a closing slash; a path its leading dot.
  if (!IsKeptToken(text + s, e - s)) return false;
  *keptStart = s;
  *keptEnd = e;
  return true;
}

bool IsQuoteRun(const char* text, int length) {
  if (text == nullptr || length < 2) return false;
  for (int i = 0; i < length; ++i)
    if (text[i] != '"') return false;
  return true;
}

bool KeepsBlankBefore(const char* text, int length, int k) {
  if (k < 0 || k >= length) return false;
  const char c = text[k];
  if (c != '-' && c != '/') return false;
  if ((k > 0 && text[k - 1] == c) || (k + 1 < length && text[k + 1] == c)) return true;
  if (c == '-' && k + 1 < length && IsAsciiDigit(text[k + 1])) return true;
  int e = k;
  while (e < length && text[e] != ' ') ++e;
  int keptStart = 0, keptEnd = 0;
  return FindKeptToken(text, k, e, &keptStart, &keptEnd) && keptStart == k;
}

TagContact TagContactOf(const CWordInfoMaps& maps, const char* source, int sourceLength, int32_t i) {
  TagContact contact;
  int32_t start = 0, length = 0, targetStart = 0, targetLength = 0;
  int16_t dictNumber = 0;
  maps.GetOutputSpan(i, &start, &length, &targetStart, &targetLength, &dictNumber);
  if (source == nullptr || start < 0 || length <= 0 || start + length > sourceLength) return contact;
  // A per-cent sign written against its number counts as well, on that side.
  const bool percent = length == 1 && source[start] == '%' && start > 0 && IsAsciiDigit(source[start - 1]);
  if (!percent && TagLengthAt(source + start, length) != length) return contact;
  contact.tag = true;
  contact.before = start > 0 && source[start - 1] != ' ';
  contact.after = !percent && start + length < sourceLength && source[start + length] != ' ';
  return contact;
}

void RestoreKeptMarks(const CWordInfoMaps& maps, const char* source, int sourceLength, char* output,
                      int outputLength) {
  if (source == nullptr || output == nullptr) return;
  const int32_t n = maps.OutputItemCount();
  for (int32_t i = 0; i < n; ++i) {
    int32_t sourceStart = 0, spanLength = 0, targetStart = 0, targetLength = 0;
    int16_t dictNumber = 0;
    maps.GetOutputSpan(i, &sourceStart, &spanLength, &targetStart, &targetLength, &dictNumber);
    if (sourceStart < 0 || spanLength <= 0 || sourceStart + spanLength > sourceLength) continue;
    // The span may take in the blank or mark before the word.
    const int32_t lo = targetStart > 0 ? targetStart - 1 : 0;
    const int32_t hi = std::min(targetStart + targetLength + 1, int32_t(outputLength));
    // Each blank-delimited piece of the source that holds the marks.
    const char* end = source + sourceStart + spanLength;
    for (const char* piece = source + sourceStart; piece < end;) {
      const char* stop = piece;
      while (stop < end && *stop != ' ') ++stop;
      // The piece, or the kept token inside it; a sentence capital may
      // have changed its first letter.
      int keptStart = 0, keptEnd = 0;
      const bool kept = FindKeptToken(source, int(piece - source), int(stop - source), &keptStart, &keptEnd);
      const char* from = kept ? source + keptStart : piece;
      const int32_t length = kept ? keptEnd - keptStart : int32_t(stop - piece);
      const bool marks = std::memchr(from, '&', size_t(length)) != nullptr || std::memchr(from, '#', size_t(length)) != nullptr;
      for (int32_t at = lo; (kept || marks) && at + length <= hi; ++at) {
        if (!SameAsWritten(output + at, from, length)) continue;
        std::memcpy(output + at, from, size_t(length));
        break;
      }
      piece = stop + 1;
    }
  }
}

void BlankControlCharacters(char* output, int outputLength) {
  if (output == nullptr) return;
  for (int i = 0; i < outputLength; ++i)
    if (static_cast<unsigned char>(output[i]) < 0x20) output[i] = ' ';
}

}  // namespace zelvo
