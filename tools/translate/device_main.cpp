// zelvo-device: installs Pocket Zelvo onto a device root with the installer's
// own worker, without the wizard: a full installation from an install set.
//
//   zelvo-device [--device DIR] [--setup SETUP-FOLDER]
//
// SETUP-FOLDER is the installer's folder: "setup.ini" and the device's
// platform folder ("Pocket/ARM/") with the list files and the files they
// name; by default the install set of this build (../setup beside this
// program's folder). The device root is chosen as the installer chooses it.
// Every component that has at least one of its files in the set is installed;
// a missing file is reported and the run goes on. A component installed
// already is repaired: its missing or damaged files are copied again and its
// missing or wrong registry values written again, each said on standard error. The installer's messages go
// to standard error; the exit status is 1 when the run could not start or a
// write failed, 2 for a bad command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/rapi/device_root_rapi.h"
#include "setup/installer/device_checks.h"
#include "setup/installer/full_install.h"
#include "setup/installer/setup_strings.h"

namespace {

constexpr char kUsage[] = "usage: zelvo-device [--device DIR] [--setup SETUP-FOLDER]\n";

// The installer's message boxes as lines on standard error. A question gets
// "No"; none is asked on this road.
class CStderrMessages : public setup::IUserMessages {
 public:
  setup::MessageAnswer Show(const std::string& text, const std::string&, setup::MessageIcon,
                            setup::MessageButtons buttons) override {
    std::fprintf(stderr, "zelvo-device: %s\n", OneLine(text).c_str());
    // A missing file or list is no failure of the run: the installer goes on.
    if (text.rfind(setup::SetupString(setup::kIdsFileNotFound), 0) != 0) failed_ = true;
    return buttons == setup::MessageButtons::kOk ? setup::MessageAnswer::kOk : setup::MessageAnswer::kNo;
  }
  bool Failed() const { return failed_; }

 private:
  // A box's lines joined by one blank each.
  static std::string OneLine(const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\n') {
        line += text[i];
        continue;
      }
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      line += ' ';
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }
  bool failed_ = false;
};

// The worker's status and progress are for the wizard's page only; what a
// run repairs is said.
class CQuietHost : public setup::IWorkerHost {
 public:
  void SetStatus(const std::string&) override {}
  void SetProgressRange(int) override {}
  void SetProgressPos(int) override {}
  void RequestClose() override {}
  void Repaired(const std::string& what) override {
    std::fprintf(stderr, "zelvo-device: repaired: %s\n", what.c_str());
  }
};

struct Options {
  std::string device;
  std::string setupFolder;
};

// "--name value" or "--name=value".
bool ParseOptions(int argc, char** argv, Options* options) {
  struct Named {
    const char* name;
    std::string Options::*value;
  };
  constexpr Named kOptions[] = {{"--device", &Options::device}, {"--setup", &Options::setupFolder}};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const Named* found = nullptr;
    for (const Named& option : kOptions) {
      std::string name = option.name;
      if (arg.rfind(name + "=", 0) == 0) {
        options->*option.value = arg.substr(name.size() + 1);
        found = &option;
      } else if (arg == name && i + 1 < argc) {
        options->*option.value = argv[++i];
        found = &option;
      }
    }
    if (!found) return false;
  }
  return true;
}

int Run(const Options& options) {
  std::filesystem::path setupFolder = options.setupFolder.empty()
                                          ? setup::GetSetupFolder().parent_path() / "setup"
                                          : std::filesystem::path(options.setupFolder);
  std::filesystem::path root = platform::ChooseDeviceRoot(options.device);
  if (root.empty()) {
    std::fputs("zelvo-device: no device root: give --device DIR or set ZELVO_DEVICE\n", stderr);
    return 1;
  }
  platform::rapi::CDeviceRootRapi device(root);
  CStderrMessages messages;
  CQuietHost host;
  std::vector<std::string> leftOut;
  bool done = setup::RunFullInstall({&device, &messages}, setupFolder, host, &leftOut);
  for (const std::string& name : leftOut)
    std::fprintf(stderr, "zelvo-device: left out: %s\n", name.c_str());
  return done && !messages.Failed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo-device: %s\n", e.what());
    return 1;
  }
}
