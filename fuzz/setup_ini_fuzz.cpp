// The profile files on arbitrary bytes: the input is read as the installer's
// "setup.ini" (and its component names and destinations are made from what it
// says) and as a device root's "device.ini". Integers come back clamped to 32
// bits, as the profile reader promises.
#include <climits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/rapi/device_profile.h"
#include "platform/rapi/ini_file.h"
#include "setup/installer/components.h"

namespace {

void CheckSetupIni(const std::string& path) {
  setup::CComponentData data;
  if (setup::ReadSetupIni(path, &data.ini) != setup::SetupIniResult::kOk) return;
  FUZZ_CHECK(data.ini.extraDicts >= INT_MIN && data.ini.extraDicts <= INT_MAX);
  for (int c = 0; c < setup::kComponentCount; ++c) {
    setup::ListBaseName(c, data.ini);
    setup::ComponentName(c, data.ini);
  }
  setup::SetDestinations(&data, "\\Program Files\\Zelvo", true);
}

void CheckLookups(std::string_view text) {
  const platform::CIniFile ini = platform::CIniFile::Parse(text);
  for (const char* key : {"PrefixX", "PrefixY", "ExtraDicts", "StoreSize", ""}) {
    const long value = ini.GetInt("Info", key, 7);
    FUZZ_CHECK(value >= INT_MIN && value <= INT_MAX);
    ini.GetString("Device", key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckSetupIni(fuzz::WriteScratchFile("setup.ini", data, size));
  platform::rapi::DeviceProfile profile;
  std::string error;
  platform::rapi::ReadDeviceProfile(fuzz::WriteScratchFile("device.ini", data, size), &profile, &error);
  CheckLookups(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
