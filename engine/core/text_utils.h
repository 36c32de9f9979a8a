// C-string functions of the rule code, the wide <-> engine text conversions,
// and the engine's do-nothing automation functions.
//
// Engine text is NUL-terminated code page 850. Search results are 1-based
// positions, 0 = not found; copy starts are 0-based. A bound dstMax counts
// characters: dst must hold dstMax + 1 bytes. Nothing here reports, allocates
// (except ConcatStrings above 1024) or keeps state. Only FindCharOfSet accepts
// null pointers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/com/com.h"
#include "platform/text/utf.h"

namespace zelvo {

class CStr;

// --- Bounded copies and edits -------------------------------------------------

// Copies min(count, dstMax) characters of src from 0-based start into dst
// (never past src's terminator) and terminates dst; count <= 0 copies nothing.
// src is read no further than the copied part. Answers src advanced past the
// copied part. dstMax must be >= 0.
const char* CopySubstring(const char* src, int start, int count, char* dst, int dstMax);
inline char* CopySubstring(char* src, int start, int count, char* dst, int dstMax) {
  return const_cast<char*>(CopySubstring(static_cast<const char*>(src), start, count, dst, dstMax));
}
// All of src, at most dstMax characters, always terminated. Inline: both
// engines copy about 40 texts a word.
inline void CopyString(const char* src, char* dst, int dstMax) {
  const size_t n = dstMax > 0 ? strnlen(src, size_t(dstMax)) : 0;
  std::memmove(dst, src, n);
  dst[n] = '\0';
}
// min(n, 1024) bytes, no terminator; nothing when n <= 0.
void CopyBytes(const char* src, char* dst, int n);
// Copies n bytes and answers n when 0 < n <= available; else copies nothing, 0.
int CopyIfAvailable(const char* src, int available, char* dst, int n);
// dst = a followed by b, cut at dstMax characters; dst may be a or b. Nothing
// when dstMax < 0.
void ConcatStrings(const char* a, const char* b, char* dst, int dstMax);
// Appends count characters of text from 0-based start to dst, keeping dst at
// most dstMax characters; nothing when dst is already longer than dstMax.
void AppendSubstring(const char* text, int start, int count, char* dst, int dstMax);
// Removes n characters at 0-based pos (the rest when fewer remain); no change
// when pos is past the end or n <= 0.
void DeleteChars(char* str, int pos, int n);
// Removes trailing blanks (0x20 only).
void TrimRight(char* str);
// Length-prefixed string (first byte = length 0..255) to a C string, in place.
void PascalToCString(char* buf);
// C string to a length-prefixed one, in place; a text over 255 characters is
// cut to 255 (the length byte cannot say more).
void CToPascalString(char* buf);

// --- Searching and comparing -------------------------------------------------

int FindChar(char ch, const char* str);          // first ch; 0 when absent or ch is NUL
int FindLastChar(char ch, const char* str);      // last ch; 0 when absent
const char* FindLastCharPtr(const char* str, char ch);  // null when absent; NUL -> terminator
inline char* FindLastCharPtr(char* str, char ch) {
  return const_cast<char*>(FindLastCharPtr(static_cast<const char*>(str), ch));
}
int CountChar(char ch, const char* str);
int FindCharOfSet(const char* set, const char* str);  // 0 also when either is null
int FindString(const char* pattern, const char* str);
int FindSubstring(const char* pattern, const char* text);
int CompareStrings(const char* a, const char* b);  // -1, 0, 1 by unsigned bytes
int EqualStrings(const char* a, const char* b);    // 1 when equal, else 0
// Difference of the first differing unsigned bytes after folding A-Z to a-z
// (only basic Latin folds); 0 when equal. The order of the names table.
int CompareNameKeys(const char* a, const char* b);
int CompareNoCaseAscii(const char* a, const char* b);
int CompareNoCaseAsciiN(const char* a, const char* b, int n);  // 0 when n <= 0

}  // namespace zelvo

// --- Host wide strings <-> engine text (through the language library) ---------

namespace zelvo {

// Empty (or null) text: 0 and out unchanged. Otherwise out gets one UTF-16 unit
// per character (engine -> Windows code page -> UTF-16); answers the length.
int AnsiToWideString(std::u16string& out, const char* text, int16_t language);
// out = one engine-text character per unit (UTF-16 -> Windows code page ->
// engine code page of language); unmapped units become '?'.
void WideToAnsiString(const std::u16string& wide, CStr& out, int16_t language);

// --- Automation functions ------------------------------------------------------
// Where the text-object paths would use the platform's automation strings,
// values and object creation. They do no work: no string is made, every
// length is 0, and no object is created.

using HostString = WCHAR*;  // an automation wide string; null = none

// An automation value as the text-object paths pass it.
struct HostValue {
  uint16_t type = 0;            // 0 = empty
  int32_t number = 0;
  HostString text = nullptr;
};

HostString StubGetHostString(const WCHAR* text);                    // null
HostString StubAllocHostString(const char* text, uint32_t bytes);   // null
HostString StubHostStringFrom(const WCHAR* text, uint32_t chars);   // null
uint32_t StubZero(HostString s);                                    // byte length: 0
uint32_t StubHostStringLength(HostString s);                        // char length: 0
void StubFreeHostString(HostString s);                              // nothing
void StubInitHostValue(HostValue* value);                           // nothing
void StubClearHostValue(HostValue* value);                          // nothing
// E_NOTIMPL; *out is not written.
HRESULT StubCreateHostObject(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                             void** out);

}  // namespace zelvo
