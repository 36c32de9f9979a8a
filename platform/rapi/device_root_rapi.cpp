// Connecting to the device root, its properties, and the mapping of its paths.
#include "platform/rapi/device_root_rapi.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <system_error>

#include "platform/device/name_fold.h"
#include "platform/text/utf.h"

namespace platform::rapi {

namespace {

namespace fs = std::filesystem;

struct SpecialFolder {
  int code;
  const char16_t* path;
};
// Where a Pocket PC keeps its special folders.
constexpr SpecialFolder kSpecialFolders[] = {
    {kFolderDesktop, u"\\Windows\\Desktop"},
    {kFolderPrograms, u"\\Windows\\Start Menu\\Programs"},
    {kFolderStartUp, u"\\Windows\\StartUp"},
};
// Folders of a new device besides the special ones.
constexpr const char16_t* kStandardFolders[] = {u"\\Windows", u"\\Program Files"};

struct ErrnoMapping {
  int error;
  DWORD deviceError;
};
constexpr ErrnoMapping kErrnoMappings[] = {
    {ENOENT, kErrorPathNotFound},  {ENOTDIR, kErrorPathNotFound}, {EEXIST, kErrorAlreadyExists},
    {EACCES, kErrorAccessDenied},  {EPERM, kErrorAccessDenied},   {EISDIR, kErrorAccessDenied},
    {EROFS, kErrorAccessDenied},   {ENOSPC, kErrorDiskFull},      {EDQUOT, kErrorDiskFull},
    {EFBIG, kErrorDiskFull},       {ENAMETOOLONG, kErrorBadPathName}, {EINVAL, kErrorBadPathName},
    {ENOTEMPTY, kErrorDirNotEmpty},
};

int64_t ClampToStore(int64_t bytes) {
  if (bytes < 0) return 0;
  return bytes > INT_MAX ? INT_MAX : bytes;
}

}  // namespace

DWORD DeviceErrorOfErrno(int error) {
  for (const ErrnoMapping& m : kErrnoMappings)
    if (m.error == error) return m.deviceError;
  return kErrorGeneric;
}

CDeviceRootRapi::CDeviceRootRapi(const std::filesystem::path& root) : device_(root) {}

CDeviceRootRapi::~CDeviceRootRapi() = default;

HRESULT CDeviceRootRapi::Connect() {
  try {
    connected_ = false;
    connectError_.clear();
    std::error_code ec;
    if (device_.Root().empty() || (!device_.Exists() && !fs::create_directories(device_.Root(), ec))) {
      connectError_ = "cannot make the device folder " + device_.Root().string();
      return E_FAIL;
    }
    fs::path profileFile = device_.Root() / kDeviceProfileName;
    if (!fs::exists(profileFile, ec) && !MakeNewDevice()) return E_FAIL;
    if (!ReadDeviceProfile(profileFile, &profile_, &connectError_)) return E_FAIL;
    registry_ = RegistryStore::Open(device_.RegistryFile(), &connectError_);
    if (!registry_) return E_FAIL;
    connected_ = true;
    return S_OK;
  } catch (...) {
    connectError_ = "the device cannot be reached";
    return E_FAIL;
  }
}

namespace {

bool HoldsAnyValue(RegistryStore& store, RegistryStore::KeyId key) {
  std::u16string name;
  if (store.EnumValue(key, 0, &name) != ERROR_NO_MORE_ITEMS) return true;
  for (uint32_t i = 0; store.EnumKey(key, i, &name) == ERROR_SUCCESS; ++i) {
    RegistryStore::KeyId child = RegistryStore::kNoKey;
    if (store.OpenKey(key, name, &child) != ERROR_SUCCESS || HoldsAnyValue(store, child)) return true;
  }
  return false;
}

}  // namespace

bool RemoveDeviceIfEmpty(const std::filesystem::path& root) {
  const platform::Device device(root);
  std::error_code ec;
  for (fs::recursive_directory_iterator it(device.Root(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
    const std::string name = it->path().filename().string();
    const std::string registry = device.RegistryFile().filename().string();
    const bool own = it.depth() == 0 && (name == kDeviceProfileName || name.rfind(registry, 0) == 0);
    if (!own) return false;
  }
  if (ec) return false;
  if (fs::exists(device.RegistryFile(), ec)) {
    std::unique_ptr<RegistryStore> store = RegistryStore::Open(device.RegistryFile(), nullptr, RegistryAccess::kRead);
    if (!store || HoldsAnyValue(*store, RegistryStore::kCurrentUser) ||
        HoldsAnyValue(*store, RegistryStore::kLocalMachine))
      return false;
  }
  return fs::remove_all(device.Root(), ec) > 0 && !ec;
}

bool CDeviceRootRapi::MakeNewDevice() {
  std::ofstream out(device_.Root() / kDeviceProfileName, std::ios::binary);
  out << FormatDeviceProfile(DeviceProfile{});
  out.close();
  if (!out) {
    connectError_ = "cannot write the device profile in " + device_.Root().string();
    return false;
  }
  std::error_code ec;
  for (const char16_t* folder : kStandardFolders) {
    fs::path host;
    if (device_.MapPath(std::u16string_view(folder), &host)) fs::create_directories(host, ec);
  }
  for (const SpecialFolder& folder : kSpecialFolders) {
    fs::path host;
    if (device_.MapPath(std::u16string_view(folder.path), &host)) fs::create_directories(host, ec);
  }
  return true;
}

DWORD CDeviceRootRapi::GetProcessorType(DWORD* processor) {
  if (!connected_) return kErrorNotConnected;
  *processor = profile_.processor;
  return kErrorSuccess;
}

DWORD CDeviceRootRapi::GetVersion(DWORD* major, DWORD* minor) {
  if (!connected_) return kErrorNotConnected;
  *major = profile_.osMajor;
  *minor = profile_.osMinor;
  return kErrorSuccess;
}

DWORD CDeviceRootRapi::GetScreenSize(int* width, int* height) {
  if (!connected_) return kErrorNotConnected;
  *width = profile_.screenWidth;
  *height = profile_.screenHeight;
  return kErrorSuccess;
}

DWORD CDeviceRootRapi::GetStoreFreeSpace(int64_t* freeBytes) {
  if (!connected_) return kErrorNotConnected;
  try {
    if (profile_.storeSize >= 0) {
      *freeBytes = ClampToStore(profile_.storeSize - UsedStoreBytes());
      return kErrorSuccess;
    }
    struct statvfs disk {};
    if (statvfs(device_.Root().c_str(), &disk) != 0) return DeviceErrorOfErrno(errno);
    *freeBytes = ClampToStore(static_cast<int64_t>(disk.f_bavail) * static_cast<int64_t>(disk.f_frsize));
    return kErrorSuccess;
  } catch (...) {
    return kErrorGeneric;
  }
}

DWORD CDeviceRootRapi::GetSpecialFolderPath(int folder, std::u16string* path) {
  if (!connected_) return kErrorNotConnected;
  for (const SpecialFolder& special : kSpecialFolders) {
    if (special.code != folder) continue;
    *path = special.path;
    return kErrorSuccess;
  }
  return kErrorInvalidParameter;
}

DWORD CDeviceRootRapi::Map(std::u16string_view devicePath, std::filesystem::path* host) const {
  if (!connected_) return kErrorNotConnected;
  if (!device_.MapPath(devicePath, host)) return kErrorBadPathName;
  return IsOwnFile(*host) ? kErrorAccessDenied : kErrorSuccess;
}

bool CDeviceRootRapi::IsOwnFile(const std::filesystem::path& host) const {
  if (host.parent_path() != device_.Root()) return false;
  std::string name = host.filename().string();
  std::string registry = device_.RegistryFile().filename().string();
  // The store's journal files ("registry.db-wal", ...) belong to it too.
  return name == kDeviceProfileName || name.compare(0, registry.size(), registry) == 0;
}

bool CDeviceRootRapi::IsStorageCard(const std::filesystem::path& host) const {
  fs::path relative = host.lexically_relative(device_.Root());
  if (relative.empty() || *relative.begin() == "..") return false;
  std::u16string first = Utf8ToUtf16(relative.begin()->string());
  for (const std::u16string& card : profile_.storageCards)
    if (SameName(first, card)) return true;
  return false;
}

int64_t CDeviceRootRapi::UsedStoreBytes() const {
  int64_t used = 0;
  std::error_code ec;
  fs::recursive_directory_iterator it(device_.Root(), fs::directory_options::skip_permission_denied, ec);
  for (fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (it.depth() == 0 && it->is_directory(ec) && IsStorageCard(it->path())) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_symlink(ec) || !it->is_regular_file(ec) || IsOwnFile(it->path())) continue;
    uintmax_t size = it->file_size(ec);
    if (!ec) used += static_cast<int64_t>(size);
    ec.clear();
  }
  return used;
}

int64_t CDeviceRootRapi::WriteAllowance(const std::filesystem::path& host) const {
  if (profile_.storeSize < 0 || IsStorageCard(host)) return -1;
  int64_t allowance = profile_.storeSize - UsedStoreBytes();
  return allowance < 0 ? 0 : allowance;
}

}  // namespace platform::rapi
