// Internal to platform/window: where the sockets live and what goes over them.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// One request on the wire: 16 bytes, little-endian.
//   bytes 0-2 "ZWM", byte 3 the kind, then message, wParam, lParam (32 bits each).
// A kTexts frame is followed by lParam bytes: wParam texts in UTF-8, each
// ended by a NUL.
struct WindowFrame {
  enum Kind : uint8_t { kPost = 1, kShow = 2, kTexts = 3 };
  uint8_t kind = kPost;
  uint32_t message = 0;
  uint32_t wParam = 0;
  uint32_t lParam = 0;
};
constexpr int kWindowFrameSize = 16;

QByteArray EncodeWindowFrame(const WindowFrame& frame);
// False when the bytes are not a frame of a known kind.
bool DecodeWindowFrame(const char* bytes, WindowFrame& frame);

// The user's folder for the sockets and locks of the product, created with mode
// 0700 when missing. Empty when it cannot be made or is not safe: not a real
// folder, another owner, or open to group or others.
QString RuntimeFolder();

// The socket (or, with suffix ".lock", the lock file) of a title in that
// folder; the title is percent-encoded so any text gives one plain file name.
// Empty when the folder is unusable or the title empty or longer than 64.
QString RuntimePathForTitle(const QString& title, const char* suffix);

// True when the process at the other end of the connected local socket fd
// runs as this process's user.
bool PeerIsSameUser(intptr_t fd);

}  // namespace platform
