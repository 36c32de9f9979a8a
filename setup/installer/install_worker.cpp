// The install worker's two passes, the shortcuts and the final clean-up.
#include "setup/installer/install_worker.h"

#include <strings.h>

#include <map>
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
  // Compared without regard to case, so "TAVRIM.DLL" in a list is redirected too.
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

// One run of the worker. Run drives both passes, and the members it calls do the work for a single
// component. The only state carried from one component to the next is kernelMachineKey_ and
// removedRegistry_, which RemoveRegistry sets for the clean-up at the end.
class CWorkerRun {
 public:
  // job.data must not be null. The job, its data, the link and the host are held by reference and
  // must outlive the run.
  CWorkerRun(const CInstallJob& job, const CDeviceLink& link, IWorkerHost& host)
      : job_(job), data_(*job.data), link_(link), host_(host) {}

  int Run();

 private:
  // A null flag means that the run cannot be cancelled.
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
  bool RepairFiles(int c, const std::vector<std::string>& lines, bool* full);
  void RepairRegistry(int c, const std::vector<std::string>& lines);
  // ShouldInstall and ShouldRemove are asked before this in both passes, so repair only gets a
  // component that neither of them claims.
  bool Repairs(int c) const { return job_.repair && data_.installed[c] && data_.component[c].selected; }
  // Lists files in a folder's check file; with `report` a check file that
  // had to change is reported as repaired.
  void ListInCheckFile(const std::string& folder, const std::vector<platform::ListedFile>& files, bool report);
  void ForgetInCheckFile(const std::string& folder, const std::vector<std::string>& names);
  void FinalCleanup();

  const CInstallJob& job_;
  const CComponentData& data_;
  const CDeviceLink& link_;
  IWorkerHost& host_;
  // The key of the last HKLM line in the kernel's registry list. It stays empty unless the
  // kernel's entries were removed in this run, and FinalCleanup then leaves that key alone.
  std::string kernelMachineKey_;
  // Set once a component's registry list has been worked through to its end. Without it a run that
  // removed nothing could reach FinalCleanup.
  bool removedRegistry_ = false;
};

bool CWorkerRun::ReadList(const std::filesystem::path& file, std::vector<std::string>* lines) {
  if (ReadListFile(file, lines)) return true;
  link_.messages->Show(SetupString(kIdsFileNotFound) + file.string(), SetupString(kIdsErrorCaption),
                       MessageIcon::kError);
  return false;
}

// Applies to the kernel alone: a file of the same name in another component's list is deleted with
// that component.
bool KeptOnRemoval(int c, const std::string& name) {
  bool kept = false;
  for (const char* keptName : kKeptOnKernelRemoval) kept = kept || (c == kKernel && SameText(name, keptName));
  return kept;
}

bool CWorkerRun::RemoveFiles(int c, const std::vector<std::string>& lines) {
  std::vector<std::string> removed;
  for (const std::string& line : lines) {
    std::string name = ListFileName(line);
    if (!name.empty() && !KeptOnRemoval(c, name)) removed.push_back(name);
  }
  // The entries go before the files, so a run cancelled among the deletions does not leave a check
  // file that names files already gone.
  ForgetInCheckFile(data_.component[c].destination, removed);
  for (size_t k = 0; k < lines.size(); ++k) {
    if (Cancelled()) return false;
    std::string name = ListFileName(lines[k]);
    if (name.empty() || KeptOnRemoval(c, name) || !IsPlainFileName(name)) continue;
    // The launcher was copied to \Windows whichever component listed it, so it has to be deleted
    // there and not in the component's folder.
    std::string folder = SameText(name, "pzlaunch.exe") ? "\\Windows" : data_.component[c].destination;
    host_.SetStatus(SetupString(kIdsDeleteFile) + folder + "\\" + name);
    // Positions count list lines from 1, matching the range that Run sets to lines.size(). Skipped
    // lines still count, so in a list of 5 whose second line is empty the position goes from 1 to
    // 3.
    host_.SetProgressPos(static_cast<int>(k + 1));
    DeleteDeviceFile(link_, name, folder, name, false);
  }
  return true;
}

