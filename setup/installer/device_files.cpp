// Copying files to the device, deleting them, and the program's shortcuts.
#include <fstream>
#include <vector>

#include "platform/text/utf.h"
#include "setup/installer/device_access.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace rapi = platform::rapi;

namespace {

void ShowError(const CDeviceLink& link, const std::string& text) {
  link.messages->Show(text, SetupString(kIdsErrorCaption), MessageIcon::kError);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool FolderIsThere(uint32_t error) {
  return error == rapi::kErrorSuccess || error == rapi::kErrorAlreadyExists || error == rapi::kErrorFileExists;
}

// Makes the folder, and when its parents are missing every parent first.
bool MakeDeviceFolder(const CDeviceLink& link, const std::string& folder) {
  uint32_t error = link.device->CreateDirectory(platform::Utf8ToUtf16(folder));
  if (FolderIsThere(error)) return true;
  if (error != rapi::kErrorPathNotFound && error != rapi::kErrorBadPathName) return false;
  std::string path = folder;
  if (path.empty() || !IsSeparator(path.back())) path += '\\';
  for (size_t i = 1; i < path.size(); ++i) {
    if (!IsSeparator(path[i])) continue;
    if (!FolderIsThere(link.device->CreateDirectory(platform::Utf8ToUtf16(path.substr(0, i))))) return false;
  }
  return true;
}

// The message for a device that refused the data.
int WriteErrorText(uint32_t error, int otherwise) {
  return error == rapi::kErrorDiskFull ? kIdsWriteErrorFull : otherwise;
}

// Streams the desktop file to the device in chunks; the last write takes the
// remainder, so a file of a multiple of the chunk size (or of 0 bytes) ends
// with a write of 0 bytes. The device's error, or 0; *readFailed for a failed
// desktop read.
uint32_t StreamToDevice(std::ifstream& in, rapi::IDeviceFileWriter& writer, bool* readFailed,
                        platform::CFileSummer* summer) {
  std::vector<char> chunk(kDeviceWriteChunk);
  for (;;) {
    in.read(chunk.data(), kDeviceWriteChunk);
    if (in.bad()) {
      *readFailed = true;
      return rapi::kErrorGeneric;
    }
    uint32_t got = static_cast<uint32_t>(in.gcount());
    summer->Add(chunk.data(), got);
    uint32_t written = 0;
    uint32_t error = writer.Write(chunk.data(), got, &written);
    if (error == rapi::kErrorSuccess && written < got) error = rapi::kErrorDiskFull;
    if (error != rapi::kErrorSuccess) return error;
    if (got < kDeviceWriteChunk) return writer.Close();
  }
}

}  // namespace

int CopyFileToDevice(const CDeviceLink& link, const std::filesystem::path& source, const std::string& folder,
                     const std::string& name, uint32_t* lastError, platform::FileSum* copied) {
  if (source.empty()) return 0;
  std::error_code ec;
  std::ifstream in;
  if (!std::filesystem::is_directory(source, ec)) in.open(source, std::ios::binary);
  if (!in) {
    ShowError(link, SetupString(kIdsFileNotFound) + source.string());
    return 0;
  }
  if (!MakeDeviceFolder(link, folder)) return 0;
  std::u16string devicePath = platform::Utf8ToUtf16(folder + "\\" + name);
  std::unique_ptr<rapi::IDeviceFileWriter> writer;
  uint32_t error = link.device->CreateFileForWrite(devicePath, &writer);
  if (error != rapi::kErrorSuccess) {
    ShowError(link, SetupString(WriteErrorText(error, kIdsCannotCreate)));
    *lastError = error;
    return 0;
  }
  bool readFailed = false;
  platform::CFileSummer summer;
  error = StreamToDevice(in, *writer, &readFailed, &summer);
  if (error == rapi::kErrorSuccess) {
    if (copied) *copied = summer.Result();
    return 1;
  }
  writer.reset();
  // A file cut short is no use on the device: it goes.
  link.device->DeleteFile(devicePath);
  if (readFailed) {
    ShowError(link, SetupString(kIdsFileNotFound) + source.string());
    return 0;
  }
  ShowError(link, SetupString(WriteErrorText(error, kIdsWriteError)));
  *lastError = error;
  return 0;
}

void DeleteDeviceFile(const CDeviceLink& link, const std::string& source, const std::string& folder,
                      const std::string& name, bool quiet) {
  if (source.empty()) return;
  std::string path = folder + "\\" + name;
  if (link.device->DeleteFile(platform::Utf8ToUtf16(path)) != rapi::kErrorSuccess && !quiet)
    ShowError(link, SetupString(kIdsFileNotFound) + path);
  link.device->RemoveDirectory(platform::Utf8ToUtf16(folder));
}

bool DeviceFileSum(const CDeviceLink& link, const std::string& folder, const std::string& name,
                   platform::FileSum* sum) {
  std::vector<uint8_t> data;
  if (link.device->ReadFile(platform::Utf8ToUtf16(folder + "\\" + name), &data) != rapi::kErrorSuccess) return false;
  *sum = platform::SumOfBytes(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  return true;
}

bool ReadDeviceCheckFile(const CDeviceLink& link, const std::string& folder, std::vector<platform::ListedFile>* files) {
  std::vector<uint8_t> data;
  files->clear();
  if (link.device->ReadFile(platform::Utf8ToUtf16(folder + "\\" + platform::kSumsFileName), &data) !=
      rapi::kErrorSuccess)
    return false;
  return platform::ParseSums(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), files);
}

bool WriteDeviceCheckFile(const CDeviceLink& link, const std::string& folder,
                          const std::vector<platform::ListedFile>& files) {
  const std::u16string path = platform::Utf8ToUtf16(folder + "\\" + platform::kSumsFileName);
  if (files.empty()) {
    link.device->DeleteFile(path);
    link.device->RemoveDirectory(platform::Utf8ToUtf16(folder));
    return true;
  }
  if (!MakeDeviceFolder(link, folder)) return false;
  std::unique_ptr<rapi::IDeviceFileWriter> writer;
  if (link.device->CreateFileForWrite(path, &writer) != rapi::kErrorSuccess) return false;
  const std::string text = platform::FormatSums(files);
  DWORD written = 0;
  const bool done = writer->Write(text.data(), static_cast<DWORD>(text.size()), &written) == rapi::kErrorSuccess &&
                    written == text.size() && writer->Close() == rapi::kErrorSuccess;
  if (!done) {
    writer.reset();
    link.device->DeleteFile(path);
  }
  return done;
}

namespace {

struct Shortcut {
  int folder;
  const char* name;
  enum Target { kMainProgram, kLauncherAlways, kLauncher } target;
  enum When { kAlways, kHpcOnly, kNotHpc } when;
};
// The program's shortcuts, in the order they are made and deleted.
constexpr Shortcut kShortcuts[] = {
    {rapi::kFolderPrograms, "Pocket Zelvo.lnk", Shortcut::kMainProgram, Shortcut::kAlways},
    {rapi::kFolderPrograms, "Pocket Zelvo Launcher.lnk", Shortcut::kLauncherAlways, Shortcut::kNotHpc},
    {rapi::kFolderDesktop, "Pocket Zelvo.lnk", Shortcut::kMainProgram, Shortcut::kHpcOnly},
    {rapi::kFolderStartUp, "Launcher.lnk", Shortcut::kLauncher, Shortcut::kAlways},
};

bool Applies(const Shortcut& shortcut, bool hpc) {
  return shortcut.when == Shortcut::kAlways || (shortcut.when == Shortcut::kHpcOnly) == hpc;
}

std::string TargetOf(const Shortcut& shortcut, const std::string& mainProgram, const std::string& launcher) {
  if (shortcut.target == Shortcut::kMainProgram) return "\"" + mainProgram + "\"";
  return "\"" + launcher + "\"" + (shortcut.target == Shortcut::kLauncherAlways ? " /always" : "");
}

}  // namespace

void CreateDeviceShortcuts(const CDeviceLink& link, const std::string& mainProgram, const std::string& launcher,
                           bool hpcShortcuts) {
  for (const Shortcut& shortcut : kShortcuts) {
    std::string folder;
    if (!Applies(shortcut, hpcShortcuts) || GetDeviceSpecialFolder(link, shortcut.folder, &folder, hpcShortcuts) != 0 ||
        folder.empty())
      continue;
    link.device->CreateShortcut(platform::Utf8ToUtf16(folder + "\\" + shortcut.name),
                                platform::Utf8ToUtf16(TargetOf(shortcut, mainProgram, launcher)));
  }
}

void DeleteDeviceShortcuts(const CDeviceLink& link, bool hpcShortcuts) {
  for (const Shortcut& shortcut : kShortcuts) {
    std::string folder;
    if (!Applies(shortcut, hpcShortcuts) || GetDeviceSpecialFolder(link, shortcut.folder, &folder, hpcShortcuts) != 0 ||
        folder.empty())
      continue;
    link.device->DeleteFile(platform::Utf8ToUtf16(folder + "\\" + shortcut.name));
  }
}

}  // namespace setup
