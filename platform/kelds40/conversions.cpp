// The language library's conversions. Every table is computed at compile time
// from the four code pages in code_page_tables.h.
#include "platform/kelds40/kelds40.h"

#include <cstdint>

#include "platform/kelds40/code_page_tables.h"

namespace kelds40 {
namespace {

// Also an ordinary character, so a caller of Encode that must tell "lacking" from a real question
// mark has to look at the unit too, as MakeLower does.
constexpr uint8_t kUnmapped = '?';

constexpr char16_t Decode(const HighHalf& page, uint8_t byte) {
  return byte < 0x80 ? char16_t(byte) : page[byte - 0x80];
}

// A page's upper half sorted by unit, for encoding by binary search.
struct ReverseHalf {
  // The two arrays run in parallel: byte[k] is the page's byte for unit[k], and unit ascends.
  std::array<char16_t, 128> unit{};
  std::array<uint8_t, 128> byte{};
};

// An insertion sort: larger units move up one place, each with its byte, until the new one fits.
// It runs at compile time, so its cost does not reach the program.
constexpr ReverseHalf MakeReverse(const HighHalf& page) {
  ReverseHalf r;
  for (int i = 0; i < 128; ++i) {
    int j = i;
    for (; j > 0 && r.unit[j - 1] > page[i]; --j) {
      r.unit[j] = r.unit[j - 1];
      r.byte[j] = r.byte[j - 1];
    }
    r.unit[j] = page[i];
    r.byte[j] = uint8_t(0x80 + i);
  }
  return r;
}

// In a sorted list equal units are neighbours, so one pass finds them. With a duplicate, Encode
// could return only one of the two bytes and the other would not survive a round trip.
constexpr bool HasDistinctUnits(const ReverseHalf& r) {
  for (int i = 1; i < 128; ++i) {
    if (r.unit[i - 1] == r.unit[i] || r.unit[i] < 0x80) return false;
  }
  return true;
}

// ASCII is the same in each page and skips the search; 128 sorted entries take at most 8 probes.
constexpr uint8_t Encode(const ReverseHalf& r, char16_t unit) {
  if (unit < 0x80) return uint8_t(unit);
  int lo = 0;
  int hi = 127;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (r.unit[mid] == unit) return r.byte[mid];
    if (r.unit[mid] < unit) lo = mid + 1; else hi = mid - 1;
  }
  return kUnmapped;
}

constexpr ReverseHalf kRev1252 = MakeReverse(kCp1252);
constexpr ReverseHalf kRev1251 = MakeReverse(kCp1251);
constexpr ReverseHalf kRev850 = MakeReverse(kCp850);
constexpr ReverseHalf kRev866 = MakeReverse(kCp866);
static_assert(HasDistinctUnits(kRev1252) && HasDistinctUnits(kRev1251) &&
              HasDistinctUnits(kRev850) && HasDistinctUnits(kRev866));

using ByteMap = std::array<uint8_t, 256>;

// Goes through UTF-16: 0xE1 in 1252 is U+00E1, which 850 has at 0xA0. Byte 0 maps to 0, which
// MapBytes needs to carry the terminator across.
constexpr ByteMap MakeRecode(const HighHalf& from, const ReverseHalf& to) {
  ByteMap map{};
  for (int b = 0; b < 256; ++b) map[b] = Encode(to, Decode(from, uint8_t(b)));
  return map;
}

// The lower case of a page, over its decoded units: A-Z and the Latin-1
// capitals U+00C0..U+00DE (not the sign U+00D7), and the Cyrillic capitals
// U+0400..U+042F; accents are kept. A small letter the page lacks keeps the capital.
constexpr char16_t LowerUnit(char16_t u) {
  // U+00D7 is the multiplication sign; adding 0x20 would turn it into the division sign U+00F7.
  if ((u >= u'A' && u <= u'Z') || (u >= 0x00C0 && u <= 0x00DE && u != 0x00D7)) return u + 0x20;
  if (u >= 0x0410 && u <= 0x042F) return u + 0x20;
  // This row lies further from its small letters: U+0401 plus 0x50 is U+0451, while U+0410 above
  // needs only 0x20.
  if (u >= 0x0400 && u <= 0x040F) return u + 0x50;
  return u;
}

constexpr ByteMap MakeLower(const HighHalf& page, const ReverseHalf& rev) {
  ByteMap map{};
  for (int b = 0; b < 256; ++b) {
    char16_t lower = LowerUnit(Decode(page, uint8_t(b)));
    uint8_t encoded = Encode(rev, lower);
    // A '?' from Encode means the page lacks the small letter, unless the unit is '?' itself; in
    // the first case the byte stays as it was.
    map[b] = encoded == kUnmapped && lower != u'?' ? uint8_t(b) : encoded;
  }
  return map;
}

constexpr ByteMap kAnsiToOemLatin = MakeRecode(kCp1252, kRev850);
constexpr ByteMap kOemToAnsiLatin = MakeRecode(kCp850, kRev1252);
constexpr ByteMap kAnsiToOemCyrillic = MakeRecode(kCp1251, kRev866);
constexpr ByteMap kOemToAnsiCyrillic = MakeRecode(kCp866, kRev1251);
constexpr ByteMap kLowerCp850 = MakeLower(kCp850, kRev850);
constexpr ByteMap kLowerCp866 = MakeLower(kCp866, kRev866);

static_assert(kAnsiToOemLatin[0xE1] == 0xA0 && kOemToAnsiLatin[0xA5] == 0xD1);
static_assert(kLowerCp850[0xB5] == 0xA0 && kLowerCp850[0xA5] == 0xA4 && kLowerCp850['Q'] == 'q');
// One letter for each Cyrillic distance: 0x80 is U+0410 and moves by 0x20, 0xF0 is U+0401 and
// moves by 0x50.
static_assert(kLowerCp866[0x80] == 0xA0 && kLowerCp866[0xF0] == 0xF1);

constexpr bool IsCyrillicLanguage(int16_t language) { return language == 2; }

const ByteMap& AnsiToOemMap(int16_t language) {
  return IsCyrillicLanguage(language) ? kAnsiToOemCyrillic : kAnsiToOemLatin;
}
const ByteMap& OemToAnsiMap(int16_t language) {
  return IsCyrillicLanguage(language) ? kOemToAnsiCyrillic : kOemToAnsiLatin;
}
const ByteMap& LowerMap(int16_t language) {
  return IsCyrillicLanguage(language) ? kLowerCp866 : kLowerCp850;
}

// The Windows byte of one unit; the unit's own range picks the code page.
uint8_t WideToAnsiByte(char16_t unit) {
  // The byte does not tell which page it came from: U+0410 and U+00C0 both give 0xC0. Whoever
  // reads the bytes back must know the language.
  bool cyrillic = unit >= 0x0400 && unit <= 0x04FF;
  return Encode(cyrillic ? kRev1251 : kRev1252, unit);
}

WCHAR AnsiByteToWide(uint8_t byte, int16_t language) {
  return Decode(IsCyrillicLanguage(language) ? kCp1251 : kCp1252, byte);
}

// Byte-to-byte through a map, count bytes, or up to the terminator when count < 0.
void MapBytes(const ByteMap& map, const char* src, char* dst, int count, bool terminated) {
  if (dst == nullptr) return;
  if (src == nullptr) {
    if (terminated) *dst = '\0';
    return;
  }
  // With `terminated` the count is ignored. Each byte is read before its place is written, so src
  // and dst may be the same buffer.
  for (int i = 0; terminated || i < count; ++i) {
    uint8_t byte = uint8_t(src[i]);
    dst[i] = char(map[byte]);
    // Tested after the write, so the terminator is copied too, and on the source byte, since in
    // place src[i] has just been overwritten.
    if (terminated && byte == 0) return;
  }
}

// Wide to Windows bytes: count units, or up to the terminator when terminated,
// never more than limit bytes written (terminator included).
void WideToBytes(const WCHAR* src, char* dst, int count, bool terminated, int limit) {
  // Below 1 there is no room even for the terminator, so dst is not touched.
  if (dst == nullptr || limit < 1) return;
  if (src == nullptr) {
    if (terminated) *dst = '\0';
    return;
  }
  int i = 0;
  // A terminated text keeps one byte back: with limit 4, "zelvo" becomes "zel" and the terminator.
  for (; (terminated ? src[i] != 0 : i < count) && i < limit - (terminated ? 1 : 0); ++i) {
    dst[i] = char(WideToAnsiByte(src[i]));
  }
  if (terminated) dst[i] = '\0';
}

}  // namespace
}  // namespace kelds40

