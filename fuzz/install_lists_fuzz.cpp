// The installer's list files on arbitrary bytes, through the wizard's own
// steps on a fresh device root: the device checks, an install of the kernel
// component, then the checks again and its removal. The input is the kernel's
// file list ("install.ini"), then a line "--reg--", then its registry list
// ("install.reg"). Whatever the lists say, nothing may appear beside the
// device root and the setup folder, nor one folder further up.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/rapi/device_root_rapi.h"
#include "setup/installer/device_checks.h"
#include "setup/installer/install_worker.h"

namespace {

namespace fs = std::filesystem;

// The kernel files a list may name, as the install set holds them.
constexpr const char* kKernelFiles[] = {"pzelvo.exe",  "zelvoldb.dll", "libKELDS40.so", "uninstall.exe",
                                        "pzlaunch.exe", "tavrim.dll",   "zelvo.unl"};

class CSilentMessages final : public setup::IUserMessages {
 public:
  setup::MessageAnswer Show(const std::string&, const std::string&, setup::MessageIcon,
                            setup::MessageButtons buttons) override {
    return buttons == setup::MessageButtons::kOk ? setup::MessageAnswer::kOk : setup::MessageAnswer::kNo;
  }
};

class CSilentHost final : public setup::IWorkerHost {
 public:
  void SetStatus(const std::string&) override {}
  void SetProgressRange(int) override {}
  void SetProgressPos(int) override {}
  void RequestClose() override {}
};

fs::path Sandbox() { return fuzz::ScratchFolder() / "install"; }
fs::path SetupFolder() { return Sandbox() / "setup"; }
fs::path DeviceFolder() { return Sandbox() / "device"; }
fs::path SourceFolder() { return SetupFolder() / "Pocket" / "ARM"; }

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(static_cast<bool>(out));
}

void MakeSetupFolder() {
  fs::create_directories(SourceFolder());
  for (const char* name : kKernelFiles) WriteFile(SourceFolder() / name, name);
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// One wizard run: the checks, then the worker with the kernel selected or not
// (installing it when the checks found it missing, removing it when they found
// it installed). False when the checks do not pass.
bool RunWizard(const setup::CDeviceLink& link, bool select) {
  setup::CComponentData data;
  data.ini = {'S', 'E', 0};
  fs::path source;
  if (setup::RunDeviceChecks(link, SetupFolder(), &data, &source) != setup::DeviceCheck::kOk) return false;
  data.component[setup::kKernel].selected = select;
  std::atomic<int> cancel{0};
  CSilentHost host;
  setup::InstallWorker(setup::CInstallJob{&data, source, &cancel}, link, host);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeSetupFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::SplitInput lists = fuzz::SplitAt(data, size, fuzz::kListSeparator);
  WriteFile(SourceFolder() / "install.ini", lists.first);
  WriteFile(SourceFolder() / "install.reg", lists.rest);
  fs::remove_all(DeviceFolder());
  platform::rapi::CDeviceRootRapi device(DeviceFolder());
  FUZZ_CHECK(device.Connect() == S_OK);
  CSilentMessages messages;
  const setup::CDeviceLink link{&device, &messages};
  if (RunWizard(link, true)) RunWizard(link, false);
  FUZZ_CHECK((NamesIn(Sandbox()) == std::set<std::string>{"device", "setup"}));
  FUZZ_CHECK((NamesIn(fuzz::ScratchFolder()) == std::set<std::string>{"install"}));
  return 0;
}
