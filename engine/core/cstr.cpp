/*
 * Implements the string over one buffer that a few private steps manage. Init gives the first
 * buffer, Reserve swaps in a larger one, and SetContent copies characters in even when they come
 * from the string itself. Operations that compose text, such as InsertAt and Format, build it in a
 * temporary string and hand that to Assign, so arguments that alias the target stay readable until
 * the result is complete. The NUL after the last character must be kept, because strstr, strtol
 * and the substring constructor read up to it.
 */
#include "engine/core/cstr.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "engine/core/char_class.h"
#include "engine/core/error_hooks.h"

namespace zelvo {

namespace {

// Shared by strings whose first buffer could not be allocated; capacity 0
// marks it as not owned, so any growth allocates a real buffer.
char g_emptyText[1] = {'\0'};

// Leaves room for the NUL: length 31 gives 32, while length 32 already gives 64.
int CapacityFor(int length) { return (length / CStr::kGrowthStep + 1) * CStr::kGrowthStep; }

char* AllocateText(int capacity) { return new (std::nothrow) char[size_t(capacity)]; }

// Where long is wider than int, strtol can return more than an int holds: 3000000000 becomes
// INT_MAX instead of wrapping.
int ClampToInt(long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return int(value);
}

// strtol over the whole text; *rest = characters left over.
int ParseInt(const char* text, bool* rest) {
  // Only an unsigned prefix selects base 16; "-0x10" is read in base 10 and stops at the x. Base 0
  // is not used, so "010" is 10, not octal 8.
  bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  long value = std::strtol(text, &end, hex ? 16 : 10);
  *rest = *end != '\0';
  return ClampToInt(value);
}

}  // namespace

CStr::CStr() { Init(kGrowthStep); }

CStr::CStr(const char* text) {
  int n = text != nullptr ? int(std::strlen(text)) : 0;
  Init(CapacityFor(n));
  if (n > 0) SetContent(text, n);
}

CStr::CStr(const CStr& other) {
  // A source on the shared empty text has capacity 0, so the copy tries for a buffer of its own.
  Init(other.capacity_ > 0 ? other.capacity_ : kGrowthStep);
  SetContent(other.data_, other.length_);
}

CStr::CStr(const char* text, int start, int count) {
  int whole = text != nullptr ? int(std::strlen(text)) : 0;
  Init(CapacityFor(whole));
  if (start < 0 || start >= whole || count <= 0) return;
  // Comparing with what remains avoids adding start and count, which could overflow: 10
  // characters, start 7, count 5 copies 3.
  SetContent(text + start, count < whole - start ? count : whole - start);
}

void CStr::Init(int capacity) {
  data_ = AllocateText(capacity);
  capacity_ = capacity;
  length_ = 0;
  if (data_ == nullptr) {
    ReportStringError(__LINE__, "Out of memory");
    data_ = g_emptyText;
    // With capacity 0 even a request for 0 characters fails the room test, so Reserve and
    // SetContent allocate before they write.
    capacity_ = 0;
  }
  data_[0] = '\0';
}

CStr::~CStr() {
  // The shared empty text must not reach delete[].
  if (capacity_ > 0) delete[] data_;
}

CStr& CStr::operator=(const CStr& other) {
  Assign(other);
  return *this;
}

CStr CStr::FromInt(int n) {
  CStr s;
  s.Format("%d", n);
  return s;
}

// When the room suffices nothing changes, even with keep false, so callers write the characters,
// the NUL and the length themselves.
bool CStr::Reserve(int n, bool keep) {
  if (n <= capacity_ - 1) return true;
  int capacity = CapacityFor(n);
  char* block = AllocateText(capacity);
  if (block == nullptr) {
    ReportStringError(__LINE__, "Out of memory");
    return false;
  }
  // The extra byte carries the NUL along. The old buffer is freed only after this copy, and a
  // failed allocation has returned by now with the string unchanged.
  if (keep) std::memcpy(block, data_, size_t(length_) + 1);
  else block[0] = '\0';
  if (capacity_ > 0) delete[] data_;
  data_ = block;
  capacity_ = capacity;
  if (!keep) length_ = 0;
  return true;
}

// Replaces the content with n characters of text (which may lie in data_).
void CStr::SetContent(const char* text, int n) {
  if (n > capacity_ - 1) {
    CStr copy;  // text may be our own buffer, which Reserve frees
    if (!copy.Reserve(n, false)) return;
    std::memcpy(copy.data_, text, size_t(n));
    copy.data_[n] = '\0';
    copy.length_ = n;
    // After the swap the old buffer belongs to copy, whose destructor frees it once text is no
    // longer needed.
    std::swap(data_, copy.data_);
    std::swap(capacity_, copy.capacity_);
    std::swap(length_, copy.length_);
    return;
  }
  // memmove, because text may overlap the buffer.
  std::memmove(data_, text, size_t(n));
  data_[n] = '\0';
  length_ = n;
}

void CStr::Assign(const CStr& other) {
  if (&other != this) SetContent(other.data_, other.length_);
}

void CStr::Append(const CStr& other) {
  int n = other.length_;
  if (n == 0) return;
  if (length_ + n > capacity_ - 1) {
    CStr tail(other);  // other may be *this
    if (!Reserve(length_ + n, true)) return;
    std::memcpy(data_ + length_, tail.data_, size_t(n));
  } else {
    // Appending a string to itself with room to spare overwrites only its NUL, so the new one is
    // written last: "ab" becomes "abab".
    std::memmove(data_ + length_, other.data_, size_t(n));
  }
  length_ += n;
  data_[length_] = '\0';
}

void CStr::AppendChar(char ch) {
  if (ch == '\0' || !Reserve(length_ + 1, true)) return;
  data_[length_++] = ch;
  data_[length_] = '\0';
}

void CStr::Concat(const CStr& a, CStr& out, const CStr& b) {
  CStr result(a);
  result.Append(b);
  out.Assign(result);
}

CStr operator+(const CStr& a, const CStr& b) {
  CStr out;
  CStr::Concat(a, out, b);
  return out;
}

void CStr::Fill(int count, char ch) {
  if (count < 0) count = 0;
  if (!Reserve(count, false)) return;
  std::memset(data_, ch, size_t(count));
  data_[count] = '\0';
  length_ = count;
}

// The exact length is measured first, so the buffer always fits.
void CStr::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // vsnprintf uses up the list it is given, so measuring runs on a copy and args stays fresh for
  // the real formatting.
  va_list measure;
  va_copy(measure, args);
  int n = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A negative n is a formatting error and leaves the string as it was. Formatting into result
  // lets an argument point into this string's own text.
  if (n >= 0) {
    CStr result;
    if (result.Reserve(n, false)) {
      std::vsnprintf(result.data_, size_t(n) + 1, format, args);
      result.length_ = n;
      Assign(result);
    }
  }
  va_end(args);
}

