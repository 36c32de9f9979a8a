// CNarrowText: the main program's owned 8-bit text (NUL-terminated). Built
// from UTF-16 it holds one byte per unit, converted with the language library
// to the Windows code page of each unit's language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/text/utf.h"

class CNarrowText {
 public:
  CNarrowText() = default;
  explicit CNarrowText(const char* text);
  CNarrowText(const char* bytes, size_t length);
  explicit CNarrowText(std::u16string_view wide);
  explicit CNarrowText(size_t size);
  CNarrowText(const CNarrowText& other);
  CNarrowText& operator=(const CNarrowText& other);
  CNarrowText& operator=(const char* text);
  CNarrowText& operator=(std::u16string_view wide);
  virtual ~CNarrowText() = default;

  // Copies length bytes (the text ends at the first NUL among them).
  bool AssignBytes(const char* bytes, size_t length);
  bool AssignWide(std::u16string_view wide);
  // Frees, then holds length + 1 zeroed bytes; false (and no text) when they
  // cannot be had.
  bool Allocate(size_t length);
  void Free();

  // The text, or "" when none is held.
  const char* GetText() const;
  char* GetBuffer() { return text_.get(); }
  size_t Length() const;
  char GetAt(size_t index) const { return text_[index]; }
  char* GetPointer(size_t index) { return text_.get() + index; }

  // Byte offset of the first occurrence of pattern at or after start; -1 when
  // there is none or start lies past the end.
  long Find(std::string_view pattern, size_t start) const;
  // As Find, both sides lower-cased in the DOS code page of `language` (the
  // engine's letters, accented ones included).
  long FindNoCase(std::string_view pattern, size_t start, int16_t language = 1) const;
  // Every byte zero-extended, no code-page conversion.
  std::u16string ToWide() const;

 private:
  std::unique_ptr<char[]> text_;
};
