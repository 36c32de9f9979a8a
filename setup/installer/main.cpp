// setup: installs Pocket Zelvo onto the device, adds or removes its parts, or
// removes it.
#include "setup/installer/setup_app.h"

int main(int argc, char** argv) {
  setup::CSetupApp app(argc, argv);
  return app.InitInstance();
}
