/*
 * Decides which process may open the window by looking for an open window first and then trying a
 * file lock, kept as a descriptor until Release.
 */
#include "platform/window/single_instance.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/window/window_channel.h"
#include "platform/window/window_messages.h"

namespace platform {

CSingleInstance::~CSingleInstance() { Release(); }

CSingleInstance::Claim CSingleInstance::Acquire(const QString& title) noexcept {
  try {
    // A second open and flock would clash with this object's own lock and report another instance.
    if (lockFd_ >= 0) return Claim::kFirst;
    if (ShowTopLevelWindow(title)) return Claim::kRaisedOther;
    const QString path = RuntimePathForTitle(title, ".lock");
    if (path.isEmpty()) return Claim::kOtherStarting;
    // O_CLOEXEC keeps a program started from this one from inheriting the lock.
    const int fd = open(QFile::encodeName(path).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Claim::kOtherStarting;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      return Claim::kOtherStarting;
    }
    lockFd_ = fd;
    return Claim::kFirst;
  } catch (...) {
    return Claim::kOtherStarting;
  }
}

void CSingleInstance::Release() noexcept {
  if (lockFd_ < 0) return;
  close(lockFd_);  // drops the lock; the file stays for the next start
  lockFd_ = -1;
}

}  // namespace platform