void CStr::InsertAt(int p, CStr s) {
  if (p < 1 || p > length_ + 1) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", p);
    return;
  }
  // "abcd" with "XY" at 3 joins "ab", "XY" and "cd". At p = 5 the tail starts at the end, and the
  // constructor makes it empty.
  CStr result(data_, 0, p - 1);
  result.Append(s);
  result.Append(CStr(data_, p - 1, length_));
  Assign(result);
}

char* CStr::At(int i) {
  if (i < 1 || i > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", i);
    // For an empty string this points at the NUL.
    return data_;
  }
  return data_ + i - 1;
}

const char* CStr::At(int i) const { return const_cast<CStr*>(this)->At(i); }

char CStr::AtFromEnd(int i) const {
  if (i < 1 || i > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", i);
    return data_[0];
  }
  return data_[length_ - i];
}

void CStr::Truncate(int p) {
  if (p < 1 || p > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", p);
    return;
  }
  // Position p itself goes too: "hello" cut at 3 leaves "he".
  length_ = p - 1;
  data_[length_] = '\0';
}

void CStr::DeleteLeft(int n) {
  if (n < 1 || n > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", n);
    return;
  }
  Delete(1, n);
}

void CStr::Delete(int p, int count) {
  if (p < 1 || p > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", p);
    return;
  }
  if (count <= 0) return;
  int rest = length_ - (p - 1);
  if (count > rest) count = rest;
  // The extra byte moves the NUL as well: for "abcdef", p = 3 and count = 2, rest is 4 and three
  // bytes move, giving "abef".
  std::memmove(data_ + p - 1, data_ + p - 1 + count, size_t(rest - count) + 1);
  length_ -= count;
}

