// A full installation without the wizard, for the tools that lay out a device
// root: what the wizard does when the person takes "Full" in main memory and
// confirms, or, on a device that already holds some components, adds all the
// others; no page, no question, nothing removed.
//
// Text is the installer's 8-bit text (UTF-8). Every message goes through the
// link's message service with the wizard's texts; none of them asks anything.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "setup/installer/device_access.h"
#include "setup/installer/install_worker.h"

namespace setup {

// Reads "setup.ini" in `setupFolder`, runs the wizard's device checks, selects
// every component taken into account that is installed already or whose files
// are all in the device's platform folder, and runs the install worker on the
// calling thread; the components installed already are repaired from the
// install set (the host's Repaired hears what was mended).
// False, after the message, for a missing or corrupt "setup.ini" or a failed
// check: the worker did not run. Otherwise each missing list or file is shown
// as the worker shows it and the run goes on; true once the worker has run to
// its end (also after a stop on a full device, which it reports itself).
// *leftOut gets the components left out, each as its name and, in
// parentheses, what the install set lacks of it.
bool RunFullInstall(const CDeviceLink& link, const std::filesystem::path& setupFolder, IWorkerHost& host,
                    std::vector<std::string>* leftOut) noexcept;

}  // namespace setup
