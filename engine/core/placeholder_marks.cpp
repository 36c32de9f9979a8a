#include "engine/core/placeholder_marks.h"

#include <cstring>

#include "engine/core/text_utils.h"

bool IsPlaceholderMarker(const char* text) {
  if (std::strlen(text) < 4) return false;
  return CompareNoCaseAsciiN(text, "AZJQ", 4) == 0 || CompareNoCaseAsciiN(text, "ZAJQ", 4) == 0;
}

int FindPlaceholderMarker(const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  for (int p = 0; p < length - 4; ++p)
    if (IsPlaceholderMarker(text + p)) return p;
  return -1;
}
