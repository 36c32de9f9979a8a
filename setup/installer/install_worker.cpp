// The install worker's two passes, the shortcuts and the final clean-up.
#include "setup/installer/install_worker.h"

#include <strings.h>

#include <vector>

#include "platform/text/utf.h"
#include "setup/installer/list_file.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace {

bool SameText(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

// List names that the kernel's files go elsewhere under, and the launcher,
// which goes to \Windows from any component.
struct Redirect {
  const char* listName;
  bool kernelOnly;
  const char* folder;
  const char* deviceName;  // null: the list name
};
constexpr Redirect kRedirects[] = {
    {"tavrim.dll", true, "\\Windows\\AppMgr", "Pocket Zelvo.dll"},
    {"zelvo.unl", true, "\\Windows", "Pocket Zelvo 4.0.unload"},
    {"pzlaunch.exe", false, "\\Windows", nullptr},
};
// Kernel files that only the final clean-up removes.
constexpr const char* kKeptOnKernelRemoval[] = {"tavrim.dll", "zelvo.unl", "uninstall.exe"};

constexpr char kLauncherPath[] = "\\Windows\\pzlaunch.exe";
constexpr char kAppsKey[] = "Software\\Apps\\Pocket Zelvo 4.0";

class CWorkerRun {
 public:
  CWorkerRun(const CInstallJob& job, const CDeviceLink& link, IWorkerHost& host)
      : job_(job), data_(*job.data), link_(link), host_(host) {}

  int Run();

 private:
  bool Cancelled() const { return job_.cancel && job_.cancel->load() != 0; }
  std::filesystem::path ListPath(int c, const char* extension) const {
    return job_.sourceFolder / (ListBaseName(c, data_.ini) + extension);
  }
  bool ReadList(const std::filesystem::path& file, std::vector<std::string>* lines);
  // Each answers false when the run was cancelled (or, for the copy, stopped
  // on a full device: *full).
  bool RemoveFiles(int c, const std::vector<std::string>& lines);
  bool InstallFiles(int c, const std::vector<std::string>& lines, bool* full);
  bool RemoveRegistry(int c, const std::vector<std::string>& lines);
  bool InstallRegistry(int c, const std::vector<std::string>& lines);
  void FinalCleanup();

  const CInstallJob& job_;
  const CComponentData& data_;
  const CDeviceLink& link_;
  IWorkerHost& host_;
  std::string kernelMachineKey_;
  bool removedRegistry_ = false;
};

bool CWorkerRun::ReadList(const std::filesystem::path& file, std::vector<std::string>* lines) {
  if (ReadListFile(file, lines)) return true;
  link_.messages->Show(SetupString(kIdsFileNotFound) + file.string(), SetupString(kIdsErrorCaption),
                       MessageIcon::kError);
  return false;
}

bool CWorkerRun::RemoveFiles(int c, const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (Cancelled()) return false;
    std::string name = ListFileName(lines[k]);
    if (name.empty()) continue;
    bool kept = false;
    for (const char* keptName : kKeptOnKernelRemoval) kept = kept || (c == kKernel && SameText(name, keptName));
    if (kept || !IsPlainFileName(name)) continue;
    std::string folder = SameText(name, "pzlaunch.exe") ? "\\Windows" : data_.component[c].destination;
    host_.SetStatus(SetupString(kIdsDeleteFile) + folder + "\\" + name);
    host_.SetProgressPos(static_cast<int>(k + 1));
    DeleteDeviceFile(link_, name, folder, name, false);
  }
  return true;
}

bool CWorkerRun::InstallFiles(int c, const std::vector<std::string>& lines, bool* full) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (Cancelled()) return false;
    std::string name = ListFileName(lines[k]);
    if (name.empty()) continue;
    std::string folder, deviceName;
    DeviceTarget(c, name, data_.component[c].destination, &folder, &deviceName);
    host_.SetStatus(SetupString(kIdsCopyFile) + folder + "\\" + deviceName);
    host_.SetProgressPos(static_cast<int>(k + 1));
    std::filesystem::path source = job_.sourceFolder / name;
    if (!IsPlainFileName(name)) {
      link_.messages->Show(SetupString(kIdsFileNotFound) + source.string(), SetupString(kIdsErrorCaption),
                           MessageIcon::kError);
      continue;
    }
    uint32_t error = 0;
    if (!CopyFileToDevice(link_, source, folder, deviceName, &error) && error == platform::rapi::kErrorDiskFull) {
      *full = true;
      return false;
    }
  }
  return true;
}