using namespace kelds40;

extern "C" {

void ConvertPhraseInPlace(int16_t language, char* text) noexcept {
  MapBytes(AnsiToOemMap(language), text, text, 0, true);
}

void ConvertAnsiToOem(int16_t language, const char* src, char* dst) noexcept {
  MapBytes(AnsiToOemMap(language), src, dst, 0, true);
}

void ConvertOemToAnsi(int16_t language, const char* src, char* dst) noexcept {
  MapBytes(OemToAnsiMap(language), src, dst, 0, true);
}

// A zero byte is converted like the others and does not stop the run, so both buffers must hold
// count bytes.
void ConvertAnsiToOemN(int16_t language, const char* src, char* dst, int count) noexcept {
  MapBytes(AnsiToOemMap(language), src, dst, count, false);
}

void ConvertOemToAnsiN(int16_t language, const char* src, char* dst, int count) noexcept {
  MapBytes(OemToAnsiMap(language), src, dst, count, false);
}

WCHAR ConvertAnsiCharToWide(unsigned char byte, int16_t language) noexcept {
  return AnsiByteToWide(byte, language);
}

char ConvertWideCharToAnsi(WCHAR unit) noexcept { return char(WideToAnsiByte(unit)); }

// A null src skips the loop and leaves an empty text. The buffers must not overlap: units are
// wider than bytes, so writing would overtake the reading.
void ConvertAnsiToWide(int16_t language, const char* src, WCHAR* dst) noexcept {
  if (dst == nullptr) return;
  int i = 0;
  for (; src != nullptr && src[i] != '\0'; ++i) dst[i] = AnsiByteToWide(uint8_t(src[i]), language);
  dst[i] = 0;
}

void ConvertAnsiToWideN(int16_t language, const char* src, WCHAR* dst, int count) noexcept {
  if (src == nullptr || dst == nullptr) return;
  for (int i = 0; i < count; ++i) dst[i] = AnsiByteToWide(uint8_t(src[i]), language);
}

void ConvertWideToAnsi(const WCHAR* src, char* dst) noexcept {
  // INT32_MAX stands for no limit, so dst must have room for one byte per unit and the terminator.
  WideToBytes(src, dst, 0, true, INT32_MAX);
}

void ConvertWideToAnsiN(const WCHAR* src, char* dst, int count) noexcept {
  WideToBytes(src, dst, count, false, INT32_MAX);
}

void ConvertWideToAnsiSized(const WCHAR* src, char* dst, int dstBytes) noexcept {
  WideToBytes(src, dst, 0, true, dstBytes);
}

// The word must already be in the DOS code page. Windows 0xC1 (A-acute) first becomes 0xB5 in
// ConvertAnsiToOem, and only then 0xA0 here.
void NormalizeTreeKey(int16_t language, char* word) noexcept {
  MapBytes(LowerMap(language), word, word, 0, true);
}

}  // extern "C"