// Copies file by file and gathers the sums of what arrived, then enters them in the folder's check
// file in one go. A file that fails for a reason other than a full disk is passed over and the
// rest still go.
bool CWorkerRun::InstallFiles(int c, const std::vector<std::string>& lines, bool* full) {
  const std::string& destination = data_.component[c].destination;
  std::vector<platform::ListedFile> copied;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (Cancelled()) return false;
    std::string name = ListFileName(lines[k]);
    if (name.empty()) continue;
    std::string folder, deviceName;
    DeviceTarget(c, name, data_.component[c].destination, &folder, &deviceName);
    host_.SetStatus(SetupString(kIdsCopyFile) + folder + "\\" + deviceName);
    host_.SetProgressPos(static_cast<int>(k + 1));
    std::filesystem::path source = job_.sourceFolder / name;
    // A name with a folder part would reach outside the source and device folders, so it is shown
    // as not found and never copied.
    if (!IsPlainFileName(name)) {
      link_.messages->Show(SetupString(kIdsFileNotFound) + source.string(), SetupString(kIdsErrorCaption),
                           MessageIcon::kError);
      continue;
    }
    uint32_t error = 0;
    platform::ListedFile file{deviceName, {}};
    if (CopyFileToDevice(link_, source, folder, deviceName, &error, &file.sum)) {
      // Redirected files lie in another folder, so they must stay out of this folder's check file.
      if (folder == destination) copied.push_back(file);
    } else if (error == platform::rapi::kErrorDiskFull) {
      *full = true;
      return false;
    }
  }
  ListInCheckFile(destination, copied, false);
  return true;
}

// Compares the sum of each file in the install set with that of the file on the device and copies
// only those that differ. Files found intact are gathered as well, so the check file can be
// completed even when nothing was copied.
bool CWorkerRun::RepairFiles(int c, const std::vector<std::string>& lines, bool* full) {
  const std::string& destination = data_.component[c].destination;
  std::vector<platform::ListedFile> listed;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (Cancelled()) return false;
    std::string name = ListFileName(lines[k]);
    platform::ListedFile wanted;
    // What the install set lacks cannot be repaired from it.
    if (!IsPlainFileName(name) || !platform::SumOfFile(job_.sourceFolder / name, &wanted.sum)) continue;
    std::string folder;
    DeviceTarget(c, name, destination, &folder, &wanted.name);
    host_.SetProgressPos(static_cast<int>(k + 1));
    platform::FileSum there;
    // Kept apart from the comparison because the report tells a missing file from a damaged one.
    const bool present = DeviceFileSum(link_, folder, wanted.name, &there);
    if (!present || there != wanted.sum) {
      host_.SetStatus(SetupString(kIdsCopyFile) + folder + "\\" + wanted.name);
      uint32_t error = 0;
      if (!CopyFileToDevice(link_, job_.sourceFolder / name, folder, wanted.name, &error)) {
        // A file that could not be copied is neither reported as repaired nor put in the check
        // file.
        if (error != platform::rapi::kErrorDiskFull) continue;
        *full = true;
        return false;
      }
      host_.Repaired(folder + "\\" + wanted.name + (present ? " was damaged" : " was missing") + ": copied again");
    }
    if (folder == destination) listed.push_back(wanted);
  }
  ListInCheckFile(destination, listed, true);
  return true;
}

void CWorkerRun::ListInCheckFile(const std::string& folder, const std::vector<platform::ListedFile>& files,
                                 bool report) {
  if (files.empty()) return;
  std::vector<platform::ListedFile> listed;
  // False here forces a rewrite below even if the entries would come out the same.
  const bool sound = ReadDeviceCheckFile(link_, folder, &listed);
  const std::vector<platform::ListedFile> before = listed;
  for (const platform::ListedFile& file : files) platform::SetListed(&listed, file);
  // Leaves a sound check file unwritten when it already holds these very entries, so repairing an
  // intact component writes nothing and reports nothing.
  if (sound && listed == before) return;
  const std::string path = folder + "\\" + platform::kSumsFileName;
  if (!WriteDeviceCheckFile(link_, folder, listed)) {
    link_.messages->Show(std::string(SetupString(kIdsCannotCreate)) + "\n" + path, SetupString(kIdsErrorCaption),
                         MessageIcon::kError);
    return;
  }
  if (report)
    host_.Repaired(path + (sound ? " did not list every file" : " was missing or damaged") + ": written again");
}

// Takes the names out of the folder's check file and rewrites it only if one of them was listed.
// Both RemoveFiles and FinalCleanup call it ahead of their deletions.
void CWorkerRun::ForgetInCheckFile(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<platform::ListedFile> listed;
  if (!ReadDeviceCheckFile(link_, folder, &listed)) {
    // A damaged check file is no use to anyone: it goes with the files.
    WriteDeviceCheckFile(link_, folder, {});
    return;
  }
  bool changed = false;
  // RemoveListed stands first in the "or": the other way round, the first hit would short-circuit
  // the later calls and leave their names listed.
  for (const std::string& name : names) changed = platform::RemoveListed(&listed, name) || changed;
  if (changed) WriteDeviceCheckFile(link_, folder, listed);
}

