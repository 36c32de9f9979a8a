// A text built from pieces into a caller's buffer.
#pragma once

#include <cstring>

namespace es_en {

// At most maxLength characters of pieces in out (out holds maxLength + 1
// bytes); a piece is cut where the room ends. The length is kept, not
// measured again for each piece.
class CTextCollector {
 public:
  CTextCollector(char* out, int maxLength) : out_(out), maxLength_(maxLength) { out_[0] = '\0'; }

  void Append(const char* piece, int length) {
    const int n = length < maxLength_ - used_ ? length : maxLength_ - used_;
    if (n <= 0) return;
    std::memcpy(out_ + used_, piece, static_cast<size_t>(n));
    used_ += n;
  }
  void Append(const char* piece) {
    const int room = maxLength_ - used_;
    if (room > 0) Append(piece, static_cast<int>(strnlen(piece, static_cast<size_t>(room))));
  }
  // The text, terminated.
  char* Finish() {
    out_[used_] = '\0';
    return out_;
  }

 private:
  char* out_;
  int maxLength_;
  int used_ = 0;
};

}  // namespace es_en
