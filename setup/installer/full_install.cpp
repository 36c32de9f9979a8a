// The full installation without the wizard.
#include "setup/installer/full_install.h"

#include "setup/installer/device_checks.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

// Reads setup.ini first because the device checks and the component names depend on data.ini. Each
// early return leaves the device files and registry to a worker that never starts.
bool Install(const CDeviceLink& link, const fs::path& setupFolder, IWorkerHost& host,
             std::vector<std::string>* leftOut) {
  CComponentData data;
  SetupIniResult read = ReadSetupIni(setupFolder / "setup.ini", &data.ini);
  if (read != SetupIniResult::kOk) {
    link.messages->Show(SetupString(read == SetupIniResult::kMissing ? kIdsNoSetupIni : kIdsBadSetupIni),
                        SetupString(kIdsTitle), MessageIcon::kWarning);
    return false;
  }
  fs::path sourceFolder;
  if (!ReportDeviceCheck(link, RunDeviceChecks(link, setupFolder, &data, &sourceFolder))) return false;
  for (int c = 0; c < kComponentCount; ++c) {
    if (!data.TakenIntoAccount(c)) continue;
    // An installed component stays selected even when the install set lacks some of its files, so
    // only components that are neither installed nor available end up in leftOut.
    data.component[c].selected = data.installed[c] || data.Available(c);
    if (!data.component[c].selected) leftOut->push_back(ComponentName(c, data.ini) + " (" + data.unavailable[c] + ")");
  }
  // The null cancel flag means the run cannot be cancelled, and the final true turns on repair of
  // the components already installed.
  CInstallJob job{&data, sourceFolder, nullptr, true};
  return InstallWorker(job, link, host) == 1;
}

}  // namespace

bool RunFullInstall(const CDeviceLink& link, const fs::path& setupFolder, IWorkerHost& host,
                    std::vector<std::string>* leftOut) noexcept {
  try {
    // Cleared before anything can fail, so a run that stops at setup.ini or at the checks hands
    // back an empty list.
    leftOut->clear();
    return Install(link, setupFolder, host, leftOut);
  } catch (...) {
    // Out of memory on the desktop: the run ends as a cancelled one would.
    return false;
  }
}

}  // namespace setup
