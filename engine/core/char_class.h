// Character classes and case maps of engine text (code page 850; code page 866
// is the second mode of the mode-taking maps). All functions are pure.
#pragma once

#include <array>
#include <cstdint>

namespace zelvo {

// Bits of g_charClass.
enum CharClassBit : uint8_t {
  CHAR_LOWER = 0x01,         // lower-case letter
  CHAR_UPPER = 0x02,         // upper-case letter
  CHAR_BASIC_LOWER = 0x04,   // a-z
  CHAR_BASIC_UPPER = 0x08,   // A-Z
  CHAR_CONTROL = 0x10,       // control or graphic character
  CHAR_DIGIT = 0x20,         // digit or currency sign (0x9C, 0xC8 euro, 0xDA pound)
  CHAR_WORD_PUNCT = 0x40,    // punctuation inside words (' * - . / : \ ...)
  CHAR_SEPARATOR = 0x80,     // separating punctuation (0xC1 is the ellipsis)
};

// One class mask per byte of engine text; index it with the byte as unsigned.
extern const std::array<uint8_t, 256> g_charClass;

inline uint8_t CharClassOf(char ch) { return g_charClass[uint8_t(ch)]; }

// The bytes of a text as a set, for testing a letter against a list of
// letters with one bit test instead of a scan of the list. NUL is never a
// member. constexpr for a literal list, built at run time for any other.
class CCharSet {
 public:
  constexpr explicit CCharSet(const char* members) {
    for (; *members != '\0'; ++members) {
      const uint8_t b = uint8_t(*members);
      bits_[b >> 6] |= uint64_t{1} << (b & 63);
    }
  }
  constexpr bool Has(char ch) const {
    const uint8_t b = uint8_t(ch);
    return ((bits_[b >> 6] >> (b & 63)) & 1) != 0;
  }

 private:
  uint64_t bits_[4] = {};
};

// Case modes of ToUpperChar / ToLowerChar / IsUpperLetter.
constexpr int CASE_MODE_CP850 = 0;
constexpr int CASE_MODE_CP866 = 1;

// Upper case in mode 0 (850) or 1 (866); any other mode returns ch.
char ToUpperChar(char ch, int mode);
// Lower case; A-Z become a-z in every mode.
char ToLowerChar(char ch, int mode);
// True when ToUpperChar leaves ch unchanged and ToLowerChar changes it.
bool IsUpperLetter(char ch, int mode);

// The code page 850 maps of the lexical rules (explicit pairs, then the class
// table), one byte per byte; index them with the byte as unsigned.
extern const std::array<uint8_t, 256> g_upperCp850;
extern const std::array<uint8_t, 256> g_lowerCp850;

}  // namespace zelvo
