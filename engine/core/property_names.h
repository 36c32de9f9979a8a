// Names of host properties: built from a format with numbers, and widened
// to host text. Shared by both engines' property exchange.
#pragma once

#include <string>

namespace zelvo {

// A formatted property name ("VAR_TR%dBASE%d" with a, b) as a string.
std::string PropertyName(const char* format, int a, int b = 0);
// ASCII (property names) to host text.
std::u16string AsciiToWide(const std::string& text);

}  // namespace zelvo
