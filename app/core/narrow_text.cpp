/*
 * Owns one NUL-terminated byte buffer, which the assignments and filling constructors obtain
 * through Allocate after the old text is freed. The length is not stored but measured up to the
 * first NUL, so copies and searches see only the bytes before it. Const reads go through GetText,
 * so an object without a buffer behaves as empty text.
 */
#include "app/core/narrow_text.h"

#include <cstring>
#include <new>
#include <string>

#include "app/core/path_functions.h"
#include "platform/kelds40/kelds40.h"

CNarrowText::CNarrowText(const char* text) { *this = text; }

CNarrowText::CNarrowText(const char* bytes, size_t length) { AssignBytes(bytes, length); }

CNarrowText::CNarrowText(std::u16string_view wide) { AssignWide(wide); }

// The text stays empty, with Length() 0, until the caller writes through GetBuffer or GetPointer.
CNarrowText::CNarrowText(size_t size) { Allocate(size); }

CNarrowText::CNarrowText(const CNarrowText& other) { AssignBytes(other.GetText(), other.Length()); }

CNarrowText& CNarrowText::operator=(const CNarrowText& other) {
  if (this != &other) AssignBytes(other.GetText(), other.Length());
  return *this;
}

CNarrowText& CNarrowText::operator=(const char* text) {
  if (text)
    AssignBytes(text, std::strlen(text));
  else
    Free();
  return *this;
}

CNarrowText& CNarrowText::operator=(std::u16string_view wide) {
  AssignWide(wide);
  return *this;
}

bool CNarrowText::Allocate(size_t length) {
  Free();
  // The trailing () zeroes the array, so the extra byte already is the terminator: length 3 gives
  // 4 zero bytes.
  text_.reset(new (std::nothrow) char[length + 1]());
  return text_ != nullptr;
}

void CNarrowText::Free() { text_.reset(); }

bool CNarrowText::AssignBytes(const char* bytes, size_t length) {
  // The source may be our own text: copy before freeing it.
  std::string copy(bytes ? bytes : "", bytes ? length : 0);
  if (!Allocate(copy.size())) return false;
  std::memcpy(text_.get(), copy.data(), copy.size());
  return true;
}

bool CNarrowText::AssignWide(std::u16string_view wide) {
  std::u16string copy(wide);
  if (!Allocate(copy.size())) return false;
  ConvertWideToAnsiN(copy.data(), text_.get(), static_cast<int>(copy.size()));
  return true;
}

const char* CNarrowText::GetText() const { return text_ ? text_.get() : ""; }

size_t CNarrowText::Length() const { return text_ ? std::strlen(text_.get()) : 0; }

long CNarrowText::Find(std::string_view pattern, size_t start) const {
  std::string_view text(GetText(), Length());
  // A start equal to the size is allowed and can find only an empty pattern.
  if (start > text.size()) return -1;
  size_t at = text.find(pattern, start);
  return at == std::string_view::npos ? -1 : static_cast<long>(at);
}

long CNarrowText::FindNoCase(std::string_view pattern, size_t start, int16_t language) const {
  std::string text(GetText(), Length());
  std::string key(pattern);
  if (start > text.size()) return -1;
  // Both normalized strings are copies, so the held text keeps its case and the offset found
  // applies to it.
  NormalizeTreeKey(language, text.data());
  NormalizeTreeKey(language, key.data());
  size_t at = text.find(key, start);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

std::u16string CNarrowText::ToWide() const {
  std::u16string wide(Length(), u'\0');
  WidenBytes(GetText(), wide.data(), wide.size());
  return wide;
}