bool CWorkerRun::RemoveRegistry(int c, const std::vector<std::string>& lines) {
  // The dictionaries keep their entries under their module's key.
  bool keepKey = (c == 1 || c == 2) && data_.ini.extraDicts != 0 && data_.component[c + 2].selected;
  for (const std::string& line : lines) {
    if (Cancelled()) return false;
    host_.SetStatus(SetupString(kIdsDeleteKey) + line);
    RegistryEntry entry = ParseRegistryLine(line, false, data_.component[c].destination);
    if (c == kKernel && SameText(entry.root, "HKLM")) {
      kernelMachineKey_ = entry.key;
      continue;
    }
    DeleteDeviceRegValue(link_, entry);
    if ((c == 1 || c == 2) && !keepKey) DeleteDeviceRegKey(link_, entry.root, entry.key);
    if (c == 3 || c == 4) DeleteDeviceRegKey(link_, entry.root, entry.key);
    PruneEmptyDeviceKeys(link_, entry.root, entry.key);
  }
  removedRegistry_ = true;
  return true;
}

bool CWorkerRun::InstallRegistry(int c, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (Cancelled()) return false;
    host_.SetStatus(SetupString(kIdsRegisterKey) + line);
    SetDeviceRegValue(link_, ParseRegistryLine(line, true, data_.component[c].destination));
  }
  return true;
}

void CWorkerRun::FinalCleanup() {
  DeleteDeviceFile(link_, "tavrim.dll", "\\Windows\\AppMgr", "Pocket Zelvo.dll", true);
  DeleteDeviceFile(link_, "zelvo.unl", "\\Windows", "Pocket Zelvo 4.0.unload", true);
  RegistryEntry apps{"HKLM", kAppsKey, "InstlDir", "0x00000002", ""};
  if (QueryDeviceRegValue(link_, &apps)) {
    size_t end = apps.data.find_last_not_of(" \t\r\n\v\f");
    apps.data.resize(end == std::string::npos ? 0 : end + 1);
    if (!apps.data.empty()) DeleteDeviceFile(link_, "uninstall.exe", apps.data, "uninstall.exe", true);
  }
  if (!kernelMachineKey_.empty()) {
    DeleteDeviceRegKey(link_, "HKLM", kernelMachineKey_);
    PruneEmptyDeviceKeys(link_, "HKLM", kernelMachineKey_);
  }
}

int CWorkerRun::Run() {
  std::vector<std::string> lines;
  // A component whose files could not be listed gets no registry entries.
  bool noFileList[kComponentCount] = {};
  for (int c = 0; c < kComponentCount; ++c) {
    bool install = data_.ShouldInstall(c), remove = data_.ShouldRemove(c);
    if (!install && !remove) continue;
    if (!ReadList(ListPath(c, ".ini"), &lines)) {
      noFileList[c] = install;
      continue;
    }
    host_.SetProgressRange(static_cast<int>(lines.size()));
    host_.SetStatus(SetupString(kIdsFileOperations));
    bool full = false;
    if (!(install ? InstallFiles(c, lines, &full) : RemoveFiles(c, lines))) {
      if (!full) return 0;
      host_.RequestClose();
      return 1;
    }
  }
  bool anySelected = false;
  for (int c = 0; c < kComponentCount; ++c) {
    anySelected = anySelected || (data_.TakenIntoAccount(c) && data_.component[c].selected);
    bool install = data_.ShouldInstall(c) && !noFileList[c], remove = data_.ShouldRemove(c);
    if ((!install && !remove) || !ReadList(ListPath(c, ".reg"), &lines)) continue;
    host_.SetStatus(SetupString(kIdsRegistryWork));
    if (!(install ? InstallRegistry(c, lines) : RemoveRegistry(c, lines))) return 0;
  }
  if (data_.ShouldInstall(kKernel))
    CreateDeviceShortcuts(link_, data_.component[kKernel].destination + "\\pzelvo.exe", kLauncherPath,
                          data_.hpcShortcuts);
  else if (data_.ShouldRemove(kKernel))
    DeleteDeviceShortcuts(link_, data_.hpcShortcuts);
  if (removedRegistry_ && !anySelected && HasNoDeviceDirections(link_)) FinalCleanup();
  host_.RequestClose();
  return 1;
}

}  // namespace

void DeviceTarget(int c, const std::string& listName, const std::string& destination, std::string* folder,
                  std::string* deviceName) {
  *folder = destination;
  *deviceName = listName;
  for (const Redirect& redirect : kRedirects) {
    if ((redirect.kernelOnly && c != kKernel) || !SameText(listName, redirect.listName)) continue;
    *folder = redirect.folder;
    if (redirect.deviceName) *deviceName = redirect.deviceName;
  }
}

bool HasNoDeviceDirections(const CDeviceLink& link) {
  uint32_t subKeys = 0, values = 0;
  if (link.device->CountSubKeys(platform::rapi::Hive::kCurrentUser, platform::Utf8ToUtf16(kDirectionsKey), &subKeys,
                                &values) !=
      platform::rapi::kErrorSuccess)
    return true;
  return subKeys == 0;
}

int InstallWorker(const CInstallJob& job, const CDeviceLink& link, IWorkerHost& host) {
  try {
    CWorkerRun run(job, link, host);
    return run.Run();
  } catch (...) {
    // Out of memory on the desktop: the run ends as a cancelled one would.
    return 0;
  }
}

}  // namespace setup
