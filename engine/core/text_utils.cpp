/*
 * Works on NUL-terminated engine text through plain pointers and keeps no state between calls, so
 * the caller's buffers must be large enough. The bounded edits build on each other:
 * AppendSubstring hands the room left in dst to CopySubstring, which clamps start and count before
 * it writes. The searches that answer an int add 1 to a 0-based index, which leaves 0 free to mean
 * absent. Both wide conversions pass through the Windows code page, and the Stub functions at the
 * end do no work.
 */
#include "engine/core/text_utils.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/cstr.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

namespace {

constexpr int kMaxCopyBytes = 1024;
constexpr int kConcatLocalMax = 1024;

int Length(const char* s) { return int(std::strlen(s)); }

// Working on the unsigned byte keeps the range test and the callers' differences right for bytes
// from 0x80 up, where char may be signed. 0x41 becomes 0x61; accented letters stay as they are.
uint8_t FoldAscii(char ch) {
  uint8_t b = uint8_t(ch);
  return b >= 0x41 && b <= 0x5A ? uint8_t(b + 0x20) : b;
}

// Membership of ch in a NUL-terminated set of bytes; NUL is never a member.
int InSet(const char* set, char ch) { return ch != '\0' && std::strchr(set, ch) != nullptr; }

}  // namespace

// --- Bounded copies and edits -------------------------------------------------

const char* CopySubstring(const char* src, int start, int count, char* dst, int dstMax) {
  if (start < 0) start = 0;
  int n = count < dstMax ? count : dstMax;
  if (n < 0) n = 0;
  // src's length matters only up to the end of the copy: a window text runs
  // far past the few characters taken from it.
  const int reach = int(strnlen(src, size_t(start) + size_t(n)));
  // A start past the terminator is pulled back to it: with src "abc", start 5 and count 2, reach
  // is 3, so start becomes 3, n becomes 0 and the answer points at the terminator.
  if (start > reach) start = reach;
  if (n > reach - start) n = reach - start;
  std::memmove(dst, src + start, size_t(n));
  dst[n] = '\0';
  return src + start + n;
}

void CopyBytes(const char* src, char* dst, int n) {
  if (n <= 0) return;
  std::memmove(dst, src, size_t(n < kMaxCopyBytes ? n : kMaxCopyBytes));
}

// All or nothing: asking for 5 bytes with 4 available copies none. The ranges must not overlap,
// because memcpy moves them.
int CopyIfAvailable(const char* src, int available, char* dst, int n) {
  if (n <= 0 || n > available) return 0;
  std::memcpy(dst, src, size_t(n));
  return n;
}

void ConcatStrings(const char* a, const char* b, char* dst, int dstMax) {
  if (dstMax < 0) return;
  const size_t na = strnlen(a, size_t(dstMax));
  const size_t nb = strnlen(b, size_t(dstMax) - na);
  // The part of b that is taken is set aside only where a's copy would write
  // over it (b may be dst).
  const auto at = [](const char* p) { return reinterpret_cast<uintptr_t>(p); };
  // With a "ab", b and dst both "cd" and dstMax 3, na is 2 and nb is 1; "c" is set aside before
  // "ab" overwrites it, and dst ends as "abc".
  const bool overlaps = nb > 0 && at(b) < at(dst) + na && at(dst) < at(b) + nb;
  char local[kConcatLocalMax + 4];
  std::unique_ptr<char[]> heap;
  const char* tail = b;
  if (overlaps) {
    char* aside = local;
    if (nb > size_t(kConcatLocalMax)) {
      heap.reset(new (std::nothrow) char[nb]);
      if (heap == nullptr) return;  // dst keeps what it had
      aside = heap.get();
    }
    std::memcpy(aside, b, nb);
    tail = aside;
  }
  std::memmove(dst, a, na);
  std::memmove(dst + na, tail, nb);
  dst[na + nb] = '\0';
}

void AppendSubstring(const char* text, int start, int count, char* dst, int dstMax) {
  int used = Length(dst);
  if (used > dstMax) return;
  CopySubstring(text, start, count, dst + used, dstMax - used);
}

void DeleteChars(char* str, int pos, int n) {
  int length = Length(str);
  if (pos < 0 || pos >= length || n <= 0) return;
  if (n > length - pos) n = length - pos;
  // The extra byte carries the terminator along: for "abcdef" with pos 2 and n 3, two bytes move,
  // "f" and the NUL, leaving "abf".
  std::memmove(str + pos, str + pos + n, size_t(length - pos - n) + 1);
}

void TrimRight(char* str) {
  const size_t length = std::strlen(str);
  size_t kept = length;
  // Record fields come blank-filled: their blanks go eight at a time first.
  constexpr uint64_t kEightBlanks = 0x2020202020202020ULL;
  for (uint64_t eight; kept >= 8; kept -= 8) {
    std::memcpy(&eight, str + kept - 8, 8);
    if (eight != kEightBlanks) break;
  }
  while (kept > 0 && str[kept - 1] == ' ') --kept;
  std::memset(str + kept, 0, length - kept);  // every trailing blank becomes NUL
}

