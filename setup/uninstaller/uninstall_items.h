// The parts of the product the uninstaller offers: the kernel, the help system
// and one item per installed translation direction, read from the device
// registry (HKEY_CURRENT_USER) that the installer wrote and the main program
// reads. Texts are UTF-16 device text; paths are device paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"

enum class RemovalKind { kKernel, kHelp, kModule };

struct UninstallItem {
  std::u16string name;    // the text of its tree line
  std::u16string key;     // its registry key below HKEY_CURRENT_USER
  // Its "Path" value, or "Error key open" / "Error key read" when that could
  // not be read; only an item whose value was read is shown and removed.
  std::u16string folder;
  bool readable = false;
  RemovalKind kind = RemovalKind::kModule;
};

// Items 0 (kernel) and 1 (help), then the directions in the main program's
// order. Never fails: unreadable items come back with readable false.
std::vector<UninstallItem> BuildUninstallItems(platform::RegistryStore& registry);

// The "Path" value of key, read as the device reads it (at most 250 bytes with
// the terminator, a string). False, with the error text in *folder, when the
// key cannot be opened or the value not read.
bool ReadKeyPath(platform::RegistryStore& registry, std::u16string_view key, std::u16string* folder);

// The direction sub-keys in the main program's order. The enumeration stops at
// the first failure, which includes a name longer than two characters; keys
// whose "DirID" is missing or 0 are left out.
std::vector<std::u16string> ListDirectionKeys(platform::RegistryStore& registry);
