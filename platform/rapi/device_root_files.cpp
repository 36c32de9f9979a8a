// Files, folders and shortcuts of the device root.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/device/name_fold.h"
#include "platform/rapi/device_root_rapi.h"
#include "platform/text/utf.h"

namespace platform::rapi {

namespace fs = std::filesystem;

// Writes a file of the device root, keeping within the store's allowance.
class CDeviceRootWriter final : public IDeviceFileWriter {
 public:
  CDeviceRootWriter(int fd, int64_t allowance) : fd_(fd), allowance_(allowance) {}
  ~CDeviceRootWriter() override { Close(); }

  DWORD Write(const void* data, DWORD size, DWORD* written) override {
    *written = 0;
    if (fd_ < 0) return kErrorInvalidParameter;
    DWORD wanted = size;
    if (allowance_ >= 0 && written_ + static_cast<int64_t>(size) > allowance_)
      wanted = static_cast<DWORD>(allowance_ - written_);
    const char* bytes = static_cast<const char*>(data);
    while (*written < wanted) {
      ssize_t n = ::write(fd_, bytes + *written, wanted - *written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return n < 0 ? DeviceErrorOfErrno(errno) : kErrorDiskFull;
      *written += static_cast<DWORD>(n);
    }
    written_ += *written;
    return *written < size ? kErrorDiskFull : kErrorSuccess;
  }

  DWORD Close() override {
    if (fd_ < 0) return kErrorSuccess;
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? kErrorSuccess : DeviceErrorOfErrno(errno);
  }

 private:
  int fd_;
  int64_t allowance_;
  int64_t written_ = 0;
};

namespace {

// The error for a path that does not exist: its file, or already its folder.
DWORD MissingError(const fs::path& host) {
  std::error_code ec;
  return fs::is_directory(host.parent_path(), ec) ? kErrorFileNotFound : kErrorPathNotFound;
}

bool Exists(const fs::path& host) {
  std::error_code ec;
  return fs::symlink_status(host, ec).type() != fs::file_type::not_found && !ec;
}

// A shortcut as the device keeps it: the length of the target in characters,
// '#', and the target ("25#\"\\Windows\\pzlaunch.exe\" /always").
std::string ShortcutText(std::u16string_view target) {
  return std::to_string(target.size()) + "#" + Utf16ToUtf8(target);
}

bool ParseShortcut(std::string text, std::u16string* target) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t hash = text.find('#');
  if (hash == 0 || hash == std::string::npos) return false;
  if (!std::all_of(text.begin(), text.begin() + static_cast<long>(hash), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  std::u16string read = Utf8ToUtf16(std::string_view(text).substr(hash + 1));
  if (hash > 9 || std::stoul(text.substr(0, hash)) != read.size()) return false;
  *target = read;
  return true;
}

}  // namespace

DWORD CDeviceRootRapi::FindAllFiles(std::u16string_view folder, std::vector<FoundFile>* found) {
  found->clear();
  try {
    fs::path host;
    if (DWORD error = Map(folder, &host)) return error;
    std::error_code ec;
    if (!fs::is_directory(host, ec)) return kErrorPathNotFound;
    std::vector<std::pair<std::u16string, FoundFile>> entries;
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
      if (IsOwnFile(it->path())) continue;
      FoundFile file;
      file.name = Utf8ToUtf16(it->path().filename().string());
      bool isFolder = it->is_directory(ec);
      file.attributes = isFolder ? kAttributeDirectory : kAttributeNormal;
      if (isFolder && host == device_.Root() && IsStorageCard(it->path())) file.attributes |= kAttributeTemporary;
      entries.emplace_back(FoldName(file.name), file);
    }
    if (ec) return DeviceErrorOfErrno(ec.value());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : entries) found->push_back(std::move(entry.second));
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::CreateDirectory(std::u16string_view path) {
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    if (Exists(host)) return kErrorAlreadyExists;
    std::error_code ec;
    if (!fs::is_directory(host.parent_path(), ec)) return kErrorPathNotFound;
    fs::create_directory(host, ec);
    return ec ? DeviceErrorOfErrno(ec.value()) : kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::RemoveDirectory(std::u16string_view path) {
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    // The root and the storage cards are the device's own, never ours to remove.
    if (host == device_.Root() || (host.parent_path() == device_.Root() && IsStorageCard(host)))
      return kErrorAccessDenied;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(host, ec);
    if (status.type() == fs::file_type::not_found) return MissingError(host);
    if (status.type() != fs::file_type::directory) return kErrorDirectory;
    if (!fs::is_empty(host, ec)) return kErrorDirNotEmpty;
    fs::remove(host, ec);
    return ec ? DeviceErrorOfErrno(ec.value()) : kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::CreateFileForWrite(std::u16string_view path,
                                          std::unique_ptr<IDeviceFileWriter>* writer) {
  writer->reset();
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    // A device program (".exe") stays runnable: the launcher starts the installed one.
    std::string ext = host.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const mode_t mode = ext == ".exe" ? 0755 : 0644;
    int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return errno == ELOOP ? kErrorAccessDenied : DeviceErrorOfErrno(errno);
    *writer = std::make_unique<CDeviceRootWriter>(fd, WriteAllowance(host));
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::DeleteFile(std::u16string_view path) {
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(host, ec);
    if (status.type() == fs::file_type::not_found) return MissingError(host);
    if (status.type() == fs::file_type::directory) return kErrorAccessDenied;
    fs::remove(host, ec);
    return ec ? DeviceErrorOfErrno(ec.value()) : kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::GetFileAttributes(std::u16string_view path, DWORD* attributes) {
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    std::error_code ec;
    fs::file_status status = fs::status(host, ec);
    if (status.type() == fs::file_type::not_found) return MissingError(host);
    if (ec) return DeviceErrorOfErrno(ec.value());
    bool isFolder = status.type() == fs::file_type::directory;
    *attributes = isFolder ? kAttributeDirectory : kAttributeNormal;
    if (isFolder && host.parent_path() == device_.Root() && IsStorageCard(host)) *attributes |= kAttributeTemporary;
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::ReadFile(std::u16string_view path, std::vector<uint8_t>* data) {
  data->clear();
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    std::error_code ec;
    if (fs::is_directory(host, ec)) return kErrorAccessDenied;
    std::ifstream in(host, std::ios::binary);
    if (!in) return MissingError(host);
    data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? kErrorGeneric : kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::CreateShortcut(std::u16string_view path, std::u16string_view target) {
  try {
    std::unique_ptr<IDeviceFileWriter> writer;
    if (DWORD error = CreateFileForWrite(path, &writer)) return error;
    std::string text = ShortcutText(target);
    DWORD written = 0;
    DWORD error = writer->Write(text.data(), static_cast<DWORD>(text.size()), &written);
    DWORD closed = writer->Close();
    if (error == kErrorSuccess) error = closed;
    if (error != kErrorSuccess) DeleteFile(path);
    return error;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::ReadShortcut(std::u16string_view path, std::u16string* target) {
  try {
    fs::path host;
    if (DWORD error = Map(path, &host)) return error;
    std::ifstream in(host, std::ios::binary);
    if (!in) return MissingError(host);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseShortcut(text.str(), target) ? kErrorSuccess : kErrorBadFormat;
  } catch (...) {
    return kErrorGeneric;
  }
}

}  // namespace platform::rapi
