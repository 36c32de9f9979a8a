/*
 * Deletes the parts of the product by kind: the kernel from a fixed list of files, the help system
 * and the translation modules by emptying their folders. Folder removal passes through
 * IsSharedFolder first, so that a registered path naming a system folder costs the device no
 * files. Removing the kernel leaves its folder and the uninstaller in place; RemoveKernelFolder
 * finishes that. NothingLeftInstalled reads the directions still registered, so its answer is of
 * use only after the chosen modules were removed, and RemoveSharedEntries belongs after a true
 * answer because it deletes the vendor key.
 */
#include "setup/uninstaller/component_remover.h"

#include "app/core/direction.h"
#include "app/core/path_functions.h"
#include "app/core/registry_key.h"
#include "platform/device/file_sums.h"
#include "platform/device/name_fold.h"

using platform::rapi::IRemoteDevice;

namespace {

constexpr char16_t kVendorKey[] = u"Software\\Zelvo Labs";
constexpr char16_t kAppManagerKey[] = u"Software\\Apps\\Pocket Zelvo 4.0";
constexpr char16_t kAppManagerFile[] = u"\\Windows\\AppMgr\\Pocket Zelvo.dll";
constexpr char16_t kUnloadFile[] = u"\\Windows\\Pocket Zelvo 4.0.unload";
// The device asks for 100 characters of a direction's name when it only wants
// to know whether one is left.
constexpr size_t kAnyDirectionChars = 100;

// Where a kernel file lies: the kernel's folder, "\Windows", or a special folder.
constexpr int kInKernelFolder = -1;
// FolderOf tells these fixed places from the device's special folder codes by their sign, so a
// further fixed place needs a negative number too.
constexpr int kInWindows = -2;
struct KernelFile {
  int place;
  const char16_t* name;
};
constexpr KernelFile kKernelFiles[] = {
    {kInKernelFolder, u"pzelvo.exe"},
    {kInKernelFolder, u"zelvoldb.dll"},
    {kInKernelFolder, u"ruvel.dll"},
    {kInKernelFolder, u"kelds40.dll"},
    // The language library under the name this system's install set gives it.
    {kInKernelFolder, u"libKELDS40.so"},
    {kInWindows, u"pzlaunch.exe"},
    {kInKernelFolder, u"lotrap.ssc"},
    {platform::rapi::kFolderPrograms, u"Pocket Zelvo.lnk"},
    {platform::rapi::kFolderPrograms, u"Pocket Zelvo Launcher.lnk"},
    {platform::rapi::kFolderStartUp, u"Launcher.lnk"},
};
// A change to the number of entries above stops the build until this count is changed with it.
static_assert(sizeof(kKernelFiles) / sizeof(kKernelFiles[0]) == 10);

// Folders the device's own programs keep files in, besides the root, the
// top-level folders and the special folders.
constexpr const char16_t* kSystemFolders[] = {u"\\Windows\\Start Menu", u"\\Windows\\AppMgr"};
constexpr int kSpecialFolders[] = {platform::rapi::kFolderDesktop, platform::rapi::kFolderPrograms,
                                   platform::rapi::kFolderStartUp};

// The folder's parts, folded to the device's letter case.
std::vector<std::u16string> FoldedParts(std::u16string_view path) {
  // Empty parts are dropped, so leading, doubled and trailing separators make no difference:
  // "\Windows\StartUp\" and "/windows/startup" give the same two parts.
  std::vector<std::u16string> parts;
  std::u16string part;
  for (char16_t c : path) {
    if (c != u'\\' && c != u'/') {
      part.push_back(c);
      continue;
    }
    if (!part.empty()) parts.push_back(platform::FoldName(part));
    part.clear();
  }
  if (!part.empty()) parts.push_back(platform::FoldName(part));
  return parts;
}

}  // namespace

CComponentRemover::CComponentRemover(IRemoteDevice& files, platform::RegistryStore& registry)
    : files_(files), registry_(registry) {}

void CComponentRemover::RemoveComponent(const UninstallItem& item) {
  using Remove = void (CComponentRemover::*)(const UninstallItem&);
  // Indexed by the numeric value of the item's kind, so the entries must stay in the order of the
  // enumerators: kernel, help, module.
  static constexpr Remove kByKind[] = {&CComponentRemover::RemoveKernel, &CComponentRemover::RemoveHelp,
                                       &CComponentRemover::RemoveModule};
  (this->*kByKind[static_cast<int>(item.kind)])(item);
}

