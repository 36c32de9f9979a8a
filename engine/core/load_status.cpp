/*
 * Builds the last-error text in one fixed buffer; a message of 252 characters, the longest
 * accepted, takes 255 of its 256 bytes with prefix and NUL.
 */
#include "engine/core/load_status.h"

#include <cstring>

namespace zelvo {

char g_lastLoadError[kLastLoadErrorSize] = {};

void SetLoadError(const char* message) {
  const size_t length = std::strlen(message);
  if (length >= 253) return;
  g_lastLoadError[0] = ':';
  g_lastLoadError[1] = ' ';
  std::memcpy(g_lastLoadError + 2, message, length + 1);
}

int16_t LoadFailure(int16_t code, const char* message) {
  SetLoadError(message);
  return code;
}

void ClearLoadError() { g_lastLoadError[0] = '\0'; }

}  // namespace zelvo
