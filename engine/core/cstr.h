// CStr: the engines' 8-bit string (engine text, code page 850). One owned,
// NUL-terminated buffer per string; copying copies the characters. The
// capacity grows in steps of 32 bytes and is always greater than the length.
//
// Positions are 1-based (1 = first character); only the substring constructor
// takes a 0-based start. Bad positions and failed allocations go to
// ReportStringError and the operation answers the soft result documented
// below; nothing throws. No locking: a string belongs to one thread.
#pragma once

#include <cstdint>

namespace zelvo {

class CStr {
 public:
  static constexpr int kGrowthStep = 32;

  CStr();                                         // empty, capacity 32
  CStr(const char* text);                         // copy of text (null = empty)
  CStr(const CStr& other);                        // same characters and capacity
  CStr(const char* text, int start, int count);   // count chars from 0-based start,
                                                  // cut at the end; capacity by strlen(text)
  ~CStr();
  CStr& operator=(const CStr& other);

  static CStr FromInt(int n);                     // "%d"

  const char* Text() const { return data_; }
  int Length() const { return length_; }
  int Capacity() const { return capacity_; }
  bool IsEmpty() const { return length_ == 0; }

  // Replaces the content, reallocating only when the capacity is too small.
  void Assign(const CStr& other);
  // Appends other; on a failed allocation reports and keeps the old content.
  void Append(const CStr& other);
  // Appends ch; NUL appends nothing.
  void AppendChar(char ch);
  // out = a followed by b (out may be a or b).
  static void Concat(const CStr& a, CStr& out, const CStr& b);
  // count copies of ch (count < 0 is taken as 0).
  void Fill(int count, char ch);
  // Replaces the content with the formatted text.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Inserts s before position p; p = Length() + 1 appends; any other p outside
  // 1..Length() reports and changes nothing.
  void InsertAt(int p, CStr s);

  // Character i (1..Length()); otherwise reports and answers the first character.
  char* At(int i);
  const char* At(int i) const;
  // Character i from the end (1 = last); otherwise reports and answers the first.
  char AtFromEnd(int i) const;

  // Keeps the first p - 1 characters; p outside 1..Length(): reports, no change.
  void Truncate(int p);
  // Removes the first n characters; n outside 1..Length(): reports, no change.
  void DeleteLeft(int n);
  // Removes count characters from p (the rest when fewer remain); p outside
  // 1..Length(): reports, no change.
  void Delete(int p, int count);

  // out = first count characters; empty (no report) when count <= 0 or > Length().
  void Left(CStr& out, int count) const;
  // out = characters from p to the end; empty (no report) for p outside 1..Length().
  void Tail(CStr& out, int p) const;
  // out = count characters from p, or the rest; p outside 1..Length(): reports, empty.
  void Mid(CStr& out, int p, int count) const;

  // 1-based position of the first occurrence of s; 0 when absent or s is empty.
  int Find(const CStr& s) const;
  // True when s is non-empty, not longer, and equal to the start / the end.
  bool StartsWith(const CStr& s) const;
  bool EndsWith(const CStr& s) const;

  bool Equals(const CStr& other) const;
  bool Equals(const char* text) const;
  // Equal lengths and every pair equal after ToLowerChar in mode.
  bool EqualsNoCase(const CStr& other, int mode) const;
  void MakeUpper(int mode);
  void MakeLower(int mode);

  // Base 16 after "0x"/"0X", else base 10. Characters left over: reports
  // "Cannot convert '%s' to integer" and still answers the parsed value. The
  // empty string gives 0 without a report. Values beyond 32 bits saturate.
  int ToInt() const;
  // The same parsing; *failed = 1 and 0 when the string is empty or has
  // characters left over (no report), else *failed = 0 and the value.
  int TryToInt(char* failed) const;

  // Stored form: a 4-byte little-endian length L, then L characters. Reads one
  // string and answers L + 4; answers 0 and keeps the string when fewer than
  // L + 4 bytes are available or L is negative.
  int ReadFrom(const char* buffer, int available);
  int StoredSize() const { return length_ + 4; }

 private:
  void Init(int capacity);  // first buffer; falls back to a shared empty text
  // Makes room for n characters; keep = copy the old characters when growing.
  bool Reserve(int n, bool keep);
  void SetContent(const char* text, int n);

  char* data_ = nullptr;
  int capacity_ = 0;  // 0: data_ is the shared empty text, not owned
  int length_ = 0;
};

CStr operator+(const CStr& a, const CStr& b);

// Equals with the C string first.
bool StrEqualsCStr(const char* text, const CStr& s);

}  // namespace zelvo
