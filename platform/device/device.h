// The device on this machine: a folder (the device root) that holds the
// device's files and its registry store.
//
// Device paths are written as on the handheld ("\Windows\AppMgr",
// "\Program Files\Pocket Zelvo\SE\SEXLAT32.DLL"); '/' counts as a separator
// too. Every device path is rooted at the device root: there is no current
// folder and no drive. A device path never leaves the root: a ".." part, a
// drive or stream colon, control characters and the characters the device
// refuses in names (* ? " < > |) make the path invalid, and a symbolic link
// that leads outside the root is refused as well. Names are looked up without
// regard to letter case, as the device's file system does; a part that does
// not exist keeps the case it was written with.
//
// Host paths (std::filesystem::path) are real paths of this machine, UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The device root a program uses: `option` (a command-line option) when it is
// not empty, else $ZELVO_DEVICE when set and not empty, else
// $XDG_DATA_HOME/pocket-zelvo/device (an absolute XDG_DATA_HOME only), else
// $HOME/.local/share/pocket-zelvo/device. Empty when none of them names one.
std::filesystem::path ChooseDeviceRoot(std::string_view option);

class Device {
 public:
  // `root` is made absolute; it need not exist yet.
  explicit Device(const std::filesystem::path& root);

  const std::filesystem::path& Root() const { return root_; }
  bool Exists() const;

  // The host path of a device path. False (with the reason in *error when
  // given) for an invalid path or one that would leave the root; *out is then
  // left alone. The device root itself is "\".
  bool MapPath(std::u16string_view devicePath, std::filesystem::path* out,
               std::string* error = nullptr) const;
  bool MapPath(std::string_view devicePathUtf8, std::filesystem::path* out,
               std::string* error = nullptr) const;

  // The registry store of this device (a file directly in the root).
  std::filesystem::path RegistryFile() const;

 private:
  std::filesystem::path root_;
};

// The device this process works on, attached once at start-up. AttachDevice
// fails (with the reason) when the root does not exist, unless `create` is set,
// in which case the folder is made. Until a device is attached CurrentDevice
// answers null.
bool AttachDevice(const std::filesystem::path& root, bool create, std::string* error = nullptr);
const Device* CurrentDevice();
void DetachDevice();

}  // namespace platform
