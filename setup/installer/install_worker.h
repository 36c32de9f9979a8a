// The install worker: for every component whose wanted state differs from its
// state on the device, copies or deletes its files (pass 1) and writes or
// deletes its registry entries (pass 2), then makes or deletes the shortcuts,
// removes the shared entries once the whole product is gone, and asks the
// wizard to close.
//
// Each component's registry entries are written (or deleted) in one
// transaction, so that a run that dies leaves the component as it was or
// whole. Beside the files it copies into a component's folder the worker keeps
// the folder's check file (platform/device/file_sums.h).
//
// It runs on a thread of its own. It reads the component data, which nobody
// changes while it runs, and polls the cancel flag once per list line. Status,
// progress and the close request go through the host, which passes them to the
// wizard's thread; messages go through the link's message service, which waits
// for the answer. After RequestClose the worker only returns: the wizard may
// wait for the thread to end once it has handled the request.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "setup/installer/components.h"
#include "setup/installer/device_access.h"

namespace setup {

class IWorkerHost {
 public:
  virtual ~IWorkerHost() = default;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetProgressRange(int maximum) = 0;
  virtual void SetProgressPos(int position) = 0;
  // The run is over (complete, or stopped on a full device).
  virtual void RequestClose() = 0;
  // A repair run mended something: a sentence saying what.
  virtual void Repaired(const std::string& what) { (void)what; }
};

struct CInstallJob {
  const CComponentData* data = nullptr;
  // The setup program's folder with the device's platform folder: the list
  // files and the files they name.
  std::filesystem::path sourceFolder;
  const std::atomic<int>* cancel = nullptr;
  // Whether an installed component that stays is checked against the install
  // set: missing or damaged files are copied again, missing or wrong registry
  // values written again, each reported to the host's Repaired.
  bool repair = false;
};

// 1 after a complete run (also after a stop on a full device), 0 when cancelled.
int InstallWorker(const CInstallJob& job, const CDeviceLink& link, IWorkerHost& host);

// True when the device has no translation direction left.
bool HasNoDeviceDirections(const CDeviceLink& link);

// The device folder and name of a file-list entry of component c.
void DeviceTarget(int c, const std::string& listName, const std::string& destination, std::string* folder,
                  std::string* deviceName);

inline constexpr char kDirectionsKey[] = "Software\\Zelvo Labs\\Pocket Zelvo\\Directions";

}  // namespace setup