bool CWorkerRun::RemoveRegistry(int c, const std::vector<std::string>& lines) {
  // The dictionaries keep their entries under their module's key.
  bool keepKey = (c == 1 || c == 2) && data_.ini.extraDicts != 0 && data_.component[c + 2].selected;
  BeginDeviceRegTransaction(link_);
  for (const std::string& line : lines) {
    if (Cancelled()) {
      EndDeviceRegTransaction(link_, false);
      return false;
    }
    host_.SetStatus(SetupString(kIdsDeleteKey) + line);
    // Parsed with false, so the data ends at a further comma. Installing passes true and takes the
    // rest of the line.
    RegistryEntry entry = ParseRegistryLine(line, false, data_.component[c].destination);
    // The kernel's HKLM entries are not deleted here. Their key is only remembered, and
    // FinalCleanup deletes it if nothing of the product is left.
    if (c == kKernel && SameText(entry.root, "HKLM")) {
      kernelMachineKey_ = entry.key;
      continue;
    }
    DeleteDeviceRegValue(link_, entry);
    if ((c == 1 || c == 2) && !keepKey) DeleteDeviceRegKey(link_, entry.root, entry.key);
    if (c == 3 || c == 4) DeleteDeviceRegKey(link_, entry.root, entry.key);
    // Comes last, because a key can only be empty once its value, or the key below it, is gone.
    PruneEmptyDeviceKeys(link_, entry.root, entry.key);
  }
  EndDeviceRegTransaction(link_, true);
  removedRegistry_ = true;
  return true;
}

// Writes one component's entries in a single transaction. Cancelling ends it with false, so no
// component is left with half its entries.
bool CWorkerRun::InstallRegistry(int c, const std::vector<std::string>& lines) {
  BeginDeviceRegTransaction(link_);
  for (const std::string& line : lines) {
    if (Cancelled()) {
      EndDeviceRegTransaction(link_, false);
      return false;
    }
    host_.SetStatus(SetupString(kIdsRegisterKey) + line);
    SetDeviceRegValue(link_, ParseRegistryLine(line, true, data_.component[c].destination));
  }
  EndDeviceRegTransaction(link_, true);
  return true;
}

// Collects the wrong entries before opening a transaction, so an intact component causes no
// registry write at all.
void CWorkerRun::RepairRegistry(int c, const std::vector<std::string>& lines) {
  std::vector<RegistryEntry> wrong;
  for (const std::string& line : lines) {
    RegistryEntry entry = ParseRegistryLine(line, true, data_.component[c].destination);
    if (!DeviceRegValueIs(link_, entry)) wrong.push_back(entry);
  }
  if (wrong.empty()) return;
  BeginDeviceRegTransaction(link_);
  for (const RegistryEntry& entry : wrong) SetDeviceRegValue(link_, entry);
  // The reports wait for the transaction to succeed, so Repaired never hears of a value that was
  // not written.
  if (!EndDeviceRegTransaction(link_, true)) return;
  for (const RegistryEntry& entry : wrong)
    host_.Repaired("the registry value " + entry.root + "\\" + entry.key + "\\" + entry.valueName +
                   " was missing or wrong: written again");
}

// Removes what the kernel's own removal left behind: the two files redirected into \Windows,
// uninstall.exe and the remembered machine key. The install folder is read from the registry
// before that key is deleted.
void CWorkerRun::FinalCleanup() {
  DeleteDeviceFile(link_, "tavrim.dll", "\\Windows\\AppMgr", "Pocket Zelvo.dll", true);
  DeleteDeviceFile(link_, "zelvo.unl", "\\Windows", "Pocket Zelvo 4.0.unload", true);
  RegistryEntry apps{"HKLM", kAppsKey, "InstlDir", "0x00000002", ""};
  if (QueryDeviceRegValue(link_, &apps)) {
    // Cuts trailing white space from the folder. If nothing remains, find_last_not_of gives npos,
    // the text becomes empty and the uninstall.exe step is skipped, as there is no folder to
    // delete it from.
    size_t end = apps.data.find_last_not_of(" \t\r\n\v\f");
    apps.data.resize(end == std::string::npos ? 0 : end + 1);
    if (!apps.data.empty()) {
      ForgetInCheckFile(apps.data, {"uninstall.exe"});
      DeleteDeviceFile(link_, "uninstall.exe", apps.data, "uninstall.exe", true);
    }
  }
  if (!kernelMachineKey_.empty()) {
    DeleteDeviceRegKey(link_, "HKLM", kernelMachineKey_);
    PruneEmptyDeviceKeys(link_, "HKLM", kernelMachineKey_);
  }
}

