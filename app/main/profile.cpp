/*
 * Reads and writes single profile entries as values of a registry key that is opened anew for each
 * call; no value is cached here.
 */
#include "app/main/profile.h"

#include "app/core/registry_key.h"

namespace zelvo {
namespace {

// Reads pass create as false, so asking for a setting does not ask for its section to be made;
// writes pass true.
bool OpenSection(CRegistryKey& key, std::u16string_view section, bool create) {
  return key.Open(0, section, create);
}

}  // namespace

int GetProfileInt(std::u16string_view section, std::u16string_view entry, int defaultValue) {
  CRegistryKey key;
  if (!OpenSection(key, section, false)) return defaultValue;
  // A negative number survives the casts both ways: -1 travels as 4294967295.
  return static_cast<int>(key.GetDWORD(entry, static_cast<DWORD>(defaultValue)));
}

QString GetProfileString(std::u16string_view section, std::u16string_view entry,
                         const QString& defaultText) {
  CRegistryKey key;
  if (!OpenSection(key, section, false)) return defaultText;
  const std::u16string fallback = defaultText.toStdU16String();
  return QString::fromStdU16String(key.GetString(entry, fallback));
}

bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value) {
  CRegistryKey key;
  // The value is set only if the section opened; true means both steps succeeded.
  return OpenSection(key, section, true) && key.SetDWORD(entry, static_cast<DWORD>(value));
}

bool WriteProfileString(std::u16string_view section, std::u16string_view entry, const QString& text) {
  CRegistryKey key;
  return OpenSection(key, section, true) && key.SetString(entry, text.toStdU16String());
}

}  // namespace zelvo
