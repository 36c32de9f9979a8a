// Removing an installed part from the device: its registry entries through the
// device registry, its files, folders and shortcuts through the device layer.
// Every deletion is tried and its failure ignored: what cannot be removed
// stays on the device and the removal goes on.
#pragma once

#include <string_view>

#include "platform/rapi/rapi.h"
#include "platform/registry/registry.h"
#include "setup/uninstaller/uninstall_items.h"

class CComponentRemover {
 public:
  CComponentRemover(platform::rapi::IRemoteDevice& files, platform::RegistryStore& registry);

  // Removes the item as its kind says (kernel, help system, translation module).
  void RemoveComponent(const UninstallItem& item);
  // Deletes every file directly in folder; its sub-folders stay. A folder the
  // device shares with other programs (the root, a top-level folder such as
  // "\Windows", the special folders) is never emptied.
  void DeleteFolderFiles(std::u16string_view folder);
  // Whether the product is gone: in all-mode or when every shown item was
  // ticked, true when no translation direction is registered any more.
  bool NothingLeftInstalled(bool all, bool everyShownTicked);
  // The entries the product's parts share: the vendor key, the application
  // manager's files (its ".unload" file stays in all-mode: the application
  // manager that runs us that way removes it) and key.
  void RemoveSharedEntries(bool all);
  // Once nothing is installed: the uninstaller itself and the installer's
  // check file in the kernel's folder, and the folder when that empties it.
  void RemoveKernelFolder(const UninstallItem& kernel);

 private:
  void RemoveKernel(const UninstallItem& item);
  void RemoveHelp(const UninstallItem& item);
  void RemoveModule(const UninstallItem& item);
  void RemoveFolder(std::u16string_view folder);
  // The folder of a kernel file's place; false when the device has none.
  bool FolderOf(int place, const UninstallItem& kernel, std::u16string* folder);
  bool IsSharedFolder(std::u16string_view folder);

  platform::rapi::IRemoteDevice& files_;
  platform::RegistryStore& registry_;
};
