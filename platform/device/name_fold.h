// Letter case of names on the device. The device's file system and its
// registry compare names without regard to case but keep the case they were
// written with; both fold names through this one function.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The name in lower case: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
// capitals fold to their small letters; every other unit stays as it is.
std::u16string FoldName(std::u16string_view name);
char16_t FoldUnit(char16_t unit);

// Whether two names are the same name on the device.
bool SameName(std::u16string_view a, std::u16string_view b);

}  // namespace platform
