// Where the device root lies, and the device attached to this process.
#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/device/device.h"

namespace platform {

namespace {

constexpr const char* kRegistryFileName = "registry.db";

// Null while nothing is attached. CurrentDevice lends the raw pointer, so a pointer kept by a
// caller dangles after the next successful AttachDevice or DetachDevice.
std::unique_ptr<Device> g_device;

// An unset variable and one set to nothing both come back empty, so ChooseDeviceRoot passes over
// both alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// The first source that gives a folder wins: option, ZELVO_DEVICE, XDG_DATA_HOME, HOME. With none
// of them the path is empty, which AttachDevice reports as an error.
std::filesystem::path ChooseDeviceRoot(std::string_view option) {
  if (!option.empty()) return std::filesystem::path(option);
  std::string fromEnv = Environment("ZELVO_DEVICE");
  if (!fromEnv.empty()) return fromEnv;
  // XDG: a relative XDG_DATA_HOME is invalid and is ignored.
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  if (data.empty() || !data.is_absolute()) {
    std::string home = Environment("HOME");
    if (home.empty()) return {};
    data = std::filesystem::path(home) / ".local" / "share";
  }
  return data / "pocket-zelvo" / "device";
}

Device::Device(const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(root, ec);
  root_ = (ec ? root : absolute).lexically_normal();
  // "dir/" normalises to "dir/" with an empty last part; keep the plain form.
  if (!root_.has_filename() && root_.has_parent_path() && root_ != root_.root_path())
    root_ = root_.parent_path();
}

bool Device::Exists() const {
  std::error_code ec;
  return std::filesystem::is_directory(root_, ec);
}

std::filesystem::path Device::RegistryFile() const { return root_ / kRegistryFileName; }

// g_device changes only at the very end, so a failed call leaves an earlier device attached.
bool AttachDevice(const std::filesystem::path& root, bool create, std::string* error) {
  if (root.empty()) {
    if (error) *error = "no device folder is given (use --device, ZELVO_DEVICE or HOME)";
    return false;
  }
  auto device = std::make_unique<Device>(root);
  std::error_code ec;
  // The outcome is judged by the second Exists(), not by ec. Exists() has an error code of its
  // own, so ec still holds the reason for the message.
  if (create && !device->Exists()) std::filesystem::create_directories(device->Root(), ec);
  if (!device->Exists()) {
    if (error)
      *error = "no device at " + device->Root().string() +
               (ec ? ": " + ec.message() : std::string(": the folder does not exist"));
    return false;
  }
  g_device = std::move(device);
  return true;
}

const Device* CurrentDevice() { return g_device.get(); }

void DetachDevice() { g_device.reset(); }

}  // namespace platform
