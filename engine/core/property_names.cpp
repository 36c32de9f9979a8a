// Names of host properties; see property_names.h.
#include "engine/core/property_names.h"

#include <cstdio>

namespace zelvo {

std::string PropertyName(const char* format, int a, int b) {
  char name[64] = {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // Cuts a name at 63 characters. A format with one number simply ignores b, so both kinds of name
  // share this call.
  std::snprintf(name, sizeof name, format, a, b);
#pragma GCC diagnostic pop
  return name;
}

std::u16string AsciiToWide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace zelvo
