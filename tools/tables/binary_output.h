// Building a table file in memory and writing it whole: the file appears only
// when everything went well, never half-written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

class CByteWriter {
 public:
  void U8(uint8_t value) { bytes_.push_back(value); }
  void I16(int16_t value) {
    U8(static_cast<uint8_t>(value & 0xFF));
    U8(static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF));
  }
  void U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<uint8_t>(value >> shift));
  }
  void Bytes(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
  // A u32 length and the characters.
  void String(const std::string& text) {
    U32(static_cast<uint32_t>(text.size()));
    Bytes(text);
  }
  std::vector<uint8_t>& Data() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Writes `bytes` to `path` through a temporary file beside it; throws
// CSourceError (naming the output, line 0) when that fails.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace tables
