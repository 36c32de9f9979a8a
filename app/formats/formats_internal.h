// Internal to app/formats.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

// The Windows code page byte of unit in the code page of language (1251 for
// language 2, else 1252); false when that code page has no such character.
bool EncodeUnitIn(char16_t unit, int16_t language, unsigned char& byte);

// The language whose code page a rich text or web page of that side declares:
// 2 for a Russian side, 1 for every other.
inline int16_t PageLanguage(int16_t language) { return language == 2 ? 2 : 1; }

}  // namespace formats
