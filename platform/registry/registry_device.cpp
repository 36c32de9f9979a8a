// The registry of the attached device, hive names and string data.
#include "platform/device/device.h"
#include "platform/registry/registry.h"

namespace platform {

namespace {

std::unique_ptr<RegistryStore> g_registry;

}  // namespace

// The new store is opened before the old one is let go: a failed open leaves the attached registry
// in place. On success the assignment destroys the earlier store, so pointers taken from
// DeviceRegistry() before that dangle.
bool AttachDeviceRegistry(const Device& device, std::string* error, RegistryAccess access) {
  std::unique_ptr<RegistryStore> store = RegistryStore::Open(device.RegistryFile(), error, access);
  if (!store) return false;
  g_registry = std::move(store);
  return true;
}

RegistryStore* DeviceRegistry() { return g_registry.get(); }

void DetachDeviceRegistry() { g_registry.reset(); }

bool AttachInstalledDevice(const std::filesystem::path& root, std::string* error) {
  const Device device(root);
  std::error_code ec;
  // Tested before anything is detached, so a refused folder leaves the attached registry alone.
  if (root.empty() || !std::filesystem::is_regular_file(device.RegistryFile(), ec)) {
    if (error) *error = "the folder " + device.Root().string() + " holds no Pocket Zelvo device";
    return false;
  }
  // From here until the new store is attached DeviceRegistry() returns null, and it stays so if a
  // step below fails.
  DetachDeviceRegistry();
  return AttachDevice(root, false, error) && AttachDeviceRegistry(*CurrentDevice(), error);
}

RegistryStore::KeyId HiveByName(std::string_view name) {
  if (name == "HKCU") return RegistryStore::kCurrentUser;
  if (name == "HKLM") return RegistryStore::kLocalMachine;
  return RegistryStore::kNoKey;
}

std::vector<uint8_t> StringData(std::u16string_view text) {
  std::vector<uint8_t> data;
  // One unit more than the text for the terminator: "A" becomes the four bytes 41 00 00 00.
  data.reserve((text.size() + 1) * 2);
  for (char16_t unit : text) {
    data.push_back(static_cast<uint8_t>(unit & 0xFF));
    data.push_back(static_cast<uint8_t>(unit >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::u16string TextOfStringData(const std::vector<uint8_t>& data) {
  std::u16string text;
  // A last odd byte is left out: three bytes give one unit.
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

}  // namespace platform
