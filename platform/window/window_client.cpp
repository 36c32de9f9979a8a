/*
 * Sends requests to a window found by its title, using a new connection for each call. A title
 * becomes a path, the path a connection, and the peer's user is checked before a frame is written.
 * Failures and exceptions both end as false.
 */
#include <QLocalSocket>

#include "platform/window/window_channel.h"
#include "platform/window/window_messages.h"

namespace platform {
namespace {

constexpr int kConnectTimeoutMs = 1000;
// Applies to each wait in SendFrame, not to the whole transfer.
constexpr int kWriteTimeoutMs = 2000;

// Connects to the window of this title; false when none of this user is open.
bool ConnectToWindow(const QString& title, QLocalSocket& socket) {
  const QString path = RuntimePathForTitle(title, ".window");
  if (path.isEmpty()) return false;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  if (PeerIsSameUser(socket.socketDescriptor())) return true;
  socket.abort();
  return false;
}

// True means the bytes were handed to the local socket, not that the window has read or handled
// them.
bool SendFrame(const QString& title, const WindowFrame& frame, const QByteArray& payload = {}) noexcept {
  try {
    QLocalSocket socket;
    if (!ConnectToWindow(title, socket)) return false;
    const QByteArray bytes = EncodeWindowFrame(frame) + payload;
    if (socket.write(bytes) != bytes.size()) return false;
    while (socket.bytesToWrite() > 0)
      if (!socket.waitForBytesWritten(kWriteTimeoutMs)) return false;
    socket.disconnectFromServer();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool FindTopLevelWindow(const QString& title) noexcept {
  try {
    QLocalSocket socket;
    const bool found = ConnectToWindow(title, socket);
    // No frame was written, so the endpoint sees a connection that closes without a request.
    socket.abort();
    return found;
  } catch (...) {
    return false;
  }
}

bool PostWindowMessage(const QString& title, uint32_t message, uint32_t wParam,
                       uint32_t lParam) noexcept {
  return SendFrame(title, WindowFrame{WindowFrame::kPost, message, wParam, lParam});
}

bool PostWindowTexts(const QString& title, uint32_t message, const QStringList& texts) noexcept {
  try {
    QByteArray payload;
    for (const QString& text : texts) {
      if (text.contains(QChar(0))) return false;
      payload += text.toUtf8();
      // The NUL follows empty texts too: "a" and "" give the bytes a, NUL, NUL, sent with wParam 2
      // and lParam 3.
      payload += '\0';
    }
    // Measured after the UTF-8 conversion and with the NULs counted, as the receiver measures it;
    // it also keeps the size within 32 bits.
    if (payload.size() > static_cast<qsizetype>(kMaxPostedTextBytes)) return false;
    const WindowFrame frame{WindowFrame::kTexts, message, static_cast<uint32_t>(texts.size()),
                            static_cast<uint32_t>(payload.size())};
    return SendFrame(title, frame, payload);
  } catch (...) {
    return false;
  }
}

bool ShowTopLevelWindow(const QString& title) noexcept {
  return SendFrame(title, WindowFrame{WindowFrame::kShow, 0, 0, 0});
}

}  // namespace platform
