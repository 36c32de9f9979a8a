// What kind of handheld a device root stands for: "device.ini" directly in the
// root. A new device root gets the profile of a supported Pocket PC (Windows CE
// 3.0, StrongARM, 240 x 320, no storage card, the store as large as the free
// space of the host's disk); edit the file to stand for another device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/com/com.h"

namespace platform::rapi {

inline constexpr char kDeviceProfileName[] = "device.ini";

struct DeviceProfile {
  DWORD osMajor = 3;
  DWORD osMinor = 0;
  DWORD processor = 2577;  // StrongARM
  int screenWidth = 240;
  int screenHeight = 320;
  // Bytes the object store holds; below 0: as much as the host's disk has free.
  int64_t storeSize = -1;
  // Root folders of the device that are storage cards, in the device's order.
  std::vector<std::u16string> storageCards;
};

// Reads the profile; missing keys keep the defaults above. False (with the
// reason) when the file cannot be read.
bool ReadDeviceProfile(const std::filesystem::path& file, DeviceProfile* profile,
                       std::string* error);
// The text of a profile file, with comments that say what each key means.
std::string FormatDeviceProfile(const DeviceProfile& profile);

}  // namespace platform::rapi
