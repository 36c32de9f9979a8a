/*
 * Supplies what both ends of a connection share: the socket path derived from a title, the byte
 * layout of a frame and the check of the peer's user. A failure anywhere between folder and file
 * name comes back as an empty path, so callers test that one value before they connect or listen.
 */
#include "platform/window/window_channel.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kMagic[] = "ZWM";
constexpr int kMaxTitleLength = 64;

// lstat does not follow a symbolic link, so a link to a good folder fails the directory test.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Makes path (mode 0700) unless it exists; then it must be private.
QString EnsurePrivateFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(native) ? path : QString();
}

}  // namespace

QByteArray EncodeWindowFrame(const WindowFrame& frame) {
  QByteArray bytes(kWindowFrameSize, '\0');
  std::memcpy(bytes.data(), kMagic, 3);
  bytes[3] = static_cast<char>(frame.kind);
  // The byte order is fixed whatever the host: 1191 is 0x4A7 and goes out as A7 04 00 00.
  qToLittleEndian<quint32>(frame.message, bytes.data() + 4);
  qToLittleEndian<quint32>(frame.wParam, bytes.data() + 8);
  qToLittleEndian<quint32>(frame.lParam, bytes.data() + 12);
  return bytes;
}

bool DecodeWindowFrame(const char* bytes, WindowFrame& frame) {
  // The caller must supply 16 readable bytes; frame stays untouched when they are refused.
  if (std::memcmp(bytes, kMagic, 3) != 0) return false;
  const auto kind = static_cast<uint8_t>(bytes[3]);
  if (kind != WindowFrame::kPost && kind != WindowFrame::kShow && kind != WindowFrame::kTexts) return false;
  frame.kind = kind;
  frame.message = qFromLittleEndian<quint32>(bytes + 4);
  frame.wParam = qFromLittleEndian<quint32>(bytes + 8);
  frame.lParam = qFromLittleEndian<quint32>(bytes + 12);
  return true;
}

QString RuntimeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  // Only an unset, empty or relative value falls back to /tmp; an absolute one whose folder is
  // refused gives an empty result.
  if (!runtime.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(runtime)))
    return EnsurePrivateFolder(QFile::decodeName(runtime) + QStringLiteral("/zelvo"));
  // Without a runtime folder: a private one of our own under /tmp, which no
  // other user can have prepared for us (the owner and mode are checked).
  return EnsurePrivateFolder(QStringLiteral("/tmp/zelvo-%1").arg(geteuid()));
}

QString RuntimePathForTitle(const QString& title, const char* suffix) {
  if (title.isEmpty() || title.size() > kMaxTitleLength) return {};
  const QString folder = RuntimeFolder();
  if (folder.isEmpty()) return {};
  // Dots are encoded too, so the title ".." becomes "%2E%2E" and cannot name the parent folder.
  const QByteArray name = QUrl::toPercentEncoding(title, QByteArray(), "/.");
  return folder + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(suffix);
}

bool PeerIsSameUser(intptr_t fd) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  // The kernel supplies these credentials; they do not come from anything the peer writes.
  if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return size == sizeof peer && peer.uid == geteuid();
}

}  // namespace platform
