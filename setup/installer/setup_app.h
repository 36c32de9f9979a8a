// The installer program: reads "setup.ini" beside itself, keeps to one
// instance, shows its splash, and runs the wizard over the device root.
//
//   setup [--device DIR]
// DIR is the device root (else $ZELVO_DEVICE, else the user's data folder);
// a missing one becomes a new device.
#pragma once

#include <filesystem>
#include <string>

namespace setup {

class CSetupApp {
 public:
  CSetupApp(int argc, char** argv);
  // Runs the program; the exit status.
  int InitInstance();

 private:
  bool ParseCommandLine();

  int argc_;
  char** argv_;
  std::string deviceOption_;
  std::filesystem::path setupIni_;
};

}  // namespace setup
