// What the wizard learns before its first page: the device's properties, its
// platform folder, an older product version, the components already there, the
// default destinations, and the components' sizes; and the rules the pages
// share (medium of a destination, the space a selection needs).
#pragma once

#include <filesystem>
#include <string>

#include "setup/installer/components.h"
#include "setup/installer/device_access.h"

namespace setup {

// The folder that holds the setup program.
std::filesystem::path GetSetupFolder();

// Free memory, storage cards, processor, version, device class, the default
// destination and the destinations derived from it.
void ReadDeviceProperties(const CDeviceLink& link, CComponentData* data);
// HKLM "\PMail\Attachments" TopDir + "\Zelvo", or "\Program Files\Zelvo".
std::string GetDefaultDestination(const CDeviceLink& link);
// "\HPC\ARM\", "\Pocket\ARM\", "\Pocket\SH3\" or "\Pocket\MIPS\" by the device's
// class, version and processor; empty when no rule applies.
std::string GetPlatformFolder(const CComponentData& data);
// The desktop folder of a platform folder below the setup folder.
std::filesystem::path PlatformSourceFolder(const std::filesystem::path& setupFolder, const std::string& platform);

// An older product: HKCU product key "Path" holds "wembar.dll".
bool DetectPreviousVersion(const CDeviceLink& link);
// Each component's installed flag from the first line of its registry list;
// the kernel's and the modules' folders become their destinations.
void DetectInstalledComponents(const CDeviceLink& link, CComponentData* data,
                               const std::filesystem::path& sourceFolder);

// Marks each component whose file list, registry list or any listed file is
// missing from the install set as unavailable, with the names that are missing.
void FindUnavailableComponents(CComponentData* data, const std::filesystem::path& sourceFolder);

enum class DeviceCheck { kOk, kNoDevice, kNotSupported, kPreviousVersion };
// The wizard's checks in order; on kOk *sourceFolder is the device's platform
// folder on the desktop and the component data is filled, with what the
// install set lacks.
DeviceCheck RunDeviceChecks(const CDeviceLink& link, const std::filesystem::path& setupFolder,
                            CComponentData* data, std::filesystem::path* sourceFolder);
// Shows the message of a failed check (nothing for kOk); true for kOk.
// A device that was not detected gets the reason the connection gave, when
// there is one, on a line of its own after the message.
bool ReportDeviceCheck(const CDeviceLink& link, DeviceCheck check);

// Sizes of the desktop files each file list names; a message for each missing
// list or file unless quiet.
void ComputeComponentSizes(IUserMessages* messages, CComponentData* data, const std::filesystem::path& sourceFolder,
                           bool quiet);
// The sizes of all components taken into account that the install set holds.
int64_t GetTotalSize(CComponentData* data, const std::filesystem::path& sourceFolder);

// Whether a destination lies on one of the device's storage cards.
bool IsOnStorageCard(const CComponentData& data, const std::string& destination);
// requiredMain and requiredCard from the selection: what is selected and not
// installed adds its size to the total of its destination's medium, what is
// installed and not selected takes it off.
void RecomputeRequired(CComponentData* data);

}  // namespace setup
