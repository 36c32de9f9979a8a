// The stored form of the NAMES file, shared by its loader and its writer.
//
// The whole file is scrambled: every byte is XORed with the next byte of a
// keystream. The state starts at kNamesSeed; a step computes
//   t = state * kNamesMultiplier + kNamesAddend   (mod 2^32)
//   t = (t >> (old state & 7)) + 1
// and the new state's low byte is the key byte. XOR is its own inverse, so
// the same call scrambles and descrambles.
//
// Descrambled, the file is a sequence of little-endian u32 values and strings
// (u32 length, then the characters, engine text):
//   two header strings; N names; M length-index entries;
//   N records: five i32 values, then the name;
//   M i32 entries: entry n is the 1-based index of the first name of length n,
//     0 when there is none;
//   optionally the groups: a count (0..4096); per group its name and a variant
//     count (0..4096); per variant its text, a string count (0..1024) and the
//     strings.
// Names stand by ascending length, and within one length in descending order
// of CompareNameKeys.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelvo {

constexpr uint32_t kNamesSeed = 0x5A17E1D5u;
constexpr uint32_t kNamesMultiplier = 1664525u;
constexpr uint32_t kNamesAddend = 1013904223u;

constexpr int kNamesValues = 5;
constexpr uint32_t kNamesMaxGroups = 4096;
constexpr uint32_t kNamesMaxVariants = 4096;
constexpr uint32_t kNamesMaxStrings = 1024;

inline uint8_t NextNamesKeyByte(uint32_t* state) {
  uint32_t t = *state * kNamesMultiplier + kNamesAddend;
  t = (t >> (*state & 7u)) + 1u;
  *state = t;
  return static_cast<uint8_t>(t);
}

// Scrambles or descrambles `size` bytes in place.
inline void ScrambleNames(uint8_t* bytes, size_t size) {
  uint32_t state = kNamesSeed;
  for (size_t i = 0; i < size; ++i) bytes[i] ^= NextNamesKeyByte(&state);
}

}  // namespace zelvo
