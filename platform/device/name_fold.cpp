#include "platform/device/name_fold.h"

#include <cstdint>

namespace platform {

namespace {

// A run of capitals and how each finds its small letter: either a fixed
// distance, or alternating pairs (capital on the even or odd code, small letter
// right after it).
struct FoldRange {
  char16_t first;
  char16_t last;
  int16_t delta;  // added to a capital; 1 for the pair runs
  bool pairs;     // only every second unit (first, first + 2, ...) is a capital
};

constexpr FoldRange kFoldRanges[] = {
    {u'A', u'Z', 32, false},
    {0x00C0, 0x00D6, 32, false},
    {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012F, 1, true},
    {0x0132, 0x0137, 1, true},
    {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},
    {0x0178, 0x0178, -0x79, false},  // Y with diaeresis -> U+00FF
    {0x0179, 0x017E, 1, true},
    {0x0391, 0x03A1, 32, false},
    {0x03A3, 0x03AB, 32, false},
    {0x0400, 0x040F, 80, false},
    {0x0410, 0x042F, 32, false},
};
static_assert(sizeof(kFoldRanges) / sizeof(kFoldRanges[0]) == 13);

}  // namespace

char16_t FoldUnit(char16_t unit) {
  for (const FoldRange& r : kFoldRanges) {
    if (unit < r.first || unit > r.last) continue;
    if (r.pairs && (unit - r.first) % 2 != 0) return unit;
    return static_cast<char16_t>(unit + r.delta);
  }
  return unit;
}

std::u16string FoldName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& unit : folded) unit = FoldUnit(unit);
  return folded;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldUnit(a[i]) != FoldUnit(b[i])) return false;
  return true;
}

}  // namespace platform
