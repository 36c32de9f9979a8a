// The main program's string table: the texts the user sees, by number.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace zelvo {

// The text of string id; empty for an id the table does not hold.
QString LoadString(uint32_t id);

// LoadString as the registry key class reads its paths (CRegistryKey::OpenById):
// false for an id the table does not hold.
bool LoadRegistryString(uint32_t id, std::u16string* text);

// The tooltip of a toolbar command: its string's text after the first line
// end, cut before the first " (" ("\nTranslate (Ctrl+T)" gives "Translate").
QString GetTooltipText(uint32_t id);

}  // namespace zelvo
