// KELDS40: the language library. Converts text between UTF-16 (host wide text),
// the Windows code pages (host 8-bit text: 1252, 1251 for Russian) and the DOS
// code pages (engine text: 850, 866 for Russian), by language.
//
// Conventions of every function here:
// - Languages: 1 English (and every character outside U+0400..U+04FF),
//   2 Russian (Cyrillic, code pages 1251/866), 32 Spanish (the same tables as 1).
//   Any other id is treated as 1.
// - One byte per UTF-16 unit in every direction; byte counts equal character
//   counts. The "N" forms convert exactly count units and write no terminator;
//   the others stop at the source terminator and terminate the destination.
// - A character that the target code page lacks becomes '?'. The engine's four
//   private codes (0xC1 ellipsis, 0xFC numero, 0xDA pound, 0xC8 euro) are not
//   applied here; callers that need them map them around these calls.
// - Nothing fails and nothing throws: null pointers and negative counts make a
//   call do nothing (a terminated form still terminates a non-null destination).
// - Stateless and thread-safe; the tables are constant.
#pragma once

#include <cstdint>

using WCHAR = char16_t;

#define KELDS40_API __attribute__((visibility("default")))

extern "C" {

// A host phrase made engine text: rewritten in place from the Windows code page
// of the language to its DOS code page (ConvertAnsiToOem with src == dst),
// same length, still terminated.
KELDS40_API void ConvertPhraseInPlace(int16_t language, char* text) noexcept;

// Windows -> DOS code page of the language, up to and including the terminator.
// src may equal dst.
KELDS40_API void ConvertAnsiToOem(int16_t language, const char* src, char* dst) noexcept;
// DOS -> Windows code page; the reverse of ConvertAnsiToOem.
KELDS40_API void ConvertOemToAnsi(int16_t language, const char* src, char* dst) noexcept;
// Exactly count bytes (NULs included), no terminator; src may equal dst.
KELDS40_API void ConvertAnsiToOemN(int16_t language, const char* src, char* dst,
                                   int count) noexcept;
KELDS40_API void ConvertOemToAnsiN(int16_t language, const char* src, char* dst,
                                   int count) noexcept;

// One Windows byte of the language -> its UTF-16 unit.
KELDS40_API WCHAR ConvertAnsiCharToWide(unsigned char byte, int16_t language) noexcept;
// One UTF-16 unit -> one Windows byte; the unit's own language picks the code
// page (1251 for U+0400..U+04FF, else 1252).
KELDS40_API char ConvertWideCharToAnsi(WCHAR unit) noexcept;

// Windows text -> UTF-16, terminated, one unit per byte.
KELDS40_API void ConvertAnsiToWide(int16_t language, const char* src, WCHAR* dst) noexcept;
// Exactly count units written, no terminator.
KELDS40_API void ConvertAnsiToWideN(int16_t language, const char* src, WCHAR* dst,
                                    int count) noexcept;
// UTF-16 -> Windows text, terminated, one byte per unit (language per unit).
KELDS40_API void ConvertWideToAnsi(const WCHAR* src, char* dst) noexcept;
// Exactly count bytes written, no terminator.
KELDS40_API void ConvertWideToAnsiN(const WCHAR* src, char* dst, int count) noexcept;
// Like ConvertWideToAnsi but writes at most dstBytes bytes, terminator included
// (the text is cut to dstBytes - 1 characters); nothing when dstBytes < 1.
KELDS40_API void ConvertWideToAnsiSized(const WCHAR* src, char* dst, int dstBytes) noexcept;

// The key form of the engine's dictionary tree tables: the engine-text word is
// lower-cased in place in the DOS code page of the language (850: A-Z and the
// Latin-1 capitals such as 0xB5 A-acute -> 0xA0 a-acute, 0xA5 N-tilde -> 0xA4;
// 866 for language 2: the Cyrillic capitals). Accents are kept, nothing else
// changes, the length stays. The dictionary compilers call it for their keys.
KELDS40_API void NormalizeTreeKey(int16_t language, char* word) noexcept;

}  // extern "C"
