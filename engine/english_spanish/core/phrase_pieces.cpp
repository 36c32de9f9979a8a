/*
 * Cuts a phrase into placeholder markers and plain pieces, sends the plain ones through
 * CopyShortText and passes the markers on unchanged. TranslatePhraseText advances by the length
 * SplitNextCodedPiece returns and tests the same position again to pick the path. Apart from that,
 * one small table serves the mapping of four characters between UTF-16 units and engine bytes in
 * both directions.
 */
#include "engine/english_spanish/core/phrase_pieces.h"

#include <cstring>

#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {
namespace {

struct PrivateCode {
  char16_t wide;
  unsigned char byte;
};
constexpr PrivateCode kPrivateCodes[] = {{u'\u2026', 0xC1}, {u'\u2116', 0xFC}, {u'\u00A3', 0xDA}, {u'\u20AC', 0xC8}};
static_assert(sizeof(kPrivateCodes) / sizeof(kPrivateCodes[0]) == 4);

constexpr size_t kMarkerLength = 4;
constexpr size_t kShortestMarkerPiece = 6;
constexpr size_t kShortTextSize = 256;

bool IsMarkerAt(const char* text) {
  return std::strncmp(text, "AZJQ", kMarkerLength) == 0 || std::strncmp(text, "ZAJQ", kMarkerLength) == 0;
}

}  // namespace

unsigned char PrivateCodeOf(char16_t unit) {
  for (const PrivateCode& code : kPrivateCodes)
    if (code.wide == unit) return code.byte;
  return 0;
}

char16_t WideOfPrivateCode(unsigned char byte) {
  for (const PrivateCode& code : kPrivateCodes)
    if (code.byte == byte) return code.wide;
  return 0;
}

size_t SplitNextCodedPiece(const char* rest) {
  const size_t length = std::strlen(rest);
  size_t marker = 0;
  while (marker + kMarkerLength < length && !IsMarkerAt(rest + marker)) ++marker;
  if (marker + kMarkerLength >= length) return length;
  if (marker > 0) return marker;
  if (length < kShortestMarkerPiece) return 0;
  // The search starts behind the four marker letters and the 'X' belongs to the piece: "AZJQ12Xab"
  // has it at index 6 and gives 7.
  const char* x = std::strchr(rest + kMarkerLength, 'X');
  return x != nullptr ? static_cast<size_t>(x - rest) + 1 : length;
}

std::string TranslatePhraseText(CEngine* engine, const char* text) {
  std::string result;
  for (const char* rest = text; *rest != '\0';) {
    const size_t n = SplitNextCodedPiece(rest);
    // A length of 0 would leave rest where it is and loop forever; the remainder is left out of
    // the result.
    if (n == 0) break;
    if (IsMarkerAt(rest)) {
      result.append(rest, n);
    } else {
      const std::string piece(rest, n);
      char out[kShortTextSize] = {};
      CopyShortText(engine, piece.c_str(), out);
      result += out;
    }
    rest += n;
  }
  return result;
}

}  // namespace en_es
