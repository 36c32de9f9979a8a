// Whole-file reading, and writing that replaces a file only when complete.
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/formats/document_formats.h"

namespace formats {
namespace {

// Closes fd when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The file a save replaces: through a symbolic link to the file it names, so
// the link stays a link.
std::string ResolveTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && realpath(path.c_str(), resolved))
    return resolved;
  return path;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside target, created exclusively with the usual mode (the
// umask applies); its name comes back in temp.
int CreateTempBeside(const std::string& target, std::string& temp) {
  static unsigned counter = 0;
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = target.substr(folder.size());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    temp = folder + "." + base + "." + std::to_string(getpid()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(tick % 100000) + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

FileStatus ReadWholeFile(const std::string& path, std::string& bytes) {
  FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  if (file.fd < 0 || fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
    return FileStatus::kCannotOpen;
  if (static_cast<unsigned long long>(info.st_size) > kMaxDocumentBytes) return FileStatus::kTooLarge;
  bytes.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(file.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileStatus::kCannotOpen;
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
    if (bytes.size() > kMaxDocumentBytes) return FileStatus::kTooLarge;
  }
  return FileStatus::kOk;
}

FileStatus WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return FileStatus::kWriteFailed;
  const std::string target = ResolveTarget(path);
  struct stat old {};
  const bool replacing = stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return FileStatus::kWriteFailed;
  std::string temp;
  FileDescriptor file{CreateTempBeside(target, temp)};
  if (file.fd < 0) return FileStatus::kWriteFailed;
  bool ok = WriteAll(file.fd, bytes);
  if (ok && replacing) ok = fchmod(file.fd, old.st_mode & 07777) == 0;
  ok = ok && fsync(file.fd) == 0;
  ok = close(file.fd) == 0 && ok;
  file.fd = -1;
  if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    return FileStatus::kWriteFailed;
  }
  // The rename itself reaches the disk with the folder.
  FileDescriptor folder{open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) fsync(folder.fd);
  return FileStatus::kOk;
}

}  // namespace formats