void CStr::Left(CStr& out, int count) const {
  if (count <= 0 || count > length_) {
    out.Assign(CStr());
    return;
  }
  // The piece is a separate string before Assign runs, so out may be this string; Tail and Mid
  // work the same way.
  out.Assign(CStr(data_, 0, count));
}

void CStr::Tail(CStr& out, int p) const {
  if (p < 1 || p > length_) {
    out.Assign(CStr());
    return;
  }
  // length_ is more than remains when p > 1; the constructor cuts it to the rest.
  out.Assign(CStr(data_, p - 1, length_));
}

void CStr::Mid(CStr& out, int p, int count) const {
  if (p < 1 || p > length_) {
    ReportStringError(__LINE__, "Index out of bounds (%d)", p);
    out.Assign(CStr());
    return;
  }
  // A count of 0 or less gives an empty string here without a report.
  out.Assign(CStr(data_, p - 1, count));
}

int CStr::Find(const CStr& s) const {
  // strstr finds an empty string at the start, which would answer 1 instead of 0.
  if (s.length_ == 0) return 0;
  const char* hit = std::strstr(data_, s.data_);
  return hit != nullptr ? int(hit - data_) + 1 : 0;
}

bool CStr::StartsWith(const CStr& s) const {
  return s.length_ > 0 && s.length_ <= length_ &&
         std::memcmp(data_, s.data_, size_t(s.length_)) == 0;
}

bool CStr::EndsWith(const CStr& s) const {
  return s.length_ > 0 && s.length_ <= length_ &&
         std::memcmp(data_ + length_ - s.length_, s.data_, size_t(s.length_)) == 0;
}

bool CStr::Equals(const CStr& other) const {
  // The length test comes first, so memcmp stays within both buffers.
  return length_ == other.length_ && std::memcmp(data_, other.data_, size_t(length_)) == 0;
}

bool CStr::Equals(const char* text) const {
  return text != nullptr && std::strlen(text) == size_t(length_) &&
         std::memcmp(data_, text, size_t(length_)) == 0;
}

bool StrEqualsCStr(const char* text, const CStr& s) { return s.Equals(text); }

bool CStr::EqualsNoCase(const CStr& other, int mode) const {
  if (length_ != other.length_) return false;
  for (int i = 0; i < length_; ++i) {
    if (ToLowerChar(data_[i], mode) != ToLowerChar(other.data_[i], mode)) return false;
  }
  return true;
}

void CStr::MakeUpper(int mode) {
  for (int i = 0; i < length_; ++i) data_[i] = ToUpperChar(data_[i], mode);
}

void CStr::MakeLower(int mode) {
  for (int i = 0; i < length_; ++i) data_[i] = ToLowerChar(data_[i], mode);
}

int CStr::ToInt() const {
  if (length_ == 0) return 0;
  bool rest = false;
  int value = ParseInt(data_, &rest);
  if (rest) ReportStringError(__LINE__, "Cannot convert '%s' to integer", data_);
  return value;
}

int CStr::TryToInt(char* failed) const {
  // Starts as true so that an empty string counts as failed. "12ab" gives 0 here, while ToInt
  // gives 12.
  bool rest = true;
  int value = length_ > 0 ? ParseInt(data_, &rest) : 0;
  if (failed != nullptr) *failed = rest ? 1 : 0;
  return rest ? 0 : value;
}

int CStr::ReadFrom(const char* buffer, int available) {
  if (buffer == nullptr || available < 4) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(buffer);
  // Built from unsigned bytes, the length depends on neither the host's byte order nor the
  // alignment of buffer, and no byte is sign-extended.
  int32_t n = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                      uint32_t(b[3]) << 24);
  // Subtracting from available cannot overflow, as n + 4 could. Length 3 needs 7 bytes available,
  // and 7 is then the answer.
  if (n < 0 || n > available - 4) return 0;
  CStr result;
  if (!result.Reserve(n, false)) return 0;
  std::memcpy(result.data_, buffer + 4, size_t(n));
  result.data_[n] = '\0';
  result.length_ = n;
  Assign(result);
  return n + 4;
}

}  // namespace zelvo
