/*
 * Turns registry keys into the list of removable parts. BuildUninstallItems puts the kernel and
 * the help system first and then asks ListDirectionKeys for the modules, while MakeItem reads each
 * part's folder through ReadKeyPath. A part whose path cannot be read still yields an item, marked
 * unreadable and carrying an error text as its folder, so the first two positions stay fixed.
 */
#include "setup/uninstaller/uninstall_items.h"

#include "app/core/direction.h"
#include "app/core/path_functions.h"
#include "app/core/registry_key.h"
#include "app/core/translation_kernel.h"
#include "setup/uninstaller/uninstall_strings.h"

namespace {

constexpr char16_t kHelpKey[] = u"Software\\Zelvo Labs\\Pocket Zelvo\\RegInfo";
// The device reads "Path" into 250 bytes, and a direction's name into 3
// characters with the terminator.
constexpr size_t kPathBytes = 250;
constexpr size_t kDirectionNameChars = 3;

bool IsString(DWORD type) { return type == platform::REG_SZ || type == platform::REG_EXPAND_SZ; }

// A sub-key that cannot be opened and one without "DirID" both give 0, which ListDirectionKeys
// leaves out.
DWORD DirIdOf(platform::RegistryStore& registry, HKEY directions, const std::u16string& name) {
  CRegistryKey sub(&registry);
  return sub.Open(directions, name, false) ? sub.GetDWORD(u"DirID", 0) : 0;
}

UninstallItem MakeItem(platform::RegistryStore& registry, std::u16string name, std::u16string key,
                       RemovalKind kind) {
  UninstallItem item{std::move(name), std::move(key), {}, false, kind};
  // Reads through item.key because key has been moved from by now.
  item.readable = ReadKeyPath(registry, item.key, &item.folder);
  return item;
}

}  // namespace

bool ReadKeyPath(platform::RegistryStore& registry, std::u16string_view key, std::u16string* folder) {
  CRegistryKey open(&registry);
  if (!open.Open(HKEY_CURRENT_USER, key, false)) {
    *folder = kErrorKeyOpen;
    return false;
  }
  DWORD type = 0;
  std::vector<uint8_t> data;
  // Exactly 250 bytes still pass, which is 125 UTF-16 units; a longer value is refused rather than
  // cut.
  if (registry.QueryValue(open.GetHandle(), u"Path", &type, &data) != platform::ERROR_SUCCESS ||
      data.size() > kPathBytes || !IsString(type)) {
    *folder = kErrorKeyRead;
    return false;
  }
  *folder = platform::TextOfStringData(data);
  return true;
}

std::vector<std::u16string> ListDirectionKeys(platform::RegistryStore& registry) {
  CRegistryKey directions(&registry);
  if (!directions.Open(HKEY_CURRENT_USER, kDirectionsKey, false)) return {};
  std::vector<DirectionEntry> ordered;
  std::u16string name;
  for (uint32_t index = 0;
       registry.EnumKey(directions.GetHandle(), index, &name, kDirectionNameChars) == platform::ERROR_SUCCESS;
       ++index) {
    const DWORD dirId = DirIdOf(registry, directions.GetHandle(), name);
    if (dirId == 0) continue;
    // Each entry goes in at the position found for its DirID, so ordered is in order after every
    // pass and the next search can rely on it.
    ordered.insert(ordered.begin() + static_cast<long>(FindDirectionInsertPos(ordered, dirId)),
                   DirectionEntry{name, directions.GetHandle(), dirId});
  }
  std::vector<std::u16string> names;
  for (const DirectionEntry& entry : ordered) names.push_back(entry.subKey);
  return names;
}

std::vector<UninstallItem> BuildUninstallItems(platform::RegistryStore& registry) {
  std::vector<UninstallItem> items;
  // The dialog takes index 0 for the kernel, so this item stays first even when it is unreadable.
  items.push_back(MakeItem(registry, kStrKernel, kProductKey, RemovalKind::kKernel));
  items.push_back(MakeItem(registry, kStrHelp, kHelpKey, RemovalKind::kHelp));
  for (const std::u16string& name : ListDirectionKeys(registry))
    items.push_back(MakeItem(registry, name + u" " + kStrModule, JoinPath(kDirectionsKey, name), RemovalKind::kModule));
  return items;
}