void CComponentRemover::RemoveKernel(const UninstallItem& item) {
  // The profile goes before the "Path" value is tried, and so it is gone even when the files are
  // kept.
  registry_.DeleteKey(HKEY_CURRENT_USER, ProfileKeyPath());
  CRegistryKey key(&registry_);
  // Only the value is deleted, not the key: the registrations of the help system and the
  // directions lie below the same key and may have to stay.
  const bool pathDeleted = key.Open(HKEY_CURRENT_USER, item.key, false) && key.DeleteValue(u"Path");
  key.Close();
  // Without its "Path" gone the kernel stays registered: its files stay too.
  if (!pathDeleted) return;
  for (const KernelFile& file : kKernelFiles) {
    std::u16string folder;
    // A file whose special folder the device cannot name is passed over, and the loop goes on with
    // the next one.
    if (FolderOf(file.place, item, &folder)) files_.DeleteFile(JoinPath(folder, file.name));
  }
  // The check file lists what was just deleted.
  files_.DeleteFile(JoinPath(item.folder, platform::Utf8ToUtf16(platform::kSumsFileName)));
}

void CComponentRemover::RemoveKernelFolder(const UninstallItem& kernel) {
  // The folder of an unreadable item holds an error text instead of a path, so it must not be used
  // to build file names.
  if (!kernel.readable || IsSharedFolder(kernel.folder)) return;
  files_.DeleteFile(JoinPath(kernel.folder, platform::Utf8ToUtf16(platform::kSumsFileName)));
  files_.DeleteFile(JoinPath(kernel.folder, u"uninstall.exe"));
  files_.RemoveDirectory(kernel.folder);  // succeeds only when nothing is left in it
}

bool CComponentRemover::FolderOf(int place, const UninstallItem& kernel, std::u16string* folder) {
  if (place == kInKernelFolder) *folder = kernel.folder;
  if (place == kInWindows) *folder = u"\\Windows";
  // A negative place is settled by the lines above and the device is not asked; otherwise the call
  // fills in the folder and 0 means success.
  return place < 0 || files_.GetSpecialFolderPath(place, folder) == 0;
}

void CComponentRemover::RemoveHelp(const UninstallItem& item) {
  CRegistryKey key(&registry_);
  // A missing or unopenable key does not end the removal: the folder is still emptied below.
  // Unlike for the kernel, the result of deleting "Path" does not matter here.
  if (key.Open(HKEY_CURRENT_USER, item.key, false)) {
    key.DeleteValue(u"Path");
    key.Close();
    registry_.DeleteKey(HKEY_CURRENT_USER, item.key);
  }
  RemoveFolder(item.folder);
}

void CComponentRemover::RemoveModule(const UninstallItem& item) {
  // The registration goes whatever the folder is, so a module registered with a shared folder
  // disappears from the list while the files there stay.
  registry_.DeleteKey(HKEY_CURRENT_USER, item.key);
  RemoveFolder(item.folder);
}

void CComponentRemover::RemoveFolder(std::u16string_view folder) {
  // DeleteFolderFiles makes the same test, but only for itself; without this one RemoveDirectory
  // would still be tried on a shared folder.
  if (IsSharedFolder(folder)) return;
  DeleteFolderFiles(folder);
  files_.RemoveDirectory(folder);  // succeeds only when nothing is left in it
}

void CComponentRemover::DeleteFolderFiles(std::u16string_view folder) {
  if (IsSharedFolder(folder)) return;
  // The names are collected before the first deletion, so the search is not running while the
  // folder changes.
  std::vector<platform::rapi::FoundFile> found;
  if (files_.FindAllFiles(folder, &found) != 0) return;
  for (const platform::rapi::FoundFile& file : found)
    if (!(file.attributes & platform::rapi::kAttributeDirectory)) files_.DeleteFile(JoinPath(folder, file.name));
}

bool CComponentRemover::IsSharedFolder(std::u16string_view folder) {
  const std::vector<std::u16string> parts = FoldedParts(folder);
  // The root has no parts and "\Windows" has one; "\Program Files\Zelvo" has two and goes on to
  // the comparison.
  if (parts.size() < 2) return true;
  std::vector<std::u16string> shared(std::begin(kSystemFolders), std::end(kSystemFolders));
  for (int code : kSpecialFolders) {
    std::u16string path;
    if (files_.GetSpecialFolderPath(code, &path) == 0) shared.push_back(path);
  }
  // Only the whole path counts: "\Windows\Pocket Zelvo Help" lies below a system folder but equals
  // none in the list, so it may be emptied.
  for (const std::u16string& path : shared)
    if (FoldedParts(path) == parts) return true;
  return false;
}

bool CComponentRemover::NothingLeftInstalled(bool all, bool everyShownTicked) {
  if (!all && !everyShownTicked) return false;
  CRegistryKey directions(&registry_);
  if (!directions.Open(HKEY_CURRENT_USER, kDirectionsKey, false)) return true;
  std::u16string name;
  // Asking for the entry at index 0 is enough, since one remaining direction already settles the
  // answer.
  return registry_.EnumKey(directions.GetHandle(), 0, &name, kAnyDirectionChars) != platform::ERROR_SUCCESS;
}

void CComponentRemover::RemoveSharedEntries(bool all) {
  registry_.DeleteKey(HKEY_CURRENT_USER, kVendorKey);
  files_.DeleteFile(kAppManagerFile);
  if (!all) files_.DeleteFile(kUnloadFile);
  registry_.DeleteKey(HKEY_LOCAL_MACHINE, kAppManagerKey);
}
