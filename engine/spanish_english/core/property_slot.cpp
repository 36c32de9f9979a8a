// The property slots of the word-information records; apart from the table so
// that an engine with a table of its own can use the slots alone.
#include <cstring>
#include <new>

#include "engine/spanish_english/core/word_info_table.h"

namespace es_en {

PropertySlot& PropertySlot::operator=(const PropertySlot& other) {
  if (this == &other) return *this;
  Clear();
  charValue = other.charValue;
  charValue2 = other.charValue2;
  intValue = other.intValue;
  flags = static_cast<int16_t>(other.flags & ~kSlotHasString);
  if (other.GetString() != nullptr) SetString(other.string);
  return *this;
}

bool PropertySlot::SetString(const char* text) {
  delete[] string;
  string = nullptr;
  stringLength = 0;
  flags = static_cast<int16_t>(flags & ~kSlotHasString);
  if (text == nullptr) return true;
  const size_t length = std::strlen(text);
  string = new (std::nothrow) char[length + 1];
  if (string == nullptr) return false;
  std::memcpy(string, text, length + 1);
  stringLength = static_cast<int32_t>(length);
  flags = static_cast<int16_t>(flags | kSlotHasString);
  return true;
}

void PropertySlot::Clear() {
  delete[] string;
  string = nullptr;
  stringLength = 0;
  charValue = charValue2 = 0;
  intValue = 0;
  flags = 0;
}

}  // namespace es_en
