// Tables of letter rows read by letter: where each letter stands, built at
// compile time, instead of a scan of every row's letters per look-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace es_en {

namespace lexical {

// A letter's first row and its index in that row's letters; row -1 for a
// letter of no row (and for NUL).
struct LetterPlace {
  int8_t row = -1;
  int8_t index = -1;
};
using LetterPlaces = std::array<LetterPlace, 256>;

// The places of the letters of rows[r].letters (NUL-terminated texts).
template <class Row, size_t N>
constexpr LetterPlaces PlacesOf(const Row (&rows)[N]) {
  LetterPlaces places{};
  // Later rows and later letters first, so the first place is the one left.
  for (size_t r = N; r-- > 0;) {
    int n = 0;
    while (rows[r].letters[n] != '\0') ++n;
    for (int i = n; i-- > 0;)
      places[static_cast<uint8_t>(rows[r].letters[i])] = {static_cast<int8_t>(r), static_cast<int8_t>(i)};
  }
  return places;
}

// The place of a grammar-code letter (0..255; 0 and others outside: none).
inline LetterPlace PlaceOf(const LetterPlaces& places, int16_t letter) {
  return letter > 0 && letter < 256 ? places[letter] : LetterPlace{};
}

}  // namespace lexical

}  // namespace es_en