// Pass 1 handles the files of all components and pass 2 their registry entries, so no entry is
// written before every file list has been worked through. Shortcuts and the final clean-up follow,
// and the close request comes last.
int CWorkerRun::Run() {
  std::vector<std::string> lines;
  // A component whose files could not be listed gets no registry entries.
  bool noFileList[kComponentCount] = {};
  for (int c = 0; c < kComponentCount; ++c) {
    bool install = data_.ShouldInstall(c), remove = data_.ShouldRemove(c), repair = Repairs(c);
    if (!install && !remove && !repair) continue;
    if (!ReadList(ListPath(c, ".ini"), &lines)) {
      // Set for installing and repairing only. A component being removed still has its registry
      // entries deleted when its file list cannot be read.
      noFileList[c] = install || repair;
      continue;
    }
    host_.SetProgressRange(static_cast<int>(lines.size()));
    host_.SetStatus(SetupString(kIdsFileOperations));
    bool full = false;
    bool done = install ? InstallFiles(c, lines, &full) : remove ? RemoveFiles(c, lines) : RepairFiles(c, lines, &full);
    if (!done) {
      // A stop without full is a cancelled run and gives 0 with no close request. A full device
      // gives 1 and asks to close, and registry, shortcuts and clean-up are all skipped.
      if (!full) return 0;
      host_.RequestClose();
      return 1;
    }
  }
  bool anySelected = false;
  for (int c = 0; c < kComponentCount; ++c) {
    // Worked out before the continue below, so a component that needs no work in this run still
    // counts and holds back FinalCleanup.
    anySelected = anySelected || (data_.TakenIntoAccount(c) && data_.component[c].selected);
    bool install = data_.ShouldInstall(c) && !noFileList[c], remove = data_.ShouldRemove(c);
    bool repair = Repairs(c) && !noFileList[c];
    if ((!install && !remove && !repair) || !ReadList(ListPath(c, ".reg"), &lines)) continue;
    host_.SetStatus(SetupString(kIdsRegistryWork));
    if (repair) {
      RepairRegistry(c, lines);
      continue;
    }
    if (!(install ? InstallRegistry(c, lines) : RemoveRegistry(c, lines))) return 0;
  }
  if (data_.ShouldInstall(kKernel) || Repairs(kKernel))
    CreateDeviceShortcuts(link_, data_.component[kKernel].destination + "\\pzelvo.exe", kLauncherPath,
                          data_.hpcShortcuts);
  else if (data_.ShouldRemove(kKernel))
    DeleteDeviceShortcuts(link_, data_.hpcShortcuts);
  // Clean-up needs all three: entries were removed, no component stays selected, and the device
  // has no direction left. The device is asked last, only when the first two hold.
  if (removedRegistry_ && !anySelected && HasNoDeviceDirections(link_)) FinalCleanup();
  host_.RequestClose();
  return 1;
}

}  // namespace

void DeviceTarget(int c, const std::string& listName, const std::string& destination, std::string* folder,
                  std::string* deviceName) {
  *folder = destination;
  *deviceName = listName;
  // For the kernel "tavrim.dll" becomes "Pocket Zelvo.dll" in \Windows\AppMgr. For another
  // component it keeps its name and folder, while "pzlaunch.exe" goes to \Windows from any of them
  // and keeps its name.
  for (const Redirect& redirect : kRedirects) {
    if ((redirect.kernelOnly && c != kKernel) || !SameText(listName, redirect.listName)) continue;
    *folder = redirect.folder;
    if (redirect.deviceName) *deviceName = redirect.deviceName;
  }
}

// A key that cannot be queried counts as having no directions, and values directly under the key
// are not looked at.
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
    // A new object for each call, so the remembered kernel key and the removal flag never carry
    // over into a later run.
    CWorkerRun run(job, link, host);
    return run.Run();
  } catch (...) {
    // Out of memory on the desktop: the run ends as a cancelled one would.
    return 0;
  }
}

}  // namespace setup