void PascalToCString(char* buf) {
  int length = uint8_t(buf[0]);
  // The length was read first because this move overwrites its byte. buf needs length + 1 bytes,
  // up to 256.
  std::memmove(buf, buf + 1, size_t(length));
  buf[length] = '\0';
}

void CToPascalString(char* buf) {
  int length = Length(buf);
  if (length > 255) length = 255;
  // The text must move up before the length byte is stored over its first character. The prefix
  // takes the room of the old terminator, so buf need not grow, but the result is no longer
  // NUL-terminated.
  std::memmove(buf + 1, buf, size_t(length));
  buf[0] = char(length);
}

// --- Searching and comparing -------------------------------------------------

int FindChar(char ch, const char* str) {
  if (ch == '\0') return 0;
  const char* hit = std::strchr(str, ch);
  return hit != nullptr ? int(hit - str) + 1 : 0;
}

int FindLastChar(char ch, const char* str) {
  if (ch == '\0') return 0;
  const char* hit = std::strrchr(str, ch);
  return hit != nullptr ? int(hit - str) + 1 : 0;
}

const char* FindLastCharPtr(const char* str, char ch) { return std::strrchr(str, ch); }

int CountChar(char ch, const char* str) {
  int n = 0;
  for (; *str != '\0'; ++str) n += *str == ch;
  return n;
}

int FindCharOfSet(const char* set, const char* str) {
  if (set == nullptr || str == nullptr) return 0;
  for (int i = 0; str[i] != '\0'; ++i) {
    if (InSet(set, str[i])) return i + 1;
  }
  return 0;
}

// An empty pattern is found at position 1, since strstr then answers str itself; FindSubstring
// answers 0 for it.
int FindString(const char* pattern, const char* str) {
  const char* hit = std::strstr(str, pattern);
  return hit != nullptr ? int(hit - str) + 1 : 0;
}

int FindSubstring(const char* pattern, const char* text) {
  int n = Length(pattern);
  int length = Length(text);
  if (length < n || n == 0) return 0;
  int k = FindChar(pattern[0], text) - 1;
  while (k >= 0) {
    int i = 1;
    while (i < n && pattern[i] == text[k + i]) ++i;
    if (i == n) return k + 1;
    int next = FindChar(pattern[0], text + k + 1);
    if (next == 0) return 0;
    // next is 1-based from k + 1, so adding it lands on the next candidate's 0-based index. For
    // "ab" in "aab", k 0 fails, next is 1, k becomes 1 and the answer is 2.
    k += next;
  }
  return 0;
}

int CompareStrings(const char* a, const char* b) {
  int c = std::strcmp(a, b);  // strcmp compares as unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int EqualStrings(const char* a, const char* b) { return std::strcmp(a, b) == 0 ? 1 : 0; }

int CompareNameKeys(const char* a, const char* b) { return CompareNoCaseAscii(a, b); }

int CompareNoCaseAscii(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int d = FoldAscii(*a) - FoldAscii(*b);
    if (d != 0 || *a == '\0') return d;
  }
}

int CompareNoCaseAsciiN(const char* a, const char* b, int n) {
  for (int i = 0; i < n; ++i) {
    int d = FoldAscii(a[i]) - FoldAscii(b[i]);
    if (d != 0 || a[i] == '\0') return d;
  }
  return 0;
}

// --- Host wide strings <-> engine text ------------------------------------------


int AnsiToWideString(std::u16string& out, const char* text, int16_t language) {
  if (text == nullptr || text[0] == '\0') return 0;
  int length = Length(text);
  out.assign(size_t(length), u'\0');
  for (int i = 0; i < length; ++i) {
    char windows = '\0';
    ConvertOemToAnsiN(language, text + i, &windows, 1);
    out[size_t(i)] = ConvertAnsiCharToWide(uint8_t(windows), language);
  }
  return length;
}

void WideToAnsiString(const std::u16string& wide, CStr& out, int16_t language) {
  int length = int(wide.size());
  out.Fill(length, ' ');
  if (out.Length() != length || length == 0) return;  // Fill could not grow
  char* text = out.At(1);
  // The first conversion fills the buffer with Windows characters and the second rewrites them in
  // place, so the order cannot be swapped. CStr positions are 1-based, hence At(1) for the first
  // character.
  ConvertWideToAnsiN(wide.data(), text, length);
  ConvertAnsiToOemN(language, text, text, length);
}

// --- Automation functions ------------------------------------------------------

HostString StubGetHostString(const WCHAR*) { return nullptr; }
HostString StubAllocHostString(const char*, uint32_t) { return nullptr; }
HostString StubHostStringFrom(const WCHAR*, uint32_t) { return nullptr; }
uint32_t StubZero(HostString) { return 0; }
uint32_t StubHostStringLength(HostString) { return 0; }
void StubFreeHostString(HostString) {}
void StubInitHostValue(HostValue*) {}
void StubClearHostValue(HostValue*) {}

HRESULT StubCreateHostObject(REFCLSID, IUnknown*, DWORD, REFIID, void**) { return E_NOTIMPL; }

}  // namespace zelvo
